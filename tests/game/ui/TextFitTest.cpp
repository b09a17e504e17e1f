// No text a player should read is cut off: on every scene and every template, at the
// smallest supported screen and at a wide phone's, each shown text that truncates keeps
// all its lines and each wrapping text keeps its words inside its box.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/io/ContentPaths.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "game/menus/FrameworkFixture.h"

namespace game {
namespace {

using frameworktest::FrameworkTest;

class TextFitTest : public FrameworkTest {
protected:
    void TearDown() override {
        // The screen size is static state that outlives the test, so it is put back for whatever
        // runs next in the process.
        engine::Screen::Set(1280, 720);
        FrameworkTest::TearDown();
    }
    // Every shown text of the active scene that loses lines or words, as "path: text".
    std::vector<std::string> CutTexts() {
        // Texts are measured only after three rounds of frame and layout, so that components have
        // started and sizes that depend on each other have settled.
        for (int i = 0; i < 3; ++i) {
            Frame();
            engine::UILayout::Update();
        }
        std::vector<std::string> cut;
        // Reset on each call, so the caller has to add it to totalChecked before calling again.
        checked = 0;
        for (engine::Text* t : world.FindObjectsOfType<engine::Text>()) {
            auto* rt = t->Owner().GetComponent<engine::RectTransform>();
            // Empty texts, texts without a laid-out rectangle and texts that resize themselves to
            // their box are passed over and not counted as checked.
            if (t->text.empty() || rt == nullptr || !rt->HasLayout() || t->resizeTextForBestFit) {
                continue;
            }
            ++checked;
            const engine::TextLayoutResult& layout = t->Layout();
            const engine::RectF box = t->LayoutRect();
            // A truncating text has lost lines when fewer are shown than were laid out: with 3
            // laid out and 2 shown it is reported. Other vertical modes are not judged by their
            // height.
            bool lost = t->verticalOverflow == engine::VerticalWrapMode::Truncate &&
                        layout.shownLines < static_cast<int>(layout.lines.size());
            if (t->horizontalOverflow == engine::HorizontalWrapMode::Wrap) {
                for (const engine::LaidLine& line : layout.lines) {
                    // Wrapping breaks between words, so a line wider than the box holds something
                    // that could not be broken. One unit of slack absorbs rounding: in a box 60
                    // wide, a line of 60.8 passes and one of 61.5 is lost.
                    lost = lost || line.width > box.width + 1.0f;
                }
            }
            if (lost) {
                cut.push_back(t->Owner().Path() + ": \"" + t->text + "\"");
            }
        }
        return cut;
    }
    int checked = 0;
    int totalChecked = 0;
};

TEST_F(TextFitTest, NoShownTextIsCutOffOnAnySceneOrTemplate) {
    // Comes before the folder listings below, which take their files from the content root in
    // force.
    UseGameContent();
    const std::filesystem::path content = engine::ContentPaths::Root();
    std::vector<std::string> sceneNames, templateNames;
    for (const auto& file : engine::ContentPaths::SceneFiles()) {
        sceneNames.push_back(file.stem().string());
    }
    for (const auto& e : std::filesystem::directory_iterator(content / "templates")) {
        templateNames.push_back(e.path().stem().string());
    }
    const struct { int width, height; } sizes[] = {{640, 360}, {1688, 780}};
    for (const auto& size : sizes) {
        // Set before anything is loaded, so each scene and template is laid out at this size from
        // its first frame.
        engine::Screen::Set(size.width, size.height);
        const std::string at =
            " at " + std::to_string(size.width) + "x" + std::to_string(size.height);
        for (const std::string& scene : sceneNames) {
            engine::ContentError error;
            ASSERT_TRUE(engine::SceneManager::LoadNow(scene, &error)) << error.ToText();
            for (const std::string& c : CutTexts()) {
                // A non-fatal failure, so one run lists every cut text; a scene that does not load
                // ends the test at once.
                ADD_FAILURE() << scene << at << ": " << c;
            }
            totalChecked += checked;
        }
        for (const std::string& name : templateNames) {
            // Starts each template from cleared scenes, since CutTexts searches the whole world
            // and would otherwise count the previous copy's texts again.
            ClearScenes();
            engine::SceneObject* canvas = Create("Canvas");
            canvas->AddComponent<engine::RectTransform>();
            canvas->AddComponent<engine::Canvas>();
            canvas->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;
            engine::SceneObject* copy = Place(name, canvas);
            ASSERT_NE(copy, nullptr) << name;
            // A copy that arrives inactive would otherwise have its texts go unchecked.
            copy->SetActive(true);
            for (const std::string& c : CutTexts()) {
                ADD_FAILURE() << "template " << name << at << ": " << c;
            }
            totalChecked += checked;
        }
    }
    EXPECT_GT(totalChecked, 500) << "a test that checks no text passes for the wrong reason";
}

// The check itself: a sentence in a box too small for it is reported, a short word not.
TEST_F(TextFitTest, TheCheckReportsATextItsBoxCutsOff) {
    UseGameContent();
    engine::SceneObject* canvas = Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    auto label = [&](const char* name, const char* text, engine::Vector2 size) {
        engine::SceneObject* o = Create(name, canvas);
        o->AddComponent<engine::RectTransform>()->sizeDelta = size;
        auto* t = o->AddComponent<engine::Text>();
        t->text = text;
        t->fontSize = 20;
    };
    // Too long for one line of 200, it wraps to more lines than a height of 26 can show, so the
    // line count catches it.
    label("Long", "Steer with the arrows; press Get out when the job is done", {200, 26});
    // One word with no place to break, wider than its box of 60, so the width comparison catches
    // it although the box has height to spare.
    label("Wide", "Unbreakablewordthatneverfits", {60, 60});
    label("Fits", "OK", {60, 30});
    const std::vector<std::string> cut = CutTexts();
    ASSERT_EQ(cut.size(), 2u);
    // Each entry starts with the object's path, and rfind from position 0 returns 0 only when the
    // entry begins with that path.
    EXPECT_EQ(cut[0].rfind("/Canvas/Long", 0), 0u);
    EXPECT_EQ(cut[1].rfind("/Canvas/Wide", 0), 0u);
}

}  // namespace
}  // namespace game
