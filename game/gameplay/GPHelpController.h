#pragma once

#include "engine/core/Component.h"

namespace game {

// The help panel of the gameplay screen. It opens as the level starts (already in its
// open state); the help and close buttons toggle it with the panel's show and hide
// animations, and ignore presses while one of them plays.
class GPHelpController : public engine::Component {
    CROPLINE_COMPONENT(GPHelpController, engine::Component)
public:
    bool isHelpShow = false;
    engine::ObjectHandle HelpMenu;  // carries the "DialogAnimShow"/"DialogAnimHide" clips
    engine::ObjectHandle HelpBtn;
    engine::ObjectHandle CloseBtn;

    // The help and close buttons.
    void HelpClick();
    // The end states of the two animations, called once they have played.
    void ShowDone();
    void HideDone();

    static void Bind(engine::TypeBuilder<GPHelpController>& t);

protected:
    void Start() override;

private:
    void Open();
    // Plays a clip of the panel; returns the seconds until its end state is due.
    float PlayPanel(const char* clip);
};

}  // namespace game
