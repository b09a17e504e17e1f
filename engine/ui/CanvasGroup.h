#pragma once

#include "engine/core/Component.h"

namespace engine {

// An alpha group: multiplies the alpha of every widget under it, and can make the whole
// subtree ignore pointer hits (`blocksRaycasts` off: hits pass through to what lies
// behind) or refuse interaction (`interactable` off: selectables under it act disabled).
// Groups above combine with it unless `ignoreParentGroups` is set.
class CanvasGroup : public Component {
    CROPLINE_COMPONENT(CanvasGroup, Component)
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Reflected aliases for designers' events and scripted runs.
    void SetAlpha(float a) { alpha = a; }
    float GetAlpha() { return alpha; }

    static void Bind(TypeBuilder<CanvasGroup>& t);
};

}  // namespace engine
