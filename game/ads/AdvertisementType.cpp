/*
 * Converts between network values and their words through the table CROPLINE_ENUM builds, so both
 * directions follow that one list.
 */
#include "game/ads/AdvertisementType.h"

#include "game/ads/AdText.h"

namespace game {

const char* AdvertisementTypeName(AdvertisementType type) {
    const std::string* name = CroplineEnumInfo(type).NameOf(static_cast<int>(type));
    return name ? name->c_str() : "NONE";
}

AdvertisementType AdvertisementTypeFromWord(std::string_view word) {
    for (const auto& [name, value] : CroplineEnumInfo(AdvertisementType{}).values) {
        if (adtext::EqualsIgnoreCase(name, word)) {
            return static_cast<AdvertisementType>(value);
        }
    }
    // Makes an unknown word look the same as a written "Admob"; IsKnownAdvertisementTypeWord tells
    // the two apart.
    return AdvertisementType::Admob;
}

bool IsKnownAdvertisementTypeWord(std::string_view word) {
    for (const auto& entry : CroplineEnumInfo(AdvertisementType{}).values) {
        if (adtext::EqualsIgnoreCase(entry.first, word)) {
            return true;
        }
    }
    return false;
}

}  // namespace game
