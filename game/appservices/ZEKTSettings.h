#pragma once

#include <memory>
#include <string>

#include "engine/core/AssetRef.h"
#include "engine/core/DataAsset.h"
#include "game/appservices/ApplicationBrand.h"

// The text settings of ZEKTSettings in declaration order, around AD_SHOW_DELAY (a float).
#define ZEKT_SETTINGS_TEXT_BEFORE_DELAY(X) \
    X(ANDROID_PACKAGE)                     \
    X(NAME)                                \
    X(BUNDLE_VERSION)                      \
    X(FLURRY_API_ANDROID)

#define ZEKT_SETTINGS_TEXT_AFTER_DELAY(X)             \
    X(UNITY_ADS_ANDROID)                              \
    X(UNITY_PROJECT_ID_ANDROID)                       \
    X(AD_APP_ID_ANDROID)                              \
    X(AD_UNIT_ID_APP_OPEN_ANDROID)                    \
    X(AD_UNIT_ID_BANNER_ANDROID)                      \
    X(AD_UNIT_ID_INTERSTETIAL_ANDROID)                \
    X(AD_UNIT_ID_NATIVE_ANDROID)                      \
    X(AD_UNIT_ID_REWARDED_ANDROID)                    \
    X(AD_UNIT_ID_REWARDED_INTER_ANDROID)              \
    X(VUNGLE_APP_ID_ANDROID)                          \
    X(VUNGLE_PLACEMENT_REFERENCE_ID_ANDROID)          \
    X(VUNGLE_PLACEMENT_REFERENCE_BANNER_ID_ANDROID)   \
    X(VUNGLE_PLACEMENT_REFERENCE_REWARDED_ID_ANDROID) \
    X(VUNGLE_APP_ID_IOS)                              \
    X(VUNGLE_PLACEMENT_REFERENCE_ID_IOS)              \
    X(VUNGLE_PLACEMENT_REFERENCE_BANNER_ID_IOS)       \
    X(VUNGLE_PLACEMENT_REFERENCE_REWARDED_ID_IOS)     \
    X(ADCOLONY_APP_ID_ANDROID)                        \
    X(ADCOLONY_APP_ID_IOS)                            \
    X(ADCOLONY_APP_ZONE_ID_ANDROID)                   \
    X(ADCOLONY_APP_ZONE_ID_IOS)                       \
    X(APPLOVIN_BANNER_ADUNIT_ID_ANDROID)              \
    X(APPLOVIN_INTERSTETIAL_ADUNIT_ID_ANDROID)        \
    X(APPLOVIN_REWARDED_ADUNIT_ID_ANDROID)            \
    X(APPLOVIN_APPOPEN_ADUNIT_ID_ANDROID)             \
    X(APPLOVIN_BANNER_ADUNIT_ID_IOS)                  \
    X(APPLOVIN_INTERSTETIAL_ADUNIT_ID_IOS)            \
    X(APPLOVIN_REWARDED_ADUNIT_ID_IOS)                \
    X(APPLOVIN_APPOPEN_ADUNIT_ID_IOS)                 \
    X(FACEBOOK_BANNER_PLACEMENT_ID_ANDROID)           \
    X(FACEBOOK_INTER_PLACEMENT_ID_ANDROID)            \
    X(FACEBOOK_REWARDED_PLACEMENT_ID_ANDROID)         \
    X(FACEBOOK_BANNER_PLACEMENT_ID_IOS)               \
    X(FACEBOOK_INTER_PLACEMENT_ID_IOS)                \
    X(FACEBOOK_REWARDED_PLACEMENT_ID_IOS)             \
    X(IOS_APP_ID)                                     \
    X(FLURRY_API_IOS)                                 \
    X(UNITY_ADS_IOS)                                  \
    X(AD_APP_ID_IOS)                                  \
    X(AD_UNIT_ID_APP_OPEN_IOS)                        \
    X(AD_UNIT_ID_BANNER_IOS)                          \
    X(AD_UNIT_ID_INTERSTETIAL_IOS)                    \
    X(AD_UNIT_ID_NATIVE_IOS)                          \
    X(AD_UNIT_ID_REWARDED_IOS)                        \
    X(AD_UNIT_ID_REWARDED_INTER_IOS)                  \
    X(UNITY_PROJECT_ID_IOS)                           \
    X(GOOGLE_ANALYTICS_TRACKER_ID_IOS)                \
    X(GOOGLE_ANALYTICS_TRACKER_ID_ANDROID)

#define ZEKT_SETTINGS_DECLARE_TEXT(Field)       \
    std::string Field = #Field;                 \
    static const std::string& get##Field() {    \
        return Instance().Field;                \
    }                                           \
    static void Set##Field(std::string value) { \
        Instance().Field = std::move(value);    \
    }

namespace game {

// What differs from one app of the framework to the next: identity, version, the minimum
// time between interstitials, the packaged ad schedule and brands files, the brand, and the
// identifiers of each ad network (Android and iOS sets; the Android set is the one read).
//
// One shared record per process: the first Instance() loads the packaged data asset
// "ZEKT Ids" (or, when it is missing or of another type, keeps a fresh record whose text
// settings hold their own names). Run-time changes (schedule identifiers, brand selection)
// stay in memory; the asset is never written. The static get/Set functions read and
// replace the shared record's fields.
struct ZEKTSettings {
    CROPLINE_ASSET(ZEKTSettings)

    ApplicationBrand Brand;
    engine::AssetRef<engine::TextAsset> AdsFile;     // the packaged ad schedule
    engine::AssetRef<engine::TextAsset> BrandsFile;  // the packaged brands file
    ZEKT_SETTINGS_TEXT_BEFORE_DELAY(ZEKT_SETTINGS_DECLARE_TEXT)
    float AD_SHOW_DELAY = 60.0f;  // seconds between two interstitial requests that may show
    ZEKT_SETTINGS_TEXT_AFTER_DELAY(ZEKT_SETTINGS_DECLARE_TEXT)
    // The store's details page of an app, without its "id" (the rate-us address adds the
    // package id). The store's own address, so a fresh record holds it rather than a
    // placeholder.
    std::string STORE_DETAILS_URL = "https://play.google.com/store/apps/details";

    static constexpr const char* kResourceName = "ZEKT Ids";

    static ZEKTSettings& Instance();
    // Makes `settings` the shared record (tests, tools); ResetInstance forgets it, so the
    // next Instance() loads the packaged asset again.
    static void SetInstance(const ZEKTSettings& settings);
    static void ResetInstance();

    static float getAD_SHOW_DELAY() { return Instance().AD_SHOW_DELAY; }
    static void SetAD_SHOW_DELAY(float seconds) { Instance().AD_SHOW_DELAY = seconds; }
    static const ApplicationBrand& getBrand() { return Instance().Brand; }
    static void SetBrand(const ApplicationBrand& brand) { Instance().Brand = brand; }
    static const engine::AssetRef<engine::TextAsset>& getAdsFile() { return Instance().AdsFile; }
    static void SetAdsFile(engine::AssetRef<engine::TextAsset> file) {
        Instance().AdsFile = std::move(file);
    }
    static const engine::AssetRef<engine::TextAsset>& getBrandsFile() {
        return Instance().BrandsFile;
    }
    static void SetBrandsFile(engine::AssetRef<engine::TextAsset> file) {
        Instance().BrandsFile = std::move(file);
    }
    static const std::string& getSTORE_DETAILS_URL() { return Instance().STORE_DETAILS_URL; }
    static void SetSTORE_DETAILS_URL(std::string address) {
        Instance().STORE_DETAILS_URL = std::move(address);
    }
    static const engine::AssetRef<engine::TextAsset>& GetAdsOfflineFile() {
        return Instance().AdsFile;
    }
    static const engine::AssetRef<engine::TextAsset>& GetBrandsOfflineFile() {
        return Instance().BrandsFile;
    }
    // Copies the brand's name, links and SDK key into the shared record's brand; its
    // Youtube address is not copied.
    static void SetApplicationBrand(const ApplicationBrand& brand);

    static void Bind(engine::TypeBuilder<ZEKTSettings>& t);
};

}  // namespace game

#undef ZEKT_SETTINGS_DECLARE_TEXT
