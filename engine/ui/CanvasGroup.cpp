/*
 * Registers the component and binds the group's switches and alpha accessors to reflection, under
 * the names that reflected lookups have to use.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(CanvasGroup)

void CanvasGroup::Bind(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)
        .Method("SetAlpha", &CanvasGroup::SetAlpha)
        .Method("GetAlpha", &CanvasGroup::GetAlpha);
}

}  // namespace engine
