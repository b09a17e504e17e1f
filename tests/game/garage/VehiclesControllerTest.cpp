/*
 * Tests a garage with a single list of three vehicles, each carrying a lock and a specification.
 * The fixture wires the controller while its root is hidden, and Open activates it after a test
 * has stored coins, owned flags or a choice. Browsing changes SelectedVehicle and the panel's
 * texts, bars and buttons, whereas the stored choice changes only when a vehicle is confirmed.
 * Buying and unlocking meet the controller through stored values that the locks read. Two
 * calculations, the bar step and the points total, are also tested directly without a scene.
 */
#include "game/garage/VehiclesController.h"

#include "game/garage/UnlockVehicle.h"
#include "game/garage/VehicleLockController.h"
#include "game/garage/VehicleSpecifications.h"
#include "tests/game/menus/MenusFixture.h"

namespace game {
namespace {

using menustest::MenusTest;

// Filled by position in the table below, so the order of the fields matters: brakes come before
// power, and acceleration after it.
struct Plan {
    const char* name;
    int price;
    float speed, brakes, power, acceleration, nos;
};

// The framework garage with three vehicles: a free one, one of 400 coins, one of 900.
class VehiclesControllerTest : public MenusTest {
protected:
    VehiclesControllerTest() {
        root = Hidden("Garage");
        controller = root->AddComponent<VehiclesController>();
        controller->LockIcon = Make("LockIcon", root)->Handle();
        controller->VehiclePrice = MakeText("Price", root);
        controller->CarMenu = Make("CarMenu", root)->Handle();
        controller->PurchaseButton = Make("Buy", root)->Handle();
        controller->NotEnoughCoinsDialog = Hidden("NotEnough", root)->Handle();
        // Both arrows start hidden, so finding them active after Open proves that the controller
        // turned them on.
        controller->NextBtn = Hidden("Next", root)->Handle();
        controller->PrevBtn = Hidden("Prev", root)->Handle();
        controller->Speed = Bar("Speed");
        controller->Brakes = Bar("Brakes");
        controller->Acceleration = Bar("Acceleration");
        controller->Power = Bar("Power");
        controller->Nos = Bar("Nos");
        controller->DriveTrain = MakeText("DriveTrain", root);
        controller->Name = MakeText("Name", root);
        controller->TotalPointsText = MakeText("Points", root);
        controller->NameGlobal = MakeText("NameGlobal", root);
        controller->TotalPointsTextGlobal = MakeText("PointsGlobal", root);
        // The five values add up to 1.5, 2.7 and 4.4, which show as 1, 2 and 4 points once
        // truncated.
        const Plan plans[] = {{"Pony", 0, 0.4f, 0.5f, 0.3f, 0.2f, 0.1f},
                              {"Ox", 400, 0.6f, 0.6f, 0.9f, 0.4f, 0.2f},
                              {"Bull", 900, 1.0f, 0.8f, 1.0f, 0.9f, 0.7f}};
        int id = 0;
        for (const Plan& s : plans) {
            engine::SceneObject* v = Make(s.name, root);
            auto* lock = v->AddComponent<VehicleLockController>();
            lock->price = s.price;
            // Only the initial state: a stored owned flag can still open a vehicle that has a
            // price. The id set below equals the vehicle's index in the controller's list.
            lock->islocked = s.price > 0;
            lock->prefix = "Vehicle";
            lock->id = id++;
            auto* plan = v->AddComponent<VehicleSpecifications>();
            plan->Name = s.name;
            plan->DriveTerrain = "4WD";
            plan->Speed = s.speed;
            plan->Brakes = s.brakes;
            plan->Power = s.power;
            plan->Acceleration = s.acceleration;
            plan->Nos = s.nos;
            controller->Vehicles.push_back(v->Handle());
        }
    }
    engine::ComponentRef<engine::Slider> Bar(const char* name) {
        return Make(name, root)->AddComponent<engine::Slider>();
    }
    void Open() {
        root->SetActive(true);
        Frames(1);
    }
    bool Shown(const engine::ObjectHandle& h) const { return h.Get()->ActiveSelf(); }
    bool VehicleShown(int i) const {
        return controller->Vehicles[static_cast<std::size_t>(i)].Get()->ActiveSelf();
    }

    engine::SceneObject* root = nullptr;
    VehiclesController* controller = nullptr;
};

TEST_F(VehiclesControllerTest, TheListWrapsAroundAtBothEnds) {
    Open();
    EXPECT_TRUE(Shown(controller->NextBtn));
    EXPECT_TRUE(Shown(controller->PrevBtn));
    // Stepping back from 0 lands on 2, the last vehicle, and the next step forward returns to 0.
    controller->PreviousVehicle();
    EXPECT_EQ(controller->SelectedVehicle, 2);
    EXPECT_TRUE(VehicleShown(2));
    EXPECT_FALSE(VehicleShown(0));
    controller->NextVehicle();
    EXPECT_EQ(controller->SelectedVehicle, 0);
    // Stepping wraps but direct selection does not: 3 and -1 are outside the list and leave the
    // selection at 0.
    controller->SelectVehicle(3);
    controller->SelectVehicle(-1);
    EXPECT_EQ(controller->SelectedVehicle, 0);
    controller->SelectVehicle(1);
    EXPECT_EQ(controller->SelectedVehicle, 1);
    EXPECT_EQ(controller->Name->text, "Ox");
    EXPECT_EQ(controller->DriveTrain->text, "4WD");
}

TEST_F(VehiclesControllerTest, SpecificationBarsApproachWithoutOvershoot) {
    // The step toward the target never passes it, also for long frames.
    struct Case {
        float from, to, dt, expected;
    };
    // The step covers 4 × dt of the remaining distance, capped at all of it. From 0 to 1 in 0.1 s
    // gives 0.4, and 0.25 s arrives exactly. In 2 s the factor would be 8, so the cap holds the
    // result at 1. Going down, 1 to 0.5 in 0.05 s moves a fifth of -0.5, to 0.9.
    for (Case c : {Case{0, 1, 0.1f, 0.4f}, Case{0, 1, 0.25f, 1}, Case{0, 1, 2, 1},
                   Case{1, 0.5f, 0.05f, 0.9f}, Case{0.3f, 0.3f, 0.1f, 0.3f}}) {
        EXPECT_NEAR(VehiclesController::Approach(c.from, c.to, c.dt), c.expected, 1e-6)
            << c.from << " to " << c.to << " in " << c.dt;
    }
    Open();
    controller->SelectVehicle(2);
    float previous = controller->Speed->value();
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        const float now = controller->Speed->value();
        EXPECT_GE(now, previous);
        EXPECT_LE(now, 1.0f);
        previous = now;
    }
    // Each frame covers only part of what is left, so the bar closes in on its target and is
    // compared with a tolerance.
    EXPECT_NEAR(controller->Speed->value(), 1.0f, 1e-3);
    EXPECT_NEAR(controller->Power->value(), 1.0f, 1e-3);
    EXPECT_EQ(controller->TotalPointsText->text, "4");  // 4.4 truncated
}

TEST_F(VehiclesControllerTest, TheGlobalNameShowsTheStoredChoiceWhileBrowsing) {
    StoredKeys::Set(StoredKeys::OwnedVehicle("Vehicle", 1), 1);
    StoredKeys::Set(StoredKeys::SelectedVehicleNum, 1);
    Open();
    EXPECT_EQ(controller->SelectedVehicle, 1);
    controller->NextVehicle();
    Frames(1);
    EXPECT_EQ(controller->Name->text, "Bull");
    EXPECT_EQ(controller->NameGlobal->text, "Ox");
    // Still the total of the stored vehicle, 2.7 truncated; the browsed one would show 4.
    EXPECT_EQ(controller->TotalPointsTextGlobal->text, "2");
    // Leaving a locked vehicle goes back to the stored choice; an owned one can be chosen.
    controller->CancelBtnPressed();
    EXPECT_EQ(controller->SelectedVehicle, 1);
    controller->PreviousVehicle();
    // Unlike NextVehicle, this does not move along the list: it confirms the vehicle on display,
    // here the free one at index 0, as the stored choice.
    controller->NextBtnPressed();
    EXPECT_EQ(StoredKeys::Get(StoredKeys::SelectedVehicleNum), 0);
}

TEST_F(VehiclesControllerTest, BuyingChecksTheBalanceFirst) {
    StoredKeys::Set(StoredKeys::TotalCoins, 399);
    Open();
    controller->NextVehicle();
    EXPECT_TRUE(Shown(controller->LockIcon));
    EXPECT_TRUE(Shown(controller->PurchaseButton));
    EXPECT_FALSE(Shown(controller->CarMenu));
    EXPECT_EQ(controller->VehiclePrice->text, "400");
    // For a locked vehicle this buys at once, without a question. With 399 coins against 400 it
    // only opens the notice, and the balance stays untouched.
    controller->SelectOrBuy();
    EXPECT_TRUE(Shown(controller->NotEnoughCoinsDialog));
    EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalCoins), 399);
    controller->Ok_NotEnoughCoins();
    EXPECT_FALSE(Shown(controller->NotEnoughCoinsDialog));

    // The same vehicle is still selected, so a balance of exactly 400 is now enough and ends at 0.
    StoredKeys::Set(StoredKeys::TotalCoins, 400);
    controller->SelectOrBuy();
    EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalCoins), 0);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::OwnedVehicle("Vehicle", 1)), 1);
    EXPECT_TRUE(Logged("Vehicle Lock Controller ... Vehicle1"));
    EXPECT_FALSE(Shown(controller->LockIcon));
    EXPECT_TRUE(Shown(controller->CarMenu));
    EXPECT_FALSE(Shown(controller->PurchaseButton));
}

TEST_F(VehiclesControllerTest, UnlockingByNumberOwnsTheVehicleOnItsNextEnable) {
    Open();
    UnlockVehicle* unlock = Make("Unlock")->AddComponent<UnlockVehicle>();
    // The unlocking component gets no reference to the controller, so the stored flag is their
    // only link. Vehicle 2 costs 900 and no coins are stored, so the unlock alone can make it
    // owned.
    unlock->UnlockVehicleWithVehicleID(2);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::Vehicle(2)), 1);
    controller->SelectVehicle(2);  // shown again: its lock reads the flag
    EXPECT_FALSE(Shown(controller->LockIcon));
    EXPECT_TRUE(Shown(controller->CarMenu));
}

TEST(VehicleSpecificationsTotal, TruncatesTowardZero) {
    // The sum is truncated, not its parts: 1.9 + 1.9 = 3.8 gives 3, while truncating first would
    // give 2.
    EXPECT_EQ(VehicleSpecifications::TotalPoints(1.9f, 1.9f, 0, 0, 0), 3);
    // Rounding down would give -2 here.
    EXPECT_EQ(VehicleSpecifications::TotalPoints(-1.5f, 0, 0, 0, 0), -1);
    // Converting a float outside the range of int is undefined in C++, so a total this large has
    // to be caught before the cast; it counts as 0.
    EXPECT_EQ(VehicleSpecifications::TotalPoints(1e30f, 0, 0, 0, 0), 0);
}

}  // namespace
}  // namespace game
