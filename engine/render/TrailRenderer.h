#pragma once

#include <deque>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Which way a trail's ribbon faces: towards the camera (smoke, speed lines), or lying
// flat on the ground (furrows, tyre tracks).
enum class TrailAlignment { View, Ground };
CROPLINE_ENUM(TrailAlignment, "View", "Ground")

// A ribbon left behind the object as it moves. StartTrail() begins a new ribbon (the
// old ones stay), StopTrail() stops laying one; points older than `time` fade away
// (0 keeps them for good, as a furrow is). Runs in game time.
class TrailRenderer : public Renderer {
    CROPLINE_COMPONENT(TrailRenderer, Renderer)
public:
    float time = 0;
    float startWidth = 0.5f;  // at the newest point
    float endWidth = 0.5f;    // at the oldest point
    Color startColor = Color::White();
    Color endColor = Color::White();
    float minVertexDistance = 0.25f;
    bool emitting = true;
    TrailAlignment alignment = TrailAlignment::Ground;
    int maxPoints = 4000;     // over all ribbons; the oldest points go first
    float textureLength = 1;  // world length of one texture repeat along the ribbon

    static void Bind(TypeBuilder<TrailRenderer>& t);

    void StartTrail();
    void StopTrail();
    void Clear();
    int PointCount() const;
    int RibbonCount() const { return static_cast<int>(ribbons_.size()); }

    Kind GetKind() const override { return Kind::Generated; }
    void BuildGeometry(GeometrySink& sink, const RenderView& view) const override;
    Bounds WorldBounds() const override;

    // Records the object's position now (the engine calls it after every frame update).
    void Record(double now);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        double time;
        float distance;  // along the ribbon, for the texture
    };
    struct Ribbon {
        std::deque<Point> points;
        bool open = false;  // the one being laid
    };
    std::vector<Ribbon> ribbons_;
};

}  // namespace engine
