/*
 * Maps event types to names and back by searching the enum's registered name table, so both
 * directions follow the CROPLINE_ENUM list.
 */
#include "game/ads/AdvertisementEventType.h"

#include "game/ads/AdText.h"

namespace game {

const char* AdvertisementEventTypeName(AdvertisementEventType type) {
    const std::string* name = CroplineEnumInfo(type).NameOf(static_cast<int>(type));
    return name ? name->c_str() : "Default";
}

AdvertisementEventType AdvertisementEventTypeFromWord(std::string_view word) {
    for (const auto& [name, value] : CroplineEnumInfo(AdvertisementEventType{}).values) {
        if (adtext::EqualsIgnoreCase(name, word)) {
            return static_cast<AdvertisementEventType>(value);
        }
    }
    return AdvertisementEventType::Default;
}

// Lets a caller tell the word "Default", which is in the table and counts as known, from an
// unlisted word that merely falls back to Default.
bool IsKnownAdvertisementEventWord(std::string_view word) {
    for (const auto& entry : CroplineEnumInfo(AdvertisementEventType{}).values) {
        if (adtext::EqualsIgnoreCase(entry.first, word)) {
            return true;
        }
    }
    return false;
}

}  // namespace game
