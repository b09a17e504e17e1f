/*
 * Turns a camera's settings and its object's transform into matrices, pixel rectangles and
 * conversions between world and screen points. PixelRect is the base: Aspect takes its shape from
 * it, ProjectionMatrix takes the aspect, and MakeView gathers everything into one RenderView. The
 * point conversions build a fresh view per call, so they follow the current transform and fields.
 * Enabling and disabling keep the camera in RenderRegistry, which is where Main and AllCameras
 * look.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(Camera)

void Camera::Bind(TypeBuilder<Camera>& t) {
    t.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("viewportPosition", &Camera::viewportPosition)
        .Field("viewportSize", &Camera::viewportSize)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("targetWidth", &Camera::targetWidth)
        .Field("targetHeight", &Camera::targetHeight);
}

void Camera::OnEnable() {
    RenderRegistry::Add(*this);
}
// Must mirror OnEnable: Main() trusts the registry's list and does not check for itself whether a
// camera is enabled.
void Camera::OnDisable() {
    RenderRegistry::Remove(*this);
}

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* c : RenderRegistry::Cameras()) {
        // A camera drawing into a named picture is passed over even when it carries the main tag.
        if (!c->targetTexture.empty()) {
            continue;
        }
        if (c->Owner().CompareTag("MainCamera")) {
            return c;
        }
        // Remembered as the fallback while the search for a tagged camera goes on; "first" means
        // registry order, and depth is not compared here.
        if (!first) {
            first = c;
        }
    }
    return first;
}

std::vector<Camera*> Camera::AllCameras() {
    return RenderRegistry::Cameras();
}

int Camera::TargetPixelWidth() const {
    // A target width of 0 or less counts as one pixel.
    return targetTexture.empty() ? Screen::Width() : std::max(1, targetWidth);
}
int Camera::TargetPixelHeight() const {
    return targetTexture.empty() ? Screen::Height() : std::max(1, targetHeight);
}

// Crops the viewport to the target and rounds its edges rather than its size, so neighbouring
// viewports share an edge. On a target 101 pixels wide, the left half runs from 0 to lround(50.5)
// = 51 and the right half from 51 to 101: widths 51 and 50, with no gap or overlap. A position of
// -0.25 with size 0.5 is cut to 0..0.25, not shifted.
void Camera::PixelRect(int& x, int& y, int& width, int& height) const {
    float tw = static_cast<float>(TargetPixelWidth()), th = static_cast<float>(TargetPixelHeight());
    float x0 = std::clamp(viewportPosition.x, 0.0f, 1.0f),
          y0 = std::clamp(viewportPosition.y, 0.0f, 1.0f);
    float x1 = std::clamp(viewportPosition.x + viewportSize.x, 0.0f, 1.0f);
    float y1 = std::clamp(viewportPosition.y + viewportSize.y, 0.0f, 1.0f);
    x = static_cast<int>(std::lround(x0 * tw));
    y = static_cast<int>(std::lround(y0 * th));
    // At least one pixel, so Aspect and ScreenPointToRay never divide by zero.
    width = std::max(1, static_cast<int>(std::lround(x1 * tw)) - x);
    height = std::max(1, static_cast<int>(std::lround(y1 * th)) - y);
}

// The shape of the viewport rectangle, not of the whole target: a half-width viewport halves it.
float Camera::Aspect() const {
    int x, y, w, h;
    PixelRect(x, y, w, h);
    return static_cast<float>(w) / static_cast<float>(h);
}

Matrix4 Camera::ViewMatrix() const {
    const Transform& t = Owner().GetTransform();
    return Matrix4::View(t.Position(), t.Rotation());
}

Matrix4 Camera::ProjectionMatrix() const {
    // Near stays above zero and far stays beyond near, because the projection divides by their
    // difference. A near of 0.3 with a far of 0.1 gives a far of 0.301.
    float n = std::max(1e-4f, nearClipPlane);
    float f = std::max(n + 1e-3f, farClipPlane);
    if (orthographic) {
        // With orthographicSize 5 and an aspect of 2, the view spans -10..10 across and -5..5 up.
        float h = orthographicSize, w = h * Aspect();
        return Matrix4::Orthographic(-w, w, -h, h, n, f);
    }
    return Matrix4::Perspective(std::clamp(fieldOfView, 1.0f, 179.0f), Aspect(), n, f);
}

RenderView Camera::MakeView() const {
    const Transform& t = Owner().GetTransform();
    RenderView v;
    v.position = t.Position();
    v.rotation = t.Rotation();
    v.right = v.rotation * Vector3::Right();
    v.up = v.rotation * Vector3::Up();
    v.forward = v.rotation * Vector3::Forward();
    v.view = Matrix4::View(v.position, v.rotation);
    v.projection = ProjectionMatrix();
    // The view matrix stands on the right so that it applies to a world point first.
    v.viewProjection = v.projection * v.view;
    v.orthographic = orthographic;
    v.cullingMask = cullingMask;
    int x, y;
    // The view keeps just the size; callers that need the rectangle's corner ask PixelRect again.
    PixelRect(x, y, v.pixelWidth, v.pixelHeight);
    return v;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    RenderView v = MakeView();
    float clip[4];
    v.viewProjection.MultiplyHomogeneous(world, clip);
    float w = std::fabs(clip[3]) > 1e-9f ? clip[3] : 1e-9f;
    int x, y, pw, ph;
    PixelRect(x, y, pw, ph);
    // Maps -1..1 onto the rectangle, counting up from the bottom; the return line flips y. In a
    // full 800 by 600 view, a clip x and y of 0 land on (400, 300). Points behind the camera come
    // out mirrored, so check that z is positive before using x and y.
    float sx = static_cast<float>(x) + (clip[0] / w * 0.5f + 0.5f) * static_cast<float>(pw);
    float syUp = static_cast<float>(y) + (clip[1] / w * 0.5f + 0.5f) * static_cast<float>(ph);
    float distance = Vector3::Dot(world - v.position, v.forward);
    return {sx, static_cast<float>(TargetPixelHeight()) - syUp, distance};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Ray r = ScreenPointToRay({screen.x, screen.y});
    RenderView v = MakeView();
    // z is the depth in front of the camera; the ray starts on the near plane.
    float along = Vector3::Dot(r.direction, v.forward);
    float start = Vector3::Dot(r.origin - v.position, v.forward);
    // Dividing by `along` turns depth along the view axis into length along a slanted ray: for z =
    // 10, start = 0.3 and along = 0.5, t is 19.4. A ray at right angles to the view axis yields
    // its own origin.
    float t = std::fabs(along) > 1e-9f ? (screen.z - start) / along : 0.0f;
    return r.origin + r.direction * t;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    RenderView v = MakeView();
    int x, y, pw, ph;
    PixelRect(x, y, pw, ph);
    // Undoes the mapping in WorldToScreenPoint, y flip included. In a full 800 by 600 view, the
    // screen point (400, 150) gives nx = 0 and ny = 450 / 600 * 2 - 1 = 0.5. Points outside the
    // rectangle go beyond -1..1 and still give a ray.
    float nx = ((screen.x - static_cast<float>(x)) / static_cast<float>(pw)) * 2.0f - 1.0f;
    float ny = ((static_cast<float>(TargetPixelHeight()) - screen.y - static_cast<float>(y)) /
                static_cast<float>(ph)) *
                   2.0f -
               1.0f;
    Matrix4 inv = v.viewProjection.Inverse();
    // Depth -1 is the near plane and 1 the far plane. Joining the two points works for perspective
    // and orthographic views alike.
    Vector3 nearPoint = inv.MultiplyPoint({nx, ny, -1});
    Vector3 farPoint = inv.MultiplyPoint({nx, ny, 1});
    Vector3 dir = (farPoint - nearPoint).Normalized();
    return {nearPoint, dir};
}

}  // namespace engine
