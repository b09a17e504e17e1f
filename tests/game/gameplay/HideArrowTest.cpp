/*
 * Checks what entering an arrow's trigger does to the guide arrows, and that HideObject hides its
 * own object. Build stores the level, sets up a hub with level records and arrows, and switches
 * arrow 16 on. Enter then calls the trigger callback directly, so no physics has to run, and the
 * tests read the outcome from the active flags of arrows 16 and 17.
 */
#include "game/gameplay/HideArrow.h"

#include "engine/physics/BoxCollider.h"
#include "game/base/StoredKeys.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/HideObject.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace game {
namespace {

class HideArrowTest : public gameplaytest::GameplayFixture {
protected:
    void Build(int level) {
        StoredKeys::Set(StoredKeys::LevelNo, level);
        engine::SceneObject* hubObject = Make("GameController");
        hub = hubObject->AddComponent<GamePlayController>();
        // The farm's records: only levels 10 to 13 lead on to the second land.
        hub->Levels.resize(static_cast<std::size_t>(level) + 1);
        // With level + 1 records the last one has index `level`: level 12 makes 13 records and
        // sets the flag on record 12.
        hub->Levels.back().HideArrowShowsNext = level >= 10 && level <= 13;
        for (int i = 0; i < 24; ++i) {
            hub->Arrows.push_back(Make("Arrow" + std::to_string(i))->Handle());
        }
        engine::SceneObject* gate = Make("Gate");
        gate->AddComponent<HideArrow>();
        other = Make("Tractor")->AddComponent<engine::BoxCollider>();
        Frames(1);
        hub->EnableArrowWithIndex(16);
    }
    bool ArrowShown(int i) { return hub->Arrows[static_cast<std::size_t>(i)].Get()->ActiveSelf(); }
    void Enter() { world.FindObject("Gate")->GetComponent<HideArrow>()->OnTriggerEnter(*other); }

    GamePlayController* hub = nullptr;
    engine::BoxCollider* other = nullptr;
};

TEST_F(HideArrowTest, OutsideLevelsTenToThirteenOnlyHidesTheAttachedArrow) {
    Build(9);
    Enter();
    EXPECT_FALSE(ArrowShown(16));
    EXPECT_FALSE(ArrowShown(17));
}

TEST_F(HideArrowTest, InLevelsTenToThirteenItAlsoLeadsOnToTheSecondLand) {
    for (int level : {10, 12, 13}) {
        // A new scene for each level drops the previous Gate; with two of them, Enter could find
        // the old one by name.
        world.ReplaceActiveScene(std::make_unique<engine::Scene>("Farm"));
        Build(level);
        Enter();
        EXPECT_FALSE(ArrowShown(16)) << level;
        EXPECT_TRUE(ArrowShown(17)) << level;
    }
}

TEST_F(HideArrowTest, HideObjectHidesItselfOnAnyEntry) {
    Build(0);
    engine::SceneObject* sign = Make("Sign");
    sign->AddComponent<HideObject>()->OnTriggerEnter(*other);
    EXPECT_FALSE(sign->ActiveSelf());
}

}  // namespace
}  // namespace game
