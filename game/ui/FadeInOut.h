#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// Pulses the alpha group on its object between 0 and 1 forever at `TimeScale` alpha units
// per game second, starting with a fade out. The direction turns in the frame the alpha
// reaches an end, and the rest of that frame's step goes the new way.
class FadeInOut : public engine::Component {
    CROPLINE_COMPONENT(FadeInOut, engine::Component)
public:
    float TimeScale = 0.5f;

    void FadeIn();
    void FadeOut();
    bool FadingIn() const { return TextIn; }

    static void Bind(engine::TypeBuilder<FadeInOut>& t);

protected:
    void Start() override;
    void Update() override;

private:
    engine::ComponentRef<engine::CanvasGroup> group_;
    bool TextIn = false;
    bool TextOut = false;
};

}  // namespace game
