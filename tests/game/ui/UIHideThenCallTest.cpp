// A closing button hides its dialog through the hide animation before the closing code runs.
#include "game/ui/UIHideThenCall.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFrameworkTestKit.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using namespace game;

class UIHideThenCallTest : public uifw::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        canvas = MakeCanvas();
        Build();
    }
    // A shown dialog that fades out in 0.3 s, with two closing buttons inside it.
    void Build() {
        calls.clear();
        activeAtCall = true;
        dialog = MakeWidget("Dialog", canvas);
        dialog->AddComponent<engine::CanvasGroup>();
        view = dialog->AddComponent<UIViewAnimationEvents>();
        view->OnShow.enabled = false;
        view->OnHide.Time = 0.3f;
        view->OnHide.easeType = engine::EaseType::linear;
        view->OnHide.Fade.enabled = true;
        view->OnHide.Fade.Alpha = 0;
        // The closers sit inside the dialog, as its buttons do.
        for (int i = 0; i < 2; ++i) {
            closers[i] =
                MakeWidget(i == 0 ? "Ok" : "Cancel", dialog)->AddComponent<UIHideThenCall>();
            closers[i]->View = view;
            closers[i]->OnHidden.AddListener([this, i] {
                calls.push_back(i);
                activeAtCall = dialog->ActiveSelf();
            });
        }
        Frames(2);
    }
    float Alpha() const { return dialog->GetComponent<engine::CanvasGroup>()->alpha; }

    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* dialog = nullptr;
    UIViewAnimationEvents* view = nullptr;
    UIHideThenCall* closers[2] = {};
    std::vector<int> calls;
    bool activeAtCall = true;
};

TEST_F(UIHideThenCallTest, TheCallWaitsForTheHideAndOnlyTheFirstCloserCounts) {
    closers[0]->HideThenCall();
    closers[1]->HideThenCall();  // pressed while the dialog is closing: ignored
    RunFor(0.15);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(dialog->ActiveSelf());
    EXPECT_GT(Alpha(), 0.05f);
    EXPECT_LT(Alpha(), 0.95f);  // part-way out
    RunFor(0.2);
    EXPECT_EQ(calls, std::vector<int>{0});
    EXPECT_FALSE(activeAtCall);  // the closing code finds the dialog already hidden
    EXPECT_EQ(Alpha(), 1.0f);    // and reset for the next show

    // Shown again, a closer counts again.
    view->Show();
    closers[1]->HideThenCall();
    RunFor(0.35);
    EXPECT_EQ(calls, (std::vector<int>{0, 1}));
}

TEST_F(UIHideThenCallTest, WithoutAHideAnimationOrAViewTheCallIsMadeAtOnce) {
    for (const char* what : {"hide disabled", "dialog inactive", "no view"}) {
        SCOPED_TRACE(what);
        Build();
        const std::string c = what;
        if (c == "hide disabled") {
            view->OnHide.enabled = false;
        } else if (c == "dialog inactive") {
            dialog->SetActive(false);
        } else {
            closers[0]->View = nullptr;
        }
        closers[0]->HideThenCall();
        EXPECT_EQ(calls, std::vector<int>{0});
    }
}

TEST_F(UIHideThenCallTest, ADialogDisabledFromOutsideWhileClosingDropsTheCall) {
    closers[0]->HideThenCall();
    RunFor(0.1);
    dialog->SetActive(false);  // the game closed it some other way
    dialog->SetActive(true);
    RunFor(0.5);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(dialog->ActiveSelf());
}

}  // namespace
