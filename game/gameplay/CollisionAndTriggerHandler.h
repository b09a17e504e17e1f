#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// Relays trigger entries and collisions of objects tagged `comparingTag` to designer-wired
// events, each at most once per 3 seconds: a relay that fires is off until re-armed 3 s
// later. With the matching destroy flag this component goes after its first relay (and
// its re-arm with it).
class CollisionAndTriggerHandler : public engine::Component {
    CROPLINE_COMPONENT(CollisionAndTriggerHandler, engine::Component)
public:
    static constexpr float RearmSeconds = 3.0f;

    std::string comparingTag = "Player";
    bool isCollisionToBeCalled = false;
    bool isDestroyAfterCollision = false;
    engine::Event<> collisionCallBack;
    bool isTriggerToBeCalled = false;
    bool isDestroyAfterTrigger = false;
    engine::Event<> triggerCallBack;

    void RearmCollision();
    void RearmTrigger();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    static void Bind(engine::TypeBuilder<CollisionAndTriggerHandler>& t);
};

}  // namespace game
