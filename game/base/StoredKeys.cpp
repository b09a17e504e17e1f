/*
 * Turns typed keys into preference store calls and builds the key names that depend on run-time
 * values. The overload picked by the key's type decides whether the store is asked for an int, a
 * float or a string. Dates travel as strings on top of the string overloads, and composed keys
 * behave as int keys that own their name.
 */
#include "game/base/StoredKeys.h"

#include <array>
#include <string>
#include <utility>

#include "engine/io/PreferenceStore.h"

namespace game {
namespace {

using engine::PreferenceStore;
using K = StoredKeys;

// Indexed by ThemeColour, then ColourChannel.
constexpr std::string_view kColourKeys[4][4] = {
    {"MainColorR", "MainColorG", "MainColorB", "MainColorA"},
    {"SecondaryColorR", "SecondaryColorG", "SecondaryColorB", "SecondaryColorA"},
    {"TextColorR", "TextColorG", "TextColorB", "TextColorA"},
    {"SecondaryTextColorR", "SecondaryTextColorG", "SecondaryTextColorB", "SecondaryTextColorA"},
};

// Both indices must be 0 to 3 and are not checked at run time; (1, 2) gives "SecondaryColorB",
// with 0.0f as the absent value.
constexpr FloatKey ColourKey(int colour, int channel) {
    return FloatKey{kColourKeys[colour][channel]};
}

// 36 named keys plus 16 colour channels make 52. StoredKey has no default constructor, so a count
// that differs from the list does not compile. A new constant in StoredKeys must be added here by
// hand to show up in All().
constexpr std::array<StoredKey, 52> kAll = {
    K::LevelNo,
    K::LockFrom,
    K::TotalLevels,
    K::CurrentLevel,
    K::SelectedLevel,
    K::UnlockedLevelsCount,
    K::TotalCoins,
    K::TotalDiamonds,
    K::SelectedTractor,
    K::SelectedHarvester,
    K::SelectedVehicleNum,
    K::UserName,
    K::Sound,
    K::GameSounds,
    K::FirstTime,
    K::ShowHelp,
    K::IsFirstTime,
    K::QualityLevel,
    K::BackgroundMusicVolume,
    K::EffectsVolume,
    K::NextDailyRewardToShowIndex,
    K::DailyRewardToShowNow,
    K::LastSavedTime,
    K::LaunchedCount,
    K::LastLaunchTime,
    K::DayBasedRatingTimeStart,
    K::DayBasedRatingRemindMeLatterStarted,
    K::LaunchCountRemindMeLatterStarted,
    K::RatingSystemDisabled,
    K::PrivacyPolicy,
    K::UpdateDialogueSkip,
    K::OnPlayReminderNotificationID,
    K::ZEKTSceneToLoadName,
    K::StoreBackScene,
    K::ProductBackScene,
    K::ImageName,
    ColourKey(0, 0),
    ColourKey(0, 1),
    ColourKey(0, 2),
    ColourKey(0, 3),
    ColourKey(1, 0),
    ColourKey(1, 1),
    ColourKey(1, 2),
    ColourKey(1, 3),
    ColourKey(2, 0),
    ColourKey(2, 1),
    ColourKey(2, 2),
    ColourKey(2, 3),
    ColourKey(3, 0),
    ColourKey(3, 1),
    ColourKey(3, 2),
    ColourKey(3, 3),
};

// The parts are joined with no separator, so "Car1" + "2" and "Car" + "12" name the same entry.
// The result owns its text because the inputs may be temporaries, such as the std::to_string
// results below.
ComposedIntKey Composed(std::string_view fixed, std::string_view variable,
                        std::int32_t absent = 0) {
    std::string name;
    name.reserve(fixed.size() + variable.size());
    name.append(fixed).append(variable);
    return ComposedIntKey{std::move(name), absent};
}

}  // namespace

std::span<const StoredKey> StoredKeys::All() {
    return kAll;
}

std::int32_t StoredKeys::Get(const IntKey& key) {
    return PreferenceStore::GetInt(key.name, key.absent);
}
float StoredKeys::Get(const FloatKey& key) {
    return PreferenceStore::GetFloat(key.name, key.absent);
}
std::string StoredKeys::Get(const StringKey& key) {
    return PreferenceStore::GetString(key.name, key.absent);
}
std::int32_t StoredKeys::Get(const ComposedIntKey& key) {
    return PreferenceStore::GetInt(key.name, key.absent);
}

void StoredKeys::Set(const IntKey& key, std::int32_t value) {
    PreferenceStore::SetInt(key.name, value);
}
void StoredKeys::Set(const FloatKey& key, float value) {
    PreferenceStore::SetFloat(key.name, value);
}
void StoredKeys::Set(const StringKey& key, std::string_view value) {
    PreferenceStore::SetString(key.name, value);
}
void StoredKeys::Set(const ComposedIntKey& key, std::int32_t value) {
    PreferenceStore::SetInt(key.name, value);
}

// Asks by name alone, which tells a stored 0 from a missing key where Get returns 0 for both.
bool StoredKeys::Has(const IntKey& key) {
    return PreferenceStore::HasKey(key.name);
}
bool StoredKeys::Has(const FloatKey& key) {
    return PreferenceStore::HasKey(key.name);
}
bool StoredKeys::Has(const StringKey& key) {
    return PreferenceStore::HasKey(key.name);
}
bool StoredKeys::Has(const ComposedIntKey& key) {
    return PreferenceStore::HasKey(key.name);
}

// The key's absent text passes through the same test as a stored one, so a missing key gives
// nullopt only while that text is empty.
std::optional<engine::DateTime> StoredKeys::GetDate(const StringKey& key) {
    const std::string text = Get(key);
    if (text.empty()) {
        return std::nullopt;
    }
    return engine::DateTime::ParseOrMin(text);
}

void StoredKeys::SetDate(const StringKey& key, engine::DateTime when) {
    Set(key, when.ToGeneralString());
}

ComposedIntKey StoredKeys::Product(int id) {
    return Composed("Product", std::to_string(id));
}

ComposedIntKey StoredKeys::OwnedVehicle(std::string_view prefix, int id) {
    return Composed(prefix, std::to_string(id));
}

ComposedIntKey StoredKeys::Vehicle(int number) {
    return Composed("Vehicle", std::to_string(number));
}

// Here the variable part comes first: "Reward" gives "RewardSkipCount".
ComposedIntKey StoredKeys::AdSkipCount(std::string_view eventTypeName) {
    return Composed(eventTypeName, "SkipCount");
}

ComposedIntKey StoredKeys::InformationVersion(std::string_view version) {
    return Composed("InformationVersion", version);
}

// The name is used unchanged and shares one name space with the fixed keys: an event called
// "Sound" would address the same entry as StoredKeys::Sound.
ComposedIntKey StoredKeys::RatingEvent(std::string_view eventName) {
    return Composed(eventName, "");
}

ComposedIntKey StoredKeys::SceneFirstVisit(std::string_view sceneName) {
    return Composed(sceneName, "");
}

// The default travels in the key as its absent value and is not written to the store; Get returns
// it until a selection is stored.
ComposedIntKey StoredKeys::ProductGroup(std::string_view saveKey, std::int32_t defaultProductId) {
    return Composed(saveKey, "", defaultProductId);
}

// The enum values serve as table indices, so their order must match kColourKeys: Text is 2 and G
// is 1, which gives "TextColorG".
FloatKey StoredKeys::Colour(ThemeColour colour, ColourChannel channel) {
    return ColourKey(static_cast<int>(colour), static_cast<int>(channel));
}

}  // namespace game
