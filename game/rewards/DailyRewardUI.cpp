/*
 * Turns a reward cell into today's cell: the heading is recoloured and retitled, the glow object
 * passed in is moved under the cell, and the icon, name and amount each get a ScaleUpDown. A part
 * whose reference is unset is skipped, and so is a null glow.
 */
#include "game/rewards/DailyRewardUI.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ScaleUpDown.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(DailyRewardUI)

namespace {

template <typename C>
void Pulse(const engine::ComponentRef<C>& part) {
    C* c = part.Get();
    // A part that already has a ScaleUpDown keeps it, so marking the same cell twice adds no
    // second one.
    if (c && !c->Owner().template GetComponent<ScaleUpDown>()) {
        c->Owner().template AddComponent<ScaleUpDown>();
    }
}

}  // namespace

void DailyRewardUI::Bind(engine::TypeBuilder<DailyRewardUI>& t) {
    t.Field("Heading", &DailyRewardUI::Heading)
        .Field("Name", &DailyRewardUI::Name)
        .Field("Ammount", &DailyRewardUI::Ammount)
        .Field("Icon", &DailyRewardUI::Icon)
        .Field("Claimed", &DailyRewardUI::Claimed)
        .Method("MarkAsClaim", &DailyRewardUI::MarkAsClaim)
        .Method("MarkAsAlreadyClaimed", &DailyRewardUI::MarkAsAlreadyClaimed)
        .Method("MarkAsToClaimInFuture", &DailyRewardUI::MarkAsToClaimInFuture);
}

void DailyRewardUI::MarkAsClaim(engine::SceneObject* Glow) {
    if (engine::Text* heading = Heading.Get()) {
        heading->color = kTodayColor;
        heading->text = kToday;
    }
    if (Glow) {
        Glow->SetActive(true);
        // The glow is moved, not copied, so one glow object can mark only one cell at a time.
        Glow->SetParent(&Owner(), false);
        Glow->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        if (auto* rect = Glow->GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPositionNow({0.0f, 0.0f});
        }
    }
    Pulse(Icon);
    Pulse(Name);
    Pulse(Ammount);
}

}  // namespace game
