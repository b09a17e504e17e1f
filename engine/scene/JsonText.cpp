/*
 * Builds the text of one JSON object or array while its parts are added, writing commas and
 * indents on the spot. An array keeps a one-line form next to the indented one until an element
 * turns out to be a container, and Text picks between them at the end.
 */
#include "engine/scene/JsonText.h"

#include <cstdio>

namespace engine {

namespace {
// The first character decides: a written string starts with a quote, so one that contains a brace
// still counts as plain.
bool IsContainer(const std::string& value) {
    return !value.empty() && (value[0] == '{' || value[0] == '[');
}
}  // namespace

void JsonText::Add(std::string_view key, const std::string& value) {
    lines_ += count_ ? ",\n" : "";
    lines_.append(static_cast<std::size_t>(depth_ + 1) * 2, ' ');
    lines_ += String(key);
    lines_ += ": ";
    lines_ += value;
    ++count_;
}

void JsonText::Add(const std::string& value) {
    // Once false this stays false, and plainText_ is neither extended nor used again.
    plain_ = plain_ && !IsContainer(value);
    if (plain_) {
        plainText_ += count_ ? ", " : "";
        plainText_ += value;
    }
    lines_ += count_ ? ",\n" : "";
    lines_.append(static_cast<std::size_t>(depth_ + 1) * 2, ' ');
    lines_ += value;
    ++count_;
}

std::string JsonText::Text() const {
    if (count_ == 0) {
        return object_ ? "{}" : "[]";
    }
    if (!object_ && plain_) {
        return "[" + plainText_ + "]";
    }
    const std::string pad(static_cast<std::size_t>(depth_) * 2, ' ');
    return (object_ ? "{\n" : "[\n") + lines_ + "\n" + pad + (object_ ? "}" : "]");
}

std::string JsonText::String(std::string_view s) {
    std::string out = "\"";
    // The unsigned type keeps UTF-8 bytes of 0x80 and up from comparing below 0x20, so they are
    // copied unchanged.
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
}

}  // namespace engine
