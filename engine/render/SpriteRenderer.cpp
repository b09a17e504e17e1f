/*
 * Turns a sprite into one world-space quad for each view it is drawn in. BuildGeometry takes the
 * object's matrix, has BillboardAxes choose the right and up edges, then places the corners around
 * the pivot. WorldBounds knows no view, so its box does not depend on the billboard's turn.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(SpriteRenderer)

void SpriteRenderer::Bind(TypeBuilder<SpriteRenderer>& t) {
    t.Field("sprite", &SpriteRenderer::sprite)
        .Field("size", &SpriteRenderer::size)
        .Field("pivot", &SpriteRenderer::pivot)
        .Field("billboard", &SpriteRenderer::billboard)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

void BillboardAxes(BillboardMode mode, const Matrix4& world, const RenderView& view, Vector3& right,
                   Vector3& up) {
    // The lengths of these axes carry the object's scale, which the camera-facing modes keep while
    // dropping its rotation.
    Vector3 ax = world.MultiplyVector({1, 0, 0});
    Vector3 ay = world.MultiplyVector({0, 1, 0});
    switch (mode) {
        case BillboardMode::None:
            right = ax;
            up = ay;
            return;
        case BillboardMode::FaceCamera:
            right = view.right * ax.Length();
            up = view.up * ay.Length();
            return;
        case BillboardMode::Upright: {
            // An orthographic camera looks along parallel rays, so its direction counts and not
            // its position.
            Vector3 toward =
                view.orthographic ? -view.forward : view.position - world.MultiplyPoint3x4({});
            Vector3 flat{toward.x, 0, toward.z};
            // The camera is straight above or below, so no horizontal direction is left; its own
            // heading stands in.
            if (flat.SquaredLength() < 1e-10f) {
                flat = -view.forward;
                flat.y = 0;
            }
            // Facing the viewer: its right is the viewer's right (left-handed).
            Vector3 r = Vector3::Cross(Vector3::Up(), -flat).Normalized();
            // The heading is vertical too, as when looking straight down.
            if (r.SquaredLength() < 1e-10f) {
                r = view.right;
            }
            right = r * ax.Length();
            up = Vector3::Up() * ay.Length();
            return;
        }
    }
}

void SpriteRenderer::BuildGeometry(GeometrySink& sink, const RenderView& view) const {
    Matrix4 world = WorldMatrix(Owner());
    Vector3 right, up;
    BillboardAxes(billboard, world, view, right, up);
    Vector3 origin = world.MultiplyPoint3x4({});
    Vector3 r = right * size.x, u = up * size.y;
    // The lower left corner: a width of 2 with pivot.x 0.5 starts 1 unit left of the origin.
    Vector3 a = origin - r * pivot.x - u * pivot.y;
    Vector3 normal = Vector3::Cross(r, u).Normalized();  // away from the viewer
    Vector2 uv0{flipX ? 1.0f : 0.0f, flipY ? 1.0f : 0.0f};
    Vector2 uv1{flipX ? 0.0f : 1.0f, flipY ? 0.0f : 1.0f};
    sink.Quad(a, a + r, a + r + u, a + u, -normal, uv0, uv1, PackColor(color));
}

Bounds SpriteRenderer::WorldBounds() const {
    Matrix4 world = WorldMatrix(Owner());
    Vector3 c = world.MultiplyPoint3x4({});
    Vector3 s = world.MultiplyVector({size.x, size.y, 0});
    // Half the cube's edge is a full side, not half of one, because the pivot may sit at the
    // picture's edge. An unscaled, unrotated 2 by 1 sprite gives r = 2 and a cube of 4.
    float r = std::max(std::fabs(s.x), std::max(std::fabs(s.y), std::fabs(s.z)));
    r = std::max(r, std::max(size.x, size.y));
    return Bounds::FromCenterSize(c, {r * 2, r * 2, r * 2});
}

}  // namespace engine
