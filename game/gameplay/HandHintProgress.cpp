/*
 * Hides the walk, look and get-in hints as the player does each thing: Start notes the farmer's
 * position, then Update sums the steps from it and polls the touch pad.
 */
#include "game/gameplay/HandHintProgress.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(HandHintProgress)

namespace {
// Acts only on a hint that is still active, so calling it every frame is harmless.
void Done(const engine::ObjectHandle& hint) {
    if (engine::SceneObject* h = hint.Get(); h && h->ActiveSelf()) {
        h->SetActive(false);
    }
}
}  // namespace

void HandHintProgress::Bind(engine::TypeBuilder<HandHintProgress>& t) {
    t.Field("Walk", &HandHintProgress::Walk)
        .Field("Look", &HandHintProgress::Look)
        .Field("GetIn", &HandHintProgress::GetIn)
        .Field("Farmer", &HandHintProgress::Farmer)
        .Field("Touchpad", &HandHintProgress::Touchpad)
        .Field("WalkDistance", &HandHintProgress::WalkDistance);
}

void HandHintProgress::Start() {
    if (FarmerController* farmer = Farmer.Get()) {
        // Gives the first Update a real position to measure from.
        last_ = farmer->GetTransform().Position();
    }
}

void HandHintProgress::Update() {
    FarmerController* farmer = Farmer.Get();
    if (farmer != nullptr) {
        // Driving also ends the walk hint, whatever the distance. last_ stands still meanwhile, so
        // a ride of a metre or more is dropped by the step limit afterwards.
        if (farmer->isDudeDriver) {
            Done(GetIn);
            Done(Walk);
        } else {
            // Walked distance, step by step: the level's placing of the farmer (a jump of
            // metres in one frame) is not walking.
            const engine::Vector3 now = farmer->GetTransform().Position();
            const float step = engine::Vector3::Distance(now, last_);
            last_ = now;
            if (step < 1.0f) {
                walked_ += step;
            }
            if (walked_ >= WalkDistance) {
                Done(Walk);
            }
        }
    }
    // Checked apart from the farmer, so looking counts even without one.
    if (engine::TouchPad* pad = Touchpad.Get(); pad && pad->IsTouching()) {
        Done(Look);
    }
}

}  // namespace game
