/*
 * Finds what is still open in raw XML text at a given offset with one forward scan. Each turn
 * jumps to the next '<', recognises the construct by its prefix and sets `next` to the position
 * just past it. Start tags that are complete go on a stack and end tags pop it. A construct that
 * does not finish before the offset leaves `next` at npos, which ends the scan.
 */
#include "game/ads/XmlWalk.h"

namespace game::xmlwalk {
namespace {

bool IsNameEnd(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '>' || c == '/';
}

}  // namespace

OpenAt OpenElementsAt(std::string_view bytes, std::size_t offset, const LineIndex& lines) {
    // Cutting the text at the offset makes "not found" mean "not closed before the offset" in
    // every search below.
    const std::string_view text = bytes.substr(0, std::min(offset, bytes.size()));
    std::vector<OpenAt::Element> open;
    OpenAt out;
    std::size_t i = 0;
    // The end of a construct that starts at `from` and closes with `closer`, or npos.
    auto skipPast = [&](std::size_t from, std::string_view closer) {
        const std::size_t at = text.find(closer, from);
        return at == std::string_view::npos ? at : at + closer.size();
    };
    while (i < text.size()) {
        const std::size_t lt = text.find('<', i);
        if (lt == std::string_view::npos) {
            break;
        }
        const std::string_view rest = text.substr(lt);
        std::size_t next = std::string_view::npos;
        // The longer prefixes are tested first: comments and CDATA also begin with "<!" and would
        // otherwise be taken for a document type.
        if (rest.substr(0, 4) == "<!--") {
            next = skipPast(lt + 4, "-->");
        } else if (rest.substr(0, 9) == "<![CDATA[") {
            next = skipPast(lt + 9, "]]>");
        } else if (rest.substr(0, 2) == "<?") {
            next = skipPast(lt + 2, "?>");
        } else if (rest.substr(0, 2) == "<!") {
            int depth = 0;  // a document type may hold an internal subset in brackets
            for (std::size_t j = lt + 2; j < text.size(); ++j) {
                if (text[j] == '[') {
                    ++depth;
                } else if (text[j] == ']') {
                    // In "<!DOCTYPE a [<!ELEMENT a ANY>]>" the first '>' is met at depth 1 and
                    // passed over; the last one, at depth 0, ends the construct.
                    --depth;
                } else if (text[j] == '>' && depth <= 0) {
                    next = j + 1;
                    break;
                }
            }
        } else if (rest.substr(0, 2) == "</") {
            next = skipPast(lt + 2, ">");
            // An end tag with nothing open is passed over, since pop_back on an empty vector is
            // undefined.
            if (next != std::string_view::npos && !open.empty()) {
                open.pop_back();
            }
        } else {
            std::size_t j = lt + 1;
            while (j < text.size() && !IsNameEnd(text[j])) {
                ++j;
            }
            OpenAt::Element element{std::string(text.substr(lt + 1, j - lt - 1)),
                                    lines.LineOf(static_cast<std::ptrdiff_t>(lt))};
            char quote = 0;
            for (; j < text.size(); ++j) {
                const char c = text[j];
                if (quote) {
                    quote = c == quote ? 0 : quote;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    next = j + 1;
                    break;
                }
            }
            // The character before the closing '>' tells a self-closing tag, which has no end tag
            // to wait for. For `<a><b/><c x="1` cut there, a stays on the stack, b is never pushed
            // and c becomes startTag.
            if (next == std::string_view::npos) {
                if (!element.name.empty()) {
                    out.startTag = std::move(element);
                }
            } else if (text[next - 2] != '/' && !element.name.empty()) {
                open.push_back(std::move(element));
            }
        }
        if (next == std::string_view::npos) {
            break;  // the construct runs into the offset
        }
        i = next;
    }
    if (!open.empty()) {
        out.element = std::move(open.back());
    }
    return out;
}

}  // namespace game::xmlwalk
