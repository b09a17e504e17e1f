#pragma once

#include <string>
#include <string_view>

namespace engine {

// One JSON object or array written straight to text in the content files' one layout:
// two-space indents, members in the order added, arrays of plain values on one line,
// empty ones as {} and []. Values are added as text already written (a nested object or
// array from its own JsonText at `depth + 1`), so nothing is held but the text itself.
class JsonText {
public:
    static JsonText Object(int depth) { return JsonText(true, depth); }
    static JsonText Array(int depth) { return JsonText(false, depth); }

    // An object's member.
    void Add(std::string_view key, const std::string& value);
    // An array's element.
    void Add(const std::string& value);

    bool Empty() const { return count_ == 0; }
    // The depth that nested values of this one are written at.
    int Inner() const { return depth_ + 1; }
    // The finished text.
    std::string Text() const;

    static std::string String(std::string_view s);
    static std::string Bool(bool b) { return b ? "true" : "false"; }
    static std::string Null() { return "null"; }

private:
    JsonText(bool object, int depth) : object_(object), depth_(depth) {}

    bool object_;
    int depth_;
    int count_ = 0;
    bool plain_ = true;      // an array holding no object or array
    std::string plainText_;  // an array's elements on one line
    std::string lines_;      // the elements or members one a line
};

}  // namespace engine
