#pragma once

// Every ordering number of the frame, in one table, lowest first.
//
// Engine systems: the world calls each phase hook of every system (BeginFrame, FixedStep,
// AfterUpdate, EndFrame, AfterFrame, SceneReplaced) in this order; the game host adds the
// registered systems sorted by it (CROPLINE_REGISTER_SYSTEM).
//
// Component types: start, and every hook within one frame phase, run type by type in this
// order (TypeBuilder::ExecutionOrder); types that set none run at 0; within one order,
// scene order.
namespace engine::frame_order {

// --- Engine systems ---
inline constexpr int kDesktopSessionSystem = 5;  // window size and focus, before input
inline constexpr int kInputSystem = 10;
inline constexpr int kUIEventSystem = 50;  // pointer events after input is read
inline constexpr int kPhysicsSystem = 100;
inline constexpr int kAnimationSystem = 200;
inline constexpr int kTweenSystem = 300;
inline constexpr int kAudioSystem = 800;
inline constexpr int kCanvasSystem = 900;  // UI layout after every change of the frame
inline constexpr int kAdMediationSystem = 900;
inline constexpr int kRenderSystem = 950;   // draws what the frame left
inline constexpr int kSceneManager = 1000;  // scene switches once the frame is drawn

// --- Component types ---
// Bodies join the physics world first, then joints, colliders and the vehicles they drive,
// so a loading scene attaches everything directly.
inline constexpr int kRigidbody = -2000;
inline constexpr int kCollider = -1900;
inline constexpr int kJoint = -1850;
inline constexpr int kVehicleController = -1800;
// On-screen sticks and pads before the controls that read their axes.
inline constexpr int kOnScreenInput = -1000;
// Process-wide services a scene's other components may call from their own start.
inline constexpr int kProcessServices = -500;
// A scene's hub and stored settings, read by the scene's other components on start (and
// applied before a menu hides the panel they sit on).
inline constexpr int kSceneHubs = -100;
inline constexpr int kDefault = 0;
// The vehicle kit's standard input, after the game's own physics-step code (steering
// buttons) in the same step.
inline constexpr int kVehicleInput = 1000;

}  // namespace engine::frame_order
