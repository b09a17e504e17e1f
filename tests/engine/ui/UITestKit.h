/*
 * Gives the UI tests a shared fixture with a running world, builders for canvases and widgets, and
 * helpers that act as a pointer. SetUp must run before anything is built, so a derived fixture
 * calls it first. The builders add objects to the active scene, and each pointer helper sets the
 * pointer's state and then runs a frame, so its effects can be checked as soon as it returns.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"

namespace uitest {

// A world with the UI systems, a 1280×720 screen and helpers to build widgets and drive
// the pointer. Frames are 1/60 s.
class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        // Time, input, screen and event state are global and carry over from one test to the next,
        // so they are reset before the systems are added.
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Screen::Set(1280, 720);
        engine::UIEventSystem::Reset();
        world.AddSystem(events);
        world.AddSystem(tweens);
        world.AddSystem(canvas);
    }
    void TearDown() override {
        // Disable hooks (an input field ending its edit) run while the test's own members,
        // which listeners may write to, are still alive.
        world.ReplaceActiveScene(std::make_unique<engine::Scene>("Empty"));
        // Undoes what a test may have changed globally, such as the layout tests' other screen
        // sizes.
        engine::Screen::Set(1280, 720);
        engine::Time::SetTimeScale(1.0f);
    }

    // A canvas scaled from 1280×720 by the screen's width.
    engine::SceneObject* MakeCanvas(const char* name = "Canvas") {
        engine::SceneObject* o = world.ActiveScene().CreateObject(name);
        o->AddComponent<engine::RectTransform>();
        o->AddComponent<engine::Canvas>();
        o->AddComponent<engine::CanvasScaler>();
        return o;
    }

    // With the default anchors and pivot, position is the offset of the widget's centre from its
    // parent's centre, with y up. If the anchors differ, size is added to the span between them,
    // so it may be negative.
    engine::RectTransform* MakeRect(const char* name, engine::SceneObject* parent,
                                    engine::Vector2 size, engine::Vector2 position = {},
                                    engine::Vector2 anchorMin = {0.5f, 0.5f},
                                    engine::Vector2 anchorMax = {0.5f, 0.5f},
                                    engine::Vector2 pivot = {0.5f, 0.5f}) {
        engine::SceneObject* o = world.ActiveScene().CreateObject(name, parent);
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->sizeDelta = size;
        rt->anchoredPosition = position;
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->pivot = pivot;
        return rt;
    }

    template <typename T>
    T* MakeWidget(const char* name, engine::SceneObject* parent, engine::Vector2 size,
                  engine::Vector2 position = {}) {
        // Widgets made here are centred on their parent; for other anchors use MakeRect and add
        // the component yourself. The RectTransform is in place before T is added.
        return MakeRect(name, parent, size, position)->Owner().template AddComponent<T>();
    }

    void Frame(float dt = 1.0f / 60.0f) { world.Frame(dt); }
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            world.Frame(dt);
        }
    }
    void Move(engine::Vector2 p, int id = 0) {
        // Keeps the button state as it was, so a move after Down is a drag and otherwise a hover.
        engine::UIEventSystem::SetPointer(id, p, engine::UIEventSystem::IsPointerDown(id));
        Frame();
    }
    void Down(engine::Vector2 p, int id = 0) {
        engine::UIEventSystem::SetPointer(id, p, true);
        Frame();
    }
    void Up(engine::Vector2 p, int id = 0) {
        engine::UIEventSystem::SetPointer(id, p, false);
        Frame();
    }
    // Press and release fall in separate frames, so a click advances time by two frames.
    void Click(engine::Vector2 p, int id = 0) {
        Down(p, id);
        Up(p, id);
    }

    engine::World world;
    engine::UIEventSystem events;
    engine::TweenSystem tweens;
    engine::CanvasSystem canvas;
};

}  // namespace uitest
