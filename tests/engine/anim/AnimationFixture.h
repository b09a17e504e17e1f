/*
 * Shared base for the animation tests: it registers an animation system with a fresh world, steps
 * that world by a chosen number of frames, and builds curves and clips in one expression.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace animtest {

// A world with the animation system, stepped in frames of 0.1 s.
class AnimationFixture : public ::testing::Test {
protected:
    // Time and the log capture are static state, so they are cleared before each test. A derived
    // SetUp must call this one first, or its frames run without the animation system.
    void SetUp() override {
        engine::Time::Reset();
        engine::Log::ClearCapture();
        world.AddSystem(system);
    }
    void TearDown() override { world.RemoveSystem(system); }
    void Frames(int n = 1, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) {
            world.Frame(dt);
        }
    }
    static engine::AnimationCurve Curve(
        const std::string& path, engine::AnimatedProperty property,
        std::vector<engine::AnimationKey> keys,
        engine::Interpolation interpolation = engine::Interpolation::Linear) {
        engine::AnimationCurve c;
        c.path = path;
        c.property = property;
        c.interpolation = interpolation;
        // Keys keep the order given; they are not sorted here.
        c.keys = std::move(keys);
        return c;
    }
    static engine::AnimationClip Clip(const std::string& name, engine::WrapMode wrap,
                                      std::vector<engine::AnimationCurve> curves) {
        engine::AnimationClip c;
        c.name = name;
        c.wrapMode = wrap;
        c.curves = std::move(curves);
        return c;
    }

    // Members are destroyed in reverse order, so the world goes first.
    engine::AnimationSystem system;  // outlives the scene's components
    engine::World world;
};

}  // namespace animtest
