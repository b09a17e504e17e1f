/*
 * Parses the bytes with pugixml, finds the Brands element at whatever depth it sits and copies its
 * entries into plain structs, with Link fetching each optional value. The first fault ends the
 * read, so the caller gets either ok with the full list or an error message with no brands.
 */
#include "game/ads/BrandsFileReader.h"

#include "game/ads/XmlWalk.h"

namespace game {
namespace {

using xmlwalk::FindInside;
using xmlwalk::NextInTree;

std::optional<std::string> Link(pugi::xml_node entry, const char* name) {
    pugi::xml_node element = FindInside(entry, name);
    if (!element) {
        return std::nullopt;
    }
    // For a missing attribute pugixml returns an empty string, not null, so the string can be
    // built without a check.
    return std::string(element.attribute("Value").value());
}

}  // namespace

BrandsFileReadResult ReadBrandsFile(std::string_view bytes) {
    BrandsFileReadResult result;
    try {
        pugi::xml_document doc;
        const pugi::xml_parse_result parsed = doc.load_buffer(bytes.data(), bytes.size());
        if (!parsed) {
            result.error = "line " + std::to_string(xmlwalk::LineOfOffset(bytes, parsed.offset)) +
                           ": not well-formed XML: " + parsed.description();
            return result;
        }
        const pugi::xml_node root = doc;
        pugi::xml_node brands;
        for (pugi::xml_node n = root.first_child(); n; n = NextInTree(n, root)) {
            if (n.type() == pugi::node_element && std::string_view(n.name()) == "Brands") {
                brands = n;
                break;
            }
        }
        // Without a Brands element this is still a null node, which has no children, so the file
        // reads as ok with an empty list.
        for (pugi::xml_node entry : brands.children("Brand")) {
            pugi::xml_attribute name = entry.attribute("Name");
            if (!name) {
                result.error = "line " +
                               std::to_string(xmlwalk::LineOfOffset(bytes, entry.offset_debug())) +
                               ": Brand: the attribute Name is missing";
                // Drops the entries already read: if the third Brand has no Name, the first two
                // are not returned either.
                result.brands.clear();
                return result;
            }
            BrandsFileEntry brand;
            brand.Name = name.value();
            brand.MoreAppURL_Android = Link(entry, "MoreAppURL_Android");
            brand.MoreAppsURL_iOS = Link(entry, "MoreAppsURL_iOS");
            brand.FB_URL = Link(entry, "FB_URL");
            brand.Twitter_URL = Link(entry, "Twitter_URL");
            brand.GPlus_URL = Link(entry, "GPlus_URL");
            brand.Instagram_URL = Link(entry, "Instagram_URL");
            brand.Youtube_URL = Link(entry, "Youtube_URL");
            brand.AppLovinAppID = Link(entry, "AppLovinAppID");
            result.brands.push_back(std::move(brand));
        }
        result.ok = true;
    } catch (const std::bad_alloc&) {
        result = BrandsFileReadResult{};
        result.error = "line 0: the brands file is too large to read";
    }
    return result;
}

}  // namespace game
