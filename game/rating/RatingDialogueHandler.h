#pragma once

#include "engine/core/Component.h"
#include "game/rating/RatingDialogueType.h"

namespace game {

// The rating prompt on screen (the top object of the rating dialogue template). While it is
// shown the game runs at a tenth of its speed; closing it, by a button or by the object being
// destroyed in any other way, restores the normal speed. Each button settles the reason in
// `Type`: rate opens the store page and stops event prompts for good, not now lets the
// reason count again from its first threshold, remind me later restarts the reason's count
// against its reminder threshold.
class RatingDialogueHandler : public engine::Component {
    CROPLINE_COMPONENT(RatingDialogueHandler, engine::Component)
public:
    // The reason of this prompt; content and scripts know it as the field "Type" (the C++
    // name would hide the component's type information).
    RatingDialogueType DialogueType = RatingDialogueType::None;

    void RateButtonPressed();
    void NotNowButtonPressed();
    void RemindMeLatterButtonPressed();
    // Normal speed again, and the dialogue object goes.
    void DoneRating();

    static void Bind(engine::TypeBuilder<RatingDialogueHandler>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool done_ = false;
};

}  // namespace game
