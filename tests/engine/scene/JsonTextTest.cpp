#include "engine/scene/JsonText.h"

#include <gtest/gtest.h>

using engine::JsonText;

namespace {

// The one layout of written content: what the reader and a diff of two writes rely on.
TEST(JsonTextTest, WritesTheContentLayout) {
    JsonText root = JsonText::Object(0);
    EXPECT_TRUE(root.Empty());
    EXPECT_EQ(root.Text(), "{}");
    EXPECT_EQ(JsonText::Array(3).Text(), "[]");

    JsonText plain = JsonText::Array(root.Inner());
    plain.Add("1");
    plain.Add(JsonText::String("a"));
    plain.Add(JsonText::Null());
    root.Add("plain", plain.Text());

    // One nested value puts every element on a line of its own.
    JsonText mixed = JsonText::Array(root.Inner());
    mixed.Add(JsonText::Bool(true));
    JsonText inner = JsonText::Object(mixed.Inner());
    inner.Add("k", "[]");
    mixed.Add(inner.Text());
    mixed.Add(JsonText::Object(mixed.Inner()).Text());
    root.Add("mixed", mixed.Text());

    EXPECT_EQ(root.Text(),
              "{\n"
              "  \"plain\": [1, \"a\", null],\n"
              "  \"mixed\": [\n"
              "    true,\n"
              "    {\n"
              "      \"k\": []\n"
              "    },\n"
              "    {}\n"
              "  ]\n"
              "}");
}

TEST(JsonTextTest, EscapesWhatAStringCannotHoldAsIs) {
    EXPECT_EQ(JsonText::String("a\"b\\c\n\r\t"), "\"a\\\"b\\\\c\\n\\r\\t\"");
    EXPECT_EQ(JsonText::String(std::string("\x01\x1f", 2)), "\"\\u0001\\u001f\"");
    EXPECT_EQ(JsonText::String("é"), "\"é\"");  // UTF-8 passes through
    JsonText o = JsonText::Object(0);
    o.Add("a\"key", "1");
    EXPECT_EQ(o.Text(), "{\n  \"a\\\"key\": 1\n}");
}

}  // namespace
