/*
 * Checks when the game asks for a rating: after enough launches, enough hours since a stored
 * start, or enough events of one name. RatingSystemTest plays launches inside one process, where
 * each Launch clears the scenes and starts a new system while the stored keys carry the counts
 * onward. RatingSystemLaunches runs the game binary on one data folder instead and reads the
 * stored values between runs. Both walk through the same waits of six, twelve and six launches.
 */
#include "game/rating/RatingSystem.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "engine/core/DateTime.h"
#include "game/menus/FrameworkFixture.h"
#include "game/rating/RatingDialogueHandler.h"

namespace game {
namespace {

using engine::DateTime;
using frameworktest::FrameworkTest;
using T = RatingDialogueType;

class RatingSystemTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Kept for the whole test, because the system of each launch is pointed at this same
        // template.
        dialogue = Template("RatingDialogue");
        dialogue->AddComponent<RatingDialogueHandler>();
    }

    // One app launch: a rating system made in the start-up scene, its start run, and the
    // shown dialogue's reason (None when no prompt came). The previous launch's system and
    // dialogue are gone first, as at the end of a run.
    T Launch(std::vector<RateEvent> events = {}) {
        // Without this the earlier system would still be the instance, and the new one would
        // destroy itself as the duplicate.
        ClearScenes();
        system = Create("RatingSystem")->AddComponent<RatingSystem>();
        // Both fields have to be filled before the frame, since the launch check runs in the
        // system's start.
        system->RatingDialogue = dialogue->Handle();
        system->RatingEvents = std::move(events);
        Frame();
        RatingDialogueHandler* shown = system->ShownDialogue();
        return shown ? shown->DialogueType : T::None;
    }
    void Answer(void (RatingDialogueHandler::*button)()) {
        RatingDialogueHandler* shown = system->ShownDialogue();
        // A fatal assertion in a helper leaves only the helper; the calling test goes on after it.
        ASSERT_NE(shown, nullptr);
        (shown->*button)();
        Frame();
    }
    // Launches until one prompts; the number of launches it took, or -1 after `limit`.
    int LaunchesUntilPrompt(int limit = 40) {
        // Each round is a full launch that adds to the stored count, and the prompting launch is
        // included in the result. The default limit of 40 is well above the longest wait tested,
        // which is 12.
        for (int i = 1; i <= limit; ++i) {
            if (Launch() != T::None) {
                return i;
            }
        }
        return -1;
    }
    static int Stored(const IntKey& key) { return StoredKeys::Get(key); }
    static void StoreHoursAgo(const StringKey& key, double hours) {
        // Moving the stored time back takes the place of waiting: 4.1 hours ago makes the next
        // launch see 4.1 hours gone by.
        StoredKeys::SetDate(key, DateTime::Now().AddHours(-hours));
    }
    static double HoursSince(const StringKey& key) {
        std::optional<DateTime> when = StoredKeys::GetDate(key);
        // A missing date gives -1, which fails the checks for a time near 0 as well as those for a
        // long wait.
        return when ? DateTime::Now().SecondsSince(*when) / 3600.0 : -1.0;
    }

    engine::SceneObject* dialogue = nullptr;
    // Points at the system of the latest launch. ClearScenes removes that system, so the pointer
    // must not be used again until a new one is made.
    RatingSystem* system = nullptr;
};

TEST_F(RatingSystemTest, FirstLaunchShowsNoPromptCountsOneAndStoresTheDayBasedStart) {
    EXPECT_EQ(Launch(), T::None);
    EXPECT_TRUE(Logged("Game Is Launching For The First Time"));
    EXPECT_TRUE(Logged("Testing Launch Conditions None"));
    EXPECT_FALSE(Logged("Launch Conditions passed"));
    EXPECT_EQ(Stored(StoredKeys::LaunchedCount), 1);
    EXPECT_EQ(system->LaunchCount, 1);
    // With no start stored yet, the hours read 0 and the start is written now. A start that is
    // stored but unreadable is treated the other way, as long past.
    EXPECT_FLOAT_EQ(system->HoursSinceDayBasedRatingStarted, 0.0f);
    EXPECT_NEAR(HoursSince(StoredKeys::DayBasedRatingTimeStart), 0.0, 0.01);
    EXPECT_NEAR(HoursSince(StoredKeys::LastLaunchTime), 0.0, 0.01);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(RatingSystemTest, TheSixthLaunchPromptsAndRemindLaterWaitsTwelveLaunchesNotNowSix) {
    EXPECT_EQ(LaunchesUntilPrompt(), 6);
    EXPECT_EQ(system->ShownDialogue()->DialogueType, T::LaunchCountBased);
    EXPECT_TRUE(Logged("Launch Conditions passed"));
    EXPECT_TRUE(Logged("Showing Rating "));
    // The prompt itself sets the count back to 0, before any button is pressed.
    EXPECT_EQ(Stored(StoredKeys::LaunchedCount), 0);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.1f);

    // Remind me later raises the flag that stretches the next wait from 6 launches to 12.
    Answer(&RatingDialogueHandler::RemindMeLatterButtonPressed);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(system->ShownDialogue(), nullptr);
    EXPECT_EQ(Stored(StoredKeys::LaunchCountRemindMeLatterStarted), 1);
    EXPECT_EQ(LaunchesUntilPrompt(), 12);

    // Not now lowers the flag again, so the wait returns to 6. The stored start is only moments
    // old throughout, so the hours play no part in these counts.
    Answer(&RatingDialogueHandler::NotNowButtonPressed);
    EXPECT_EQ(Stored(StoredKeys::LaunchCountRemindMeLatterStarted), 0);
    EXPECT_EQ(LaunchesUntilPrompt(), 6);
}

TEST_F(RatingSystemTest, ADayBasedPromptComesAtTheFirstLaunchFourHoursAfterTheStart) {
    Launch();
    struct Step {
        double hoursAgo;
        int reminding;
        T prompt;
    };
    // Without the reminder flag the limit lies between 3.9 and 4.1 hours. With the flag up, 5.0
    // hours is still too early although it is past the plain limit, and 6.2 is enough.
    const Step steps[] = {
        {3.9, 0, T::None}, {4.1, 0, T::DayBased}, {5.0, 1, T::None}, {6.2, 1, T::DayBased}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.hoursAgo);
        StoreHoursAgo(StoredKeys::DayBasedRatingTimeStart, step.hoursAgo);
        StoredKeys::Set(StoredKeys::DayBasedRatingRemindMeLatterStarted, step.reminding);
        // Each step starts its launch count from 0, far from the sixth launch, so a prompt can
        // only come from the hours.
        StoredKeys::Set(StoredKeys::LaunchedCount, 0);
        EXPECT_EQ(Launch(), step.prompt);
        // The system keeps the hours it measured at its start, so 4.1 can still be read here even
        // though the prompt has already moved the stored start to now.
        EXPECT_NEAR(system->HoursSinceDayBasedRatingStarted, step.hoursAgo, 0.01);
        if (step.prompt == T::DayBased) {
            EXPECT_NEAR(HoursSince(StoredKeys::DayBasedRatingTimeStart), 0.0, 0.01);
        }
    }
}

TEST_F(RatingSystemTest, AndNeedsBothConditionsAndBothFiringResetBothAsALaunchPrompt) {
    Launch();
    StoredKeys::Set(StoredKeys::LaunchedCount, 5);  // the next launch is the sixth
    StoreHoursAgo(StoredKeys::DayBasedRatingTimeStart, 10.0);
    // Both conditions hold here. The launch reason wins, and both the count and the start begin
    // again, so the hours cannot bring a second prompt at the next launch.
    EXPECT_EQ(Launch(), T::LaunchCountBased);
    EXPECT_EQ(Stored(StoredKeys::LaunchedCount), 0);
    EXPECT_NEAR(HoursSince(StoredKeys::DayBasedRatingTimeStart), 0.0, 0.01);

    ClearScenes();
    StoreHoursAgo(StoredKeys::DayBasedRatingTimeStart, 10.0);
    // Built by hand because Launch runs the frame before a caller could change the condition type.
    system = Create("RatingSystem")->AddComponent<RatingSystem>();
    system->RatingDialogue = dialogue->Handle();
    system->LaunchConditionType = ConditionType::AND;
    Frame();
    EXPECT_EQ(system->ShownDialogue(), nullptr);  // hours hold, launches do not
    // No prompt means no reset: the count goes from 0 to 1 and the start stays about 10 hours
    // back.
    EXPECT_EQ(Stored(StoredKeys::LaunchedCount), 1);
    EXPECT_GT(HoursSince(StoredKeys::DayBasedRatingTimeStart), 9.9);
}

TEST_F(RatingSystemTest, AnUnreadableStoredStartCountsAsLongAgo) {
    Launch();
    StoredKeys::Set(StoredKeys::DayBasedRatingTimeStart, "not a date");
    EXPECT_EQ(Launch(), T::DayBased);
    // A million hours is about 114 years, beyond the limit even with a reminder pending.
    EXPECT_GT(system->HoursSinceDayBasedRatingStarted, 1e6f);
}

TEST_F(RatingSystemTest, AnEventWithLimitThreePromptsOnTheThirdAndCountsAgainFromZero) {
    const std::vector<RateEvent> events = {{"GameComplete", 3}, {"GameFail", 5}};
    Launch(events);
    system->EventDidOccur("GameComplete");
    // An event that is not in the list, placed between two that count, neither adds to their
    // number nor stores a key of its own.
    system->EventDidOccur("Unlisted");
    system->EventDidOccur("GameComplete");
    // The braces build a key from the event's name, under which its count is stored.
    EXPECT_EQ(Stored({"GameComplete"}), 2);
    EXPECT_EQ(system->ShownDialogue(), nullptr);
    EXPECT_FALSE(StoredKeys::Has(StoredKeys::RatingEvent("Unlisted")));
    system->EventDidOccur("GameComplete");
    EXPECT_TRUE(Logged("Events Occured 3 Total Events To Occor 3 Event Name is GameComplete"));
    EXPECT_TRUE(Logged("Showing Event Based Rating Dialogue"));
    EXPECT_TRUE(Logged("Showing Event Based Rating"));
    ASSERT_NE(system->ShownDialogue(), nullptr);
    EXPECT_EQ(system->ShownDialogue()->DialogueType, T::EventBaseds);
    // The third event reaches the limit of 3, which prompts and sets the count back to 0 at once.
    // The other event's count was never touched.
    EXPECT_EQ(Stored({"GameComplete"}), 0);
    EXPECT_EQ(Stored({"GameFail"}), 0);
}

TEST_F(RatingSystemTest, ANameInTwoEntriesCountsOncePerEntryStoppingAtTheFirstLimitReached) {
    // Counts are stored by name, so the two entries share one number and a single event can raise
    // it twice.
    Launch({{"GameStart", 2}, {"GameStart", 5}});
    system->EventDidOccur("GameStart");  // entry 1 counts 1, entry 2 counts 2
    EXPECT_EQ(Stored({"GameStart"}), 2);
    EXPECT_EQ(system->ShownDialogue(), nullptr);
    system->EventDidOccur("GameStart");  // entry 1 reaches 3 >= 2: prompt, entry 2 untouched
    EXPECT_EQ(Stored({"GameStart"}), 0);
    EXPECT_NE(system->ShownDialogue(), nullptr);
    // One line is logged for each entry counted: two for the first event, and one for the second,
    // where the first entry prompts and ends the pass.
    EXPECT_EQ(Count("Events Occured", true), 3);
}

TEST_F(RatingSystemTest, AfterRateEventPromptsStopWhileLaunchPromptsStillCome) {
    Launch({{"AnyCoinPurchase", 1}});
    system->EventDidOccur("AnyCoinPurchase");
    Answer(&RatingDialogueHandler::RateButtonPressed);
    EXPECT_EQ(Stored(StoredKeys::RatingSystemDisabled), 1);

    // With a limit of 1 this event would prompt again if rating had not disabled event prompts.
    system->EventDidOccur("AnyCoinPurchase");
    EXPECT_EQ(system->ShownDialogue(), nullptr);
    EXPECT_EQ(Stored({"AnyCoinPurchase"}), 0);  // the count still restarts
    // The next launch becomes the sixth. Launch prompts do not heed the disabled key, so one still
    // comes.
    StoredKeys::Set(StoredKeys::LaunchedCount, 5);
    EXPECT_EQ(Launch({{"AnyCoinPurchase", 1}}), T::LaunchCountBased);
}

TEST_F(RatingSystemTest, TheDispatchersMomentsAndCoinPurchasesReachTheOneInstance) {
    // The limits are higher than the number of reports made, so no prompt comes and resets a count
    // before it is read.
    Launch({{"GameComplete", 2}, {"StartButtonPress", 9}, {"AnyCoinPurchase", 9}});
    AdInitializer::ShowGameCompleteScreenAdd();
    AdInitializer::ShowStartButtonPressAdd();
    EXPECT_EQ(Stored({"GameComplete"}), 1);
    EXPECT_EQ(Stored({"StartButtonPress"}), 1);
    // The coins cover the price of 10, so the purchase goes through and is reported as an event.
    StoredKeys::Set(StoredKeys::TotalCoins, 100);
    ProductInfo product;
    product.PurchaseWithCoins = true;
    product.Consumeable = true;
    product.PriceInCoins = 10;
    ASSERT_TRUE(product.TryPurchaseWithCoins());
    EXPECT_EQ(Stored({"AnyCoinPurchase"}), 1);

    ClearScenes();  // no rating system: reports are ignored
    EXPECT_EQ(RatingSystem::Instance.Get(), nullptr);
    AdInitializer::ShowGameCompleteScreenAdd();
    // The stored count outlives the scenes, so a value still at 1 shows that the report reached no
    // system.
    EXPECT_EQ(Stored({"GameComplete"}), 1);
}

TEST_F(RatingSystemTest, OneInstanceSurvivesSceneSwitchesAndASecondOneDestroysItself) {
    StoredKeys::Set(StoredKeys::LaunchedCount, 5);  // this launch is the sixth: a prompt
    // Made under a parent on purpose: the system has to leave that parent for the root of the
    // persistent scene to survive a scene switch.
    RatingSystem* first = Create("RatingSystem", Create("Services"))->AddComponent<RatingSystem>();
    first->RatingDialogue = dialogue->Handle();
    Frame();
    EXPECT_EQ(RatingSystem::Instance.Get(), first);
    EXPECT_EQ(first->Owner().Parent(), &world.PersistentScene().Root());
    EXPECT_TRUE(Logged("Assigning Gameobject"));
    EXPECT_TRUE(Logged("RatingSystem"));
    ASSERT_NE(first->ShownDialogue(), nullptr);
    // The dialogue hangs under the system's own object, so it moves and survives together with it.
    EXPECT_EQ(first->ShownDialogue()->Owner().Parent(), &first->Owner());

    Create("RatingSystem 2")->AddComponent<RatingSystem>();
    Frame();
    EXPECT_TRUE(Logged("DestroyingRatingSystem 2"));
    EXPECT_EQ(RatingSystem::Instance.Get(), first);
    EXPECT_EQ(TopObjects("RatingSystem 2"), 0);
    // The first system's prompt set the count to 0. A launch check by the second system would have
    // made it 1.
    EXPECT_EQ(Stored(StoredKeys::LaunchedCount), 0);  // one launch check only

    world.ReplaceActiveScene(std::make_unique<engine::Scene>("Next"));
    Frame();
    EXPECT_EQ(RatingSystem::Instance.Get(), first);
    ASSERT_NE(first->ShownDialogue(), nullptr);  // the prompt stays through the switch
    // The clock is still slowed, because the dialogue was not destroyed along with the old scene.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.1f);
}

TEST_F(RatingSystemTest, OnePromptAtATimeTheOneShownTakesTheNewReason) {
    StoredKeys::Set(StoredKeys::LaunchedCount, 5);
    EXPECT_EQ(Launch({{"GameFail", 1}}), T::LaunchCountBased);
    // A limit of 1 makes this event prompt at once, while the launch prompt is still up.
    system->EventDidOccur("GameFail");
    int dialogues = 0;
    for (const auto& child : system->Owner().Children()) {
        // The comparison adds 1 for each child that holds a dialogue, so a second prompt placed
        // beside the first would give 2.
        dialogues += child->GetComponent<RatingDialogueHandler>() != nullptr;
    }
    EXPECT_EQ(dialogues, 1);
    // The open dialogue changes its reason from launches to events, so a button pressed now
    // settles the event reason.
    EXPECT_EQ(system->ShownDialogue()->DialogueType, T::EventBaseds);
}

TEST_F(RatingSystemTest, TheContentsRatingSystemPromptsWithItsDialogueAndItsButtonsAnswer) {
    UseGameContent();
    StoredKeys::Set(StoredKeys::LaunchedCount, 5);
    engine::SceneObject* placed = Place("RatingSystem");
    ASSERT_NE(placed, nullptr);
    Frame();
    RatingSystem* rating = RatingSystem::Instance.Get();
    ASSERT_NE(rating, nullptr);
    EXPECT_EQ(&rating->Owner(), placed);
    ASSERT_NE(rating->ShownDialogue(), nullptr);
    EXPECT_EQ(rating->ShownDialogue()->DialogueType, T::LaunchCountBased);
    // The path starts at the placed object, as the dialogue is a child of the system.
    Press(placed, "RatingDialogue/RemindMeLater");
    Frame();
    EXPECT_EQ(rating->ShownDialogue(), nullptr);
    EXPECT_EQ(Stored(StoredKeys::LaunchCountRemindMeLatterStarted), 1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);

    // The event's limit comes from the content and not from this test. Five reports reach it; a
    // limit raised above five there would leave no prompt to press.
    for (int i = 0; i < 5; ++i) {
        AdInitializer::ShowGameCompleteScreenAdd();  // the content counts completed levels
    }
    ASSERT_NE(rating->ShownDialogue(), nullptr);
    Press(placed, "RatingDialogue/Rate");
    Frame();  // the answer counts once the dialogue has closed
    EXPECT_EQ(Stored(StoredKeys::RatingSystemDisabled), 1);
    EXPECT_EQ(engine::UrlOpener::LastOpened(), AdInitializer::RateUsAddress());
}

// Launches counted by running the game binary again and again on one data folder, as a
// player's launches are.
class RatingSystemLaunches : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's data.
        dataDir = ::testing::TempDir() + "cropline-rating-launches-" + std::to_string(getpid());
        // Clears what an earlier process with the same id may have left, so that the first launch
        // really is the first.
        std::filesystem::remove_all(dataDir);
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }

    // One launch running `script` (under the fixture's scripts); false with its output when
    // the script failed.
    ::testing::AssertionResult Launch(const std::string& script) {
        const std::string dir =
            std::string(CROPLINE_TEST_FIXTURES) + "/../game/rating/RatingSystem";
        // popen passes on standard output only, so 2>&1 adds the error output to the text shown
        // when a launch fails.
        const std::string cmd = std::string(CROPLINE_CROPLINE_BINARY) + " --headless --content " +
                                dir + "/content --data-dir " + dataDir + " --script " + dir +
                                "/scripts/" + script + " 2>&1";
        std::string output;
        FILE* p = popen(cmd.c_str(), "r");
        std::array<char, 512> buf{};
        // Reads to the end of the output before closing, so the game is not cut off while it still
        // writes. If popen failed, the loop is skipped.
        while (p && fgets(buf.data(), buf.size(), p)) {
            output += buf.data();
        }
        // A status of -1 does not count as a normal exit for WIFEXITED, so a command that could
        // not be started is reported as a failed launch.
        const int status = p ? pclose(p) : -1;
        // Counted before the result is judged, so a failure message names the launch that failed.
        ++launches;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "launch " << launches << ": " << output;
    }
    // Launches without a prompt, `n` times.
    ::testing::AssertionResult QuietLaunches(int n) {
        for (int i = 0; i < n; ++i) {
            ::testing::AssertionResult r = Launch("no_prompt.script");
            // Stops at the first failure and hands its message on, because later launches would
            // build on wrong counts.
            if (!r) {
                return r;
            }
        }
        return ::testing::AssertionSuccess();
    }
    int StoredInt(const char* key) {
        // The store is open only for this read, between two runs of the game, and is closed before
        // the next run uses the same file.
        engine::PreferenceStore::Open(std::filesystem::path(dataDir) / "prefs.sqlite");
        const int value = engine::PreferenceStore::GetInt(key);
        engine::PreferenceStore::Close();
        return value;
    }
    // Tells whether a key was written at all, which suits the two stored times, as they are not
    // whole numbers.
    bool StoredKey(const char* key) {
        engine::PreferenceStore::Open(std::filesystem::path(dataDir) / "prefs.sqlite");
        const bool has = engine::PreferenceStore::HasKey(key);
        engine::PreferenceStore::Close();
        return has;
    }

    std::string dataDir;
    int launches = 0;
};

TEST_F(RatingSystemLaunches, SixthLaunchPromptsThenRemindLaterWaitsTwelveAndNotNowSix) {
    ASSERT_TRUE(QuietLaunches(1));
    EXPECT_EQ(StoredInt("LaunchedCount"), 1);
    EXPECT_TRUE(StoredKey("DayBasedRatingTimeStart"));
    EXPECT_TRUE(StoredKey("LastLaunchTime"));
    // One launch and four more make five, the last count that stays quiet.
    ASSERT_TRUE(QuietLaunches(4));
    EXPECT_EQ(StoredInt("LaunchedCount"), 5);
    ASSERT_TRUE(Launch("prompt_remind_later.script"));  // the sixth
    EXPECT_EQ(StoredInt("LaunchedCount"), 0);
    EXPECT_EQ(StoredInt("LaunchCountRemindMeLatterStarted"), 1);

    // With the reminder flag up, the sixth of these launches must pass without a prompt too, and
    // the count runs on to 11.
    ASSERT_TRUE(QuietLaunches(11));
    EXPECT_EQ(StoredInt("LaunchedCount"), 11);
    ASSERT_TRUE(Launch("prompt_not_now.script"));  // the twelfth after remind me later
    EXPECT_EQ(StoredInt("LaunchedCount"), 0);
    EXPECT_EQ(StoredInt("LaunchCountRemindMeLatterStarted"), 0);

    ASSERT_TRUE(QuietLaunches(5));
    ASSERT_TRUE(Launch("prompt_not_now.script"));  // the sixth after not now
    // Six, twelve and six launches make 24, which also shows that no launch was left out.
    EXPECT_EQ(launches, 24);
    // Neither remind me later nor not now disables the rating system.
    EXPECT_EQ(StoredInt("RatingSystemDisabled"), 0);
}

}  // namespace
}  // namespace game
