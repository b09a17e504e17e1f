/*
 * Checks the help dialog, which opens by itself at the start and is then toggled by one click
 * method. The fixture builds the dialog with its two buttons and gives it half-second show and
 * hide clips, played by a real animation system. The state flag changes at the click, but the
 * dialog object stays active until the hide clip has ended, and clicks during either clip are
 * dropped. The tests therefore step time to points inside and just past a clip.
 */
#include "game/gameplay/GPHelpController.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace game {
namespace {

engine::AnimationClip ScaleClip(const char* name, float from, float to, float seconds) {
    engine::AnimationClip clip;
    clip.name = name;
    engine::AnimationCurve curve;
    curve.property = engine::AnimatedProperty::Scale;
    curve.keys = {{0.0f, {from, from, from}}, {seconds, {to, to, to}}};
    clip.curves.push_back(curve);
    return clip;
}

class GPHelpControllerTest : public gameplaytest::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        world.AddSystem(animations);
        // Starts inactive like the close button, so the test can tell that the controller opened
        // the dialog.
        menu = Make("HelpMenu", nullptr, false);
        auto* animation = menu->AddComponent<engine::Animation>();
        // Otherwise activating the menu could start a clip that the controller did not ask for.
        animation->playAutomatically = false;
        animation->clips = {ScaleClip("DialogAnimShow", 0, 1, 0.5f),
                            ScaleClip("DialogAnimHide", 1, 0, 0.5f)};
        animation->clip = "DialogAnimShow";
        helpButton = Make("HelpBtn");
        closeButton = Make("CloseBtn", nullptr, false);
        help = Make("Help")->AddComponent<GPHelpController>();
        help->HelpMenu = menu->Handle();
        help->HelpBtn = helpButton->Handle();
        help->CloseBtn = closeButton->Handle();
        animation_ = animation;
    }
    void TearDown() override {
        // Empties the scene while the animation system is still registered, so the animated
        // objects go before the system they work with.
        world.ReplaceActiveScene(std::make_unique<engine::Scene>("Empty"));
        world.RemoveSystem(animations);
        GameplayFixture::TearDown();
    }
    // Open and Closed each need all three objects to agree, so neither holds while the dialog is
    // hiding.
    bool Open() const {
        return menu->ActiveSelf() && closeButton->ActiveSelf() && !helpButton->ActiveSelf();
    }
    bool Closed() const {
        return !menu->ActiveSelf() && !closeButton->ActiveSelf() && helpButton->ActiveSelf();
    }

    engine::AnimationSystem animations;
    engine::SceneObject *menu = nullptr, *helpButton = nullptr, *closeButton = nullptr;
    engine::Animation* animation_ = nullptr;
    GPHelpController* help = nullptr;
};

TEST_F(GPHelpControllerTest, OpensAtTheStartInItsEndState) {
    Frames(1);
    EXPECT_TRUE(help->isHelpShow);
    // The objects are already in their open state on the first frame; only the scaling is still
    // under way.
    EXPECT_TRUE(Open());
    EXPECT_TRUE(animation_->IsPlaying("DialogAnimShow"));
}

TEST_F(GPHelpControllerTest, PressesDuringAnAnimationAreIgnored) {
    Frames(1);
    help->HelpClick();  // the show animation still plays
    EXPECT_TRUE(help->isHelpShow);
    // The clips last 0.5 s, so 0.6 s is just past the end and the next click counts.
    RunGameSeconds(0.6);
    help->HelpClick();
    EXPECT_FALSE(help->isHelpShow);
    EXPECT_TRUE(menu->ActiveSelf());  // closes once the hide animation has played
    RunGameSeconds(0.2);
    help->HelpClick();  // ignored: still hiding
    EXPECT_FALSE(help->isHelpShow);
    // With the 0.2 s before it, this makes 0.6 s since the hide began. Had the ignored click
    // restarted the clip, the dialog would still be there.
    RunGameSeconds(0.4);
    EXPECT_TRUE(Closed());
    help->HelpClick();
    EXPECT_TRUE(help->isHelpShow);
    EXPECT_TRUE(menu->ActiveSelf());
    RunGameSeconds(0.6);
    EXPECT_TRUE(Open());
}

}  // namespace
}  // namespace game
