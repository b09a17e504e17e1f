/*
 * Holds the shared settings record and describes its fields to the type system. Instance() fills
 * the record on first use from the packaged asset or from the defaults, and the static accessors
 * in the header read and write through it, so SetInstance and ResetInstance change what they
 * return from then on.
 */
#include "game/appservices/ZEKTSettings.h"

namespace game {
namespace {

std::unique_ptr<ZEKTSettings>& Shared() {
    static std::unique_ptr<ZEKTSettings> shared;
    return shared;
}

}  // namespace

CROPLINE_REGISTER_ASSET(ZEKTSettings)

ZEKTSettings& ZEKTSettings::Instance() {
    std::unique_ptr<ZEKTSettings>& shared = Shared();
    if (!shared) {
        engine::AssetRef<ZEKTSettings> packaged(kResourceName);
        // A copy: run-time changes must not reach the cached asset of the content layer.
        const ZEKTSettings* loaded = packaged.Get();
        shared =
            loaded ? std::make_unique<ZEKTSettings>(*loaded) : std::make_unique<ZEKTSettings>();
    }
    return *shared;
}

// Replaces the record object, so references taken from Instance() or a getter before this call no
// longer hold.
void ZEKTSettings::SetInstance(const ZEKTSettings& settings) {
    Shared() = std::make_unique<ZEKTSettings>(settings);
}

void ZEKTSettings::ResetInstance() {
    Shared().reset();
}

void ZEKTSettings::SetApplicationBrand(const ApplicationBrand& brand) {
    const ApplicationBrand b = brand;  // `brand` may be the shared record's own brand
    ApplicationBrand& target = Instance().Brand;
    target.BrandName = b.BrandName;
    target.FB_URL = b.FB_URL;
    target.Twitter_URL = b.Twitter_URL;
    target.GPlus_URL = b.GPlus_URL;
    target.Instagram_URL = b.Instagram_URL;
    target.MoreAppsURL_iOS = b.MoreAppsURL_iOS;
    target.MoreAppURL_Android = b.MoreAppURL_Android;
    target.AppLovinAppID = b.AppLovinAppID;
}

void ZEKTSettings::Bind(engine::TypeBuilder<ZEKTSettings>& t) {
    t.Field("Brand", &ZEKTSettings::Brand)
        .Field("AdsFile", &ZEKTSettings::AdsFile)
        .Field("BrandsFile", &ZEKTSettings::BrandsFile);
// Binds a text setting under its own member name: NAME becomes t.Field("NAME",
// &ZEKTSettings::NAME). The two lists are expanded around AD_SHOW_DELAY to keep the declaration
// order.
#define ZEKT_SETTINGS_BIND_TEXT(Name) t.Field(#Name, &ZEKTSettings::Name);
    ZEKT_SETTINGS_TEXT_BEFORE_DELAY(ZEKT_SETTINGS_BIND_TEXT)
    t.Field("AD_SHOW_DELAY", &ZEKTSettings::AD_SHOW_DELAY);
    ZEKT_SETTINGS_TEXT_AFTER_DELAY(ZEKT_SETTINGS_BIND_TEXT)
#undef ZEKT_SETTINGS_BIND_TEXT
    t.Field("STORE_DETAILS_URL", &ZEKTSettings::STORE_DETAILS_URL);
}

}  // namespace game
