#pragma once

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Text.h"
#include "game/base/StoredKeys.h"
#include "game/gameplay/GamePlayController.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace fieldworktest {

// A hand-built hub (arrows, markers, objective, one level record) and the vehicles, so the
// field work components can be driven by contacts called directly on them.
class FieldworkFixture : public gameplaytest::GameplayFixture {
protected:
    void TearDown() override {
        if (physics_) {
            // The scene's colliders go while their physics world still runs.
            world.ReplaceActiveScene(std::make_unique<engine::Scene>("Empty"));
            world.RemoveSystem(*physics_);
            physics_.reset();
        }
        GameplayFixture::TearDown();
    }
    // Runs a physics world, so contacts come from real triggers. Call it before building
    // the scene: bodies and colliders join the world when they are enabled.
    engine::PhysicsWorld& UsePhysics() {
        physics_ = std::make_unique<engine::PhysicsWorld>();
        world.AddSystem(*physics_);
        return *physics_;
    }
    engine::SceneObject* Hub(int levelNo, const game::LevelInfo& level) {
        game::StoredKeys::Set(game::StoredKeys::LevelNo, levelNo);
        engine::SceneObject* o = Make("GameController");
        hub = o->AddComponent<game::GamePlayController>();
        hub->Levels.resize(static_cast<std::size_t>(levelNo) + 1);
        hub->Levels[static_cast<std::size_t>(levelNo)] = level;
        engine::SceneObject* arrows = Make("Arrows");
        for (int i = 0; i < 24; ++i) {
            hub->Arrows.push_back(Make("Arrow" + std::to_string(i), arrows)->Handle());
        }
        engine::SceneObject* markers = Make("MapPoints");
        for (int i = 0; i < 27; ++i) {
            hub->MapPoints.push_back(Make("MapPoint" + std::to_string(i), markers)->Handle());
        }
        objective = Make("Objective")->AddComponent<engine::Text>();
        hub->ObjectiveText = objective;
        hub->Tractor = Make("Tractor")->Handle();
        hub->Threshor = Make("Harvester")->Handle();
        hub->TractorTralli = Make("TractorTrolley")->Handle();
        hub->Tralli = Make("Trolley")->Handle();
        return o;
    }
    // A collider with `tag` on a new object (and a child, the plant of a crop spot).
    engine::Collider* Spot(const std::string& tag, bool withPlant = true) {
        engine::SceneObject* o = Make(tag + std::to_string(spots_++));
        o->SetTag(tag);
        if (withPlant) {
            Make("Plant", o)->SetActive(false);
        }
        return o->AddComponent<engine::BoxCollider>();
    }
    void Drive(const engine::ObjectHandle& vehicle) { hub->SelectedVehicle = vehicle; }
    bool ArrowShown(int i) const { return hub->Arrows[static_cast<std::size_t>(i)]->ActiveSelf(); }
    bool MarkerShown(int i) const {
        return hub->MapPoints[static_cast<std::size_t>(i)]->ActiveSelf();
    }
    int ShownArrows() const {
        int n = 0;
        for (const auto& a : hub->Arrows) {
            n += a->ActiveSelf() ? 1 : 0;
        }
        return n;
    }
    std::string Objective() const { return objective->text; }

    game::GamePlayController* hub = nullptr;
    engine::Text* objective = nullptr;

private:
    int spots_ = 0;
    std::unique_ptr<engine::PhysicsWorld> physics_;
};

}  // namespace fieldworktest
