// Costs of the UI framework: a menu screen's draw list with the style effects on it
// (soft-shadowed panels, outlined and shadowed labels, gradient banners, moving shines),
// against the same screen without them; and one authoring pass over a scene of 300
// styled widgets.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/effects/Outline.h"
#include "engine/ui/effects/Shadow.h"
#include "engine/ui/effects/SoftShadow.h"
#include "engine/ui/effects/UIGradient.h"
#include "engine/ui/effects/UIShiny.h"
#include "game/ui/StyleAuthoring.h"
#include "game/ui/ZEKTUIStyle.h"

namespace {

using engine::SceneObject;

// 40 panels, 20 banners, 100 buttons with labels and 60 captions, laid out on a grid.
class StyledScreen {
public:
    // Builds one widget tree for both benchmarks. The flag only adds effect components and their
    // settings; objects, sizes, texts and positions stay the same, so the difference between the
    // two timings is the cost of the effects.
    explicit StyledScreen(bool effects) {
        engine::Log::SetEcho(false);
        engine::Screen::Set(1920, 1080);
        world_.AddSystem(canvas_);
        root_ = world_.ActiveScene().CreateObject("Canvas");
        root_->AddComponent<engine::RectTransform>();
        root_->AddComponent<engine::Canvas>();
        root_->AddComponent<engine::CanvasScaler>();
        // Grid slots are numbered across the loops: panels take 0 to 39, banners 40 to 59, buttons
        // 60 to 159 and captions 160 to 219. Labels take no slot because they hang under their
        // buttons.
        int n = 0;
        for (int i = 0; i < 40; ++i) {
            auto* img = Widget("Panel", {220, 140}, n++)->AddComponent<engine::Image>();
            img->color = {0.96f, 0.93f, 0.84f, 1};
            if (effects) {
                img->Owner().AddComponent<engine::SoftShadow>()->size = 24;
            }
        }
        for (int i = 0; i < 20; ++i) {
            auto* img = Widget("Banner", {300, 60}, n++)->AddComponent<engine::Image>();
            if (effects) {
                auto* g = img->Owner().AddComponent<engine::UIGradient>();
                g->direction = engine::GradientDirection::Vertical;
                g->color2 = {0.2f, 0.5f, 0.1f, 1};
                img->Owner().AddComponent<engine::Outline>();
            }
        }
        for (int i = 0; i < 100; ++i) {
            SceneObject* b = Widget("Button", {160, 60}, n++);
            b->AddComponent<engine::Image>()->color = {0.3f, 0.72f, 0.24f, 1};
            b->AddComponent<engine::Button>();
            SceneObject* l = world_.ActiveScene().CreateObject("Label", b);
            auto* rt = l->AddComponent<engine::RectTransform>();
            // Anchors on opposite corners with no extra size make the label fill its button, so
            // the size is set in one place only.
            rt->anchorMin = {0, 0};
            rt->anchorMax = {1, 1};
            rt->sizeDelta = {0, 0};
            auto* t = l->AddComponent<engine::Text>();
            // Each label has its own string, "Level 1" to "Level 100", while the captions below
            // all share one.
            t->text = "Level " + std::to_string(i + 1);
            t->alignment = engine::TextAnchor::MiddleCenter;
            t->fontSize = 24;
            if (effects) {
                b->AddComponent<engine::Shadow>()->effectDistance = {0, -5};
                l->AddComponent<engine::Shadow>();
                // Only i = 0, 10, ... 90 get a shine, ten buttons in all.
                if (i % 10 == 0) {
                    b->AddComponent<engine::UIShiny>();
                }
            }
        }
        for (int i = 0; i < 60; ++i) {
            auto* t = Widget("Caption", {260, 40}, n++)->AddComponent<engine::Text>();
            t->text = "Harvest the wheat field";
            t->fontSize = 22;
            if (effects) {
                t->Owner().AddComponent<engine::Outline>();
            }
        }
        // One whole frame runs here, outside the timed loop, so that first-frame work is not
        // counted in the measurements.
        world_.Frame(1.0f / 60.0f);
    }

    void BuildDrawList() { engine::CanvasSystem::BuildDrawList(1.0f / 60.0f, 1.0f / 60.0f); }

private:
    // Places a widget by its slot: 15 columns 120 apart, rows 70 apart. Slot 47 is column 2, row
    // 3, so x = 240 - 840 = -600 and y = 210 - 480 = -270. Panels are 220 by 140, larger than a
    // cell, so neighbours overlap.
    SceneObject* Widget(const char* name, engine::Vector2 size, int index) {
        SceneObject* o = world_.ActiveScene().CreateObject(name, root_);
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->sizeDelta = size;
        rt->anchoredPosition = {static_cast<float>(index % 15) * 120.0f - 840.0f,
                                static_cast<float>(index / 15) * 70.0f - 480.0f};
        return o;
    }

    engine::World world_;
    engine::CanvasSystem canvas_;
    SceneObject* root_ = nullptr;
};

// The screen is built before the loop, so only the draw list is timed. The library may call this
// function several times with different iteration counts, and each call builds a new screen.
void DrawListPlain(benchmark::State& state) {
    StyledScreen screen(false);
    for (auto _ : state) {
        screen.BuildDrawList();
    }
    // Read after the loop, this is the size of the list left by the last build. Compare it with
    // the same counter of the other benchmark to see how much geometry the effects add.
    state.counters["vertices"] = static_cast<double>(engine::CurrentUIDrawList().vertices.size());
}
BENCHMARK(DrawListPlain)->Unit(benchmark::kMicrosecond);

void DrawListWithEffects(benchmark::State& state) {
    StyledScreen screen(true);
    for (auto _ : state) {
        screen.BuildDrawList();
    }
    state.counters["vertices"] = static_cast<double>(engine::CurrentUIDrawList().vertices.size());
}
BENCHMARK(DrawListWithEffects)->Unit(benchmark::kMicrosecond);

// A scene text of 300 widgets under one canvas, each with a style applier.
std::string StyledSceneText() {
    std::string children;
    const char* kinds[3] = {"Text", "Image", "Button"};
    // The kinds rotate, giving 100 widgets of each: W0 is a Text, W1 an Image, W2 a Button.
    for (int i = 0; i < 300; ++i) {
        const char* kind = kinds[i % 3];
        std::string widget = std::string("{\"type\": \"") + kind + "\"}";
        // A button gets an Image as well, so the single component is replaced by two. The
        // applier's Type still says "Button", as it is taken from kind.
        if (i % 3 == 2) {
            widget = "{\"type\": \"Image\"}, {\"type\": \"Button\"}";
        }
        // The comma goes before each widget except the first, which keeps the JSON array free of a
        // trailing one.
        children += std::string(i ? ",\n" : "") + "{\"name\": \"W" + std::to_string(i) +
                    "\", \"components\": [{\"type\": \"RectTransform\"}, " + widget +
                    ", {\"type\": \"ZEKTUIStyleApply\", \"fields\": {\"Type\": \"" + kind +
                    "\"}}]}";
    }
    return "{\"objects\": [{\"name\": \"Canvas\", \"components\": [{\"type\": \"RectTransform\"}, "
           "{\"type\": \"Canvas\"}], \"children\": [" +
           children + "]}]}";
}

void AuthoringPass300Widgets(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::World world;
    auto style = std::make_shared<game::ZEKTUIStyle>();
    // One style for each kind used in the scene, each with one effect or sound switched on.
    game::ZEKTUIStyleComponentText text("Title");
    text.OutlineEffect.enabled = true;
    style->TextStyles.push_back(text);
    game::ZEKTUIStyleComponentImage image("Panel");
    image.SoftShadow.enabled = true;
    style->ImageStyles.push_back(image);
    game::ZEKTUIStyleComponentButton button("Click");
    button.Sound.eventSoundSource.enabled = true;
    style->ButtonStyles.push_back(button);
    // AuthorStyles is not handed the style, so it must be installed before the loop.
    game::ZEKTUIStyle::SetInstance(style);
    const std::string scene = StyledSceneText();
    std::string out, error;
    for (auto _ : state) {
        if (!game::AuthorStyles(scene, "Bench.json", out, error)) {
            // SkipWithError does not leave a range-based loop by itself, so the break is needed.
            state.SkipWithError(error.c_str());
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(out.size());
    // Uninstalls the style so that it does not stay set for code that runs after this benchmark.
    game::ZEKTUIStyle::SetInstance(nullptr);
}
BENCHMARK(AuthoringPass300Widgets)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
