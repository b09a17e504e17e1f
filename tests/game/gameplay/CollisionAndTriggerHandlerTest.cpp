/*
 * Calls the relay's enter handlers directly, with real colliders but no physics contact, and
 * counts what its two callbacks deliver. One collider belongs to an object tagged "Player", the
 * other to an untagged one, so the tag check and the re-arm delay can be told apart. Game time
 * moves only through the fixture's run calls.
 */
#include "game/gameplay/CollisionAndTriggerHandler.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "tests/game/ui/UIFrameworkTestKit.h"

namespace {

class RelayTest : public uifw::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::SceneObject* player = Make("Farmer");
        player->SetTag("Player");
        playerCollider = player->AddComponent<engine::BoxCollider>();
        stranger = Make("Cow")->AddComponent<engine::BoxCollider>();
        relay = Make("Gate")->AddComponent<game::CollisionAndTriggerHandler>();
        relay->isTriggerToBeCalled = true;
        relay->isCollisionToBeCalled = true;
        relay->triggerCallBack.AddListener([this] { ++triggers; });
        relay->collisionCallBack.AddListener([this] { ++collisions; });
    }
    engine::BoxCollider* playerCollider = nullptr;
    engine::BoxCollider* stranger = nullptr;
    game::CollisionAndTriggerHandler* relay = nullptr;
    int triggers = 0;
    int collisions = 0;
};

TEST_F(RelayTest, FiresAtMostOnceInThreeSecondsForTheTagOnly) {
    relay->OnTriggerEnter(*stranger);
    EXPECT_EQ(triggers, 0);
    relay->OnTriggerEnter(*playerCollider);
    RunFor(1.0);
    relay->OnTriggerEnter(*playerCollider);
    EXPECT_EQ(triggers, 1);
    // 1.0 + 2.05 makes 3.05 seconds since the first call, just past the three-second wait.
    RunFor(2.05);
    relay->OnTriggerEnter(*playerCollider);
    EXPECT_EQ(triggers, 2);

    engine::Collision hit;
    hit.object = &playerCollider->Owner();
    // A trigger has only just fired, yet this collision still counts, so the two callbacks do not
    // share one wait.
    relay->OnCollisionEnter(hit);
    relay->OnCollisionEnter(hit);
    EXPECT_EQ(collisions, 1);
}

TEST_F(RelayTest, DestroyAfterTriggerRemovesTheRelay) {
    relay->isDestroyAfterTrigger = true;
    engine::SceneObject& gate = relay->Owner();
    relay->OnTriggerEnter(*playerCollider);
    EXPECT_EQ(triggers, 1);
    Frames(1);
    EXPECT_EQ(gate.GetComponent<game::CollisionAndTriggerHandler>(), nullptr);
    RunFor(4);  // its re-arm went with it
}

}  // namespace
