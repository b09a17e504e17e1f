/*
 * Runs a World frame by frame and compares the text that recorder components add to a shared log,
 * so what is checked is which hooks run, in what order and how often. The log and Time outlive a
 * test, so the fixture resets both first. Many tests run set-up frames, clear the log and only
 * then take the step under test, so that the comparison sees nothing older. Further tests cover
 * lookup, template copies, reparenting, transform stamps and the seeded random source.
 */
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "support/HookRecorder.h"

using engine::ObjectHandle;
using engine::SceneObject;
using engine::World;
using testsupport::EarlyRecorder;
using testsupport::HookLog;
using testsupport::LifecycleOnly;
using testsupport::Recorder;

namespace hooktypes {
// Components that override some frame hooks, none, or get them from a base.
class OnlyLate : public engine::Component {
    CROPLINE_COMPONENT(OnlyLate, engine::Component)
public:
    // Counts calls, so a test can tell one call a frame from a missed or doubled one.
    int late = 0;
    void LateUpdate() override { ++late; }
};
CROPLINE_REGISTER_COMPONENT(OnlyLate)

class Quiet : public engine::Component {
    CROPLINE_COMPONENT(Quiet, engine::Component)
};
CROPLINE_REGISTER_COMPONENT(Quiet)

class QuietChildOfLate : public OnlyLate {
    // Overrides nothing itself, yet must report the LateUpdate hook it inherits; a mask built from
    // a class's own overrides alone would miss it.
    CROPLINE_COMPONENT(QuietChildOfLate, OnlyLate)
};
CROPLINE_REGISTER_COMPONENT(QuietChildOfLate)

}  // namespace hooktypes

namespace {

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        HookLog().clear();
    }
    // The label is set after AddComponent returns, so a hook that ran inside that call would log
    // without it. Tests that check Awake by name therefore add the component while its object is
    // hidden or its scene is not live.
    Recorder* Add(SceneObject* o, const char* label) {
        auto* r = o->AddComponent<Recorder>();
        r->label = label;
        return r;
    }
    World world;
};

// Type order and scene order disagree on purpose: A is created first, but B carries the early
// type. "b" before "a" in the log thus shows that type order wins.
std::unique_ptr<engine::Scene> TwoObjectScene() {
    // Built before it is live: no hook may run until the world takes it.
    auto scene = std::make_unique<engine::Scene>("Test");
    auto* a = scene->CreateObject("A");
    a->AddComponent<Recorder>()->label = "a";
    auto* b = scene->CreateObject("B");
    b->AddComponent<EarlyRecorder>()->label = "b";
    return scene;
}

TEST_F(WorldTest, HooksRunInOrderWithPerTypeStartOrder) {
    auto scene = TwoObjectScene();
    EXPECT_TRUE(HookLog().empty());
    world.ReplaceActiveScene(std::move(scene));
    // Awake and OnEnable run as the scene becomes live, by type order then scene order.
    EXPECT_EQ(HookLog(),
              (std::vector<std::string>{"b:Awake", "b:OnEnable", "a:Awake", "a:OnEnable"}));
    // A frame this short logs no FixedUpdate, which is why the list below has none.
    world.Frame(1.0f / 60);
    // Every Start of the load runs before any Update; the early type goes first in each.
    std::vector<std::string> expected{"b:Awake",      "b:OnEnable",  "a:Awake",  "a:OnEnable",
                                      "b:Start",      "a:Start",     "b:Update", "a:Update",
                                      "b:LateUpdate", "a:LateUpdate"};
    // The log was not cleared after the load, so the four Awake and OnEnable entries stand in
    // front and also show that the frame did not repeat them.
    EXPECT_EQ(HookLog(), expected);
}

TEST_F(WorldTest, HidingAParentStopsChildrenHooksAndShowingResumesThem) {
    SceneObject* parent = world.ActiveScene().CreateObject("Parent");
    SceneObject* child = world.ActiveScene().CreateObject("Child", parent);
    Recorder* r = Add(child, "c");
    world.Frame(0.02f);
    parent->SetActive(false);
    // The two flags differ here: the child's own flag stays set, while its state in the hierarchy
    // follows the hidden parent.
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    // No frame has run since SetActive, so OnDisable must come from inside that call.
    EXPECT_EQ(HookLog().back(), "c:OnDisable");
    HookLog().clear();
    world.Frame(0.02f);
    world.Frame(0.02f);
    EXPECT_TRUE(HookLog().empty());
    parent->SetActive(true);
    world.Frame(0.02f);
    // Awake and Start run once only; showing again runs OnEnable.
    EXPECT_EQ(LifecycleOnly(), (std::vector<std::string>{"c:OnEnable"}));
    EXPECT_EQ(r->counter, 0);
}

TEST_F(WorldTest, ComponentOnHiddenObjectWakesWhenShown) {
    SceneObject* o = world.ActiveScene().CreateObject("Hidden");
    // Hidden before the component is added, so even Awake has to wait for the first showing.
    o->SetActive(false);
    Add(o, "h");
    world.Frame(0.02f);
    EXPECT_TRUE(HookLog().empty());
    o->SetActive(true);
    world.Frame(0.02f);
    EXPECT_EQ(LifecycleOnly(), (std::vector<std::string>{"h:Awake", "h:OnEnable", "h:Start"}));
}

TEST_F(WorldTest, DestroyIsDeferredToFrameEndAndHandlesReadEmpty) {
    SceneObject* o = world.ActiveScene().CreateObject("Doomed");
    Recorder* r = Add(o, "d");
    Add(world.ActiveScene().CreateObject("Child", o), "dc");
    world.Frame(0.02f);
    ObjectHandle handle = o->Handle();
    engine::ComponentRef<Recorder> ref(r);
    // Only marks the object. The next Frame still updates it and removes it at its end, so from
    // then on the test reads the handle and the ref, not o or r.
    world.Destroy(*o);
    // Still there, and still updated, until the frame ends.
    EXPECT_TRUE(handle);
    EXPECT_TRUE(ref);
    HookLog().clear();
    world.Frame(0.02f);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.FindObject("Doomed"), nullptr);
    auto log = LifecycleOnly();
    // The whole subtree is disabled, parent first, before the first OnDestroy runs. A component
    // can thus count on the others still being there in its OnDisable.
    EXPECT_EQ(log, (std::vector<std::string>{"d:OnDisable", "dc:OnDisable", "d:OnDestroy",
                                             "dc:OnDestroy"}));
    // LifecycleOnly leaves Update out, so the full log is searched for the last update of the
    // doomed object.
    EXPECT_NE(std::find(HookLog().begin(), HookLog().end(), "d:Update"), HookLog().end());
}

TEST_F(WorldTest, DisabledComponentGetsNoFrameHooks) {
    SceneObject* o = world.ActiveScene().CreateObject("O");
    // Hiding the object while the recorder is added lets the label be in place before Awake logs
    // it.
    o->SetActive(false);
    Recorder* r = Add(o, "x");
    o->SetActive(true);
    // Disabled after Awake but before the first frame, so Start is still owed. It must not run in
    // the next frame, and must run once the component is enabled again.
    r->SetEnabled(false);
    world.Frame(0.02f);
    EXPECT_EQ(LifecycleOnly(), (std::vector<std::string>{"x:Awake", "x:OnEnable", "x:OnDisable"}));
    HookLog().clear();
    r->SetEnabled(true);
    world.Frame(0.02f);
    EXPECT_EQ(LifecycleOnly(), (std::vector<std::string>{"x:OnEnable", "x:Start"}));
}

TEST_F(WorldTest, FindSearchesActiveObjectsOnly) {
    SceneObject* a = world.ActiveScene().CreateObject("Panel");
    a->SetTag("Crop");
    SceneObject* b = world.ActiveScene().CreateObject("Button", a);
    b->SetTag("Crop");
    Add(b, "btn");
    EXPECT_EQ(world.FindObject("Button"), b);
    // A leading slash makes the name a path from a root object, one name for each level.
    EXPECT_EQ(world.FindObject("/Panel/Button"), b);
    EXPECT_EQ(world.FindAllWithTag("Crop").size(), 2u);
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), b->GetComponent<Recorder>());
    // Only the panel is hidden, but the button goes with it, so both tagged objects drop out of
    // the searches.
    a->SetActive(false);
    EXPECT_EQ(world.FindObject("Button"), nullptr);
    EXPECT_EQ(world.FindWithTag("Crop"), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
    // A hidden object is still reached through its parent.
    EXPECT_EQ(a->FindChild("Button"), b);
}

TEST_F(WorldTest, TemplateCopyRemapsReferencesInsideTheCopy) {
    engine::Scene library("Templates");  // not live: templates get no hooks
    SceneObject* root = library.CreateObject("Cart");
    SceneObject* wheel = library.CreateObject("Wheel", root);
    SceneObject* outside = world.ActiveScene().CreateObject("Outside");
    Recorder* r = root->AddComponent<Recorder>();
    r->label = "cart";
    // Three kinds of reference are set up: a handle to an object inside the template, a handle to
    // one outside it, and a component ref inside it. The first and last must point into the copy
    // afterwards, and the outside one must not change.
    r->other = wheel->Handle();
    Recorder* w = wheel->AddComponent<Recorder>();
    w->label = "wheel";
    w->other = outside->Handle();
    r->peer = w;
    root->GetTransform().SetLocalPosition({1, 2, 3});
    EXPECT_TRUE(HookLog().empty());

    // The log shows the labels already in Awake, so field values have to be copied before the
    // hooks run.
    SceneObject* copy = world.Instantiate(*root);
    // Hooks run at once for an active copy.
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"cart:Awake", "cart:OnEnable", "wheel:Awake",
                                                   "wheel:OnEnable"}));
    SceneObject* copyWheel = copy->FindChild("Wheel");
    ASSERT_NE(copyWheel, nullptr);
    auto* rc = copy->GetComponent<Recorder>();
    EXPECT_EQ(rc->other.Get(), copyWheel);
    EXPECT_EQ(rc->peer.Get(), copyWheel->GetComponent<Recorder>());
    EXPECT_EQ(copyWheel->GetComponent<Recorder>()->other.Get(), outside);  // outside refs stay
    EXPECT_EQ(copy->GetTransform().Position(), (engine::Vector3{1, 2, 3}));
    EXPECT_NE(copy, root);
}

TEST_F(WorldTest, PersistentObjectsSurviveSceneReplacement) {
    SceneObject* keep = world.ActiveScene().CreateObject("Keep");
    Add(keep, "keep");
    SceneObject* drop = world.ActiveScene().CreateObject("Drop");
    Add(drop, "drop");
    world.MarkPersistent(*keep);
    world.Frame(0.02f);
    // Handles are taken while both objects exist, because drop cannot be asked for one after the
    // replacement.
    ObjectHandle keepHandle = keep->Handle(), dropHandle = drop->Handle();
    HookLog().clear();
    world.ReplaceActiveScene(std::make_unique<engine::Scene>("Next"));
    EXPECT_TRUE(keepHandle);
    EXPECT_FALSE(dropHandle);
    // Nothing is logged for "keep": it moves over without being disabled, woken or enabled again.
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"drop:OnDisable", "drop:OnDestroy"}));
    EXPECT_EQ(world.FindObject("Keep"), keep);
}

// The plough is 5 units from the hitch along z. Since the hitch is turned 90 degrees, the local
// position points another way but keeps length 5, so the test checks the length and not the axis
// or sign.
TEST_F(WorldTest, ReparentingKeepsWorldPose) {
    SceneObject* hitch = world.ActiveScene().CreateObject("Hitch");
    hitch->GetTransform().SetLocalPosition({10, 0, 0});
    hitch->GetTransform().SetLocalEulerAngles({0, 90, 0});
    SceneObject* plough = world.ActiveScene().CreateObject("Plough");
    plough->GetTransform().SetLocalPosition({10, 0, 5});
    plough->SetParent(hitch);
    engine::Vector3 p = plough->GetTransform().Position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, 5, 1e-4);
    EXPECT_NEAR(plough->GetTransform().LocalPosition().Length(), 5, 1e-4);
    plough->SetParent(nullptr);
    EXPECT_NEAR(plough->GetTransform().Position().z, 5, 1e-4);
}

TEST_F(WorldTest, WorldStampsMoveWithEveryChangeAlongTheChainOnly) {
    SceneObject* field = world.ActiveScene().CreateObject("Field");
    SceneObject* crop = world.ActiveScene().CreateObject("Crop", field);
    SceneObject* other = world.ActiveScene().CreateObject("Other");
    const engine::Transform& t = crop->GetTransform();
    std::uint64_t seen = t.WorldStamp();

    // Whatever changes the crop's world pose gives a larger stamp.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"own position",
         [&] {
             crop->GetTransform().SetLocalPosition({1, 0, 0});
         }},
        {"own rotation",
         [&] {
             crop->GetTransform().SetLocalEulerAngles({0, 30, 0});
         }},
        {"own scale",
         [&] {
             crop->GetTransform().SetLocalScale({2, 2, 2});
         }},
        {"world position",
         [&] {
             crop->GetTransform().SetPosition({3, 0, 0});
         }},
        {"rotate",
         [&] {
             crop->GetTransform().Rotate({0, 5, 0});
         }},
        {"parent moved",
         [&] {
             field->GetTransform().SetLocalPosition({0, 0, 9});
         }},
        {"parent turned", [&] { field->GetTransform().SetRotation({}); }},
        {"new parent, pose kept", [&] { crop->SetParent(other); }},
        {"new parent, local kept", [&] { crop->SetParent(field, false); }},
    };
    // The steps build on each other and their order matters. The last one puts the crop back under
    // the field, which leaves "other" off its chain for the check after the loop.
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        // The comparison is strict and "seen" moves on each time, so every step must raise the
        // stamp again. That includes the reparenting that keeps the pose, where the position
        // itself would show no change.
        EXPECT_GT(t.WorldStamp(), seen);
        seen = t.WorldStamp();
    }
    // Moving anything off the chain leaves it as it is.
    other->GetTransform().SetLocalPosition({5, 5, 5});
    world.ActiveScene().CreateObject("New")->GetTransform().SetLocalScale({3, 3, 3});
    EXPECT_EQ(t.WorldStamp(), seen);
    // A new object never starts at a stamp an earlier reader has seen.
    EXPECT_GT(world.ActiveScene().CreateObject("Later")->GetTransform().WorldStamp(), seen);
}

TEST_F(WorldTest, PauseAndFocusReachActiveEnabledComponentsOnly) {
    Add(world.ActiveScene().CreateObject("Shown"), "shown");
    SceneObject* hidden = world.ActiveScene().CreateObject("Hidden");
    Add(hidden, "hidden");
    hidden->SetActive(false);
    world.Frame(0.02f);
    HookLog().clear();
    world.SetApplicationPause(true);
    world.SetApplicationFocus(false);
    world.SetApplicationPause(false);
    // No frame runs between the three calls and this check, so the hooks run inside the calls, in
    // call order.
    EXPECT_EQ(LifecycleOnly(),
              (std::vector<std::string>{"shown:Pause", "shown:Blur", "shown:Resume"}));
}

TEST(RandomTest, SameSeedSameDraws) {
    auto draw = [](std::uint64_t seed) {
        // The generator is shared, so reseeding in every draw makes the result depend on the seed
        // alone and not on earlier draws.
        engine::Random::Seed(seed);
        std::vector<float> v;
        for (int i = 0; i < 50; ++i) {
            v.push_back(engine::Random::Range(0.0f, 100.0f) +
                        static_cast<float>(engine::Random::Range(0, 100)));
        }
        return v;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
    engine::Random::Seed(7);
    for (int i = 0; i < 1000; ++i) {
        int r = engine::Random::Range(0, 100);
        // The upper bound of the integer form is left out: Range(0, 100) gives 0 to 99.
        ASSERT_TRUE(r >= 0 && r < 100);
    }
    // An empty range gives its lower bound.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
}

TEST_F(WorldTest, ComponentsAreCalledOnlyForTheFrameHooksTheirTypeOverrides) {
    using engine::TypeInfo;
    EXPECT_EQ(Recorder::StaticType().frameHooks, TypeInfo::kEveryFrameHook);
    EXPECT_EQ(hooktypes::OnlyLate::StaticType().frameHooks, TypeInfo::kLateUpdateHook);
    EXPECT_EQ(hooktypes::QuietChildOfLate::StaticType().frameHooks, TypeInfo::kLateUpdateHook);
    EXPECT_EQ(hooktypes::Quiet::StaticType().frameHooks, 0u);

    SceneObject* o = world.ActiveScene().CreateObject("O");
    auto* late = o->AddComponent<hooktypes::QuietChildOfLate>();
    o->AddComponent<hooktypes::Quiet>();
    Add(o, "r");
    world.Frame(0.05f);  // physics steps too
    // LateUpdate runs once a frame, however many physics steps that frame holds.
    EXPECT_EQ(late->late, 1);
    const auto& log = HookLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "r:FixedUpdate"), log.end());

    // Leaving and joining the lists keeps each hook list right.
    late->SetEnabled(false);
    world.Frame(0.02f);
    EXPECT_EQ(late->late, 1);
    late->SetEnabled(true);
    // Quiet has no frame hooks, so taking it away must leave the hook lists of its neighbours as
    // they were.
    world.Destroy(*o->GetComponent<hooktypes::Quiet>());
    world.Frame(0.02f);
    world.Frame(0.02f);
    // One call from the first frame, none while disabled, then one for each of the last two
    // frames: 1 + 0 + 2 = 3. A lost or doubled list entry would change the sum.
    EXPECT_EQ(late->late, 3);
}

}  // namespace
