#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// Fades the alpha group on its own object in and out at `FadeSpeed` alpha units per game
// second: while `TextIn` is set the alpha grows, while `TextOut` is set it shrinks, and it
// is held to 0..1, so a fade in ends at exactly 1 and a fade out at exactly 0. Used as the
// black overlay of the loading screens and by the cycling displays.
class HDK_UIFade : public engine::Component {
    CROPLINE_COMPONENT(HDK_UIFade, engine::Component)
public:
    bool TextIn = false;
    bool TextOut = false;
    float FadeSpeed = 1.5f;

    void FadeIn();
    void FadeOut();
    // The group's current alpha (0 when the object has no alpha group).
    float GetAlpha();
    // Whether an alpha group is there to fade; without one the overlay can never turn opaque.
    bool HasGroup();

    static void Bind(engine::TypeBuilder<HDK_UIFade>& t);

protected:
    void Start() override;
    void Update() override;

private:
    // The alpha group on this object, looked up until found (a loader may ask before this
    // Start has run).
    engine::CanvasGroup* Group();

    engine::ComponentRef<engine::CanvasGroup> group_;
    bool reported_ = false;
};

}  // namespace game
