/*
 * On start, looks up the marker object by name and copies its placement once, so a marker that
 * moves later is not followed.
 */
#include "game/ads/IconAdPosition.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(IconAdPosition)

void IconAdPosition::Start() {
    engine::SceneObject* marker = engine::World::Current().FindObject(MarkerName);
    // The icon's own object may carry the marker's name; there is then nothing to copy.
    if (marker == nullptr || marker == &Owner()) {
        return;
    }
    auto* from = marker->GetComponent<engine::RectTransform>();
    auto* to = Owner().GetComponent<engine::RectTransform>();
    if (from && to) {
        to->anchorMin = from->anchorMin;
        to->anchorMax = from->anchorMax;
        to->pivot = from->pivot;
        to->SetAnchoredPositionNow(from->anchoredPosition);
        return;
    }
    GetTransform().SetLocalPosition(marker->GetTransform().LocalPosition());
}

}  // namespace game
