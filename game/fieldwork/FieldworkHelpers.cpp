/*
 * Gives the field work components null-tolerant steps for bars, bodies, clips, poses and the grain
 * heap. Each of these resolves a handle to its object, then to a component where one is needed,
 * and does nothing or returns a neutral value when either is absent. No state is kept between
 * calls; the vehicle test and hub lookup go through the gameplay controller.
 */
#include "game/fieldwork/FieldworkHelpers.h"

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

#include <sstream>

namespace game::fieldwork {

void SetWidthScale(const engine::ObjectHandle& bar, float ratio) {
    if (engine::SceneObject* o = bar.Get()) {
        o->GetTransform().SetLocalScale({ratio, 1.0f, 1.0f});
    }
}

float WidthScale(const engine::ObjectHandle& bar) {
    engine::SceneObject* o = bar.Get();
    return o ? o->GetTransform().LocalScale().x : 0.0f;
}

void UpdateBar(const engine::ObjectHandle& bar, float current, float max) {
    // Equality is handled apart from the division, so 0 of 0 gives a full bar instead of 0/0. With
    // 30 of 120 the width is 0.25; with 130 of 120 the bar keeps its last width.
    if (max >= current) {
        SetWidthScale(bar, current == max ? 1.0f : current / max);
    }
}

namespace {
engine::Rigidbody* Body(const engine::ObjectHandle& object) {
    engine::SceneObject* o = object.Get();
    return o ? o->GetComponent<engine::Rigidbody>() : nullptr;
}
engine::Animation* Anim(const engine::ObjectHandle& object) {
    engine::SceneObject* o = object.Get();
    return o ? o->GetComponent<engine::Animation>() : nullptr;
}
}  // namespace

void SetFalling(const engine::ObjectHandle& object) {
    if (engine::Rigidbody* body = Body(object)) {
        body->SetKinematic(false);
        body->SetUseGravity(true);
    }
}

void SetFrozen(const engine::ObjectHandle& object) {
    if (engine::Rigidbody* body = Body(object)) {
        body->SetKinematic(true);
        body->SetUseGravity(false);
    }
}

void PlacePose(const engine::ObjectHandle& object, const engine::ObjectHandle& at) {
    engine::SceneObject* o = object.Get();
    engine::SceneObject* target = at.Get();
    if (o && target) {
        o->GetTransform().SetPosition(target->GetTransform().Position());
        o->GetTransform().SetRotation(target->GetTransform().Rotation());
    }
}

void PlayClip(const engine::ObjectHandle& object, const std::string& clip) {
    if (engine::Animation* a = Anim(object)) {
        a->Play(clip);
    }
}

bool IsClipPlaying(const engine::ObjectHandle& object, const std::string& clip) {
    engine::Animation* a = Anim(object);
    return a && a->IsPlaying(clip);
}

void StopClip(const engine::ObjectHandle& object, const std::string& clip) {
    if (engine::Animation* a = Anim(object)) {
        a->Stop(clip);
    }
}

float HeapAlpha(float ratio) {
    // The ramp meets the constant at 0.2, where 5 × 0.2 is 1, so the heap fades in without a jump;
    // a ratio of 0.1 gives 0.5.
    return ratio < 0.2f ? 5.0f * ratio : 1.0f;
}

void ShowHeap(const engine::ObjectHandle& heap, float ratio) {
    engine::SceneObject* o = heap.Get();
    if (!o) {
        return;
    }
    o->SetActive(true);
    if (auto* renderer = o->GetComponent<engine::Renderer>()) {
        if (engine::Material* m = renderer->MaterialInstance()) {
            m->SetAlpha(HeapAlpha(ratio));
        }
    }
    o->GetTransform().SetLocalScale({1.0f, ratio, 0.7292127f});
}

bool Drives(const GamePlayController& hub, const engine::ObjectHandle& vehicle) {
    // The null test keeps an unset vehicle from matching an unset selection.
    return vehicle.Get() != nullptr && hub.SelectedVehicle == vehicle;
}

GamePlayController* FindHub() {
    // The registered instance is tried first, so the scene is searched only when it is empty.
    if (GamePlayController* hub = GamePlayController::instance.Get()) {
        return hub;
    }
    return engine::World::Current().FindObjectOfType<GamePlayController>();
}

std::string Number(float value) {
    std::ostringstream out;
    // Default stream formatting keeps six significant digits, so 1234567 prints as 1.23457e+06.
    out << value;
    return out.str();
}

}  // namespace game::fieldwork
