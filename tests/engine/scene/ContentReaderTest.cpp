/*
 * Feeds faulty content text to the engine's readers and checks what the error message says. Scene
 * text takes two steps, reading into a plan and then building objects from it, and a local helper
 * folds both into one error text that is empty on success. The table of bad scenes runs through
 * one parameterised test. Separate tests cover cut-off and binary input, and data assets, which
 * are read by a single call with no build step.
 */
#include "engine/scene/ContentReader.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneBuilder.h"
#include "support/HookRecorder.h"
#include "support/TestSettings.h"

namespace {

// Reads and builds a scene text; returns the error text, or "" when it built.
std::string Build(const std::string& text) {
    engine::SceneSpec plan;
    engine::ContentError error;
    if (!engine::ContentReader::ReadScene(text, "scenes/Bad.json", plan, error)) {
        return error.ToText();
    }
    // Reached only when the text was read, so a read error is returned before any building starts.
    // The plan is moved because nothing here uses it afterwards.
    engine::SceneBuilder builder(std::move(plan), "Bad");
    return builder.BuildAll() ? "" : builder.Error().ToText();
}

struct BadContent {
    const char* text;
    const char* error;  // the whole message must contain this
};

// The fixture content and the world exist for the whole of a case, since building runs against
// them; members are constructed in this order and destroyed in reverse.
class ContentReaderTest : public ::testing::TestWithParam<BadContent> {
protected:
    testsupport::FixtureContent content;
    engine::World world;
};

TEST_P(ContentReaderTest, NamesFileObjectAndField) {
    std::string error = Build(GetParam().text);
    // A scene that wrongly builds gives an empty text, which holds none of the expected messages,
    // so it fails here too.
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << "got: " << error;
    // Searching backwards from position 0 can only match at the very start, so the message must
    // begin with the file name.
    EXPECT_EQ(error.rfind("scenes/Bad.json", 0), 0u) << "got: " << error;
}

// An expected text is a fragment, so it pins the part that matters. In the first case column 28 is
// the second comma, counted from 1. The number 1e999 is valid JSON syntax but exceeds what a
// double can hold.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentReaderTest,
    ::testing::Values(
        BadContent{"{\"objects\": [ {\"name\": \"A\",, } ]}",
                   "line 1, column 28: malformed JSON: expected a member name in quotes"},
        BadContent{"[]", "a scene file is a record with a list \"objects\""},
        BadContent{R"({"objects": [{"tag": "x"}]})", "an object needs a \"name\""},
        BadContent{R"({"objects": [{"name": "A", "postion": [0,0,0]}]})",
                   "/A: unknown key \"postion\""},
        BadContent{R"({"objects": [{"name": "A", "components": [{"type": "NoSuchType"}]}]})",
                   "/A components[0]: no component type \"NoSuchType\""},
        BadContent{
            R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "fields": {"lable": "x"}}]}]})",
            "Recorder has no field \"lable\""},
        BadContent{
            R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Recorder", "fields": {"counter": "three"}}]}]}]})",
            "/A/B components[0] Recorder field counter: expected a whole number"},
        BadContent{
            R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "fields": {"counter": 1.5}}]}]})",
            "field counter: expected a whole number"},
        BadContent{
            R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "fields": {"crop": "Maize"}}]}]})",
            "\"Maize\" is not a value of Crop"},
        BadContent{
            R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "fields": {"other": "/Nowhere"}}]}]})",
            "/A Recorder field other: the path \"/Nowhere\" leads to no object"},
        BadContent{
            R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"type": "Recorder", "fields": {"peer": "/A"}}]}]})",
            "/B Recorder field peer: \"/A\" has no Recorder component"},
        BadContent{
            R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "fields": {"spots": [{"count": 1}, {"cnt": 2}]}}]}]})",
            "field spots[1]: Spot has no field \"cnt\""},
        BadContent{
            R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "fields": {"tint": "#12345"}}]}]})",
            "is not a colour"},
        BadContent{
            R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "fields": {"clicked": [{"target": "/A"}]}}]}]})",
            "a call needs a target and a method"},
        BadContent{R"({"objects": [{"name": "A", "template": "NoTemplate"}]})",
                   "/A: no template \"NoTemplate\""},
        BadContent{
            R"({"objects": [{"name": "A", "template": "Cart", "overrides": [{"path": "Axle", "type": "Recorder"}]}]})",
            "override path \"Axle\" is not in template Cart"},
        BadContent{R"({"objects": [{"name": "A", "layer": 40}]})",
                   "a layer is a whole number 0..31"},
        BadContent{R"({"objects": [{"name": "A", "position": [1, 2]}]})",
                   "/A position: expected a list of 3 numbers"},
        BadContent{R"({"objects": [{"name": "A", "position": [1e999, 0, 0]}]})",
                   "malformed JSON: the number is out of range"},
        BadContent{R"({"objects": [{"name": "A", "_note": 3}]})",
                   "/A _note: a designer's note is a text"}));

TEST(ContentReaderBytes, NeverCrashesOnTruncatedOrBinaryInput) {
    testsupport::FixtureContent content;
    engine::World world;
    const std::string good =
        R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "fields": {"spots": [{"count": 1}], "offset": [1,2,3]}}]}]})";
    // Tries the prefixes from empty up to one byte short. The results are ignored: the point is
    // that reading returns.
    for (std::size_t n = 0; n < good.size(); ++n) {
        Build(good.substr(0, n));
    }
    // The explicit length of 4 is needed because the text starts with a zero byte, where a plain C
    // string would end.
    Build(std::string("\0\xff\xfe{", 4));
    // Proves the sample itself is valid, so the loop above really cut good content.
    EXPECT_EQ(Build(good), "");
}

TEST(DataAssetReader, ChecksTypeAndFields) {
    engine::ContentError error;
    EXPECT_EQ(engine::Resources::ReadDataAsset(
                  R"({"type": "TestSettings", "fields": {"TotalLevels": "x"}})", "assets/S.json",
                  nullptr, error),
              nullptr);
    EXPECT_EQ(error.ToText(),
              "assets/S.json: TestSettings field TotalLevels: expected a whole number");
    // Recorder is a component type in the scene cases, yet it is refused here. The same error
    // object is reused, and the exact comparison below requires that nothing of the first message
    // remains.
    EXPECT_EQ(engine::Resources::ReadDataAsset(R"({"type": "Recorder"})", "assets/S.json", nullptr,
                                               error),
              nullptr);
    EXPECT_EQ(error.ToText(), "assets/S.json: type: no data asset type \"Recorder\"");
}

}  // namespace
