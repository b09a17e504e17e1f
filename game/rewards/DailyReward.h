#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ComponentRef.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/math/Color.h"
#include "game/economy/ProductInfo.h"
#include "game/rewards/DailyRewardUI.h"
#include "game/rewards/RewardType.h"

namespace engine {
class SceneObject;
}

namespace game {

// One entry of the daily reward cycle: coins, diamonds, or one purchase's amount of a
// product of the gameplay settings (by its position in their list).
struct DailyReward {
    CROPLINE_RECORD(DailyReward)
    RewardType Reward = RewardType::Coins;
    std::int32_t ProductIdToGive = 0;
    std::int32_t CoinsToGive = 0;
    std::int32_t DiamondsToGive = 0;
    std::string Icon;  // the cell's picture, a sprite by resource name
    engine::Color IconColor = engine::Color::White();  // its tint
    // The cell made for this entry.
    engine::ComponentRef<DailyRewardUI> UI;

    // Makes this entry's cell: a copy of `cellTemplate` in `row` (keeping its local layout),
    // headed "Day " + (index + 1), with the reward's name, amount and tinted icon. `product` is the
    // record of a product reward (null otherwise, or when it does not exist).
    void Init(ProductInfo* product, int index, engine::SceneObject& row,
              const engine::SceneObject& cellTemplate);
    // Gives the reward and returns the congratulation text. A product reward whose product
    // does not exist gives nothing and says so.
    // What a claim gives, as a player reads it: "100 Coins", "2 Diamonds", "10 Seed Pack".
    std::string Describe() const;
    std::string GiveReward();

    static void Bind(engine::TypeBuilder<DailyReward>& t);

private:
    ProductInfo* product_ = nullptr;
};

}  // namespace game
