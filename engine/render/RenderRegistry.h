#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Renderer;
class Camera;
class Light;
class RenderSettings;

// The render components that are live (enabled on an active object), in the order they
// became live. Components add and remove themselves; the renderer reads the lists.
class RenderRegistry {
public:
    static void Add(Renderer& r);
    static void Remove(Renderer& r);
    static void Add(Camera& c);
    static void Remove(Camera& c);
    static void Add(Light& l);
    static void Remove(Light& l);
    static void Add(RenderSettings& s);
    static void Remove(RenderSettings& s);

    static const std::vector<Renderer*>& Renderers();
    static const std::vector<Camera*>& Cameras();
    static const std::vector<Light*>& Lights();
    static RenderSettings* Settings();  // the first live one
    // Grows whenever a renderer joins or leaves.
    static std::uint64_t RendererVersion();
    // The slots the renderer list holds: the live renderers plus removed ones not yet
    // compacted away; never more than twice the live ones plus one, however many come and go.
    static std::size_t RendererSlots();
};

}  // namespace engine
