#include "engine/physics/Collider.h"

#include <cmath>
#include <functional>

#include "PhysicsFixture.h"
#include "engine/core/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/MeshCollider.h"

using engine::SceneObject;
using engine::Vector3;
using physicstest::ContactRecorder;

namespace {

class ColliderTest : public physicstest::PhysicsFixture {
protected:
    // A ball body with gravity off, sent along +X at `speed` from `start`.
    SceneObject* Mover(Vector3 start, float speed, float radius = 0.5f) {
        SceneObject* o = Make("Mover", start);
        Ball(o, radius);
        Body(o, 1.0f, false)->SetVelocity({speed, 0, 0});
        return o;
    }
    SceneObject* Gate(Vector3 at, Vector3 size = {2, 2, 2}, const char* name = "Gate") {
        SceneObject* o = Make(name, at);
        Box(o, size, true);
        return o;
    }
};

TEST_F(ColliderTest, BodyDrivenThroughATriggerEntersStaysEveryStepAndExitsOnce) {
    SceneObject* gate = Gate({10, 0, 0});
    SceneObject* mover = Mover({0.05f, 0, 0}, 5.0f);  // 0.1 m per step
    auto* onGate = gate->AddComponent<ContactRecorder>();
    auto* onMover = mover->AddComponent<ContactRecorder>();
    std::vector<float> xAtStep(1, 0.0f);
    for (int i = 0; i < 160; ++i) {
        Step();
        xAtStep.push_back(mover->GetTransform().Position().x);
    }
    ASSERT_EQ(onGate->enters, 1);
    ASSERT_EQ(onGate->exits, 1);
    // Enter on the first step the ball's surface reaches the box (x + 0.5 >= 9), exit on the
    // first step it is clear of it (x - 0.5 > 11), a stay on every step in between.
    std::uint64_t enterStep = 0, exitStep = 0;
    for (std::uint64_t s = 1; s < xAtStep.size(); ++s) {
        if (!enterStep && xAtStep[s] + 0.5f >= 9.0f) {
            enterStep = s;
        }
        if (!exitStep && xAtStep[s] - 0.5f > 11.0f) {
            exitStep = s;
        }
    }
    EXPECT_EQ(onGate->lines.front(), "enter Mover @" + std::to_string(enterStep));
    EXPECT_EQ(onGate->lines.back(), "exit Mover @" + std::to_string(exitStep));
    EXPECT_EQ(onGate->stays, static_cast<int>(exitStep - enterStep));
    ASSERT_EQ(onGate->lines.size(), static_cast<std::size_t>(2 + exitStep - enterStep));
    for (std::uint64_t s = enterStep; s < exitStep; ++s) {
        // enter @E, stay @E, stay @E+1, ..., exit @X
        EXPECT_EQ(onGate->lines[1 + (s - enterStep)], "stay Mover @" + std::to_string(s));
    }
    // The body's side hears the same story about the gate.
    EXPECT_EQ(onMover->enters, 1);
    EXPECT_EQ(onMover->stays, onGate->stays);
    EXPECT_EQ(onMover->exits, 1);
    EXPECT_EQ(onMover->lines.front(), "enter Gate @" + std::to_string(enterStep));
    EXPECT_EQ(physics.TriggerPairCount(), 0u);
}

TEST_F(ColliderTest, OverlapIsExactNotBoundingBoxes) {
    // A 2 m box turned 45° about Y is a diamond |x| + |z| <= 1.41 whose bounding box is a
    // square of ±1.41. A ball running along the diamond's edge, 0.21 m outside it, crosses
    // the square but never the diamond.
    SceneObject* gate = Gate({0, 0, 0});
    gate->GetTransform().SetRotation(engine::Quaternion::Euler({0, 45, 0}));
    gate->GetComponent<engine::BoxCollider>()->SyncTransform();
    auto* onGate = gate->AddComponent<ContactRecorder>();
    const float edge = std::sqrt(2.0f);
    SceneObject* mover = Make("Mover", {-2, 0, edge + 0.3f + 2});
    Ball(mover, 0.1f);
    auto* body = Body(mover, 1.0f, false);
    body->SetVelocity({3, 0, -3});
    Step(100);
    EXPECT_EQ(onGate->enters, 0);
    // The same run 0.3 m inside the edge line does cross the box.
    mover->GetTransform().SetPosition({-2, 0, edge - 0.3f + 2});
    body->SetVelocity({3, 0, -3});
    Step(100);
    EXPECT_EQ(onGate->enters, 1);
    EXPECT_EQ(onGate->exits, 1);
}

TEST_F(ColliderTest, PairsNeedABodyAndTwoStaticTriggersNeverMeet) {
    SceneObject* a = Gate({0, 0, 0}, {2, 2, 2}, "A");
    Gate({0.5f, 0, 0}, {2, 2, 2}, "B");
    SceneObject* solid = Make("Solid", {0, 0.5f, 0});
    Box(solid, {1, 1, 1});
    auto* r = a->AddComponent<ContactRecorder>();
    Step(5);
    EXPECT_EQ(r->enters, 0);
    EXPECT_EQ(physics.TriggerPairCount(), 0u);
}

TEST_F(ColliderTest, TriggersOnABodyMeetStaticSolidsAndOtherBodiesButNotTheirOwnBody) {
    Ground();
    SceneObject* cart = Make("Cart", {0, 0.5f, 0});
    Box(cart, {1, 1, 1});
    Body(cart, 10.0f);
    SceneObject* scoop = Make("Scoop", {0, -0.4f, 0}, cart);
    Box(scoop, {0.8f, 0.4f, 0.8f}, true);  // reaches into the ground and into the cart
    auto* r = scoop->AddComponent<ContactRecorder>();
    SceneObject* other = Make("Other", {3, -0.25f, 0});
    Box(other, {0.4f, 0.4f, 0.4f});
    Body(other, 1.0f, false)->SetKinematic(true);
    Step(3);
    EXPECT_EQ(r->lines.front(), "enter Ground @1");
    EXPECT_EQ(r->enters, 1);  // not its own cart; the other body is out of its reach
    other->GetTransform().SetPosition({0.3f, -0.25f, 0});  // under the cart, in the scoop
    Step(1);
    EXPECT_EQ(r->enters, 2);
    EXPECT_EQ(r->lines.back(), "stay Other @4");
}

TEST_F(ColliderTest, ShapesAreTheirOwnVolumes) {
    // Each static trigger kind, and a mover passing just outside and then through it.
    struct Case {
        const char* name;
        std::function<void(SceneObject*)> add;
        float outside;  // z offset of a path that misses
    };
    std::vector<Case> cases = {
        {"sphere", [&](SceneObject* o) { Ball(o, 1.0f, true); }, 1.15f},
        {"capsule",
         [&](SceneObject* o) {
             auto* c = o->AddComponent<engine::CapsuleCollider>();
             c->SetRadius(0.5f);
             c->SetHeight(3.0f);
             c->SetDirection(2);  // along Z: reaches z = ±1.5
             c->SetTrigger(true);
         },
         1.65f},
        {"cylinder",
         [&](SceneObject* o) {
             auto* c = o->AddComponent<engine::CylinderCollider>();
             c->SetRadius(1.0f);
             c->SetHeight(0.5f);
             c->SetTrigger(true);
         },
         1.15f},
        {"hull",
         [&](SceneObject* o) {
             auto* m = o->AddComponent<engine::MeshCollider>();
             m->SetConvex(true);
             m->SetMesh({{-1, -1, -1}, {1, -1, -1}, {0, -1, 1}, {0, 1, 0}}, {});
             m->SetTrigger(true);
         },
         1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* gate = Make(c.name, {0, 0, 0});
        c.add(gate);
        auto* r = gate->AddComponent<ContactRecorder>();
        SceneObject* mover = Make("Mover", {-4, 0, c.outside});
        Ball(mover, 0.1f);
        auto* body = Body(mover, 1.0f, false);
        body->SetVelocity({4, 0, 0});
        Step(100);
        EXPECT_EQ(r->enters, 0);
        mover->GetTransform().SetPosition({-4, 0, 0});
        body->SetVelocity({4, 0, 0});
        Step(100);
        EXPECT_EQ(r->enters, 1);
        EXPECT_EQ(r->exits, 1);
        world.Destroy(*gate);
        world.Destroy(*mover);
        Step();
    }
}

// A kinematic body's collider placed by hand against a static trigger: apart by a few
// centimetres, then touching, for each pair of shapes the trigger test handles.
TEST_F(ColliderTest, ShapePairsMeetExactlyWhenTheyTouch) {
    using engine::Quaternion;
    auto capsule = [](SceneObject* o, int axis, bool trigger) {
        auto* c = o->AddComponent<engine::CapsuleCollider>();
        c->SetRadius(0.25f);
        c->SetHeight(2.0f);
        c->SetDirection(axis);
        c->SetTrigger(trigger);
    };
    struct Case {
        const char* name;
        std::function<void(SceneObject*)> mover, gate;
        Quaternion moverRot, gateRot;
        Vector3 apart, touching;  // mover positions; the gate is at the origin
    };
    std::vector<Case> cases = {
        // Two cubes on edge, their edges crossed: only the cross-product axis (Y) parts them.
        {"box edge on box edge",
         [&](SceneObject* o) {
             Box(o, {1, 1, 1});
         },
         [&](SceneObject* o) {
             Box(o, {1, 1, 1}, true);
         },
         Quaternion::Euler({45, 0, 0}),
         Quaternion::Euler({0, 0, 45}),
         {0, 1.45f, 0},
         {0, 1.40f, 0}},
        {"capsule beside capsule",
         [&](SceneObject* o) { capsule(o, 1, false); },
         [&](SceneObject* o) { capsule(o, 1, true); },
         {},
         {},
         {0.53f, 0.5f, 0},
         {0.48f, 0.5f, 0}},
        {"crossed capsules",
         [&](SceneObject* o) { capsule(o, 0, false); },
         [&](SceneObject* o) { capsule(o, 2, true); },
         {},
         {},
         {0, 0.53f, 0},
         {0, 0.48f, 0}},
        {"sphere on sphere",
         [&](SceneObject* o) { Ball(o, 0.5f); },
         [&](SceneObject* o) { Ball(o, 0.5f, true); },
         {},
         {},
         {0.7f, 0.75f, 0},
         {0.7f, 0.7f, 0}},
        {"capsule on turned box",
         [&](SceneObject* o) { capsule(o, 0, false); },
         [&](SceneObject* o) {
             Box(o, {1, 1, 1}, true);
         },
         {},
         Quaternion::Euler({0, 45, 0}),
         {0, 0.78f, 0},
         {0, 0.74f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* gate = Make("Gate");
        gate->GetTransform().SetRotation(c.gateRot);
        c.gate(gate);
        auto* r = gate->AddComponent<ContactRecorder>();
        SceneObject* mover = Make("Mover", c.apart);
        mover->GetTransform().SetRotation(c.moverRot);
        c.mover(mover);
        Body(mover, 1.0f, false)->SetKinematic(true);
        Step(2);
        EXPECT_EQ(r->enters, 0);
        mover->GetTransform().SetPosition(c.touching);
        Step(2);
        EXPECT_EQ(r->enters, 1);
        world.Destroy(*gate);
        world.Destroy(*mover);
        Step();
    }
}

// Runs an action when its object first hears of an enter, as game hooks do.
class OnEnter : public engine::Component {
    CROPLINE_COMPONENT(OnEnter, engine::Component)
public:
    std::function<void(engine::Collider&)> action;
    void OnTriggerEnter(engine::Collider& other) override {
        if (action) {
            auto run = std::move(action);
            action = nullptr;
            run(other);
        }
    }
};
CROPLINE_REGISTER_COMPONENT(OnEnter)

// Every way of taking a collider away, done by the hook that hears of its enter: it reports
// nothing more, even later in that same step, and the partner that saw it enter gets one exit.
TEST_F(ColliderTest, ARemovedColliderNeverReportsAgainAndItsPartnerGetsOneExit) {
    struct Case {
        const char* how;
        std::function<void(engine::Collider&)> remove;
    };
    std::vector<Case> cases = {
        {"Remove", [](engine::Collider& c) { c.Remove(); }},
        {"disable", [](engine::Collider& c) { c.SetEnabled(false); }},
        {"hide", [](engine::Collider& c) { c.Owner().SetActive(false); }},
        {"destroy component", [this](engine::Collider& c) { world.Destroy(c); }},
        {"destroy object", [this](engine::Collider& c) { world.Destroy(c.Owner()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Two gates the ball enters in the same step; the first reports first.
        SceneObject* first = Gate({3, 0, 0}, {2, 2, 2}, "First");
        SceneObject* second = Gate({3, 0, 0.5f}, {2, 2, 2}, "Second");
        auto* r1 = first->AddComponent<ContactRecorder>();
        first->AddComponent<OnEnter>()->action = c.remove;
        auto* r2 = second->AddComponent<ContactRecorder>();
        SceneObject* mover = Mover({0, 0, 0}, 5.0f);
        engine::ObjectHandle moverHandle = mover->Handle();
        engine::ComponentRef<ContactRecorder> onMover = mover->AddComponent<ContactRecorder>();
        const std::string at = " @" + std::to_string(physics.StepCount() + 15);
        Step(40);
        EXPECT_EQ(r1->lines, (std::vector<std::string>{"enter Mover" + at, "exit Mover" + at}));
        EXPECT_TRUE(r2->lines.empty());
        if (onMover) {  // gone with its object in the destroy case
            EXPECT_TRUE(onMover->lines.empty());
        }
        EXPECT_EQ(physics.TriggerPairCount(), 0u);
        world.Destroy(*first);
        world.Destroy(*second);
        if (SceneObject* m = moverHandle.Get()) {
            world.Destroy(*m);
        }
        Step();
    }
}

// A hook that removes the collider it hears about, as the harvester cuts a crop.
class Cutter : public engine::Component {
    CROPLINE_COMPONENT(Cutter, engine::Component)
public:
    int cut = 0;
    int exits = 0;
    void OnTriggerEnter(engine::Collider& other) override {
        ++cut;
        other.Remove();
    }
    void OnTriggerExit(engine::Collider&) override { ++exits; }
};
CROPLINE_REGISTER_COMPONENT(Cutter)

TEST_F(ColliderTest, ACropRemovedInItsEnterIsCountedOnceAndSendsNothingElse) {
    // Three crops the cutter reaches in the same step; each is cut once.
    SceneObject* harvester = Make("Harvester", {0, 0, 0});
    Box(harvester, {1, 1, 4}, true);
    Body(harvester, 1.0f, false)->SetVelocity({5, 0, 0});
    auto* cutter = harvester->AddComponent<Cutter>();
    std::vector<ContactRecorder*> crops;
    for (int i = 0; i < 3; ++i) {
        SceneObject* crop = Make("Crop", {3, 0, -1.0f + static_cast<float>(i)});
        Ball(crop, 0.2f, true);
        crops.push_back(crop->AddComponent<ContactRecorder>());
    }
    Step(60);
    EXPECT_EQ(cutter->cut, 3);
    EXPECT_EQ(cutter->exits, 3);
    for (ContactRecorder* r : crops) {
        EXPECT_LE(r->enters, 1);
        EXPECT_EQ(r->stays, 0);
        EXPECT_EQ(r->exits, 0);
    }
}

TEST_F(ColliderTest, ShowingAHiddenColliderAgainEntersAgain) {
    SceneObject* gate = Gate({0, 0, 0});
    auto* r = gate->AddComponent<ContactRecorder>();
    SceneObject* sitter = Make("Sitter", {0, 0, 0});
    Ball(sitter, 0.5f);
    Body(sitter, 1.0f, false);
    Step(3);
    sitter->SetActive(false);  // between frames: the exit comes with the next report
    Step(3);
    sitter->SetActive(true);
    Step(3);
    EXPECT_EQ(r->lines[0], "enter Sitter @1");
    EXPECT_EQ(r->lines[4], "exit Sitter @4");
    EXPECT_EQ(r->lines[5], "enter Sitter @7");
    EXPECT_EQ(r->enters, 2);
    EXPECT_EQ(r->exits, 1);
    EXPECT_EQ(r->stays, 6);
}

TEST_F(ColliderTest, FirstTouchOfSolidsIsOneCollisionEnterOnBothSides) {
    SceneObject* ground = Ground();
    auto* onGround = ground->AddComponent<ContactRecorder>();
    SceneObject* crate = Make("Crate", {0, 2, 0});
    Box(crate, {1, 1, 1});
    Body(crate, 5.0f);
    auto* onCrate = crate->AddComponent<ContactRecorder>();
    Step(150);
    ASSERT_EQ(onCrate->hits, 1);
    EXPECT_EQ(onGround->hits, 1);
    const engine::Collision& c = onCrate->collisions.front();
    EXPECT_EQ(c.collider->Owner().Name(), "Ground");
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_EQ(c.object, ground);
    ASSERT_FALSE(c.contacts.empty());
    EXPECT_GT(c.contacts[0].normal.y, 0.99f);  // from the ground towards the crate
    EXPECT_GT(c.impulse.y, 0.0f);
    EXPECT_GT(c.relativeVelocity.y, 2.0f);  // the ground rises towards the falling crate
    const engine::Collision& g = onGround->collisions.front();
    EXPECT_EQ(g.object, crate);
    EXPECT_EQ(g.rigidbody, crate->GetComponent<engine::Rigidbody>());
    EXPECT_LT(g.contacts[0].normal.y, -0.99f);
    EXPECT_NEAR(crate->GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_EQ(onCrate->enters, 0);
}

TEST_F(ColliderTest, ACollisionNamesTheChildColliderThatTouched) {
    Ground();
    SceneObject* cart = Make("Cart", {0, 1.0f, 0});
    Body(cart, 5.0f);
    SceneObject* left = Make("LeftFoot", {-1, -0.25f, 0}, cart);
    Box(left, {0.5f, 0.5f, 0.5f});
    SceneObject* right = Make("RightFoot", {1, 0.25f, 0}, cart);  // higher: lands later
    Box(right, {0.5f, 0.5f, 0.5f});
    auto* r = cart->AddComponent<ContactRecorder>();
    auto* onLeft = left->AddComponent<ContactRecorder>();
    Step(200);
    ASSERT_GE(r->hits, 1);
    EXPECT_EQ(r->collisions[0].contacts[0].thisCollider, left->GetComponent<engine::Collider>());
    EXPECT_EQ(onLeft->hits, 1);
}

TEST_F(ColliderTest, BodiesRestOnATriangleMeshAndBadTrianglesAreReported) {
    SceneObject* terrain = Make("Terrain", {0, 0, 0});
    auto* mesh = terrain->AddComponent<engine::MeshCollider>();
    mesh->SetMesh({{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}},
                  {0, 2, 1, 0, 3, 2, 0, 9, 1});
    EXPECT_NE(engine::Log::Find("/Terrain: MeshCollider: 1 triangles name vertices", true),
              nullptr);
    EXPECT_TRUE(mesh->IsInWorld());
    SceneObject* ball = Make("Ball", {0, 2, 0});
    Ball(ball, 0.5f);
    Body(ball);
    Step(150);
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.03f);

    SceneObject* empty = Make("Empty");
    auto* none = empty->AddComponent<engine::MeshCollider>();
    EXPECT_FALSE(none->IsInWorld());
    EXPECT_NE(engine::Log::Find(
                  "/Empty: MeshCollider: a mesh collider needs at least three vertices", true),
              nullptr);
}

}  // namespace
