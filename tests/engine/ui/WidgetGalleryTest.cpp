// The widget gallery scene (content/scenes/WidgetGallery.json): it loads cleanly, holds
// every widget, and its draw list shows them where the scene puts them.
#include <gtest/gtest.h>

#include "UITestKit.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIDrawList.h"

namespace {

using engine::Color;
using engine::Vector2;

// The colour the draw list puts at a screen point: the last triangle covering it (later
// ones are drawn over earlier ones), as its first vertex's colour; texture and blending
// are left to the renderer's screenshot test.
bool Probe(Vector2 p, Color& out) {
    // Batches are walked in draw order without an early exit, so each later hit overwrites `out`
    // and the topmost triangle wins. When nothing covers the point the result is false and `out`
    // keeps whatever the caller put in it.
    const engine::UIDrawList& list = engine::CurrentUIDrawList();
    bool found = false;
    for (const engine::UIDrawBatch& b : list.batches) {
        // A clip of zero width means the batch is not clipped. Otherwise a point outside the
        // rectangle skips the whole batch, with the edges counted as inside.
        if (b.clip.width > 0 && !(p.x >= b.clip.x && p.x <= b.clip.x + b.clip.width &&
                                  p.y >= b.clip.y && p.y <= b.clip.y + b.clip.height)) {
            continue;
        }
        // Testing `i + 2` keeps all three indices within the batch, so a trailing group of one or
        // two indices is never read.
        for (std::uint32_t i = b.firstIndex; i + 2 < b.firstIndex + b.indexCount; i += 3) {
            const auto& v0 = list.vertices[list.indices[i]];
            const auto& v1 = list.vertices[list.indices[i + 1]];
            const auto& v2 = list.vertices[list.indices[i + 2]];
            // The cross product of the edge a→c with a→p: its sign tells on which side of the edge
            // the point lies, and zero means it is on the line.
            auto side = [&](Vector2 a, Vector2 c) {
                return (c.x - a.x) * (p.y - a.y) - (c.y - a.y) * (p.x - a.x);
            };
            float d0 = side(v0.position, v1.position), d1 = side(v1.position, v2.position),
                  d2 = side(v2.position, v0.position);
            // Both windings are accepted, because a mirrored quad turns the other way. A zero
            // counts for either sign, so a point on the diagonal shared by a quad's two triangles
            // is not lost between them.
            bool inside = (d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0);
            // Text is passed over: a glyph quad covers the widget beneath it even where the letter
            // is transparent, and would report the label's colour instead of the widget's.
            if (inside && b.texture.kind != engine::UITexture::Kind::FontAtlas) {
                out = v0.color;
                found = true;
            }
        }
    }
    return found;
}

// Unpacks 0xRRGGBB into channels from 0 to 1: 0x5FAE4E gives 95/255, 174/255 and 78/255, about
// 0.37, 0.68 and 0.31.
Color Hex(unsigned rgb, float a = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
            a};
}

class WidgetGalleryTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Cleared before the load, so that the log test below judges the lines written from this
        // load onwards and not those of earlier tests.
        engine::Log::ClearCapture();
        engine::ContentError error;
        ASSERT_TRUE(engine::SceneManager::LoadNow("WidgetGallery", &error)) << error.ToText();
        Frames(3);
    }
    // "Name/Child/...": the first active object of that name, then the path below it.
    engine::SceneObject* FindPath(const std::string& path) {
        // Only the first slash splits the path: "Images/Radial90/Fill" looks up "Images" in the
        // world and hands "Radial90/Fill" to FindChild. Without a slash, substr(0, npos) is the
        // whole name and the object itself is returned.
        std::size_t slash = path.find('/');
        engine::SceneObject* o = world.FindObject(path.substr(0, slash));
        return o && slash != std::string::npos ? o->FindChild(path.substr(slash + 1)) : o;
    }
    template <typename T>
    T* Find(const std::string& path) {
        // A missing object and a missing component both end as null. The failure is recorded with
        // the path but does not stop the test, so a caller that must not go on with null needs its
        // own ASSERT, as the fill loop has.
        engine::SceneObject* o = FindPath(path);
        T* c = o ? o->GetComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << path;
        return c;
    }
};

TEST_F(WidgetGalleryTest, LoadsCleanlyWithEveryWidget) {
    for (const engine::LogLine& line : engine::Log::Captured()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
    }
    EXPECT_NE(Find<engine::Button>("Play Button"), nullptr);
    EXPECT_FALSE(Find<engine::Button>("Locked Button")->interactable());
    EXPECT_TRUE(Find<engine::Toggle>("Sound Toggle")->isOn());
    EXPECT_NE(Find<engine::ToggleGroup>("Quality Group"), nullptr);
    EXPECT_TRUE(Find<engine::Toggle>("Quality Group/Medium")->isOn());
    EXPECT_FLOAT_EQ(Find<engine::Slider>("Volume Slider")->value(), 0.6f);
    EXPECT_NE(Find<engine::Scrollbar>("Controls/Scrollbar"), nullptr);
    // The value is a zero-based index into the options, and the label has to agree with it.
    EXPECT_EQ(Find<engine::Dropdown>("Quality Dropdown")->value(), 2);
    EXPECT_EQ(Find<engine::Text>("Quality Dropdown/Label")->text, "Good");
    EXPECT_NE(Find<engine::InputField>("Name Field"), nullptr);
    EXPECT_NE(Find<engine::ScrollRect>("Level List"), nullptr);
    EXPECT_NE(Find<engine::RawImage>("Raw Image"), nullptr);
    for (const char* fill : {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"}) {
        std::string path = std::string("Images/") + fill + "/Fill";
        auto* image = Find<engine::Image>(path);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->type, engine::ImageType::Filled);
    }
    EXPECT_GE(world.FindObjectsOfType<engine::TweenPlayer>().size(), 4u);
    EXPECT_GT(engine::CurrentUIDrawList().batches.size(), 3u);
}

TEST_F(WidgetGalleryTest, ProbesFindEachWidgetWhereTheSceneDrawsIt) {
    struct ProbePoint {
        const char* what;
        Vector2 at;  // 1280×720 screen pixels
        Color color;
    };
    // Each point is chosen to fall on one widget's own fill. The two horizontal fill points share
    // a row, so together they show that the image is cut between x 600 and x 680.
    const ProbePoint probes[] = {
        {"backdrop", {640, 700}, Hex(0x1E2A22)},
        {"play button", {145, 160}, Hex(0x5FAE4E)},
        {"locked button, disabled tint", {320, 160}, Hex(0x6E7F73)},
        {"slider fill", {150, 335}, Hex(0xE8B53A)},
        {"name field", {210, 480}, Hex(0xF3EBD8)},
        {"simple image", {520, 225}, Hex(0x5FAE4E)},
        {"horizontal fill, filled part", {600, 225}, Hex(0xE8B53A)},
        {"horizontal fill, empty part", {680, 225}, Hex(0x1B241E)},
        {"radial 90 around its corner", {495, 400}, Hex(0x8A5A34)},
        {"level list, first row", {1070, 195}, Hex(0x3E5445)},
    };
    for (const ProbePoint& p : probes) {
        Color c;
        // Fatal, because without a hit the colour comparisons below would have nothing to compare.
        ASSERT_TRUE(Probe(p.at, c)) << p.what;
        Color expected = p.color;
        // The word "disabled" in the label is what selects the tint, so rewording a label changes
        // what is expected. For the locked button, red 0x6E is 0.431, times 0.549 gives 0.237, and
        // alpha becomes 0.5.
        if (std::string(p.what).find("disabled") != std::string::npos) {
            expected = {expected.r * 0.549f, expected.g * 0.549f, expected.b * 0.549f, 0.5f};
        }
        // A tolerance of 0.02 is about five steps of an 8-bit channel.
        EXPECT_NEAR(c.r, expected.r, 0.02f) << p.what;
        EXPECT_NEAR(c.g, expected.g, 0.02f) << p.what;
        EXPECT_NEAR(c.b, expected.b, 0.02f) << p.what;
        EXPECT_NEAR(c.a, expected.a, 0.02f) << p.what;
    }
}

TEST_F(WidgetGalleryTest, TheWidgetsWork) {
    auto* dropdown = Find<engine::Dropdown>("Quality Dropdown");
    Click(dropdown->ScreenCenter());
    ASSERT_TRUE(dropdown->IsExpanded());
    auto items = dropdown->List()->GetComponentsInChildren<engine::Toggle>();
    ASSERT_EQ(items.size(), 4u);
    // A frame runs between opening the list and choosing from it, and the item's centre is read
    // only after that frame.
    Frame();
    Click(items[3]->ScreenCenter());
    EXPECT_EQ(Find<engine::Text>("Quality Dropdown/Label")->text, "Beautiful");

    // Only High is clicked; Medium goes off because both belong to the same toggle group.
    Click(Find<engine::Toggle>("Quality Group/High")->ScreenCenter());
    EXPECT_FALSE(Find<engine::Toggle>("Quality Group/Medium")->isOn());

    auto* list = Find<engine::ScrollRect>("Level List");
    Vector2 at = list->Owner().GetComponent<engine::RectTransform>()->ScreenBounds().Center();
    // The injected scroll carries no position of its own, so the pointer has to be over the list
    // first.
    Move(at);
    engine::UIEventSystem::InjectScroll({0, -3});
    Frames(2);
    // The list starts at its top, where the normalized y is 1; scrolling down has to bring it
    // below that.
    EXPECT_LT(list->NormalizedPosition().y, 1.0f);

    // The tweens run: the marker has left its start.
    auto* marker = Find<engine::RectTransform>("Marker");
    Frames(30);
    EXPECT_GT(marker->anchoredPosition.x, -140.0f);
}

}  // namespace
