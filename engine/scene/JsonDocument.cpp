/*
 * Parses JSON text by recursive descent into a flat node array, then answers queries through views
 * that hold a document pointer and a node index. Parse keeps the text and runs the parser over it,
 * stopping at the first error. Each array or object gathers its children locally and appends them
 * as one block when it closes, so inner blocks land before outer ones while the root stays at
 * index 0. Text without escapes is viewed directly in the kept source, and unescaped text is
 * stored beside it, so nodes depend on both stores staying in place.
 */
#include "engine/scene/JsonDocument.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/Utf8.h"

namespace engine {

// ------------------------------------------------------------------------------------
// Parser

class JsonParser {
public:
    // Takes a raw pointer into source_, so the text must already be in place and must not change
    // while the parser runs.
    JsonParser(JsonDocument& doc) : doc_(doc), s_(doc.source_.data()), n_(doc.source_.size()) {}

    bool Run(std::string& error, std::size_t& offset) {
        doc_.nodes_.clear();
        doc_.nodes_.emplace_back();  // the root, filled in place
        SkipSpace();
        // A local node, because Place grows nodes_ during the parse and could move an element that
        // is being filled through a reference.
        JsonDocument::Node root;
        if (!Value(root, 0)) {
            error = error_;
            offset = pos_;
            return false;
        }
        SkipSpace();
        // One document holds one value: `1 2` stops here with offset 2.
        if (pos_ != n_) {
            error = "text after the end of the document";
            offset = pos_;
            return false;
        }
        doc_.nodes_[0] = root;
        return true;
    }

private:
    // Leaves pos_ alone, since Run reports it as the error offset. Only the pointer is kept, so
    // messages must outlive the parser, as string literals do.
    bool Fail(const char* message) {
        error_ = message;
        return false;
    }
    // Accepts just the four JSON blanks; std::isspace would also let form feeds and vertical tabs
    // through.
    void SkipSpace() {
        while (pos_ < n_ &&
               (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r')) {
            ++pos_;
        }
    }
    // Doesn't look past the word: in `truex` the match succeeds and the caller then fails on the
    // `x`.
    bool Literal(const char* word) {
        std::size_t len = std::strlen(word);
        if (n_ - pos_ < len || std::memcmp(s_ + pos_, word, len) != 0) {
            return Fail("unexpected word");
        }
        pos_ += len;
        return true;
    }

    // Expects blanks to be skipped already, and on success leaves pos_ just past the value. Arrays
    // and objects pass depth + 1 for their children, which bounds the recursion.
    bool Value(JsonDocument::Node& out, int depth) {
        if (pos_ >= n_) {
            return Fail("unexpected end of the text");
        }
        switch (s_[pos_]) {
            case '{':
                return Object(out, depth);
            case '[':
                return Array(out, depth);
            case '"':
                out.type = JsonValue::Type::String;
                return String(out.text);
            case 't':
                out.type = JsonValue::Type::Bool;
                out.boolean = true;
                return Literal("true");
            case 'f':
                out.type = JsonValue::Type::Bool;
                out.boolean = false;
                return Literal("false");
            case 'n':
                out.type = JsonValue::Type::Null;
                return Literal("null");
            default:
                // Any other character ends up here too, and Number rejects it as unexpected.
                return Number(out);
        }
    }

    // Checks the JSON grammar by hand before converting, because strtod alone would also accept
    // forms such as `0x10`, `inf` or `.5`.
    bool Number(JsonDocument::Node& out) {
        std::size_t start = pos_;
        if (pos_ < n_ && s_[pos_] == '-')
            ++pos_;
        if (pos_ >= n_ || !std::isdigit(static_cast<unsigned char>(s_[pos_])))
            return Fail("unexpected character");
        // A leading zero stands alone: `012` is read as 0, and the leftover `12` makes the caller
        // fail.
        if (s_[pos_] == '0') {
            ++pos_;
        } else {
            while (pos_ < n_ && std::isdigit(static_cast<unsigned char>(s_[pos_])))
                ++pos_;
        }
        bool integer = true;
        if (pos_ < n_ && s_[pos_] == '.') {
            integer = false;
            ++pos_;
            if (pos_ >= n_ || !std::isdigit(static_cast<unsigned char>(s_[pos_])))
                return Fail("a digit must follow the decimal point");
            while (pos_ < n_ && std::isdigit(static_cast<unsigned char>(s_[pos_])))
                ++pos_;
        }
        if (pos_ < n_ && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            integer = false;
            ++pos_;
            if (pos_ < n_ && (s_[pos_] == '+' || s_[pos_] == '-'))
                ++pos_;
            if (pos_ >= n_ || !std::isdigit(static_cast<unsigned char>(s_[pos_])))
                return Fail("a digit must follow the exponent");
            while (pos_ < n_ && std::isdigit(static_cast<unsigned char>(s_[pos_])))
                ++pos_;
        }
        std::size_t len = pos_ - start;
        // The copy supplies the terminator that strtod needs at the end of the number. It leaves
        // room for 63 characters.
        char buf[64];
        if (len >= sizeof buf)
            return Fail("the number is too long");
        std::memcpy(buf, s_ + start, len);
        buf[len] = '\0';
        out.type = JsonValue::Type::Number;
        out.number = std::strtod(buf, nullptr);
        if (!std::isfinite(out.number)) {
            // Moves back so that the error offset marks the start of the number, as with `1e999`,
            // which overflows to infinity.
            pos_ = start;
            return Fail("the number is out of range");
        }
        // Eighteen characters, sign included, always fit in 64 bits, so strtoll can't overflow.
        // Longer literals keep only the double and don't count as integers.
        if (integer && len <= 18) {
            out.integer = true;
            out.whole = std::strtoll(buf, nullptr, 10);
        }
        return true;
    }

    // Shifts in four bits per digit, so `00e9` gives 0xE9. On a bad digit pos_ is already one past
    // it.
    bool Hex4(std::uint32_t& cp) {
        if (n_ - pos_ < 4)
            return Fail("a \\u escape needs four hex digits");
        cp = 0;
        for (int i = 0; i < 4; ++i) {
            char c = s_[pos_++];
            cp <<= 4;
            if (c >= '0' && c <= '9')
                cp |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                cp |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                cp |= static_cast<std::uint32_t>(c - 'A' + 10);
            else
                return Fail("a \\u escape needs four hex digits");
        }
        return true;
    }

    // Returns a view of the source when there is no escape, and copies only from the first
    // backslash on. Text that never closes also leaves the first loop and is reported at the end.
    bool String(std::string_view& out) {
        ++pos_;  // the opening quote
        std::size_t start = pos_;
        while (pos_ < n_ && s_[pos_] != '"' && s_[pos_] != '\\') {
            if (static_cast<unsigned char>(s_[pos_]) < 0x20)
                return Fail("a control character inside a text");
            ++pos_;
        }
        if (pos_ < n_ && s_[pos_] == '"') {
            out = std::string_view(s_ + start, pos_ - start);
            ++pos_;
            return true;
        }
        std::string text(s_ + start, pos_ - start);
        while (pos_ < n_ && s_[pos_] != '"') {
            char c = s_[pos_++];
            if (static_cast<unsigned char>(c) < 0x20)
                return Fail("a control character inside a text");
            if (c != '\\') {
                text += c;
                continue;
            }
            // A backslash as the last character leaves the outer loop and is reported as unclosed
            // text.
            if (pos_ >= n_)
                break;
            char e = s_[pos_++];
            switch (e) {
                case '"':
                    text += '"';
                    break;
                case '\\':
                    text += '\\';
                    break;
                case '/':
                    text += '/';
                    break;
                case 'b':
                    text += '\b';
                    break;
                case 'f':
                    text += '\f';
                    break;
                case 'n':
                    text += '\n';
                    break;
                case 'r':
                    text += '\r';
                    break;
                case 't':
                    text += '\t';
                    break;
                case 'u': {
                    std::uint32_t cp;
                    if (!Hex4(cp))
                        return false;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        std::uint32_t low;
                        if (n_ - pos_ < 2 || s_[pos_] != '\\' || s_[pos_ + 1] != 'u')
                            return Fail("a lone surrogate in a \\u escape");
                        pos_ += 2;
                        if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF)
                            return Fail("a lone surrogate in a \\u escape");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        return Fail("a lone surrogate in a \\u escape");
                    }
                    AppendUtf8(text, cp);
                    break;
                }
                default:
                    return Fail("an unknown escape in a text");
            }
        }
        if (pos_ >= n_)
            return Fail("a text is not closed");
        ++pos_;
        // A deque keeps its elements in place when it grows at the end. In a vector, short strings
        // could move with their characters and leave earlier views dangling.
        doc_.unescaped_.push_back(std::move(text));
        out = doc_.unescaped_.back();
        return true;
    }

    bool Array(JsonDocument::Node& out, int depth) {
        // The root has depth 0, so 128 nested levels pass and the 129th fails before it can use
        // more stack.
        if (depth >= JsonDocument::MaxDepth)
            return Fail("nested too deeply");
        ++pos_;
        std::vector<JsonDocument::Node> items;
        SkipSpace();
        if (pos_ < n_ && s_[pos_] == ']') {
            ++pos_;
        } else {
            for (;;) {
                SkipSpace();
                JsonDocument::Node item;
                // After a comma a value is required, so `[1,]` fails on the bracket.
                if (!Value(item, depth + 1))
                    return false;
                items.push_back(item);
                SkipSpace();
                if (pos_ < n_ && s_[pos_] == ',') {
                    ++pos_;
                    continue;
                }
                if (pos_ < n_ && s_[pos_] == ']') {
                    ++pos_;
                    break;
                }
                return Fail("expected ',' or ']'");
            }
        }
        Place(out, JsonValue::Type::Array, items);
        return true;
    }

    bool Object(JsonDocument::Node& out, int depth) {
        if (depth >= JsonDocument::MaxDepth)
            return Fail("nested too deeply");
        ++pos_;
        std::vector<JsonDocument::Node> members;
        SkipSpace();
        if (pos_ < n_ && s_[pos_] == '}') {
            ++pos_;
        } else {
            for (;;) {
                SkipSpace();
                if (pos_ >= n_ || s_[pos_] != '"')
                    return Fail("expected a member name in quotes");
                std::string_view key;
                std::size_t keyAt = pos_;
                if (!String(key))
                    return false;
                for (const auto& m : members) {
                    if (m.key == key) {
                        // Points the error at the opening quote of the second name.
                        pos_ = keyAt;
                        return Fail("a member name appears twice");
                    }
                }
                SkipSpace();
                if (pos_ >= n_ || s_[pos_] != ':')
                    return Fail("expected ':'");
                ++pos_;
                SkipSpace();
                JsonDocument::Node value;
                if (!Value(value, depth + 1))
                    return false;
                value.key = key;
                members.push_back(value);
                SkipSpace();
                if (pos_ < n_ && s_[pos_] == ',') {
                    ++pos_;
                    continue;
                }
                if (pos_ < n_ && s_[pos_] == '}') {
                    ++pos_;
                    break;
                }
                return Fail("expected ',' or '}'");
            }
        }
        Place(out, JsonValue::Type::Object, members);
        return true;
    }

    // Runs after all children are parsed, so their own blocks are already stored. For `[1,[2]]`
    // the 2 goes to index 1, then 1 and the inner array go to 2 and 3, and the root gets first 2,
    // count 2.
    void Place(JsonDocument::Node& out, JsonValue::Type type,
               std::vector<JsonDocument::Node>& children) {
        out.type = type;
        out.first = static_cast<std::uint32_t>(doc_.nodes_.size());
        out.count = static_cast<std::uint32_t>(children.size());
        doc_.nodes_.insert(doc_.nodes_.end(), children.begin(), children.end());
    }

    JsonDocument& doc_;
    const char* s_;
    std::size_t n_;
    std::size_t pos_ = 0;
    const char* error_ = "";
};

// The text is moved in before the parser takes its pointer. After a failure a single null node
// remains, so Root() still reads as null. Parsing again replaces the nodes that older views index.
bool JsonDocument::Parse(std::string text, std::string& error, std::size_t& errorOffset) {
    source_ = std::move(text);
    unescaped_.clear();
    JsonParser parser(*this);
    if (!parser.Run(error, errorOffset)) {
        nodes_.assign(1, Node{});
        return false;
    }
    return true;
}

// ------------------------------------------------------------------------------------
// Views

JsonValue::Type JsonValue::type() const {
    // An absent value reports Null as well; IsAbsent tells it from a written `null`.
    return doc_ ? doc_->nodes_[index_].type : Type::Null;
}

bool JsonValue::is_number_integer() const {
    return is_number() && doc_->nodes_[index_].integer;
}

const char* JsonValue::type_name() const {
    switch (type()) {
        case Type::Null:
            return "null";
        case Type::Bool:
            return "boolean";
        case Type::Number:
            return "number";
        case Type::String:
            return "string";
        case Type::Array:
            return "array";
        case Type::Object:
            return "object";
    }
    return "?";
}

// Texts and other scalars have size 0, so empty() is true even for `"abc"`.
std::size_t JsonValue::size() const {
    Type t = type();
    return (t == Type::Array || t == Type::Object) ? doc_->nodes_[index_].count : 0;
}

// Searches the object's block in order. Anything but an object yields an absent value, so lookups
// can be chained through missing members without checks.
JsonValue JsonValue::operator[](std::string_view key) const {
    if (is_object()) {
        const auto& n = doc_->nodes_[index_];
        for (std::uint32_t i = n.first; i < n.first + n.count; ++i) {
            if (doc_->nodes_[i].key == key) {
                return JsonValue(doc_, i);
            }
        }
    }
    return JsonValue();
}

// The bound comes from size(), so scalars and absent values give an absent result. On an object
// this returns the member at that position.
JsonValue JsonValue::operator[](std::size_t index) const {
    if (index < size()) {
        return JsonValue(doc_, doc_->nodes_[index_].first + static_cast<std::uint32_t>(index));
    }
    return JsonValue();
}

// True for a member whose value is `null`, because it has a node.
bool JsonValue::contains(std::string_view key) const {
    return !(*this)[key].IsAbsent();
}

// The getters convert nothing: a value of another type gives false, 0 or empty text. Check the
// type first where that default could be mistaken for content.
bool JsonValue::GetBool() const {
    return is_boolean() && doc_->nodes_[index_].boolean;
}
double JsonValue::GetNumber() const {
    return is_number() ? doc_->nodes_[index_].number : 0.0;
}
std::int64_t JsonValue::GetInteger() const {
    if (!is_number())
        return 0;
    const auto& n = doc_->nodes_[index_];
    return n.integer ? n.whole : static_cast<std::int64_t>(n.number);
}
std::string JsonValue::GetString() const {
    return std::string(StringView());
}
// The view points into the document's own storage; GetString makes an independent copy.
std::string_view JsonValue::StringView() const {
    return is_string() ? doc_->nodes_[index_].text : std::string_view();
}

std::string JsonValue::Iterator::key() const {
    return std::string(doc_->nodes_[index_].key);
}

// With no children both ends use index 0, so the loop body never runs and an absent value's null
// document is not touched.
JsonValue::Iterator JsonValue::begin() const {
    return Iterator(doc_, size() ? doc_->nodes_[index_].first : 0);
}
JsonValue::Iterator JsonValue::end() const {
    return Iterator(doc_, size() ? doc_->nodes_[index_].first + doc_->nodes_[index_].count : 0);
}

}  // namespace engine
