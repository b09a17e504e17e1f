/*
 * Checks the shared settings record in three states: loaded from the packaged asset, filled with
 * defaults when there is no content, and changed through the static setters. The record and the
 * resource cache outlive a single test, so the fixture resets both before and after each one. The
 * packaged test also follows the record into its schedule and brands files and checks that they
 * fit together.
 */
#include "game/appservices/ZEKTSettings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/io/ContentPaths.h"
#include "engine/io/FileReader.h"
#include "engine/platform/ads/AdMediationSdk.h"
#include "engine/scene/Resources.h"
#include "game/ads/AdScheduleReader.h"
#include "game/ads/BrandsFileReader.h"

namespace game {
namespace {

class ZEKTSettingsTest : public ::testing::Test {
protected:
    // Without this, Instance() could return the record that an earlier test loaded or set.
    void SetUp() override {
        ZEKTSettings::ResetInstance();
        engine::Resources::ClearCache();
    }
    // Runs even when a check has ended the test early, so a content override never reaches the
    // next test. The cache is cleared last, which drops whatever was loaded under the override.
    void TearDown() override {
        ZEKTSettings::ResetInstance();
        engine::ContentPaths::SetOverride({});
        engine::Resources::ClearCache();
    }
};

TEST_F(ZEKTSettingsTest, PackagedSettingsHoldRealIdentifiersAndReadableFiles) {
    const ZEKTSettings& s = ZEKTSettings::Instance();
    EXPECT_EQ(s.ANDROID_PACKAGE, "com.croplinegames.cropline");
    // Goes through the reflected field list, so a string field added there is checked without a
    // change here.
    for (const engine::FieldInfo& field : ZEKTSettings::StaticType().fields) {
        const engine::Value v = field.get(&s);
        // As gives null for a field that is not a string, and such fields are skipped.
        if (const std::string* text = v.As<std::string>()) {
            EXPECT_FALSE(text->empty()) << field.name;
            // Most string fields default to their own name, so a value equal to the field name
            // means that the asset did not fill it in.
            EXPECT_NE(*text, field.name) << "placeholder left in " << field.name;
        }
    }
    for (const std::string* unit :
         {&s.APPLOVIN_BANNER_ADUNIT_ID_ANDROID, &s.APPLOVIN_INTERSTETIAL_ADUNIT_ID_ANDROID,
          &s.APPLOVIN_REWARDED_ADUNIT_ID_ANDROID, &s.APPLOVIN_APPOPEN_ADUNIT_ID_ANDROID}) {
        EXPECT_TRUE(engine::AdMediationSdk::IsValidAdUnitId(*unit));
    }
    // stof throws on text that does not start with a number, which fails the test too. It reads
    // only the leading number, so "1.2.3" would count as 1.2.
    EXPECT_TRUE(std::stof(s.BUNDLE_VERSION) > 0.0f);

    // Has to stop the test on failure, since the next line reads through the reference.
    ASSERT_TRUE(s.AdsFile.Get());
    AdScheduleReadResult schedule = ReadAdSchedule(s.AdsFile->text);
    ASSERT_TRUE(schedule.schedule) << schedule.error;
    for (AdvertisementEventType type :
         {AdvertisementEventType::GameComplete, AdvertisementEventType::GameFail,
          AdvertisementEventType::PlayButtonPress, AdvertisementEventType::GameplayHome,
          AdvertisementEventType::GamePause, AdvertisementEventType::GameStart}) {
        bool found = false;
        for (const AdvertisementEvent& e : schedule.schedule->events) {
            // An event counts only if it lists at least one network; an entry with an empty list
            // leaves found as it was.
            found |= e.DefinedName == type && !e.Advertisements.empty();
        }
        EXPECT_TRUE(found) << AdvertisementEventTypeName(type);
    }
    const auto& stack = schedule.schedule->failureStack;
    // Without AppLovin in the stack, a request that draws another network could not fail over to
    // it.
    EXPECT_NE(std::find(stack.begin(), stack.end(), AdvertisementType::AppLovin), stack.end());

    ASSERT_TRUE(s.BrandsFile.Get());
    BrandsFileReadResult brands = ReadBrandsFile(s.BrandsFile->text);
    ASSERT_TRUE(brands.ok) << brands.error;
    bool brandFound = false;
    for (const BrandsFileEntry& b : brands.brands) {
        // Schedule and brands file are joined by the exact brand name, so renaming a brand means
        // changing both.
        if (b.Name == schedule.schedule->brandName) {
            brandFound = true;
            // value_or turns a missing key into an empty one, so both fail here.
            EXPECT_FALSE(b.AppLovinAppID.value_or("").empty());
        }
    }
    EXPECT_TRUE(brandFound) << schedule.schedule->brandName;

    // The project copy beside the app data is the same schedule.
    const auto project =
        engine::ContentPaths::Root() / "ZEKTAds" / "ManualXML" / (s.ANDROID_PACKAGE + ".xml");
    std::string text, why;
    ASSERT_TRUE(engine::FileReader::Read(project, engine::FileReader::Kind::Content, text, why))
        << why;
    // The texts must be equal to the character, so an edit to one copy has to be made in the other
    // as well.
    EXPECT_EQ(text, s.AdsFile->text);
}

TEST_F(ZEKTSettingsTest, WithoutThePackagedAssetTheDefaultsHoldTheirOwnNames) {
    // The process id keeps test runs at the same time from sharing, and then removing, one folder.
    const auto empty = std::filesystem::temp_directory_path() /
                       ("cropline-no-content-" + std::to_string(getpid()));
    std::filesystem::create_directories(empty);
    // Must come before the first Instance() call of the test, or the packaged asset would be
    // loaded instead of the defaults.
    engine::ContentPaths::SetOverride(empty);
    const ZEKTSettings& s = ZEKTSettings::Instance();
    EXPECT_EQ(s.NAME, "NAME");
    EXPECT_EQ(s.ANDROID_PACKAGE, "ANDROID_PACKAGE");
    EXPECT_EQ(s.APPLOVIN_APPOPEN_ADUNIT_ID_ANDROID, "APPLOVIN_APPOPEN_ADUNIT_ID_ANDROID");
    EXPECT_FLOAT_EQ(s.AD_SHOW_DELAY, 60.0f);
    EXPECT_FALSE(s.AdsFile.IsSet());
    EXPECT_TRUE(s.Brand.BrandName.empty());
    // The store's own address is no identifier: a fresh record can still rate the app.
    EXPECT_EQ(s.STORE_DETAILS_URL, "https://play.google.com/store/apps/details");
    std::filesystem::remove_all(empty);
}

TEST_F(ZEKTSettingsTest, StaticSettersChangeTheSharedRecordAndBrandCopyLeavesYoutube) {
    ZEKTSettings mine;
    // Set beforehand so that the brand copy below has a value it could wrongly overwrite.
    mine.Brand.Youtube_URL = "https://y.example/kept";
    ZEKTSettings::SetInstance(mine);
    ZEKTSettings::SetBUNDLE_VERSION("2.5");
    ZEKTSettings::SetAD_SHOW_DELAY(30.0f);
    EXPECT_EQ(ZEKTSettings::getBUNDLE_VERSION(), "2.5");
    EXPECT_FLOAT_EQ(ZEKTSettings::Instance().AD_SHOW_DELAY, 30.0f);

    ApplicationBrand b;
    b.BrandName = "Other";
    b.FB_URL = "https://f.example";
    b.AppLovinAppID = "key";
    b.Youtube_URL = "https://y.example/other";
    // Copies the name and the AppLovin key but keeps the Youtube address already in the record.
    // SetBrand, used at the end of the test, replaces the whole brand including that address.
    ZEKTSettings::SetApplicationBrand(b);
    EXPECT_EQ(ZEKTSettings::getBrand().BrandName, "Other");
    EXPECT_EQ(ZEKTSettings::getBrand().AppLovinAppID, "key");
    EXPECT_EQ(ZEKTSettings::getBrand().Youtube_URL, "https://y.example/kept");

    // Every field has its getter and setter, the references and the store address too.
    auto schedule = std::make_shared<engine::TextAsset>();
    ZEKTSettings::SetAdsFile(engine::AssetRef<engine::TextAsset>(schedule, "S"));
    EXPECT_EQ(ZEKTSettings::getAdsFile().Get(), schedule.get());
    // The offline file is the same reference as AdsFile and has no setter call of its own here.
    EXPECT_EQ(ZEKTSettings::GetAdsOfflineFile().Get(), schedule.get());
    ZEKTSettings::SetBrandsFile(engine::AssetRef<engine::TextAsset>(schedule, "B"));
    EXPECT_EQ(ZEKTSettings::getBrandsFile().Name(), "B");
    ZEKTSettings::SetSTORE_DETAILS_URL("market://details");
    EXPECT_EQ(ZEKTSettings::getSTORE_DETAILS_URL(), "market://details");
    ApplicationBrand whole;
    whole.Youtube_URL = "https://y.example/whole";
    ZEKTSettings::SetBrand(whole);
    EXPECT_EQ(ZEKTSettings::getBrand().Youtube_URL, "https://y.example/whole");
}

}  // namespace
}  // namespace game
