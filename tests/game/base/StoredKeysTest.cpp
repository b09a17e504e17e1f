/*
 * Checks the saved-game keys from two ends: the typed keys against the raw names in the preference
 * store, and the game's reward, purchase and unlock actions against a store file that outlives a
 * killed run. The typed helpers write to the same store that PreferenceStore reads by name, so a
 * value set through one side is looked up through the other. The last test opens a real file,
 * commits starting balances, runs one action, copies the open file, damages the copy's log and
 * reads back what had been committed.
 */
#include "game/base/StoredKeys.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/io/PreferenceStore.h"
#include "game/ads/AdInitializer.h"
#include "game/economy/ProductInfo.h"
#include "game/gameplay/GamePlayController.h"
#include "game/garage/LockController.h"
#include "game/garage/UnlockVehicle.h"
#include "game/garage/VehicleLockController.h"
#include "game/menus/GameplayScreensHandler.h"
#include "game/rewards/DailyRewardDialogueHandler.h"
#include "game/rewards/RandomCardGiftGenerator.h"
#include "support/KilledRun.h"

namespace game {
namespace {

using engine::DateTime;
using engine::PreferenceStore;

// Closes the store on both sides of each test: it is reached without an instance, so values or an
// open file left by one test would be seen by the next.
class StoredKeysTest : public ::testing::Test {
protected:
    void SetUp() override { PreferenceStore::Close(); }  // an empty in-memory store
    void TearDown() override { PreferenceStore::Close(); }
};

// The stored names are the contract with every saved game: this list is written out by
// hand, not derived from the table, so that a changed letter fails here.
TEST_F(StoredKeysTest, TableHoldsEveryFixedKeyWithItsKindAndAbsentValue) {
    struct Expected {
        const char* name;
        StoredKind kind;
    };
    constexpr StoredKind I = StoredKind::Int;
    constexpr StoredKind F = StoredKind::Float;
    constexpr StoredKind S = StoredKind::String;
    // Order counts: row i is compared with entry i of StoredKeys::All(), so a key added to the
    // table needs its row at the same position here.
    const Expected expected[] = {
        {"LevelNo", I},
        {"lockFrom", I},
        {"TotalLevels", I},
        {"CurrentLevel", I},
        {"SelectedLevel", I},
        {"UnlockedLevelsCount", I},
        {"TotalCoins", I},
        {"TotalDiamonds", I},
        {"SelectedTractor", I},
        {"SelectedHarvester", I},
        {"SelectedVehicleNum", I},
        {"UserName", S},
        {"Sound", I},
        {"GameSounds", I},
        {"FirstTime", I},
        {"ShowHelp", I},
        {"isFirstTime", I},
        {"QualityLevel", I},
        {"BackgroundMusicVolume", F},
        {"EffectsVolume", F},
        {"NextDailyRewardToShowIndex", I},
        {"DailyRewardToShowNow", I},
        {"LastSavedTime", S},
        {"LaunchedCount", I},
        {"LastLaunchTime", S},
        {"DayBasedRatingTimeStart", S},
        {"DayBasedRatingRemindMeLatterStarted", I},
        {"LaunchCountRemindMeLatterStarted", I},
        {"RatingSystemDisabled", I},
        {"PrivacyPolicy", I},
        {"UpdateDialogueSkip", I},
        {"OnPlayReminderNotificationID", I},
        {"ZEKTSceneToLoadName", S},
        {"StoreBackScene", S},
        {"ProductBackScene", S},
        {"ImageName", I},
        {"MainColorR", F},
        {"MainColorG", F},
        {"MainColorB", F},
        {"MainColorA", F},
        {"SecondaryColorR", F},
        {"SecondaryColorG", F},
        {"SecondaryColorB", F},
        {"SecondaryColorA", F},
        {"TextColorR", F},
        {"TextColorG", F},
        {"TextColorB", F},
        {"TextColorA", F},
        {"SecondaryTextColorR", F},
        {"SecondaryTextColorG", F},
        {"SecondaryTextColorB", F},
        {"SecondaryTextColorA", F},
    };
    const auto all = StoredKeys::All();
    // Stops the test on a different size, because the loop below indexes the expected rows with
    // the table's indices and could run past their end.
    ASSERT_EQ(all.size(), std::size(expected));
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const StoredKey& key = all[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(key.name, expected[i].name);
        EXPECT_EQ(key.kind, expected[i].kind);
        EXPECT_TRUE(names.insert(key.name).second) << "duplicate";
        // A fresh install has no value: every read gives the store's absent value, which is
        // 0, 0.0 or "" for every fixed key.
        EXPECT_FALSE(PreferenceStore::HasKey(key.name));
        // The kind also decides which type is taken from absent: std::get by type throws when the
        // entry holds another one, so a key whose kind and absent value disagree fails here.
        switch (key.kind) {
            case StoredKind::Int:
                ASSERT_EQ(std::get<std::int32_t>(key.absent), 0);
                // The caller's default comes back, not the table's 0: the raw store knows nothing
                // of the key table and the key is truly missing.
                EXPECT_EQ(PreferenceStore::GetInt(key.name, 12345), 12345);
                break;
            case StoredKind::Float:
                ASSERT_EQ(std::get<float>(key.absent), 0.0f);
                break;
            case StoredKind::String:
                ASSERT_EQ(std::get<std::string_view>(key.absent), "");
                break;
        }
    }
}

TEST_F(StoredKeysTest, TypedHelpersReadAbsentValuesAndWriteTheExactNames) {
    EXPECT_EQ(StoredKeys::Get(StoredKeys::LevelNo), 0);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::UserName), "");
    EXPECT_EQ(StoredKeys::Get(StoredKeys::EffectsVolume), 0.0f);
    EXPECT_FALSE(StoredKeys::Has(StoredKeys::OnPlayReminderNotificationID));

    // The constant is LockFrom but the stored name starts with a small l. The raw reads below
    // spell out the names, so they fail if a helper writes under the constant's own spelling.
    StoredKeys::Set(StoredKeys::LockFrom, 4);
    StoredKeys::Set(StoredKeys::IsFirstTime, 1);
    StoredKeys::Set(StoredKeys::BackgroundMusicVolume, -12.5f);
    StoredKeys::Set(StoredKeys::ZEKTSceneToLoadName, "Store");
    // Stores the same 0 that an absent key reads as. Has must still turn true below, because being
    // present is separate from the value; Get alone could not tell the two apart.
    StoredKeys::Set(StoredKeys::OnPlayReminderNotificationID, 0);
    EXPECT_EQ(PreferenceStore::GetInt("lockFrom"), 4);
    EXPECT_EQ(PreferenceStore::GetInt("isFirstTime"), 1);
    EXPECT_EQ(PreferenceStore::GetFloat("BackgroundMusicVolume"), -12.5f);
    EXPECT_EQ(PreferenceStore::GetString("ZEKTSceneToLoadName"), "Store");
    EXPECT_EQ(StoredKeys::Get(StoredKeys::LockFrom), 4);
    EXPECT_TRUE(StoredKeys::Has(StoredKeys::OnPlayReminderNotificationID));
}

TEST_F(StoredKeysTest, ComposedKeys) {
    struct Case {
        ComposedIntKey key;
        const char* name;
    };
    // Most names put the number or version last, while the skip counter puts the event type first.
    // Rating events, first visits and product groups use the given text as the whole name, so such
    // a text must not equal another key's name, or both would share one stored value.
    const Case cases[] = {
        {StoredKeys::Product(7), "Product7"},
        {StoredKeys::Product(0), "Product0"},
        {StoredKeys::OwnedVehicle("Tractor", 3), "Tractor3"},
        {StoredKeys::Vehicle(12), "Vehicle12"},
        {StoredKeys::AdSkipCount("LevelComplete"), "LevelCompleteSkipCount"},
        {StoredKeys::InformationVersion("1.2"), "InformationVersion1.2"},
        {StoredKeys::RatingEvent("GameStart"), "GameStart"},
        {StoredKeys::SceneFirstVisit("LevelSelection"), "LevelSelection"},
        {StoredKeys::ProductGroup("HatGroup", 0), "HatGroup"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.key.name, c.name);
        EXPECT_EQ(c.key.absent, 0) << c.name;
    }

    // A product group reads as its default product while nothing is selected.
    const ComposedIntKey group = StoredKeys::ProductGroup("HatGroup", 5);
    // The 5 comes from the key object itself and is not written to the store by reading it; once 2
    // is stored, that value wins over the default.
    EXPECT_EQ(StoredKeys::Get(group), 5);
    StoredKeys::Set(group, 2);
    EXPECT_EQ(StoredKeys::Get(group), 2);

    // Counters of different ad event types are apart.
    StoredKeys::Set(StoredKeys::AdSkipCount("LevelComplete"), 3);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::AdSkipCount("LevelFail")), 0);
    EXPECT_EQ(PreferenceStore::GetInt("LevelCompleteSkipCount"), 3);

    // The name joins the colour and the channel letter, and must match the hand-written rows of
    // the table above, such as SecondaryTextColorA.
    EXPECT_EQ(StoredKeys::Colour(ThemeColour::Main, ColourChannel::R).name, "MainColorR");
    EXPECT_EQ(StoredKeys::Colour(ThemeColour::SecondaryText, ColourChannel::A).name,
              "SecondaryTextColorA");
    EXPECT_EQ(StoredKeys::Colour(ThemeColour::Text, ColourChannel::G).name, "TextColorG");
}

TEST_F(StoredKeysTest, StoredDates) {
    // A missing key and an empty text both mean that there is no date.
    EXPECT_FALSE(StoredKeys::GetDate(StoredKeys::LastSavedTime).has_value());
    StoredKeys::Set(StoredKeys::LastSavedTime, "");
    EXPECT_FALSE(StoredKeys::GetDate(StoredKeys::LastSavedTime).has_value());
    StoredKeys::Set(StoredKeys::LastSavedTime, "yesterday");
    // Text that cannot be read as a date is not the same as no date: the result holds a value, the
    // earliest date there is. Comparing the optional with a plain DateTime would fail if it were
    // empty.
    EXPECT_EQ(StoredKeys::GetDate(StoredKeys::LastSavedTime), DateTime::MinValue());

    // An afternoon hour and a day above 12 make the layout plain: 15:13:42 has to come out as
    // 3:13:42 PM, and 23 cannot pass for a month.
    StoredKeys::SetDate(StoredKeys::LastLaunchTime, DateTime(2026, 12, 23, 15, 13, 42));
    EXPECT_EQ(PreferenceStore::GetString("LastLaunchTime"), "12/23/2026 3:13:42 PM");
    EXPECT_EQ(StoredKeys::GetDate(StoredKeys::LastLaunchTime), DateTime(2026, 12, 23, 15, 13, 42));
}

// The moments of progress the player must never lose commit it to the store file before
// the game moves on: a run killed right after one, whose log is then damaged so that SQLite
// drops every frame in it, still has it on the next start.
TEST_F(StoredKeysTest, ProgressMomentsSurviveAKilledRunWithADamagedLog) {
    namespace fs = std::filesystem;
    // A writable array, because mkdtemp replaces the X characters in place with the name of the
    // folder it made.
    char pattern[] = "/tmp/cropline-progress-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path dir = pattern;
    engine::World world;
    auto object = [&world](const char* name) { return world.ActiveScene().CreateObject(name); };
    auto coins = [](std::int32_t n) { return std::pair{std::string("TotalCoins"), n}; };
    const struct {
        const char* name;
        std::function<void()> action;
        // What must be in the store after the restart, counted from the balances set in the loop
        // below: 1000 coins, 10 diamonds, 30 levels and 1 unlocked level.
        std::vector<std::pair<std::string, std::int32_t>> stored;
    } cases[] = {
        {"level end: its coins",
         [&] {
             // The end of the level adds 300 coins here: 1000 + 300 = 1300.
             object("GamePlayController")->AddComponent<GamePlayController>()->ShowGameComplete();
         },
         {coins(1300)}},
        {"level end: the next level unlocked",
         [&] {
             // lockFrom is not among the starting values, so it goes from its absent 0 to 1.
             object("GamePlayController")->AddComponent<GamePlayController>()->FinalGameComplete();
         },
         {{"lockFrom", 1}}},
        {"framework level end: the next level unlocked",
         [&] {
             object("GameplayScreensHandler")
                 ->AddComponent<GameplayScreensHandler>()
                 ->LevelDidCompletedNonStatic();
         },
         {{"UnlockedLevelsCount", 2}}},
        {"garage purchase",
         [&] {
             // The price and the ownership must both be kept, or a player could lose coins without
             // getting the vehicle: 1000 - 400 = 600, and prefix and id join to the key Tractor2.
             auto* lock = object("LockController")->AddComponent<LockController>();
             lock->price = 400;
             lock->prefix = "Tractor";
             lock->id = 2;
             lock->Purchase();
         },
         {coins(600), {"Tractor2", 1}}},
        {"framework garage purchase",
         [&] {
             auto* lock = object("VehicleLockController")->AddComponent<VehicleLockController>();
             lock->price = 250;
             lock->prefix = "Harvester";
             lock->id = 1;
             lock->Purchase();
         },
         {coins(750), {"Harvester1", 1}}},
        {"framework garage unlock by id",
         [&] {
             object("UnlockVehicle")->AddComponent<UnlockVehicle>()->UnlockVehicleWithVehicleID(3);
         },
         {{"Vehicle3", 1}}},
        {"store purchase with coins",
         [] {
             ProductInfo paint;
             paint.ProductId = 7;
             paint.PurchaseWithCoins = true;
             paint.PriceInCoins = 200;
             paint.TryPurchaseWithCoins();
         },
         {coins(800), {"Product7", 1}}},
        {"store purchase with diamonds",
         [] {
             // Paid from the diamonds instead, 10 - 3 = 7; the coins are not looked at.
             ProductInfo gem;
             gem.ProductId = 4;
             gem.PurchaseWithDiamonds = true;
             gem.PriceInDiamonds = 3;
             gem.TryPurchaseWithDiamonds();
         },
         {{"TotalDiamonds", 7}, {"Product4", 1}}},
        {"claimed daily reward",
         [&] {
             auto* dialogue =
                 object("DailyRewardDialogueHandler")->AddComponent<DailyRewardDialogueHandler>();
             // Two equal rewards, so that claiming number 0 leaves a next one for the stored index
             // 1 to point at. The coins go from 1000 to 1100.
             DailyReward reward;
             reward.CoinsToGive = 100;
             dialogue->Rewards = {reward, reward};
             dialogue->CurrentDailyRewardToShowIndex = 0;
             dialogue->ClaimDailyReward();
         },
         {coins(1100), {"NextDailyRewardToShowIndex", 1}}},
        {"gift card",
         [&] {
             auto* gift =
                 object("RandomCardGiftGenerator")->AddComponent<RandomCardGiftGenerator>();
             // With products and diamonds turned off and one coin amount to pick from, the random
             // gift can only be 50 coins, so the expected 1050 does not depend on chance.
             RandomCardTier tier;
             tier.GiveProduct = false;
             tier.GiveDiamonds = false;
             tier.Coins = {50};
             gift->Tiers = {tier};
             gift->GiveRandomGiftFromTier(0);
         },
         {coins(1050)}},
        {"rewarded video", [] { AdInitializer::AdRewardGetCoins(); }, {coins(2000)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new file, so a key written by an earlier case cannot make a
        // later one pass.
        fs::remove_all(dir / "live");
        const fs::path live = dir / "live" / "prefs.sqlite";
        ASSERT_TRUE(PreferenceStore::Open(live));
        StoredKeys::Set(StoredKeys::TotalCoins, 1000);
        StoredKeys::Set(StoredKeys::TotalDiamonds, 10);
        StoredKeys::Set(StoredKeys::TotalLevels, 30);
        StoredKeys::Set(StoredKeys::UnlockedLevelsCount, 1);
        // Commits the starting values first, so that they are out of reach of the damage done
        // later and a wrong balance points at the action, not at the setup.
        ASSERT_TRUE(PreferenceStore::CommitProgress());

        c.action();
        // What follows the moment without committing: counters, settings.
        StoredKeys::Set(StoredKeys::LaunchedCount, 5);
        const fs::path killed = dir / "killed" / "prefs.sqlite";
        // The copy has to be taken while the store is still open: when the last connection closes
        // in an orderly way, SQLite moves the log into the database file, and there would be no
        // unfinished log left to damage.
        testsupport::CopyAsKilled(live, killed);
        PreferenceStore::Close();
        // Damaging the first frame is enough, since the checksums in SQLite's log build on one
        // another and reading stops at the first frame that does not match.
        testsupport::DamageLogFrame(killed, 0);

        ASSERT_TRUE(PreferenceStore::Open(killed));
        for (const auto& [key, value] : c.stored) {
            EXPECT_EQ(PreferenceStore::GetInt(key), value) << key;
        }
        // The counter-check: this value was set without a commit, so it should go down with the
        // log. If it were still there, the checks above would pass even for an action that never
        // committed.
        EXPECT_FALSE(PreferenceStore::HasKey("LaunchedCount")) << "the log was not damaged";
        PreferenceStore::Close();
        // Removed so that the next case's copy does not land among the files of this one.
        fs::remove_all(dir / "killed");
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace game
