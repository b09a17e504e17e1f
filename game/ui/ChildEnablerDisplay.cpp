/*
 * Cycles through an object's direct children on timers. Start gathers and hides them, resets the
 * cycle and shows the first one; after that ChangeChild repeats, fading out and scheduling
 * FadeInNextChild, which fades in and swaps the child. The cycle's index refers to the list
 * gathered in Start, so children added later take no part.
 */
#include "game/ui/ChildEnablerDisplay.h"

#include "engine/core/SceneObject.h"
#include "game/sceneflow/HDK_UIFade.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(ChildEnablerDisplay)

void ChildEnablerDisplay::Bind(engine::TypeBuilder<ChildEnablerDisplay>& t) {
    using D = ChildEnablerDisplay;
    t.Field("displayType", &D::displayType)
        .Field("DelayPerChild", &D::DelayPerChild)
        .Field("DontAnimateIfSingleObject", &D::DontAnimateIfSingleObject)
        .Method("ChangeChild", &D::ChangeChild)
        .Method("FadeInNextChild", &D::FadeInNextChild)
        .Method("ShowNextChild", &D::ShowNextChild);
}

void ChildEnablerDisplay::Start() {
    children_.clear();
    for (const auto& child : Owner().Children()) {
        children_.push_back(child->Handle());
    }
    for (const engine::ObjectHandle& child : children_) {
        engine::SetShown(child, false);
    }
    const int n = static_cast<int>(children_.size());
    cycle_.Reset(displayType, n);
    // With the default delay of 5, ChangeChild runs at 5, 10 and 15 seconds and the children swap
    // at about 6, 11 and 16.
    if (n > 0 && !(n == 1 && DontAnimateIfSingleObject)) {
        InvokeRepeating("ChangeChild", DelayPerChild, DelayPerChild);
    }
    fade_ = Owner().GetComponent<HDK_UIFade>();
    ShowNextChild();
}

void ChildEnablerDisplay::ChangeChild() {
    if (HDK_UIFade* fade = fade_.Get()) {
        fade->FadeOut();
    }
    Invoke("FadeInNextChild", 1.0f);
}

void ChildEnablerDisplay::FadeInNextChild() {
    if (HDK_UIFade* fade = fade_.Get()) {
        fade->FadeIn();
    }
    ShowNextChild();
}

void ChildEnablerDisplay::ShowNextChild() {
    // Read before Next() moves the index; after a reset no entry is current, so the first call
    // hides nothing.
    const int current = cycle_.Current();
    if (current >= 0 && current < static_cast<int>(children_.size())) {
        if (engine::SceneObject* c = children_[static_cast<std::size_t>(current)].Get()) {
            c->SetActive(false);
        }
    }
    // With a single child this is the one just hidden, so hiding has to come before showing.
    const int next = cycle_.Next();
    if (next < 0) {
        return;
    }
    if (engine::SceneObject* c = children_[static_cast<std::size_t>(next)].Get()) {
        c->SetActive(true);
    }
}

}  // namespace game
