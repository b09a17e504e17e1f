#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/DateTime.h"

namespace game {

enum class StoredKind { Int, Float, String };

// Typed names of stored values. A read through them returns `absent` when the store has no
// value of that kind under the name.
struct IntKey {
    std::string_view name;
    std::int32_t absent = 0;
};
struct FloatKey {
    std::string_view name;
    float absent = 0.0f;
};
struct StringKey {
    std::string_view name;
    std::string_view absent = "";
};
// A key whose name is composed at run time from a fixed text and a variable part.
struct ComposedIntKey {
    std::string name;
    std::int32_t absent = 0;
};

// Descriptor of a fixed key: exact name, kind, and the value read when it is absent.
struct StoredKey {
    std::string_view name;
    StoredKind kind = StoredKind::Int;
    std::variant<std::int32_t, float, std::string_view> absent;

    constexpr StoredKey(IntKey k) : name(k.name), kind(StoredKind::Int), absent(k.absent) {}
    constexpr StoredKey(FloatKey k) : name(k.name), kind(StoredKind::Float), absent(k.absent) {}
    constexpr StoredKey(StringKey k) : name(k.name), kind(StoredKind::String), absent(k.absent) {}
};

// The four colours of the stored UI colour theme, and their channels.
enum class ThemeColour { Main, Secondary, Text, SecondaryText };
enum class ColourChannel { R, G, B, A };

// The one list of the keys under which the game keeps its state in the preference store.
// Every subsystem reads and writes stored values through these names, never through
// literal texts. Constants carry the stored name, with a capital first letter. Where a writer
// stores something other than the absent value on first use, the absent value here stays the
// store's (what a read of a fresh install returns) and the comment names the writer's rule.
class StoredKeys {
public:
    // --- The game's own level flow ---
    // Index, from 0, of the level the gameplay scene plays (and the level shown as chosen in
    // the level selection).
    static constexpr IntKey LevelNo{"LevelNo"};
    // Index of the highest unlocked level; level i is locked when i > lockFrom, so level 0
    // is always open. Only grows, never beyond TotalLevels - 1.
    static constexpr IntKey LockFrom{"lockFrom"};
    // Number of levels; the level selection stores it each time it starts and the app
    // start-up stores it from the gameplay settings.
    static constexpr IntKey TotalLevels{"TotalLevels"};
    // Level number used in the "GamePlay Start " analytics text; nothing writes it.
    static constexpr IntKey CurrentLevel{"CurrentLevel"};

    // --- The framework's level flow ---
    static constexpr IntKey SelectedLevel{"SelectedLevel"};
    // Number of unlocked levels (level i is unlocked when i < count). Reads 0 on a fresh
    // install; the framework level selection then at once stores 1.
    static constexpr IntKey UnlockedLevelsCount{"UnlockedLevelsCount"};

    // --- Economy and vehicles ---
    static constexpr IntKey TotalCoins{"TotalCoins"};
    static constexpr IntKey TotalDiamonds{"TotalDiamonds"};
    static constexpr IntKey SelectedTractor{"SelectedTractor"};
    static constexpr IntKey SelectedHarvester{"SelectedHarvester"};
    static constexpr IntKey SelectedVehicleNum{"SelectedVehicleNum"};

    // --- Player, sound and settings ---
    // Player's name; an empty name stands for "Player" and opens the name entry.
    static constexpr StringKey UserName{"UserName"};
    // 1 when the player switched sound off, 0 when on. Reads 0 when absent; the main menu
    // also stores 0 at its start when the key is absent.
    static constexpr IntKey Sound{"Sound"};
    // The same switch: 1 = all sound muted, 0 = sound on.
    static constexpr IntKey GameSounds{"GameSounds"};
    // 1 once the main menu has started for the first time.
    static constexpr IntKey FirstTime{"FirstTime"};
    // Stored 0 at the first main menu start; nothing reads it.
    static constexpr IntKey ShowHelp{"ShowHelp"};
    // 1 once the gameplay scene has started; first-level hand hints show while it is 0.
    static constexpr IntKey IsFirstTime{"isFirstTime"};
    // Graphics quality level index. Reads 0 when absent; the quality controls store 1 when
    // they find the key absent.
    static constexpr IntKey QualityLevel{"QualityLevel"};
    // Slider values, passed unchanged to the mixer parameters.
    static constexpr FloatKey BackgroundMusicVolume{"BackgroundMusicVolume"};
    static constexpr FloatKey EffectsVolume{"EffectsVolume"};

    // --- Daily rewards and the rating prompt ---
    static constexpr IntKey NextDailyRewardToShowIndex{"NextDailyRewardToShowIndex"};
    // Index of the reward that may be claimed now, or -1 when none may be.
    static constexpr IntKey DailyRewardToShowNow{"DailyRewardToShowNow"};
    // Dates (see GetDate/SetDate); "" means never.
    static constexpr StringKey LastSavedTime{"LastSavedTime"};
    static constexpr IntKey LaunchedCount{"LaunchedCount"};
    static constexpr StringKey LastLaunchTime{"LastLaunchTime"};
    static constexpr StringKey DayBasedRatingTimeStart{"DayBasedRatingTimeStart"};
    // 1 while a remind-me-later period runs. Stored names are kept letter for letter.
    static constexpr IntKey DayBasedRatingRemindMeLatterStarted{
        "DayBasedRatingRemindMeLatterStarted"};
    static constexpr IntKey LaunchCountRemindMeLatterStarted{"LaunchCountRemindMeLatterStarted"};
    static constexpr IntKey RatingSystemDisabled{"RatingSystemDisabled"};

    // --- Ads, start-up dialogues and notifications ---
    static constexpr IntKey PrivacyPolicy{"PrivacyPolicy"};
    static constexpr IntKey UpdateDialogueSkip{"UpdateDialogueSkip"};
    // Id of the scheduled play reminder. Its presence (Has) means that one is scheduled; the
    // absent value 0 is never a meaningful id.
    static constexpr IntKey OnPlayReminderNotificationID{"OnPlayReminderNotificationID"};

    // --- Scene flow and utilities ---
    // Scene that the loading scene is to load next.
    static constexpr StringKey ZEKTSceneToLoadName{"ZEKTSceneToLoadName"};
    static constexpr StringKey StoreBackScene{"StoreBackScene"};
    static constexpr StringKey ProductBackScene{"ProductBackScene"};
    // Number of the last screenshot taken.
    static constexpr IntKey ImageName{"ImageName"};

    // Every fixed key above, followed by the 16 colour theme keys, in that order.
    static std::span<const StoredKey> All();

    // Reads and writes through the preference store, with the key's absent value.
    static std::int32_t Get(const IntKey& key);
    static float Get(const FloatKey& key);
    static std::string Get(const StringKey& key);
    static std::int32_t Get(const ComposedIntKey& key);
    static void Set(const IntKey& key, std::int32_t value);
    static void Set(const FloatKey& key, float value);
    static void Set(const StringKey& key, std::string_view value);
    static void Set(const ComposedIntKey& key, std::int32_t value);
    static bool Has(const IntKey& key);
    static bool Has(const FloatKey& key);
    static bool Has(const StringKey& key);
    static bool Has(const ComposedIntKey& key);

    // A stored date: nullopt when the key is absent or empty; otherwise the parsed date,
    // or DateTime::MinValue() when the text cannot be parsed (so that the time since it is
    // very large).
    static std::optional<engine::DateTime> GetDate(const StringKey& key);
    // Stores the date in its general text form.
    static void SetDate(const StringKey& key, engine::DateTime when);

    // --- Composed keys ---
    // "Product" + id: how many of that product the player owns.
    static ComposedIntKey Product(int id);
    // prefix + id: 1 when that garage vehicle is owned; the prefix is set on its lock.
    static ComposedIntKey OwnedVehicle(std::string_view prefix, int id);
    // "Vehicle" + number: 1 when unlocked through the framework garage's unlock by id.
    static ComposedIntKey Vehicle(int number);
    // Ad event type name + "SkipCount": ad requests of that type skipped since its last ad.
    static ComposedIntKey AdSkipCount(std::string_view eventTypeName);
    // "InformationVersion" + version text: 1 once that information dialogue was scheduled.
    static ComposedIntKey InformationVersion(std::string_view version);
    // The rating event's own name: occurrences since its last prompt.
    static ComposedIntKey RatingEvent(std::string_view eventName);
    // The scene's own name: 1 once its first-visit panel has been shown (test with Has).
    static ComposedIntKey SceneFirstVisit(std::string_view sceneName);
    // A product group's save key: id of the product selected in the group, which reads as
    // the group's default product id when absent.
    static ComposedIntKey ProductGroup(std::string_view saveKey, std::int32_t defaultProductId);
    // Colour name + channel, for example "MainColorR": one channel of the UI colour theme.
    static FloatKey Colour(ThemeColour colour, ColourChannel channel);
};

}  // namespace game
