/*
 * Keeps a widget's pointer and selection flags, derives one state from them and shows it on the
 * target graphic, image or animator. The event handlers change a flag and call
 * EvaluateAndTransition, which asks CurrentState for the state, passes it to DoStateTransition and
 * remembers it in shown_. LateUpdate compares against that memory to catch changes that come
 * without an event. Enabled widgets stand in one shared registry, which directional navigation
 * searches for its next target. Derived widgets that override the lifecycle methods must call
 * these versions, or they drop out of the registry and stop showing their state.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(Selectable)

namespace {
// The list is a function-local static, so it is constructed on first use and does not depend on
// the initialization order of other statics. It holds plain pointers: OnEnable adds them and
// OnDisable must remove them before the object dies.
std::vector<Selectable*>& Registry() {
    static std::vector<Selectable*> all;
    return all;
}

Color Clamp01(Color c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
            std::clamp(c.a, 0.0f, 1.0f)};
}
}  // namespace

void Selectable::Bind(TypeBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable_)
        .Field("navigation", &Selectable::navigation)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("spriteState", &Selectable::spriteState)
        .Field("animationTriggers", &Selectable::animationTriggers)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Method("SetInteractable", &Selectable::SetInteractable)
        .Method("Select", &Selectable::Select);
}

// Returns the live registry, not a copy. Enabling or disabling a selectable while looping over it
// changes the vector and invalidates the iterators, so copy it first if the loop body can do that.
const std::vector<Selectable*>& Selectable::AllActive() {
    return Registry();
}

// A graphic that is already assigned wins; the lookup on the own object only fills an empty
// reference.
void Selectable::Awake() {
    if (!targetGraphic) {
        targetGraphic = Owner().GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    Registry().push_back(this);
    // OnDisable cleared the flag, and the object may already be the selected one when it is
    // enabled, so the flag is read back from the event system.
    if (UIEventSystem::Selected() == &Owner()) {
        hasSelection_ = true;
    }
    // Instant, so the widget appears in its state at once instead of fading into it.
    EvaluateAndTransition(true);
}

// Undoes what the widget put on its graphic, so the graphic is left with a white tint or without
// an override sprite while the widget is off. The flags are cleared because a release or exit may
// not arrive while it is disabled; a stale one would show up as Pressed or Highlighted on the next
// enable.
void Selectable::OnDisable() {
    std::erase(Registry(), this);
    isPointerInside_ = isPointerDown_ = hasSelection_ = false;
    shownValid_ = false;
    if (Graphic* g = TargetGraphic(); g && transition == SelectableTransition::ColorTint) {
        g->CrossFadeColor(Color::White(), 0.0f, true, true);
    }
    if (Image* img = TargetImage(); img && transition == SelectableTransition::SpriteSwap) {
        img->SetOverrideSprite({});
    }
}

// The comparison keeps a steady state from starting its transition again each frame, which would
// restart the fade or send the triggers repeatedly.
void Selectable::LateUpdate() {
    // Alpha groups above may change interactability at any time.
    if (!shownValid_ || CurrentState() != shown_) {
        EvaluateAndTransition();
    }
}

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) {
        return;
    }
    // The flag is written before the selection is dropped, so a state evaluated during that call
    // already comes out as Disabled.
    interactable_ = value;
    if (!value && UIEventSystem::Selected() == &Owner()) {
        UIEventSystem::SetSelected(nullptr);
    }
    EvaluateAndTransition();
}

// Walks from the own object up to the root and looks at the enabled groups on the way. The nearest
// refusal ends the walk with false, and a group that ignores its parents ends it with true,
// whatever stands above.
bool Selectable::IsInteractable() const {
    if (!interactable_) {
        return false;
    }
    for (const SceneObject* o = &Owner(); o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            if (!c->Enabled() || !c->Type().IsA(CanvasGroup::StaticType())) {
                continue;
            }
            const auto* g = static_cast<const CanvasGroup*>(c.get());
            // Tested before ignoreParentGroups, so a group that both refuses interaction and
            // ignores its parents still blocks the widget.
            if (!g->interactable) {
                return false;
            }
            if (g->ignoreParentGroups) {
                return true;
            }
        }
    }
    return true;
}

// The order of the tests is the priority. A widget that is selected and hovered shows Selected,
// and one held down stays Pressed when the pointer leaves it, since OnPointerExit does not clear
// isPointerDown_.
SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (isPointerDown_) {
        return SelectionState::Pressed;
    }
    if (hasSelection_) {
        return SelectionState::Selected;
    }
    if (isPointerInside_) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

Graphic* Selectable::TargetGraphic() const {
    return targetGraphic.Get();
}

// The type test comes first because static_cast checks nothing at run time; a target that is
// another kind of graphic gives null, and SpriteSwap then does nothing.
Image* Selectable::TargetImage() const {
    Graphic* g = TargetGraphic();
    return g && g->Type().IsA(Image::StaticType()) ? static_cast<Image*>(g) : nullptr;
}

// Does not compare with shown_, so an event that leaves the state as it was still runs the
// transition again. While inactive, a non-instant call is dropped and only the flags change;
// OnEnable evaluates them afresh.
void Selectable::EvaluateAndTransition(bool instant) {
    if (!IsActiveAndEnabled() && !instant) {
        return;
    }
    SelectionState s = CurrentState();
    DoStateTransition(s, instant);
    shown_ = s;
    shownValid_ = true;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    switch (transition) {
        case SelectableTransition::None:
            break;
        case SelectableTransition::ColorTint: {
            Graphic* g = TargetGraphic();
            if (!g) {
                break;
            }
            Color c = colors.normalColor;
            switch (state) {
                case SelectionState::Normal:
                    c = colors.normalColor;
                    break;
                case SelectionState::Highlighted:
                    c = colors.highlightedColor;
                    break;
                case SelectionState::Pressed:
                    c = colors.pressedColor;
                    break;
                case SelectionState::Selected:
                    c = colors.selectedColor;
                    break;
                case SelectionState::Disabled:
                    c = colors.disabledColor;
                    break;
            }
            float m = colors.colorMultiplier;
            // The multiplier may push channels past 1, hence the clamp: 0.8 with a multiplier of
            // 1.5 gives 1.2 and is shown as 1. Alpha is scaled too.
            g->CrossFadeColor(Clamp01({c.r * m, c.g * m, c.b * m, c.a * m}),
                              instant ? 0.0f : colors.fadeDuration, true, true);
            break;
        }
        case SelectableTransition::SpriteSwap: {
            Image* img = TargetImage();
            if (!img) {
                break;
            }
            std::string sprite;
            switch (state) {
                case SelectionState::Normal:
                    // Normal leaves the name empty, the same value OnDisable passes to take the
                    // override away.
                    break;
                case SelectionState::Highlighted:
                    sprite = spriteState.highlightedSprite;
                    break;
                case SelectionState::Pressed:
                    sprite = spriteState.pressedSprite;
                    break;
                case SelectionState::Selected:
                    sprite = spriteState.selectedSprite;
                    break;
                case SelectionState::Disabled:
                    sprite = spriteState.disabledSprite;
                    break;
            }
            img->SetOverrideSprite(sprite);
            break;
        }
        case SelectableTransition::Animation: {
            const AnimationTriggers& t = animationTriggers;
            // Indexed by the numeric value of SelectionState, so this order must match the enum's;
            // a state added there needs an entry here and a larger loop bound.
            const std::string* names[5] = {&t.normalTrigger, &t.highlightedTrigger,
                                           &t.pressedTrigger, &t.selectedTrigger,
                                           &t.disabledTrigger};
            // The resets come before the set, so when two states share a trigger name, the current
            // state's trigger still ends up set.
            for (int i = 0; i < 5; ++i) {
                if (i != static_cast<int>(state) && !names[i]->empty()) {
                    Owner().SendMessage("ResetTrigger", Value(*names[i]));
                }
            }
            const std::string& trigger = *names[static_cast<int>(state)];
            if (!trigger.empty()) {
                Owner().SendMessage("SetTrigger", Value(trigger));
            }
            break;
        }
    }
}

void Selectable::Select() {
    if (IsActiveAndEnabled()) {
        UIEventSystem::SetSelected(&Owner());
    }
}

// With navigation mode None a press does not take the selection, but it still shows as Pressed.
// The flag is recorded even on a disabled widget; CurrentState tests Disabled first, so it has no
// visible effect until the widget becomes interactable.
void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable() && navigation.mode != NavigationMode::None) {
        UIEventSystem::SetSelected(&Owner());
    }
    isPointerDown_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    isPointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(PointerEventData&) {
    hasSelection_ = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(PointerEventData&) {
    hasSelection_ = false;
    EvaluateAndTransition();
}

// When there is nothing in that direction the selection stays where it is.
void Selectable::OnMove(PointerEventData& e) {
    Selectable* next = nullptr;
    switch (e.moveDirection) {
        case MoveDirection::Left:
            next = FindSelectableOnLeft();
            break;
        case MoveDirection::Right:
            next = FindSelectableOnRight();
            break;
        case MoveDirection::Up:
            next = FindSelectableOnUp();
            break;
        case MoveDirection::Down:
            next = FindSelectableOnDown();
            break;
        case MoveDirection::None:
            break;
    }
    if (next) {
        UIEventSystem::SetSelected(&next->Owner());
    }
}

Vector2 Selectable::ScreenCenter() const {
    const RectTransform* rt = Owner().GetComponent<RectTransform>();
    if (!rt) {
        if (Graphic* g = TargetGraphic()) {
            rt = g->Rect();
        }
    }
    return rt ? rt->ScreenBounds().Center() : Vector2{};
}

// Scores candidates by along / distance², where along is the distance covered in the wanted
// direction. Going right, a widget at (50, 0) scores 50/2500 = 0.02 and one at (50, 50) scores
// 50/5000 = 0.01, so the first wins. On equal scores the one enabled earlier is kept.
Selectable* Selectable::FindSelectable(Vector2 dir) const {
    float len = dir.Length();
    if (len <= 0.0f) {
        return nullptr;
    }
    dir = dir / len;
    Vector2 from = ScreenCenter();
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* s : Registry()) {
        if (s == this || !s->IsInteractable() || s->navigation.mode == NavigationMode::None) {
            continue;
        }
        Vector2 v = s->ScreenCenter() - from;
        float along = Vector2::Dot(dir, v);
        // Skips what lies behind or exactly sideways. It also drops a widget with the same centre,
        // whose zero distance would otherwise be divided by below.
        if (along <= 0.0f) {
            continue;
        }
        // Favour what lies straight ahead and near.
        float score = along / Vector2::Dot(v, v);
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

namespace {
// An explicit link is followed as set, without the interactability and mode tests of
// FindSelectable. A missing object, or one without a selectable, gives null and so no move.
Selectable* Explicit(const ObjectHandle& h) {
    SceneObject* o = h.Get();
    return o ? o->GetComponent<Selectable>() : nullptr;
}
}  // namespace

Selectable* Selectable::FindSelectableOnLeft() const {
    if (navigation.mode == NavigationMode::Explicit) {
        return Explicit(navigation.selectOnLeft);
    }
    return navigation.mode == NavigationMode::Automatic ||
                   navigation.mode == NavigationMode::Horizontal
               ? FindSelectable({-1, 0})
               : nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const {
    if (navigation.mode == NavigationMode::Explicit) {
        return Explicit(navigation.selectOnRight);
    }
    return navigation.mode == NavigationMode::Automatic ||
                   navigation.mode == NavigationMode::Horizontal
               ? FindSelectable({1, 0})
               : nullptr;
}

Selectable* Selectable::FindSelectableOnUp() const {
    if (navigation.mode == NavigationMode::Explicit) {
        return Explicit(navigation.selectOnUp);
    }
    // Screen y grows downward, so up is -1.
    return navigation.mode == NavigationMode::Automatic ||
                   navigation.mode == NavigationMode::Vertical
               ? FindSelectable({0, -1})
               : nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const {
    if (navigation.mode == NavigationMode::Explicit) {
        return Explicit(navigation.selectOnDown);
    }
    return navigation.mode == NavigationMode::Automatic ||
                   navigation.mode == NavigationMode::Vertical
               ? FindSelectable({0, 1})
               : nullptr;
}

}  // namespace engine
