#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One Brand entry of the brands file. A link is absent when the entry has no element of
// that name; an element without a Value attribute reads as empty.
struct BrandsFileEntry {
    std::string Name;
    std::optional<std::string> MoreAppURL_Android;
    std::optional<std::string> MoreAppsURL_iOS;
    std::optional<std::string> FB_URL;
    std::optional<std::string> Twitter_URL;
    std::optional<std::string> GPlus_URL;
    std::optional<std::string> Instagram_URL;
    std::optional<std::string> Youtube_URL;
    std::optional<std::string> AppLovinAppID;
};

struct BrandsFileReadResult {
    bool ok = false;
    std::string error;                    // "line 3: ..." when not ok
    std::vector<BrandsFileEntry> brands;  // the Brand children of the first Brands element
};

// Reads a brands file: the first element named Brands holds one Brand child per publisher
// brand (attribute Name required; the link elements anywhere inside it, each with its value
// in attribute Value). Other children of Brands are skipped. Total on any input.
BrandsFileReadResult ReadBrandsFile(std::string_view bytes);

}  // namespace game
