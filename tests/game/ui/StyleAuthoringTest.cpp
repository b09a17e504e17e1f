// The authoring run of `--author-styles`: scenes and templates styled, written back, and
// left byte for byte alone by a second run.
#include "game/ui/StyleAuthoring.h"

#include <gtest/gtest.h>

#include "UIFrameworkTestKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/effects/Outline.h"
#include "game/ui/ZEKTUIStyleApply.h"

namespace {

// Each list holds a single style and the components below name none, only their Type, so the one
// style of that kind is what they get.
const char* kStyle = R"({"type": "ZEKTUIStyle", "fields": {
  "TextStyles": [{"stylename": "Title", "FontSize": 36, "color": [1, 0.9, 0.2, 1]}],
  "ImageStyles": [{"stylename": "Panel", "color": [0.1, 0.3, 0.1, 0.9],
                   "OutlineEffect": {"enabled": true, "EffectDistance": [2, -2]}}],
  "ButtonStyles": [{"stylename": "Green",
                    "colorBlock": {"normalColor": [0.2, 0.8, 0.2, 1]},
                    "Sound": {"eventSoundSource": {"enabled": true, "Volume": 0.5, "Mixer": "Effects"}}}],
  "RectTransformStyles": [{"stylename": "Wide", "size_sync": true, "size": [400, 60]}]
}})";

// Three ways for a style to reach a scene: on a text that has its own position to keep, on a
// rectangle stretched across its parent, and through a copy of a template.
const char* kScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
   "children": [
     {"name": "Title", "_note": "styled text",
      "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, 200]}},
                     {"type": "Text", "fields": {"text": "Farm"}},
                     {"type": "ZEKTUIStyleApply", "fields": {"Type": "Text"}}]},
     {"name": "Bar", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1]}},
        {"type": "ZEKTUIStyleApply", "fields": {"Type": "RectTransform"}}]},
     {"name": "Dialog", "template": "Dialog"}
   ]}
]})";

// The root takes the image style and its child the button style. Neither lists an Outline or an
// AudioSource, so both have to be added by the authoring run, because the styles enable them.
const char* kTemplate = R"({"objects": [
  {"name": "Dialog", "components": [
     {"type": "RectTransform", "fields": {"sizeDelta": [300, 200]}},
     {"type": "Image"}, {"type": "ZEKTUIStyleApply", "fields": {"Type": "Image"}}],
   "children": [
     {"name": "Ok", "components": [
        {"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
        {"type": "ZEKTUIStyleApply", "fields": {"Type": "Button"}}]}
   ]}
]})";

class StyleAuthoringTest : public uifw::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        content.Put("assets/ZEKT UI Styling.json", kStyle);
        content.Put("scenes/Menu.json", kScene);
        // Holds nothing to style, so its text must come through a run unchanged.
        content.Put("scenes/Other.json", R"({"objects": [{"name": "Untouched"}]})");
        content.Put("templates/Dialog.json", kTemplate);
    }
    void TearDown() override {
        WorldTest::TearDown();
        uifw::FreshStyles::Reset();
    }
    uifw::TempContent content;
    uifw::FreshStyles styles;
};

TEST_F(StyleAuthoringTest, StylesScenesAndTemplatesAndASecondRunChangesNothing) {
    // An empty list of names means all the content: the scene and the template are both rewritten
    // without being named.
    ASSERT_EQ(game::RunStyleAuthoring({}), 0);
    const std::string scene = content.Get("scenes/Menu.json");
    const std::string dialog = content.Get("templates/Dialog.json");
    EXPECT_NE(scene, kScene);
    EXPECT_NE(dialog, kTemplate);
    EXPECT_EQ(content.Get("scenes/Other.json"), R"({"objects": [{"name": "Untouched"}]})");
    EXPECT_NE(dialog.find("\"Outline\""), std::string::npos) << dialog;
    EXPECT_NE(dialog.find("\"AudioSource\""), std::string::npos) << dialog;

    // The first run's output is now the input. A run that added a second Outline, or wrote a
    // number in another form, would change the text here.
    ASSERT_EQ(game::RunStyleAuthoring({}), 0);
    EXPECT_EQ(content.Get("scenes/Menu.json"), scene);
    EXPECT_EQ(content.Get("templates/Dialog.json"), dialog);
    // A bare name stands for a scene, and the prefix picks a template.
    ASSERT_EQ(game::RunStyleAuthoring({"Menu", "template:Dialog"}), 0);
    EXPECT_EQ(content.Get("scenes/Menu.json"), scene);

    // The game plays what authoring stored, without styling anything itself.
    engine::ContentError error;
    ASSERT_TRUE(engine::SceneManager::LoadNow("Menu", &error)) << error.ToText();
    Frames(1);
    engine::SceneObject* title = world.FindObject("/Canvas/Title");
    EXPECT_EQ(title->GetComponent<engine::Text>()->fontSize, 36);
    EXPECT_EQ(title->GetComponent<engine::RectTransform>()->anchoredPosition,
              (engine::Vector2{0, 200}));
    auto* bar = world.FindObject("/Canvas/Bar")->GetComponent<engine::RectTransform>();
    // The anchors span the full 1280 units of the canvas, and sizeDelta is what is added to that
    // span. A width of 400 is therefore stored as 400 - 1280 = -880.
    EXPECT_FLOAT_EQ(bar->sizeDelta.x, 400.0f - 1280.0f);
    engine::SceneObject* ok = world.FindObject("/Canvas/Dialog/Ok");
    auto* apply = ok->GetComponent<game::ZEKTUIStyleApply>();
    // Source1 must point at the AudioSource that authoring added, with the style's Volume of 0.5.
    // It is asserted because the next line goes through it.
    ASSERT_TRUE(apply->Source1);
    EXPECT_EQ(apply->Source1->volume, 0.5f);
    EXPECT_EQ(ok->GetComponent<engine::Button>()->colors.normalColor,
              (engine::Color{0.2f, 0.8f, 0.2f, 1}));
    EXPECT_NE(world.FindObject("/Canvas/Dialog")->GetComponent<engine::Outline>(), nullptr);
    // Emptied first, so the line found below can only come from this press.
    engine::Log::ClearCapture();
    ok->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(engine::Log::Find("Playing UI sound on /Canvas/Dialog/Ok", false));
}

// The authoring layout moves every rectangle of a template copy that is not centred in its
// parent; those moves are not the copy's own and must not stop the scene being written.
TEST_F(StyleAuthoringTest, TemplateCopiesWithAnchoredChildrenAreWrittenAndStayPut) {
    // Band hangs on the top edge and Corner on the lower right one. In the 600 by 400 card,
    // Corner's anchor lies at 300, -200 from the centre, so its laid-out position is 280, -180
    // while the stored anchoredPosition stays -20, 20.
    content.Put("templates/Card.json", R"({"objects": [
      {"name": "Card", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [600, 400]}},
                                      {"type": "Image"}],
       "children": [
         {"name": "Band", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                                 "pivot": [0.5, 1], "sizeDelta": [0, 14]}},
            {"type": "Image"}]},
         {"name": "Corner", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [1, 0], "anchorMax": [1, 0],
                                                 "anchoredPosition": [-20, 20]}}]}]}]})");
    // The title gives the run something to style. Without it the scene could be left as it is, and
    // the test would not show that a scene with such a copy gets written.
    const char* scene = R"({"objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
       "children": [
         {"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text"},
                                          {"type": "ZEKTUIStyleApply", "fields": {"Type": "Text"}}]},
         {"name": "Card", "template": "Card"}]}]})";
    content.Put("scenes/Cards.json", scene);

    ASSERT_EQ(game::RunStyleAuthoring({"Cards"}), 0);
    const std::string authored = content.Get("scenes/Cards.json");
    EXPECT_NE(authored.find("36"), std::string::npos) << authored;  // the title was styled
    // Moves saved by mistake as the copy's own would be likely to show up as a difference between
    // the two runs.
    ASSERT_EQ(game::RunStyleAuthoring({"Cards"}), 0);
    EXPECT_EQ(content.Get("scenes/Cards.json"), authored);

    engine::ContentError error;
    ASSERT_TRUE(engine::SceneManager::LoadNow("Cards", &error)) << error.ToText();
    Frames(1);
    // Read from the loaded scene, where the template and whatever the scene stored for its copy
    // have come together.
    auto* corner = world.FindObject("/Canvas/Card/Corner")->GetComponent<engine::RectTransform>();
    EXPECT_EQ(corner->anchoredPosition, (engine::Vector2{-20, 20}));
    EXPECT_EQ(world.FindObject("/Canvas/Title")->GetComponent<engine::Text>()->fontSize, 36);
}

// Broken uses a component type that does not exist, Missing has no file, and the last name points
// out of the scenes folder. The run reports them through its result of 1, and Broken keeps its
// text to the byte.
TEST_F(StyleAuthoringTest, ProblemsAreReportedAndLeaveTheFileAlone) {
    content.Put("scenes/Broken.json",
                R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    EXPECT_EQ(game::RunStyleAuthoring({"Broken", "Missing", "../x"}), 1);
    EXPECT_EQ(content.Get("scenes/Broken.json"),
              R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    // AuthorStyles works from text to text. No file of this path was put into the content; the
    // path is there for the message, so that a run over many files can tell which one failed.
    std::string out, error;
    EXPECT_FALSE(game::AuthorStyles("{", "scenes/Bad.json", out, error));
    EXPECT_NE(error.find("scenes/Bad.json"), std::string::npos) << error;
}

}  // namespace
