#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/Matrix4.h"
#include "engine/render/RenderView.h"

namespace engine {

// What a camera clears its picture to before drawing: the sky, a flat colour, only the
// depth (drawing over the cameras before it), or nothing.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
CROPLINE_ENUM(CameraClearFlags, "Skybox", "SolidColor", "Depth", "Nothing")

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
};

// A view of the world. Enabled cameras draw every frame in order of `depth` (lower
// first); one with a `targetTexture` draws into that named picture instead of the screen
// (the minimap), which the UI shows by name. It looks along its object's +Z.
class Camera : public Component {
    CROPLINE_COMPONENT(Camera, Component)
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    bool orthographic = false;
    float orthographicSize = 5;      // half the view's height, world units
    Vector2 viewportPosition{0, 0};  // 0..1 of the target, from its lower left
    Vector2 viewportSize{1, 1};
    int cullingMask = -1;  // bit n: draws objects of layer n
    std::string targetTexture;
    int targetWidth = 256;
    int targetHeight = 256;

    static void Bind(TypeBuilder<Camera>& t);

    // The first enabled camera tagged "MainCamera" that draws to the screen, else the
    // first enabled screen camera; null when there is none.
    static Camera* Main();
    static std::vector<Camera*> AllCameras();

    // The size in pixels of what this camera draws into (the screen or its target).
    int TargetPixelWidth() const;
    int TargetPixelHeight() const;
    // Its part of the target, in pixels from the lower left: x, y, width, height.
    void PixelRect(int& x, int& y, int& width, int& height) const;
    float Aspect() const;

    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    RenderView MakeView() const;

    // Screen points are in pixels from the top left (as pointers and the UI are); z is
    // the distance in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Ray ScreenPointToRay(Vector2 screen) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
