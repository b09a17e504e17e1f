/*
 * Keeps an indicator on the line from the controlled object towards a marker and switches two
 * sprites in opposition. Each frame follows a chain from the hub's handle to its
 * SelectedCharacter, then to the object held there; if a link or the marker is missing, position
 * and sprites stay as they were.
 */
#include "game/gameplay/MidPoint.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(MidPoint)

void MidPoint::Bind(engine::TypeBuilder<MidPoint>& t) {
    t.Field("Player", &MidPoint::Player)
        .Field("MapPoint", &MidPoint::MapPoint)
        .Field("Distance", &MidPoint::Distance)
        .Field("Image", &MidPoint::Image)
        .Field("MapPointImage", &MidPoint::MapPointImage);
}

SelectedCharacter* MidPoint::Character() {
    // Cached per hub object: the marker sets Player on the copy after it was made.
    if (!character_ || characterOf_ != Player) {
        engine::SceneObject* hub = Player.Get();
        character_ = hub ? hub->GetComponent<SelectedCharacter>() : nullptr;
        characterOf_ = Player;
    }
    return character_.Get();
}

void MidPoint::Start() {
    if (!Image) {
        Image = Owner().GetComponent<engine::Renderer>();
    }
    Character();
}

void MidPoint::Update() {
    SelectedCharacter* selected = Character();
    engine::SceneObject* controlled = selected ? selected->SCharacter.Get() : nullptr;
    engine::SceneObject* marker = MapPoint.Get();
    if (!controlled || !marker) {
        return;
    }
    const engine::Vector3 c = controlled->GetTransform().Position();
    const engine::Vector3 m = marker->GetTransform().Position();
    const float d = engine::Vector3::Distance(c, m);
    // With almost no distance there is no usable direction, and the division below would blow up.
    if (d <= 0.00001f) {
        GetTransform().SetPosition(c);
    } else {
        // Dividing by d makes the offset a unit vector: at Distance 250 and d 1000 the factor is
        // 0.25, at d 100 it is 2.5, past the marker.
        GetTransform().SetPosition(c + (m - c) * (Distance / d));
    }
    const bool far = d >= Distance;
    if (engine::Renderer* own = Image.Get()) {
        if (own->Enabled() != far) {
            own->SetEnabled(far);
        }
    }
    if (engine::Renderer* near = MapPointImage.Get()) {
        if (near->Enabled() == far) {
            near->SetEnabled(!far);
        }
    }
}

}  // namespace game
