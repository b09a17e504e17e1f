/*
 * Checks calls made by method name, through messages sent to an object and through events with
 * listener lists. A message is offered to the components of its object, and the argument has to
 * convert to the parameter's type without loss. An event combines stored calls, which name a
 * target and method, with code listeners added at run time. The recorder's counter and the log
 * show what was called or refused.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "support/HookRecorder.h"

using engine::SceneObject;
using testsupport::Recorder;

namespace {

class MessageTest : public ::testing::Test {
protected:
    engine::World world;
};

TEST_F(MessageTest, ReachesEveryComponentThatHasTheMethod) {
    SceneObject* o = world.ActiveScene().CreateObject("GameController");
    auto* a = o->AddComponent<Recorder>();
    auto* b = o->AddComponent<testsupport::EarlyRecorder>();
    o->SendMessage("Add", 3);
    EXPECT_EQ(a->counter, 3);
    EXPECT_EQ(b->counter, 3);
    // 2.0f converts to 2, so the counter goes from 3 to 5.
    o->SendMessage("Add", 2.0f);  // a whole float fits an int parameter
    EXPECT_EQ(a->counter, 5);
}

TEST_F(MessageTest, WithoutReceiverNothingHappens) {
    SceneObject* o = world.ActiveScene().CreateObject("Empty");
    auto before = engine::Log::LastSequence();
    o->SendMessage("SelectingVehicle", 1);
    o->AddComponent<Recorder>();
    o->SendMessage("NoSuchMethod");
    // An unchanged sequence number means that neither message logged a line: a missing receiver is
    // not an error.
    EXPECT_EQ(engine::Log::LastSequence(), before);
}

TEST_F(MessageTest, HiddenObjectGetsNone) {
    SceneObject* o = world.ActiveScene().CreateObject("Hidden");
    auto* r = o->AddComponent<Recorder>();
    o->SetActive(false);
    o->SendMessage("Count");
    EXPECT_EQ(r->counter, 0);
}

TEST_F(MessageTest, WrongArgumentIsLoggedAndNotCalled) {
    SceneObject* o = world.ActiveScene().CreateObject("O");
    auto* r = o->AddComponent<Recorder>();
    o->SendMessage("Add", "three");
    // The limit of int is 2147483647, so being a whole number is not enough.
    o->SendMessage("Add", 3e9f);  // a whole float beyond the int range
    o->SendMessage("Add", 2.5f);
    EXPECT_EQ(r->counter, 0);
    EXPECT_NE(engine::Log::Find("Recorder.Add takes int, not string", false), nullptr);
}

TEST_F(MessageTest, ListenerListRunsPersistentCallsThenCodeListeners) {
    SceneObject* o = world.ActiveScene().CreateObject("Target");
    auto* r = o->AddComponent<Recorder>();
    engine::Event<int> clicked;
    // The last field tells where the argument comes from: with false the stored 10 is passed, with
    // true the value given to Invoke. Invoke(5) therefore adds 10 + 5 = 15.
    clicked.AddPersistentCall(
        {o->Handle(), "/Target", "Recorder", "Add", engine::Value(10), false});
    clicked.AddPersistentCall({o->Handle(), "/Target", "", "Add", {}, true});
    std::vector<int> seen;
    // Adds the counter to its argument to expose the order: 15 + 5 = 20 needs both stored calls to
    // have run already.
    auto id = clicked.AddListener([&](int v) { seen.push_back(r->counter + v); });
    clicked.Invoke(5);
    EXPECT_EQ(r->counter, 15);
    EXPECT_EQ(seen, std::vector<int>{20});
    clicked.RemoveListener(id);
    clicked.RemoveAllListeners();
    clicked.Invoke(1);
    // 15 + 10 + 1 = 26.
    EXPECT_EQ(r->counter, 26);  // persistent calls stay
    EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
