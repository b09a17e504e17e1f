#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/GamePlayController.h"

namespace game::fieldwork {

// Small shared steps of the field work components. Every one skips an unset reference:
// a missing optional object is scene content the designer chose to leave out.

using engine::IsShown;
using engine::SetShown;
// The bars scale along their width only: (ratio, 1, 1).
void SetWidthScale(const engine::ObjectHandle& bar, float ratio);
float WidthScale(const engine::ObjectHandle& bar);
// Bar ratio current / max, exactly 1 when equal; nothing while current is beyond max.
void UpdateBar(const engine::ObjectHandle& bar, float current, float max);
// A free implement drops under gravity; a settled one is frozen where it lies.
void SetFalling(const engine::ObjectHandle& object);
void SetFrozen(const engine::ObjectHandle& object);
// Puts `object` at the world position and rotation of `at`.
void PlacePose(const engine::ObjectHandle& object, const engine::ObjectHandle& at);
// Plays a clip on the Animation of `object`; IsClipPlaying is false without one.
void PlayClip(const engine::ObjectHandle& object, const std::string& clip);
bool IsClipPlaying(const engine::ObjectHandle& object, const std::string& clip);
void StopClip(const engine::ObjectHandle& object, const std::string& clip);
// The grain heap inside the trolley: height ratio r, alpha 5 × r below 0.2 (colour kept).
void ShowHeap(const engine::ObjectHandle& heap, float ratio);
float HeapAlpha(float ratio);
// True when the farmer drives `vehicle` now.
bool Drives(const GamePlayController& hub, const engine::ObjectHandle& vehicle);
// The scene's hub: the one set, else the running controller, else found by type.
GamePlayController* FindHub();

// A number as the debug lines show it: 50, 0.25 (shortest form, no trailing zeros).
std::string Number(float value);

// The objective and debug texts shared by every mission that completes a level.
inline constexpr const char* LevelUpgraded = "Congratulations . . . Level Upgraded ";

}  // namespace game::fieldwork
