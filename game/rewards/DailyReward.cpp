/*
 * Builds the cell of one reward entry and later pays the reward out. Init has to run first,
 * because it stores the product pointer that Describe and GiveReward use for product rewards.
 * GiveReward changes the stored totals or calls the product's UpdatePurchase, while Describe words
 * the same reward and changes nothing. All three switch on Reward, so a new reward type needs a
 * case in each.
 */
#include "game/rewards/DailyReward.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/base/MenuObjects.h"
#include "game/base/StoredKeys.h"

namespace game {

void DailyReward::Bind(engine::TypeBuilder<DailyReward>& t) {
    t.Field("Reward", &DailyReward::Reward)
        .Field("ProductIdToGive", &DailyReward::ProductIdToGive)
        .Field("CoinsToGive", &DailyReward::CoinsToGive)
        .Field("DiamondsToGive", &DailyReward::DiamondsToGive)
        .Field("Icon", &DailyReward::Icon)
        .Field("IconColor", &DailyReward::IconColor);
}

void DailyReward::Init(ProductInfo* product, int index, engine::SceneObject& row,
                       const engine::SceneObject& cellTemplate) {
    // Not owned: the product record must stay in place for as long as Describe or GiveReward may
    // be called.
    product_ = product;
    engine::SceneObject* cell = engine::World::Current().Instantiate(cellTemplate, &row);
    cell->SetActive(true);
    DailyRewardUI* ui = cell->GetComponent<DailyRewardUI>();
    // Set even when null; RefreshClaim skips entries whose UI is empty.
    UI = ui;
    if (!ui) {
        return;
    }
    switch (Reward) {
        case RewardType::Coins:
            menu::SetText(ui->Ammount, std::to_string(CoinsToGive));
            menu::SetText(ui->Name, "Coins");
            break;
        case RewardType::Diamonds:
            menu::SetText(ui->Ammount, std::to_string(DiamondsToGive));
            menu::SetText(ui->Name, "Diamonds");
            break;
        case RewardType::Product:
            // Without a product the amount and name keep the template's texts, while the heading
            // and icon below are still filled.
            if (product_) {
                menu::SetText(ui->Ammount, std::to_string(product_->AmmountToAddWhenPurchased));
                menu::SetText(ui->Name, product_->ProductName);
            }
            break;
    }
    menu::SetText(ui->Heading, "Day " + std::to_string(index + 1));
    if (engine::Image* icon = ui->Icon.Get()) {
        icon->sprite = Icon;
        icon->color = IconColor;
    }
}

std::string DailyReward::Describe() const {
    switch (Reward) {
        case RewardType::Coins:
            return std::to_string(CoinsToGive) + " Coins";
        case RewardType::Diamonds:
            return std::to_string(DiamondsToGive) + " Diamonds";
        case RewardType::Product:
            // The empty string tells ClaimDailyReward to show no toast.
            return product_ ? std::to_string(product_->AmmountToAddWhenPurchased) + " " +
                                  product_->ProductName
                            : std::string();
    }
    return {};
}

std::string DailyReward::GiveReward() {
    const std::string congratulations = "Congratulations You Have Recieved ";
    switch (Reward) {
        case RewardType::Product:
            if (!product_) {
                return "No product " + std::to_string(ProductIdToGive) + " to give";
            }
            product_->UpdatePurchase();
            return congratulations + product_->ProductName;
        case RewardType::Coins:
            // Adds to the stored total, so 250 with 100 to give becomes 350. Committing the store
            // is left to the caller.
            StoredKeys::Set(StoredKeys::TotalCoins,
                            StoredKeys::Get(StoredKeys::TotalCoins) + CoinsToGive);
            return congratulations + std::to_string(CoinsToGive) + " Coins";
        case RewardType::Diamonds:
            StoredKeys::Set(StoredKeys::TotalDiamonds,
                            StoredKeys::Get(StoredKeys::TotalDiamonds) + DiamondsToGive);
            return congratulations + std::to_string(DiamondsToGive) + " Diamonds";
    }
    return {};
}

}  // namespace game
