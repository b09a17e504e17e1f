#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A flat strip of `width` lying on the ground along `points` (world space, in order),
// raised `lift` metres above them so it never sinks into the ground it marks. Its colour
// is the renderer's own: a guide line that turns from amber to green is one renderer
// whose colour is set. Fewer than two points draw nothing.
class GroundLineRenderer : public Renderer {
    CROPLINE_COMPONENT(GroundLineRenderer, Renderer)
public:
    std::vector<Vector3> points;
    float width = 0.25f;
    float lift = 0.04f;
    float textureLength = 1;  // world length of one texture repeat along the strip

    static void Bind(TypeBuilder<GroundLineRenderer>& t);

    Kind GetKind() const override { return Kind::Generated; }
    void BuildGeometry(GeometrySink& sink, const RenderView& view) const override;
    Bounds WorldBounds() const override;
};

}  // namespace engine
