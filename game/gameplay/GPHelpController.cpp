#include "game/gameplay/GPHelpController.h"

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(GPHelpController)

namespace {
using engine::SetShown;

engine::Animation* PanelAnimation(const engine::ObjectHandle& panel) {
    engine::SceneObject* o = panel.Get();
    return o ? o->GetComponent<engine::Animation>() : nullptr;
}
}  // namespace

void GPHelpController::Bind(engine::TypeBuilder<GPHelpController>& t) {
    t.Field("isHelpShow", &GPHelpController::isHelpShow)
        .Field("HelpMenu", &GPHelpController::HelpMenu)
        .Field("HelpBtn", &GPHelpController::HelpBtn)
        .Field("CloseBtn", &GPHelpController::CloseBtn)
        .Method("HelpClick", &GPHelpController::HelpClick)
        .Method("ShowDone", &GPHelpController::ShowDone)
        .Method("HideDone", &GPHelpController::HideDone);
}

void GPHelpController::Start() {
    Open();
    ShowDone();
}

float GPHelpController::PlayPanel(const char* clip) {
    engine::Animation* animation = PanelAnimation(HelpMenu);
    if (!animation) {
        return 0.0f;
    }
    animation->Play(clip);
    // The panel's own clip sets the pace; a panel without one waits for the clip played.
    const float length = animation->DefaultClipLength();
    return length > 0.0f ? length : animation->ClipLength(clip);
}

void GPHelpController::Open() {
    isHelpShow = true;
    SetShown(HelpMenu, true);
    Invoke("ShowDone", PlayPanel("DialogAnimShow"));
}

void GPHelpController::ShowDone() {
    SetShown(HelpBtn, false);
    SetShown(CloseBtn, true);
    SetShown(HelpMenu, true);
}

void GPHelpController::HideDone() {
    SetShown(HelpMenu, false);
    SetShown(HelpBtn, true);
    SetShown(CloseBtn, false);
}

void GPHelpController::HelpClick() {
    // A hidden panel plays nothing, whatever its animation last reported: its end state
    // can hide it a moment before the clip's own last frame.
    const engine::Animation* animation = PanelAnimation(HelpMenu);
    if (animation && animation->IsActiveAndEnabled() && animation->IsPlaying()) {
        return;
    }
    if (IsInvoking("ShowDone") || IsInvoking("HideDone")) {
        return;  // an animation's end state is still due
    }
    if (!isHelpShow) {
        Open();
        return;
    }
    isHelpShow = false;
    Invoke("HideDone", PlayPanel("DialogAnimHide"));
}

}  // namespace game
