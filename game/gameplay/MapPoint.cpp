#include "game/gameplay/MapPoint.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/GameplayNames.h"
#include "game/gameplay/MidPoint.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(MapPoint)

void MapPoint::Bind(engine::TypeBuilder<MapPoint>& t) {
    t.Field("MapPointMidPoint", &MapPoint::MapPointMidPoint)
        .Field("MapPointMidPointInstance", &MapPoint::MapPointMidPointInstance);
}

void MapPoint::Start() {
    engine::SceneObject* original = MapPointMidPoint.Get();
    if (!original) {
        return;
    }
    engine::SceneObject* copy = engine::World::Current().Instantiate(*original);
    if (!copy) {
        return;
    }
    MapPointMidPointInstance = copy->Handle();
    engine::SceneObject* hub = engine::SceneObject::Find(GameplayNames::GameController);
    // A shared template cannot name each marker's sprite: an indicator without one gets
    // the sprite on its marker.
    engine::Renderer* sprite = Owner().GetComponent<engine::Renderer>();
    for (MidPoint* indicator : copy->GetComponents<MidPoint>()) {
        // With no hub the handle stays empty, and MidPoint::Update then returns early.
        indicator->Player = hub ? hub->Handle() : engine::ObjectHandle{};
        indicator->MapPoint = Owner().Handle();
        if (!indicator->MapPointImage) {
            indicator->MapPointImage = sprite;
        }
    }
    // An OnEnable or OnDisable that ran before the handle was set had no copy to switch, so the
    // state is matched here.
    copy->SetActive(Owner().ActiveInHierarchy());
}

void MapPoint::OnEnable() {
    engine::SetShown(MapPointMidPointInstance, true);
}

void MapPoint::OnDisable() {
    engine::SetShown(MapPointMidPointInstance, false);
}

void MapPoint::OnDestroy() {
    // The copy lives at the top of the scene; it goes with its marker.
    if (engine::SceneObject* copy = MapPointMidPointInstance.Get()) {
        // A copy already on its way out is not destroyed a second time.
        if (!copy->IsDestroyPending()) {
            engine::World::Current().Destroy(*copy);
        }
    }
}

}  // namespace game
