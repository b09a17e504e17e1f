#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

// Walks over pugixml trees without recursion, so that deeply nested files cannot exhaust
// the stack, and the line numbers of nodes for messages.
namespace game::xmlwalk {

// The node after `n` in document order within `root`'s subtree, or an empty node.
inline pugi::xml_node NextInTree(pugi::xml_node n, pugi::xml_node root) {
    if (pugi::xml_node child = n.first_child()) {
        return child;
    }
    while (n && n != root) {
        if (pugi::xml_node sibling = n.next_sibling()) {
            return sibling;
        }
        n = n.parent();
    }
    return {};
}

// First element named `name` inside `node` (not `node` itself), in document order.
inline pugi::xml_node FindInside(pugi::xml_node node, std::string_view name) {
    for (pugi::xml_node n = node.first_child(); n; n = NextInTree(n, node)) {
        if (n.type() == pugi::node_element && name == n.name()) {
            return n;
        }
    }
    return {};
}

// Text content of a node: its text and CDATA, and those of every node inside it, in order.
inline std::string InnerText(pugi::xml_node node) {
    std::string out;
    for (pugi::xml_node n = node.first_child(); n; n = NextInTree(n, node)) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
            out += n.value();
        }
    }
    return out;
}

// 1-based lines of byte offsets into a file, found by binary search over the file's line
// starts (reports on large files ask for many lines).
class LineIndex {
public:
    explicit LineIndex(std::string_view bytes) : size_(bytes.size()) {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n') {
                newlines_.push_back(i);
            }
        }
    }
    // 0 when the offset is unknown (negative).
    int LineOf(std::ptrdiff_t offset) const {
        if (offset < 0) {
            return 0;
        }
        const std::size_t at = std::min(size_, static_cast<std::size_t>(offset));
        return 1 + static_cast<int>(std::lower_bound(newlines_.begin(), newlines_.end(), at) -
                                    newlines_.begin());
    }

private:
    std::size_t size_;
    std::vector<std::size_t> newlines_;
};

// 1-based line of a byte offset into the file's bytes; 0 when the offset is unknown.
inline int LineOfOffset(std::string_view bytes, std::ptrdiff_t offset) {
    if (offset < 0) {
        return 0;
    }
    const std::size_t end = std::min(bytes.size(), static_cast<std::size_t>(offset));
    return 1 + static_cast<int>(std::count(bytes.begin(),
                                           bytes.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

// What a file's text holds open at a byte offset (where a parser gave up): the innermost
// element whose start tag is complete and whose end tag has not come, and the start tag
// being written at the offset, if any. Comments, CDATA, processing instructions and the
// document type are skipped; quoted attribute values may hold '>'. One pass, no recursion.
struct OpenAt {
    struct Element {
        std::string name;
        int line = 0;
    };
    std::optional<Element> element;
    std::optional<Element> startTag;
};
OpenAt OpenElementsAt(std::string_view bytes, std::size_t offset, const LineIndex& lines);

}  // namespace game::xmlwalk
