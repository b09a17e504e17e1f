#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/rewards/RandomCardTier.h"

namespace game {

// The gift card screen: the player picks one of the face-down cards and gets a random gift
// from the tier that matches the selected level's place among all levels (later levels,
// later tiers). The result text shows the gift; the done button then sends `Message` to
// `Receiver` (the framework gameplay screens take GiftDidGivenNonStatic).
class RandomCardGiftGenerator : public engine::Component {
    CROPLINE_COMPONENT(RandomCardGiftGenerator, engine::Component)
public:
    // Replaced on start by the text of the object named "RandomCardResult", when there is one.
    engine::ComponentRef<engine::Text> CardResultShowText;
    std::vector<engine::ComponentRef<engine::Button>> Buttons;
    bool HideButtonsOnGiftGive = true;
    std::vector<RandomCardTier> Tiers;
    engine::ObjectHandle Receiver;
    std::string Message;
    engine::ComponentRef<engine::Button> DoneButton;

    void GiveRandomGiftWithSelectedLevel();
    void GiveRandomGiftFromTier(int t);
    void GiftMessage();
    int GetTotalTiersCount() { return static_cast<int>(Tiers.size()); }

    // The tier of the selected level `s` among `n` levels with `k` tiers:
    // trunc(s / n * k) in 32-bit floats, kept within 0..k-1 (tier 0 without levels).
    static int TierIndexFor(int s, int n, int k);

    static void Bind(engine::TypeBuilder<RandomCardGiftGenerator>& t);

protected:
    void Start() override;
};

}  // namespace game
