#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// One cell of the daily reward row: its heading ("Day 3", or "Today"), the reward's name,
// amount and icon, and the mark of a reward already claimed.
class DailyRewardUI : public engine::Component {
    CROPLINE_COMPONENT(DailyRewardUI, engine::Component)
public:
    static constexpr engine::Color kTodayColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    static constexpr const char* kToday = "Today";

    engine::ComponentRef<engine::Text> Heading;
    engine::ComponentRef<engine::Text> Name;
    engine::ComponentRef<engine::Text> Ammount;
    engine::ComponentRef<engine::Image> Icon;
    engine::ObjectHandle Claimed;

    // Marks the cell as today's reward: a yellow "Today" heading, `Glow` shown under the
    // cell at its origin, and the icon, name and amount pulsing.
    void MarkAsClaim(engine::SceneObject* Glow);
    void MarkAsAlreadyClaimed() {}
    void MarkAsToClaimInFuture() {}

    static void Bind(engine::TypeBuilder<DailyRewardUI>& t);
};

}  // namespace game
