#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonDocument;

// A read-only view of one value of a parsed JSON document, with the few queries the
// content reader needs. Views stay valid as long as their document.
class JsonValue {
public:
    enum class Type : std::uint8_t { Null, Bool, Number, String, Array, Object };

    JsonValue() = default;
    Type type() const;
    bool IsAbsent() const { return doc_ == nullptr; }  // a member that is not there
    bool is_null() const { return type() == Type::Null; }
    bool is_boolean() const { return type() == Type::Bool; }
    bool is_number() const { return type() == Type::Number; }
    bool is_number_integer() const;
    bool is_string() const { return type() == Type::String; }
    bool is_array() const { return type() == Type::Array; }
    bool is_object() const { return type() == Type::Object; }
    const char* type_name() const;

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    bool contains(std::string_view key) const;
    // The member named `key` (a null value when absent), or the array element `index`.
    JsonValue operator[](std::string_view key) const;
    JsonValue operator[](std::size_t index) const;

    bool GetBool() const;
    double GetNumber() const;
    std::int64_t GetInteger() const;  // exact for integer literals that fit
    std::string GetString() const;
    std::string_view StringView() const;

    // Iterates an array's elements or an object's members (key() gives the member name).
    class Iterator {
    public:
        Iterator(const JsonDocument* doc, std::uint32_t index) : doc_(doc), index_(index) {}
        JsonValue operator*() const { return JsonValue(doc_, index_); }
        JsonValue value() const { return JsonValue(doc_, index_); }
        std::string key() const;
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return index_ != o.index_; }

    private:
        const JsonDocument* doc_;
        std::uint32_t index_;
    };
    Iterator begin() const;
    Iterator end() const;

private:
    friend class JsonDocument;
    JsonValue(const JsonDocument* doc, std::uint32_t index) : doc_(doc), index_(index) {}
    const JsonDocument* doc_ = nullptr;
    std::uint32_t index_ = 0;
};

// A JSON text parsed into one flat array of values (children of an array or object are
// contiguous). Parsing is strict RFC 8259 with a nesting limit; duplicate member names are
// an error, as content with two values for one field is always a mistake.
class JsonDocument {
public:
    // False on malformed text; `errorOffset` is the byte where the problem was found.
    bool Parse(std::string text, std::string& error, std::size_t& errorOffset);
    JsonValue Root() const { return JsonValue(this, 0); }

    static constexpr int MaxDepth = 128;

private:
    friend class JsonValue;
    struct Node {
        JsonValue::Type type = JsonValue::Type::Null;
        bool integer = false;
        bool boolean = false;
        std::uint32_t first = 0;  // first child (arrays and objects)
        std::uint32_t count = 0;
        double number = 0.0;
        std::int64_t whole = 0;
        std::string_view text;  // strings: the value; object members: see key
        std::string_view key;   // the member name when the parent is an object
    };
    std::string source_;
    std::deque<std::string> unescaped_;
    std::vector<Node> nodes_;
    friend class JsonParser;
};

}  // namespace engine
