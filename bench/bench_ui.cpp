// A screen of 500 widgets (images of every draw type, texts, buttons with labels,
// sliders) under one scaled canvas: the cost of a frame's layout pass, of building the
// draw list, and of a whole frame with the UI's event and canvas systems.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILayout.h"

namespace {

using engine::SceneObject;
using engine::Vector2;

// 500 widgets: 200 images, 150 texts, 100 buttons with a label, 50 sliders; rows of a
// vertical list lay some of them out.
class Screen500 {
public:
    // Builds the whole canvas and runs one frame, so the work of a first frame stays out of the
    // timed loops. The systems are added before the first widget is created.
    Screen500() {
        engine::Log::SetEcho(false);
        engine::Screen::Set(1920, 1080);
        world_.AddSystem(events_);
        world_.AddSystem(canvas_);
        SceneObject* root = world_.ActiveScene().CreateObject("Canvas");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::CanvasScaler>();
        SceneObject* list = Rect("List", root, {400, 700}, {-400, 0});
        auto* v = list->AddComponent<engine::VerticalLayoutGroup>();
        v->spacing = 2;
        for (int i = 0; i < 200; ++i) {
            // The first 40 images become rows of the list. At 14 high with a spacing of 2 they
            // need 40 × 14 + 39 × 2 = 638 units, within the list's 700.
            SceneObject* o = Rect("Image", i < 40 ? list : root, {40, 14}, Spot(i));
            auto* img = o->AddComponent<engine::Image>();
            img->sprite = "Icon";
            img->spriteSize = {32, 32};
            img->spriteBorder = {8, 8, 8, 8};
            // The cycles of 4 and 5 share no factor, so any 20 images in a row cover all 20 pairs
            // of draw type and fill method.
            img->type = static_cast<engine::ImageType>(i % 4);
            img->fillMethod = static_cast<engine::FillMethod>(i % 5);
            img->fillAmount = 0.7f;
        }
        for (int i = 0; i < 150; ++i) {
            auto* t = Rect("Text", root, {160, 30}, Spot(200 + i))->AddComponent<engine::Text>();
            t->text = "Level " + std::to_string(i + 1) + " complete";
            t->fontSize = 18;
            texts_.push_back(t);
        }
        for (int i = 0; i < 100; ++i) {
            SceneObject* b = Rect("Button", root, {120, 40}, Spot(350 + i));
            b->AddComponent<engine::Image>();
            b->AddComponent<engine::Button>();
            // Anchors from (0, 0) to (1, 1) with a zero size delta stretch the label over its
            // whole button; the slider fills below do the same.
            auto* label =
                Rect("Label", b, {0, 0}, {}, {0, 0}, {1, 1})->AddComponent<engine::Text>();
            label->text = "Play";
            label->alignment = engine::TextAnchor::MiddleCenter;
        }
        for (int i = 0; i < 50; ++i) {
            SceneObject* s = Rect("Slider", root, {200, 20}, Spot(450 + i));
            s->AddComponent<engine::Image>();
            auto* slider = s->AddComponent<engine::Slider>();
            SceneObject* fill = Rect("Fill", s, {0, 0}, {}, {0, 0}, {1, 1});
            fill->AddComponent<engine::Image>();
            // Rect() has already added a RectTransform to the fill, so this lookup finds one. It
            // is set before SetValue so the slider has its fill when the value arrives.
            slider->fillRect = fill->GetComponent<engine::RectTransform>();
            slider->SetValue(0.3f + 0.01f * static_cast<float>(i));
        }
        world_.Frame(1.0f / 60.0f);
    }
    // Swapping in an empty scene drops the widgets while events_ and canvas_ are still alive.
    // Members are destroyed in reverse order, so both systems go before world_ does.
    ~Screen500() { world_.ReplaceActiveScene(std::make_unique<engine::Scene>("Empty")); }

    engine::World& World() { return world_; }
    // The pointer is borrowed from the scene and is good only until the destructor replaces that
    // scene.
    engine::Text* AText(std::size_t i) { return texts_[i % texts_.size()]; }

private:
    // Scatters widgets around the parent's centre, x from -600 to 599 and y from -300 to 299;
    // index 200 lands at (-400, 100). As 97 and 1200 share no factor, no two of the 500 indices
    // get the same x. Callers offset their index by the widgets made before them to keep it
    // unique.
    static Vector2 Spot(int i) {
        return {static_cast<float>((i * 97) % 1200) - 600.0f,
                static_cast<float>((i * 53) % 600) - 300.0f};
    }
    // With the default anchors, both at the parent's centre, the size delta is the plain size and
    // the position an offset from that centre.
    SceneObject* Rect(const char* name, SceneObject* parent, Vector2 size, Vector2 at = {},
                      Vector2 anchorMin = {0.5f, 0.5f}, Vector2 anchorMax = {0.5f, 0.5f}) {
        SceneObject* o = world_.ActiveScene().CreateObject(name, parent);
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->sizeDelta = size;
        rt->anchoredPosition = at;
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        return o;
    }

    engine::World world_;
    engine::UIEventSystem events_;
    engine::CanvasSystem canvas_;
    std::vector<engine::Text*> texts_;
};

void BM_Layout500(benchmark::State& state) {
    Screen500 screen;
    for (auto _ : state) {
        engine::UILayout::Update();
        benchmark::DoNotOptimize(engine::UILayout::Elements().data());
    }
}
BENCHMARK(BM_Layout500)->Unit(benchmark::kMicrosecond);

void BM_DrawList500(benchmark::State& state) {
    Screen500 screen;
    // Positions are worked out once ahead of the loop, so this pass is not part of the measured
    // time.
    engine::UILayout::Update();
    for (auto _ : state) {
        engine::CanvasSystem::BuildDrawList(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(engine::CurrentUIDrawList().vertices.data());
    }
    // Both counters describe the list left by the last iteration, not a sum over all of them.
    state.counters["vertices"] = static_cast<double>(engine::CurrentUIDrawList().vertices.size());
    state.counters["batches"] = static_cast<double>(engine::CurrentUIDrawList().batches.size());
}
BENCHMARK(BM_DrawList500)->Unit(benchmark::kMicrosecond);

// A whole frame: pointer routing (with its layout pass), the components' hooks, then
// layout and drawing; one label changes every frame, as a mission timer does.
void BM_Frame500(benchmark::State& state) {
    Screen500 screen;
    // Half of 1920 × 1080, so the pointer rests in the middle of the screen among the widgets.
    engine::UIEventSystem::SetPointer(0, {960, 540}, false);
    int n = 0;
    for (auto _ : state) {
        // The text differs from the frame before, so this label's content is new each time. It
        // runs from "Time 0" to "Time 599" and starts again after 600 frames.
        screen.AText(0)->text = "Time " + std::to_string(n++ % 600);
        screen.World().Frame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_Frame500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
