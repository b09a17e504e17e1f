#pragma once

namespace engine {

// A part of the engine that the world calls at fixed points of every frame (input,
// physics, tweens, rendering, scene loading). Systems run in the order they were added.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}               // before any component hook of the frame
    virtual void FixedStep(float /*step*/) {}  // after the components' FixedUpdate
    virtual void AfterUpdate() {}              // after Update, delayed calls and routines
    virtual void EndFrame() {}                 // after LateUpdate (drawing)
    virtual void AfterFrame() {}               // after deferred destroys (scene switches)
    virtual void SceneReplaced() {}            // a new active scene has become live
};

}  // namespace engine
