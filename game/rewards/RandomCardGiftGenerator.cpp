/*
 * Gives one random gift from a tier and switches the screen from picking to its result. The
 * selected level and the level count are turned into a tier index, the tier draws and applies the
 * gift, and the returned text goes to the result label. Then the card buttons are hidden, if so
 * configured, and the done button appears. GiftMessage is a separate last step that notifies the
 * receiver.
 */
#include "game/rewards/RandomCardGiftGenerator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/PreferenceStore.h"
#include "game/base/StoredKeys.h"

namespace game {
namespace {

// Switches the button's whole object on or off, not just the component; an unset reference is
// skipped.
void ShowButton(const engine::ComponentRef<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) {
        b->Owner().SetActive(shown);
    }
}

}  // namespace

CROPLINE_REGISTER_COMPONENT(RandomCardGiftGenerator)

void RandomCardGiftGenerator::Bind(engine::TypeBuilder<RandomCardGiftGenerator>& t) {
    t.Field("CardResultShowText", &RandomCardGiftGenerator::CardResultShowText)
        .Field("Buttons", &RandomCardGiftGenerator::Buttons)
        .Field("HideButtonsOnGiftGive", &RandomCardGiftGenerator::HideButtonsOnGiftGive)
        .Field("Tiers", &RandomCardGiftGenerator::Tiers)
        .Field("Receiver", &RandomCardGiftGenerator::Receiver)
        .Field("Message", &RandomCardGiftGenerator::Message)
        .Field("DoneButton", &RandomCardGiftGenerator::DoneButton)
        .Method("GiveRandomGiftWithSelectedLevel",
                &RandomCardGiftGenerator::GiveRandomGiftWithSelectedLevel)
        .Method("GiveRandomGiftFromTier", &RandomCardGiftGenerator::GiveRandomGiftFromTier)
        .Method("GiftMessage", &RandomCardGiftGenerator::GiftMessage)
        .Method("GetTotalTiersCount", &RandomCardGiftGenerator::GetTotalTiersCount);
}

void RandomCardGiftGenerator::Start() {
    ShowButton(DoneButton, false);
    if (engine::SceneObject* result = engine::World::Current().FindObject("RandomCardResult")) {
        if (engine::Text* text = result->GetComponent<engine::Text>()) {
            CardResultShowText = text;
        }
    }
}

// Scales the level's share of all levels to the tier count and drops the fraction. With 20 levels
// and 4 tiers, level 7 gives 1.4 and so tier 1, level 15 gives tier 3, and level 20 gives 4.0,
// which is clamped to 3.
int RandomCardGiftGenerator::TierIndexFor(int s, int n, int k) {
    // Without tiers the clamp below would get an upper bound under its lower one, which std::clamp
    // does not allow. The 0 returned here is then rejected by GiveRandomGiftFromTier, as no tier 0
    // exists.
    if (k <= 0) {
        return 0;
    }
    if (n <= 0) {
        return 0;  // no level count yet: the first tier
    }
    // The casts come before the division because integer division would give 0 for every level
    // from 0 up to n - 1.
    const float index = static_cast<float>(s) / static_cast<float>(n) * static_cast<float>(k);
    // Float rounding can reach k for the last of very many levels; a level beyond the count
    // (or before the first) keeps to the tiers there are.
    const float clamped = std::clamp(index, 0.0f, static_cast<float>(k - 1));
    return static_cast<int>(clamped);
}

void RandomCardGiftGenerator::GiveRandomGiftWithSelectedLevel() {
    const std::int32_t s = StoredKeys::Get(StoredKeys::SelectedLevel);
    const std::int32_t n = StoredKeys::Get(StoredKeys::TotalLevels);
    engine::Log::Debug("Selected Tier is " + std::to_string(s) + "  Tier " + std::to_string(n));
    GiveRandomGiftFromTier(TierIndexFor(s, n, GetTotalTiersCount()));
}

void RandomCardGiftGenerator::GiveRandomGiftFromTier(int t) {
    engine::Log::Debug("Tier " + std::to_string(t));
    if (t < 0 || t >= GetTotalTiersCount()) {
        engine::Log::Warning("The gift card on " + Owner().Path() + " has no tier " +
                             std::to_string(t));
        return;
    }
    const std::string text = Tiers[static_cast<std::size_t>(t)].GiveRandomGift();
    // The draw has already applied the gift, so progress is committed before the label and buttons
    // change.
    engine::PreferenceStore::CommitProgress();
    if (engine::Text* result = CardResultShowText.Get()) {
        result->text = text;
    }
    if (HideButtonsOnGiftGive) {
        for (const auto& button : Buttons) {
            ShowButton(button, false);
        }
    }
    engine::Log::Debug("Gift Message 1");
    // Shown whatever text the tier returned, "No Gift" included. A rejected tier index returned
    // earlier and leaves the screen unchanged.
    ShowButton(DoneButton, true);
}

void RandomCardGiftGenerator::GiftMessage() {
    engine::Log::Debug("Gift Message 2");
    if (engine::SceneObject* receiver = Receiver.Get()) {
        receiver->SendMessage(Message);
    }
}

}  // namespace game
