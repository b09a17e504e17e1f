/*
 * Exercises the ad schedule handler from its construction through later reads, requests and brand
 * selection. Constructing it through GetInstance already reads a schedule, so the tests that need
 * files on disk write them before that first call. Later reads go through ReadFileFromXMLData,
 * which updates the handler's events, the stored copy, and the values kept in ZEKTSettings and
 * AdInitializer. Those are process-wide, and the AdsTest fixture resets them for each test.
 */
#include "game/ads/AdvertisementHandler.h"

#include <gtest/gtest.h>

#include "game/ads/AdScheduleReader.h"
#include "game/ads/AdStartupError.h"
#include "game/ads/AdsTestEnvironment.h"

namespace game {
namespace {

using namespace adstest;
using T = AdvertisementType;

// The stored and the project schedule name different events, GameFail and GamePause, so the single
// event left in AdEvents tells which of the two was read.
const std::string kStored =
    Schedule(Event("GameFail", 0, {{"AppLovin", 100}}) +
             "<PrivacyDialogue><Text>Stored privacy</Text>"
             "<PrivacyURL>https://p.example/stored</PrivacyURL></PrivacyDialogue>");
const std::string kProject = Schedule(Event("GamePause", 0, {{"Vungle", 100}}));

class AdvertisementHandlerTest : public AdsTest {};

TEST_F(AdvertisementHandlerTest, ConstructionReadsStoredThenProjectThenStoresTheBuiltInSchedule) {
    struct Case {
        const char* name;
        std::string stored;                    // empty: no file
        std::string project;                   // empty: no file
        AdvertisementEventType expectedEvent;  // Default: no events
        std::string storedAfter;
    };
    // The stored copy wins when it can be read. If it is absent or cut off in the middle of a tag,
    // the project file is read instead and also replaces the stored copy, so the next start finds
    // it there.
    const Case cases[] = {
        {"stored", kStored, kProject, AdvertisementEventType::GameFail, kStored},
        {"project", "", kProject, AdvertisementEventType::GamePause, kProject},
        {"unreadable stored", "<TavoNumbers_SERVER><Advert", kProject,
         AdvertisementEventType::GamePause, kProject},
        {"neither", "", "", AdvertisementEventType::Default, BuiltInAdScheduleText()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs a process of its own, because the handler is a single instance that reads
        // its files when it is built. Running the fixture's steps again destroys it and empties
        // the data and content folders.
        TearDown();
        SetUp();
        if (!c.stored.empty()) {
            WriteFile(StoredSchedulePath(), c.stored);
        }
        if (!c.project.empty()) {
            WriteFile(ProjectSchedulePath(), c.project);
        }
        // The handler is built by this call, so both files must be in place by now.
        AdvertisementHandler& h = AdvertisementHandler::GetInstance();
        EXPECT_TRUE(Logged("Creating Ads Handler Instance"));
        EXPECT_TRUE(Logged("Trying to Read Persistance Storage " + StoredSchedulePath().string()));
        EXPECT_EQ(h.GetAdSettingsPersistanceSotorageLocalFilePath(), StoredSchedulePath().string());
        EXPECT_EQ(h.GetAdSettingsAssetsFilePath(), ProjectSchedulePath().string());
        if (c.expectedEvent == AdvertisementEventType::Default) {
            // The built-in text is stored for the next start; this run reads an empty document.
            EXPECT_TRUE(h.AdEvents.empty());
            EXPECT_EQ(h.FailureStack, AdSchedule::DefaultFailureStack());
            EXPECT_TRUE(Logged(
                "No File Found At Assets As Well... Trying To Save Hard Coded XML To Storage"));
        } else {
            ASSERT_EQ(h.AdEvents.size(), 1u);
            EXPECT_EQ(h.AdEvents[0].DefinedName, c.expectedEvent);
            EXPECT_EQ(h.AdEvents[0].MaximumPercentage, 100);  // ranges computed
            EXPECT_TRUE(Logged("Read File Done"));
        }
        // Compares the whole text, so a schedule has to be stored exactly as it was given and not
        // written out again from the parsed values.
        EXPECT_EQ(ReadFile(StoredSchedulePath()), c.storedAfter);
        EXPECT_TRUE(Logged("Loading Of All Files Done"));
    }
}

// A stored copy that is empty or a directory is not read as nothing: the start-up says why
// and goes on with the packaged schedule.
TEST_F(AdvertisementHandlerTest, AnEmptyOrFolderStoredCopyIsReportedAndPassedOver) {
    // Both kinds exist on disk, so a check for existence alone would accept them. The log must
    // name the path and the reason, which differs for the two.
    for (const char* kind : {"empty", "directory"}) {
        SCOPED_TRACE(kind);
        TearDown();
        SetUp();
        std::filesystem::create_directories(StoredSchedulePath().parent_path());
        if (std::string(kind) == "empty") {
            WriteFile(StoredSchedulePath(), "");
        } else {
            std::filesystem::create_directory(StoredSchedulePath());
        }
        // The project file gives the start-up something to fall back on; the GamePause event
        // checked below can come from nowhere else.
        WriteFile(ProjectSchedulePath(), kProject);
        AdvertisementHandler& h = AdvertisementHandler::GetInstance();
        const std::string why = std::string(kind) == "empty"
                                    ? "is empty (0 bytes), not an ad schedule"
                                    : "is a directory, not an ad schedule";
        EXPECT_TRUE(
            Logged("Ad schedule " + StoredSchedulePath().string() + " cannot be read: " + why))
            << why;
        ASSERT_EQ(h.AdEvents.size(), 1u);
        EXPECT_EQ(h.AdEvents[0].DefinedName, AdvertisementEventType::GamePause);
    }
}

TEST_F(AdvertisementHandlerTest, PackagedScheduleReplacesTheStoredOneOnlyWhenItReads) {
    // No schedule file exists yet, so construction stores the built-in text; the read below then
    // has to overwrite it.
    AdvertisementHandler& h = AdvertisementHandler::GetInstance();
    const std::string packaged = Schedule(Event("GameComplete", 0, {{"AppLovin", 100}}));
    h.ReadFileFromXMLData(packaged);
    EXPECT_EQ(ReadFile(StoredSchedulePath()), packaged);
    EXPECT_TRUE(Logged("File write Start"));
    EXPECT_TRUE(Logged("File written."));

    // This is well-formed XML, but the event has neither a skip count nor any entries, and the
    // read must throw. The checks after it show that neither the stored file nor the events may
    // change before the whole text has been accepted.
    EXPECT_THROW(h.ReadFileFromXMLData(
                     "<TavoNumbers_SERVER><Advertisement Name=\"GameFail\"/></TavoNumbers_SERVER>"),
                 AdStartupError);
    EXPECT_EQ(ReadFile(StoredSchedulePath()), packaged);
    ASSERT_EQ(h.AdEvents.size(), 1u);  // the failed read changed nothing
    EXPECT_EQ(h.AdEvents[0].DefinedName, AdvertisementEventType::GameComplete);
}

TEST_F(AdvertisementHandlerTest, SectionsMissingFromALaterReadKeepTheEarlierValues) {
    WriteFile(StoredSchedulePath(), kStored);
    // Construction reads the stored schedule and so fills the privacy values in AdInitializer. The
    // schedule read further down has no PrivacyDialogue section and must leave all three as they
    // are.
    AdvertisementHandler& h = AdvertisementHandler::GetInstance();
    EXPECT_TRUE(AdInitializer::ShouldShowPrivacyDialogue);
    h.ReadFileFromXMLData(Schedule(Event("GameStart", 0, {{"AppLovin", 100}})));
    EXPECT_TRUE(AdInitializer::ShouldShowPrivacyDialogue);
    EXPECT_EQ(AdInitializer::PrivacyDialogueURL, "https://p.example/stored");
    EXPECT_EQ(AdInitializer::PrivacyDialogueText, "Stored privacy");
    // Events and the brand name are replaced by every read.
    ASSERT_EQ(h.AdEvents.size(), 1u);
    EXPECT_EQ(h.AdEvents[0].DefinedName, AdvertisementEventType::GameStart);
    EXPECT_EQ(h.ApplicationBrandNameSTR, "Test Brand");
}

TEST_F(AdvertisementHandlerTest, IdentifiersReplaceSettingsOnlyWhereTheScheduleGivesThem) {
    AdvertisementHandler& h = AdvertisementHandler::GetInstance();
    // Covers the three ways an identifier can appear: the rewarded unit has a value and replaces
    // the setting, the banner unit is present but empty, and the interstitial unit is not
    // mentioned. The last two keep the ids from MakeSettings. The delay goes from 60 to 45
    // seconds.
    h.ReadFileFromXMLData(Schedule(
        "<AdShowDelay Value=\"45\"/><AdvertisementIDs><AdvertisementID Name=\"AppLovin\">"
        "<AdvertisementIDName "
        "Name=\"AppLovinRewardedAdUnitID\"><Value>aaaaaaaaaaaaaaaa</Value></AdvertisementIDName>"
        "<AdvertisementIDName Name=\"AppLovinBannerAdUnitID\"><Value></Value></AdvertisementIDName>"
        "</AdvertisementID><AdvertisementID Name=\"Flurry\"><AdvertisementIDName "
        "Name=\"FlurryAPI\">"
        "<Value>FLURRY0000000000KEY1</Value></AdvertisementIDName></AdvertisementID></"
        "AdvertisementIDs>"));
    EXPECT_EQ(ZEKTSettings::getAPPLOVIN_REWARDED_ADUNIT_ID_ANDROID(), "aaaaaaaaaaaaaaaa");
    EXPECT_EQ(ZEKTSettings::getFLURRY_API_ANDROID(), "FLURRY0000000000KEY1");
    EXPECT_EQ(ZEKTSettings::getAPPLOVIN_BANNER_ADUNIT_ID_ANDROID(), kBannerUnit);  // empty value
    EXPECT_EQ(ZEKTSettings::getAPPLOVIN_INTERSTETIAL_ADUNIT_ID_ANDROID(),
              kInterUnit);  // key missing
    EXPECT_FLOAT_EQ(ZEKTSettings::getAD_SHOW_DELAY(), 45.0f);
    EXPECT_TRUE(Logged("Using Ads From XML"));
    // Identifiers taken from the schedule must not reach the log, so every line captured since the
    // set-up is searched for both values, construction included.
    for (const engine::LogLine& line : engine::Log::Captured()) {
        EXPECT_EQ(line.text.find("aaaaaaaaaaaaaaaa"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("FLURRY0000000000KEY1"), std::string::npos) << line.text;
    }
}

TEST_F(AdvertisementHandlerTest, RequestsUseTheFirstEventOfATypeAndReportMissingOnes) {
    AdvertisementHandler& h = AdvertisementHandler::GetInstance();
    // GameFail and gamefail both appear, with different networks, and a request for GameFail must
    // be answered from the first entry.
    h.ReadFileFromXMLData(Schedule(Event("GameFail", 0, {{"AppLovin", 100}}) +
                                   Event("gamefail", 0, {{"Vungle", 100}}) +
                                   Event("GamePause", 0, {{"AppLovin", 50}, {"IconAd", 50}})));
    // These requests use the handler's own draw, not a scripted one. With a skip count of 0 and a
    // single entry of weight 100 the result is still fixed, and repeating it would reveal an
    // answer taken from the Vungle entry.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(h.GetAdTypeToShowAtAdEvent(AdvertisementEventType::GameFail), T::AppLovin);
    }
    EXPECT_TRUE(Logged("Get Ad Type GameFail"));
    EXPECT_EQ(h.GetAdTypeToShowAtAdEvent(AdvertisementEventType::GameComplete), T::NONE);
    EXPECT_TRUE(Logged("No Ad Event With Type GameComplete Added. Please Ad One(If Required)"));
    // The icon test looks at the entries of the event and makes no draw that could miss: a weight
    // of 50 out of 100 is enough for true. It gives false both for an event without an icon entry
    // and for a type the schedule does not hold.
    EXPECT_TRUE(h.TestExistanceIconAdAtAdEvent(AdvertisementEventType::GamePause));
    EXPECT_FALSE(h.TestExistanceIconAdAtAdEvent(AdvertisementEventType::GameFail));
    EXPECT_FALSE(h.TestExistanceIconAdAtAdEvent(AdvertisementEventType::GameStart));
}

TEST_F(AdvertisementHandlerTest, ReadWritesTheQuotedLinesInOrder) {
    AdvertisementHandler& h = AdvertisementHandler::GetInstance();
    // Taken after construction, which reads a schedule and logs lines of its own; those must not
    // count as matches.
    const std::uint64_t before = engine::Log::LastSequence();
    h.ReadFileFromXMLData(Schedule(Event("GameFail", 2, {{"AppLovin", 100}}) +
                                   "<FailureStack><AdvertisementType Name=\"AppLovin\"/>"
                                   "<AdvertisementType Name=\"Admob\"/></FailureStack>"));
    const std::vector<std::string> expected = {
        "Brand Name Test Brand",
        "I Am Event Of Name GameFail Skip Count 2",
        "Reading Failure Stack From Online File",
        "Using Hard Coded Ads 0",
        "Failure Stack Will Be",
        "AppLovin",
        "Admob",
        "File write Start",
        "File written.",
    };
    // IndexOf gives 0 for the first line after the mark and -1 for a line it cannot find. Starting
    // at -1 lets index 0 pass, while a missing line fails, as does one that comes before its
    // predecessor.
    long last = -1;
    for (const std::string& line : expected) {
        const long at = IndexOf(line, before);
        EXPECT_GT(at, last) << line;
        last = at;
    }
}

TEST_F(AdvertisementHandlerTest, BrandSelectionTakesEveryEntryOfTheExactName) {
    AdvertisementHandler& h = AdvertisementHandler::GetInstance();
    ApplicationBrand& brand = ZEKTSettings::Instance().Brand;
    // Makes the settings' own brand the selected one, so that what the loader changes can be read
    // through the reference above. The pointer is valid only while this settings instance exists.
    AdInitializer::SelectedBrand = &brand;

    // The name differs in case alone, and that is enough for no match.
    h.LoadBrandSettingsFromXMLData(
        "<Brands><Brand Name=\"test brand\"><FB_URL Value=\"x\"/></Brand></Brands>", "Test Brand");
    EXPECT_EQ(brand.BrandName, "Asset Brand");  // no exact match: the asset's values stay
    EXPECT_EQ(brand.FB_URL, "https://fb.example/asset");
    // A document without a Brands section is accepted and changes nothing, unlike the malformed
    // ones at the end of this test.
    h.LoadBrandSettingsFromXMLData("<NoBrands/>", "Test Brand");
    EXPECT_EQ(brand.AppLovinAppID, "asset-sdk-key-0002");

    // Two entries share the exact name and are applied in order. Twitter_URL goes from the first
    // link to the second and the key from first-key to second-key. Neither entry gives FB_URL,
    // which ends up empty, while Instagram_URL, empty in one and absent in the other, keeps the
    // asset's link. The Note element and the extra Root level must not get in the way.
    h.LoadBrandSettingsFromXMLData(
        "<Root><Brands><Note/><Brand Name=\"Test Brand\"><Links><Twitter_URL "
        "Value=\"https://t.example/1\"/></Links>"
        "<Instagram_URL Value=\"\"/><AppLovinAppID Value=\"first-key\"/></Brand>"
        "<Brand Name=\"Test Brand\"><Twitter_URL Value=\"https://t.example/2\"/>"
        "<Youtube_URL Value=\"https://y.example/2\"/><AppLovinAppID "
        "Value=\"second-key\"/></Brand></Brands></Root>",
        "Test Brand");
    EXPECT_EQ(brand.BrandName, "Test Brand");
    EXPECT_EQ(brand.Twitter_URL, "https://t.example/2");  // the later entry wins
    EXPECT_EQ(brand.AppLovinAppID, "second-key");
    EXPECT_EQ(brand.FB_URL, "");                                        // absent: cleared
    EXPECT_EQ(brand.Instagram_URL, "https://instagram.example/asset");  // absent or empty: kept
    EXPECT_EQ(brand.Youtube_URL, "https://y.example/2");
    EXPECT_TRUE(Logged("Found Brand"));
    EXPECT_TRUE(Logged("Youtube Link is https://y.example/2"));

    // A Brand without a Name and a document that is not closed both stop the load with
    // AdStartupError, so neither can pass for a brand that was simply not found.
    EXPECT_THROW(h.LoadBrandSettingsFromXMLData("<Brands><Brand/></Brands>", "Test Brand"),
                 AdStartupError);
    EXPECT_THROW(h.LoadBrandSettingsFromXMLData("<Brands>", "Test Brand"), AdStartupError);
}

}  // namespace
}  // namespace game
