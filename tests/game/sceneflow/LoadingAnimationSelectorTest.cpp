/*
 * Checks that the selector shows one of its parent's tagged children, hides the other tagged ones
 * and leaves untagged children alone. While two or more animations remain it logs an error each
 * frame, until Finalize removes those not chosen. Make builds the parent and its children before
 * adding the selector, and the tests then read the names, the active flags and the error count.
 */
#include "game/sceneflow/LoadingAnimationSelector.h"

#include "engine/core/SceneObject.h"
#include "tests/game/sceneflow/SceneflowFixture.h"

namespace game {
namespace {

using Names = std::vector<std::string>;

class LoadingAnimationSelectorTest : public sceneflowtest::World {
protected:
    // A parent with the children `tags` ("AnimatedIcon" or "" for an untagged child).
    LoadingAnimationSelector* Make(const std::vector<const char*>& tags, int index) {
        engine::SceneObject* parent = world.ActiveScene().CreateObject("Animations");
        for (std::size_t i = 0; i < tags.size(); ++i) {
            engine::SceneObject* child =
                world.ActiveScene().CreateObject("Icon" + std::to_string(i));
            child->SetParent(parent, false);
            // An empty string leaves the child untagged.
            if (*tags[i]) {
                child->SetTag(tags[i]);
            }
        }
        auto* selector = parent->AddComponent<LoadingAnimationSelector>();
        selector->LoadedAnimationIndex = index;
        return selector;
    }
    // Counts by the selector's own message constant, so rewording the message does not break the
    // tests.
    static int Errors() { return CountLogged(LoadingAnimationSelector::kNotFinalized); }
};

TEST_F(LoadingAnimationSelectorTest, ShowsTheChosenTaggedChildAndLeavesOthersAlone) {
    // The index counts tagged children only: 1 means the second of Icon0, Icon2 and Icon3, so
    // Icon2 is shown although it is the third child.
    LoadingAnimationSelector* s = Make({"AnimatedIcon", "", "AnimatedIcon", "AnimatedIcon"}, 1);
    Frame();
    engine::SceneObject& p = s->Owner();
    EXPECT_EQ(s->names, (Names{"Icon0", "Icon2", "Icon3"}));
    EXPECT_EQ(s->GetLength(), 3);
    EXPECT_FALSE(p.Child(0)->ActiveSelf());
    EXPECT_TRUE(p.Child(1)->ActiveSelf());  // untagged
    EXPECT_TRUE(p.Child(2)->ActiveSelf());  // the second tagged one
    EXPECT_FALSE(p.Child(3)->ActiveSelf());
}

// With two or more animations left it complains every frame; Finalize keeps the chosen one
// and the complaint stops at once.
TEST_F(LoadingAnimationSelectorTest, ReportsUntilFinalizedThenKeepsOnlyTheChosenOne) {
    LoadingAnimationSelector* s = Make({"AnimatedIcon", "", "AnimatedIcon"}, 1);
    // Creating the selector may already have logged errors, so the frames are measured against
    // this count.
    const int onCreate = Errors();
    Frames(3);
    EXPECT_EQ(Errors(), onCreate + 3);
    s->Finalize();
    const int afterFinalize = Errors();
    Frames(3);
    EXPECT_EQ(Errors(), afterFinalize);
    EXPECT_EQ(s->GetLength(), 1);
    EXPECT_EQ(s->names, (Names{"Icon2"}));
    // Icon0 was tagged but not chosen and is gone. The untagged Icon1 stays and moves up to
    // position 0.
    ASSERT_EQ(s->Owner().ChildCount(), 2u);
    EXPECT_EQ(s->Owner().Child(0)->Name(), "Icon1");
    EXPECT_TRUE(s->Owner().Child(1)->ActiveSelf());
}

TEST_F(LoadingAnimationSelectorTest, OneAnimationIsNoError) {
    Make({"", "AnimatedIcon"}, 0);
    Frames(3);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(LoadingAnimationSelectorTest, FinalizeWithAnIndexOutOfRangeRemovesNothing) {
    // With two animations the valid indices are 0 and 1, so 2 is the first one out of range.
    // Finalize must then keep both instead of removing everything that is not chosen.
    LoadingAnimationSelector* s = Make({"AnimatedIcon", "AnimatedIcon"}, 2);
    s->Finalize();
    Frame();
    EXPECT_EQ(s->GetLength(), 2);
    EXPECT_TRUE(Logged("index 2 names none of its 2 animations", true));
}

// The same through the game binary: the set-up scene reports until Finalize is called.
TEST(LoadingAnimationSelectorRun, ScriptedRunSeesTheErrorUntilFinalize) {
    const std::string data = sceneflowtest::DataDir("selector");
    std::string out;
    EXPECT_EQ(sceneflowtest::RunGame("animation_selector.script", data, true, out), 0) << out;
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace game
