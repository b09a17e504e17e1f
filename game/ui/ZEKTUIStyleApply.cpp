/*
 * Writes one record of the style in force onto the widget on this component's own object, and in
 * play mode makes the widget's events start sounds. While authoring, every late update picks the
 * record at selectedStyleIndex from the list for WidgetType, copies the values whose sync flag is
 * set, and adds or removes effect, animator and audio components to match the record. The audio
 * players made that way are remembered in Source1 and Source2. In play mode the styling half does
 * nothing; Start reads those two references and adds listeners that play them. A slot that is
 * empty when the listeners are added therefore stays silent.
 */
#include "game/ui/ZEKTUIStyleApply.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/effects/Outline.h"
#include "engine/ui/effects/Shadow.h"
#include "engine/ui/effects/SoftShadow.h"
#include "engine/ui/effects/UIGradient.h"
#include "engine/ui/effects/UIShiny.h"
#include "game/ui/RectLayoutFlip.h"
#include "game/ui/UIAuthoring.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(ZEKTUIStyleApply)

void ZEKTUIStyleApply::Bind(engine::TypeBuilder<ZEKTUIStyleApply>& t) {
    // WidgetType is bound under the name "Type", because the component base already has a Type()
    // of its own. The strings are the names used from outside the code, so they stay as spelled
    // even if a member is renamed.
    t.Field("selectedStyleIndex", &ZEKTUIStyleApply::selectedStyleIndex)
        .Field("Type", &ZEKTUIStyleApply::WidgetType)
        .Field("selectedStyleNames", &ZEKTUIStyleApply::selectedStyleNames)
        .Field("Source1", &ZEKTUIStyleApply::Source1)
        .Field("Source2", &ZEKTUIStyleApply::Source2)
        .Method("ApplyUIStyle", &ZEKTUIStyleApply::ApplyUIStyle)
        .Method("AddComponentsSouds", &ZEKTUIStyleApply::AddComponentsSouds);
}

namespace {

// Takes a reference, so callers test for null first, and they do not touch the component again
// afterwards.
void RemoveNow(engine::Component& c) {
    engine::World::Current().Destroy(c);
}

// The effect component that a record's effect stands for, made when `enabled` and
// missing, removed when not `enabled`; null when it is not (or no longer) there.
template <typename E>
E* SyncEffect(engine::SceneObject& o, E* existing, bool enabled) {
    // The caller looks up the existing component itself, because the effects differ in which
    // instance counts: the first, the last, or the last shadow that is no outline.
    if (!enabled) {
        if (existing) {
            RemoveNow(*existing);
        }
        // Null also tells the caller to skip copying the effect's values, so a disabled effect is
        // never written to.
        return nullptr;
    }
    // Reusing the existing component keeps repeated passes from stacking a new effect on the
    // object each time.
    return existing ? existing : o.AddComponent<E>();
}

template <typename E>
E* First(engine::SceneObject& o) {
    return o.GetComponent<E>();
}

// Where an object carries several components of one type, this one is the last in the order
// GetComponents lists them. The empty case is tested first because back() on an empty list is
// undefined.
template <typename E>
E* Last(engine::SceneObject& o) {
    auto all = o.GetComponents<E>();
    return all.empty() ? nullptr : all.back();
}

// The last shadow that is not an outline: an outline is a kind of shadow, but a record's
// shadow and outline are separate effects.
engine::Shadow* LastPlainShadow(engine::SceneObject& o) {
    // Each match overwrites the one before, so the last remains. For a shadow, an outline and a
    // second shadow the result is the second shadow; for an outline alone it is null, and an
    // enabled shadow effect then gets a component of its own.
    engine::Shadow* found = nullptr;
    for (engine::Shadow* s : o.GetComponents<engine::Shadow>()) {
        if (!s->Type().IsA(engine::Outline::StaticType())) {
            found = s;
        }
    }
    return found;
}

// Sliders and scroll bars share their direction rule: the layout turns with the direction.
void FlipForDirection(engine::SceneObject& o, engine::SliderDirection from,
                      engine::SliderDirection to) {
    // 0 is the horizontal axis and 1 the vertical one, the numbering OnAxis is given below.
    auto axis = [](engine::SliderDirection d) {
        return d == engine::SliderDirection::LeftToRight ||
                       d == engine::SliderDirection::RightToLeft
                   ? 0
                   : 1;
    };
    // The two directions that run against their axis; a change between a reversed and an
    // unreversed one needs a mirrored layout.
    auto reversed = [](engine::SliderDirection d) {
        return d == engine::SliderDirection::RightToLeft ||
               d == engine::SliderDirection::TopToBottom;
    };
    // Without a layout rectangle there is nothing to turn; the callers still set the new
    // direction.
    auto* rect = o.GetComponent<engine::RectTransform>();
    if (!rect) {
        return;
    }
    // The two tests are independent. LeftToRight to RightToLeft keeps axis 0 and only mirrors.
    // LeftToRight to TopToBottom goes from axis 0 to 1 and from unreversed to reversed, so it
    // swaps the axes and mirrors as well.
    if (axis(from) != axis(to)) {
        RectLayoutFlip::Axes(*rect, true, true);
    }
    // The mirror uses the axis of the new direction, since any swap of axes has already been made
    // at this point.
    if (reversed(from) != reversed(to)) {
        RectLayoutFlip::OnAxis(*rect, axis(to), true, true);
    }
}

}  // namespace

// The selected record, or null when the index does not fit: in a list of three, index 2 gives the
// last record, while 3 and -1 give null. The pointer leads into the style's own list, so it holds
// only as long as that list is not changed. The apply methods return on null before writing
// anything, which also leaves selectedStyleNames as it was.
template <typename R>
const R* ZEKTUIStyleApply::Pick(const std::vector<R>& list) const {
    if (list.empty() || selectedStyleIndex < 0 ||
        static_cast<std::size_t>(selectedStyleIndex) >= list.size()) {
        return nullptr;
    }
    return &list[static_cast<std::size_t>(selectedStyleIndex)];
}

void ZEKTUIStyleApply::RefreshNames(const std::vector<std::string>& names) {
    selectedStyleNames = names;
}

// Names are collected in list order, so entry i of selectedStyleNames is the record that
// selectedStyleIndex i picks.
template <typename R>
void ZEKTUIStyleApply::RefreshNamesOf(const std::vector<R>& list) {
    std::vector<std::string> names;
    names.reserve(list.size());
    for (const R& r : list) {
        names.push_back(r.stylename);
    }
    RefreshNames(names);
}

// Sounds are wired only when playing, the opposite condition to ApplyUIStyle, so one run of the
// component does either the styling or the listening.
void ZEKTUIStyleApply::Start() {
    if (UIAuthoring::IsPlaying()) {
        AddComponentsSouds();
    }
}

// Running on every late update carries record edits over to the widget, and it finishes the work
// that needs a second pass, such as setting up a newly made audio player.
void ZEKTUIStyleApply::LateUpdate() {
    ApplyUIStyle();
}

void ZEKTUIStyleApply::ApplyUIStyle() {
    // This also guards calls made through the bound method name. In play mode the widget keeps its
    // stored values and whatever the game writes to it.
    if (!UIAuthoring::IsAuthoring()) {
        return;
    }
    // There is no default case, so a stored number outside the ten kinds applies nothing.
    switch (WidgetType) {
        case UIComponentType::RectTransform:
            ApplyRectTransformStyles();
            break;
        case UIComponentType::Text:
            ApplyTextStyles();
            break;
        case UIComponentType::Image:
            ApplyImageStyles();
            break;
        case UIComponentType::Button:
            ApplyButtonStyles();
            break;
        case UIComponentType::Toggle:
            ApplyToggleStyles();
            break;
        case UIComponentType::Slider:
            ApplySliderStyles();
            break;
        case UIComponentType::ScrollBar:
            ApplyScrollBarStyles();
            break;
        case UIComponentType::DropDown:
            ApplyDropDownStyles();
            break;
        case UIComponentType::InputField:
            ApplyInputFieldStyles();
            break;
        case UIComponentType::ScrollRect:
            ApplyScrollRectStyles();
            break;
    }
}

// Values are copied one by one, each under its own sync flag; a value whose flag is off stays as
// the widget has it. The other apply methods follow the same pattern.
void ZEKTUIStyleApply::ApplyRectTransformStyles() {
    const auto& list = ZEKTUIStyle::GetRectTransformStyles();
    const auto* r = Pick(list);
    auto* rect = Owner().GetComponent<engine::RectTransform>();
    if (!r || !rect) {
        return;
    }
    engine::Transform& t = Owner().GetTransform();
    if (r->localPosition_sync) {
        t.SetLocalPosition(r->localPosition);
    }
    if (r->size_sync) {
        // Width and height are set by separate calls, x for the horizontal axis and y for the
        // vertical, but one flag governs both.
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, r->size.x);
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, r->size.y);
    }
    if (r->pivot_sync) {
        rect->pivot = r->pivot;
    }
    if (r->localRotation_sync) {
        // The record's rotation is written as the rectangle's world rotation.
        t.SetEulerAngles(r->localRotation);
    }
    if (r->localScale_sync) {
        t.SetLocalScale(r->localScale);
    }
    RefreshNamesOf(list);
}

void ZEKTUIStyleApply::ApplyTextStyles() {
    const auto& list = ZEKTUIStyle::GetTextStyles();
    const auto* r = Pick(list);
    auto* text = Owner().GetComponent<engine::Text>();
    if (!r || !text) {
        return;
    }
    if (r->font_sync) {
        text->font = r->font;
    }
    if (r->fontStyle_sync) {
        text->fontStyle = r->fontStyle;
    }
    if (r->FontSize_sync) {
        text->fontSize = r->FontSize;
    }
    if (r->lineSpacing_sync) {
        text->lineSpacing = r->lineSpacing;
    }
    if (r->RichText_sync) {
        text->supportRichText = r->RichText;
    }
    if (r->Alignment_sync) {
        text->alignment = r->Alignment;
    }
    if (r->alignByGeometry_sync) {
        text->alignByGeometry = r->alignByGeometry;
    }
    if (r->HorizontalOverflow_sync) {
        text->horizontalOverflow = r->HorizontalOverflow;
    }
    if (r->VerticalOverflow_sync) {
        text->verticalOverflow = r->VerticalOverflow;
    }
    // The size limits have no flags of their own: they are written together with the best-fit
    // switch, even when that switch is being turned off.
    if (r->BestFit_sync) {
        text->resizeTextForBestFit = r->BestFit;
        text->resizeTextMinSize = r->MinSize;
        text->resizeTextMaxSize = r->MaxSize;
    }
    ApplyGraphicStyle(*text, *r);
    RefreshNamesOf(list);
    // Effects have no sync flag. Each effect's enabled value decides whether its component exists,
    // so a record with an effect turned off removes that component from the widget, even one added
    // by hand.
    ApplyEffects(*r);
}

void ZEKTUIStyleApply::ApplyImageStyles() {
    const auto& list = ZEKTUIStyle::GetImageStyles();
    const auto* r = Pick(list);
    auto* image = Owner().GetComponent<engine::Image>();
    if (!r || !image) {
        return;
    }
    ApplyGraphicStyle(*image, *r);
    if (r->sourceImage_sync) {
        image->sprite = r->sourceImage;
    }
    // One flag covers the image type and all the fill and mesh settings with it, so they cannot be
    // synchronised separately.
    if (r->type_sync) {
        image->type = r->type;
        image->fillMethod = r->fillMethod;
        image->fillOrigin = r->fillOrigin;
        image->fillAmount = r->fillAmount;
        image->preserveAspect = r->PreserveAspect;
        image->useSpriteMesh = r->UseSpriteMesh;
        image->fillCenter = r->FillCenter;
    }
    RefreshNamesOf(list);
    ApplyEffects(*r);
}

// Everything a button takes from its record is handled by ApplySelectable, including the click
// sound. Outlines, shadows and the other effects are applied only by the text and image styles.
void ZEKTUIStyleApply::ApplyButtonStyles() {
    const auto& list = ZEKTUIStyle::GetButtonStyles();
    const auto* r = Pick(list);
    auto* button = Owner().GetComponent<engine::Button>();
    if (!r || !button) {
        return;
    }
    ApplySelectable(*button, *r);
    RefreshNamesOf(list);
}

void ZEKTUIStyleApply::ApplyToggleStyles() {
    const auto& list = ZEKTUIStyle::GetToggleStyles();
    const auto* r = Pick(list);
    auto* toggle = Owner().GetComponent<engine::Toggle>();
    if (!r || !toggle) {
        return;
    }
    ApplySelectable(*toggle, *r);
    if (r->toggleTransition_sync) {
        toggle->toggleTransition = r->toggleTransition;
    }
    RefreshNamesOf(list);
}

void ZEKTUIStyleApply::ApplySliderStyles() {
    const auto& list = ZEKTUIStyle::GetSliderStyles();
    const auto* r = Pick(list);
    auto* slider = Owner().GetComponent<engine::Slider>();
    if (!r || !slider) {
        return;
    }
    ApplySelectable(*slider, *r);
    // The comparison keeps the layout from being turned again on every pass, since the flip is
    // relative to the present layout. The flip must come before SetDirection, because it needs the
    // old direction to know what changed.
    if (r->direction_sync && slider->direction() != r->direction) {
        FlipForDirection(Owner(), slider->direction(), r->direction);
        slider->SetDirection(r->direction);
    }
    // The value goes first: it is clamped against the range the slider has now.
    if (r->value_sync) {
        slider->SetValue(r->value);
    }
    // A record that widens the range settles over two passes. With a slider of 0 to 1 and a record
    // of value 5 and maximum 10, the first pass clamps the value to 1 and then raises the maximum;
    // the second sets 5.
    if (r->MinValue_sync) {
        slider->SetMinValue(r->MinValue);
    }
    if (r->MaxValue_sync) {
        slider->SetMaxValue(r->MaxValue);
    }
    if (r->WholeNumbers_sync) {
        slider->SetWholeNumbers(r->WholeNumbers);
    }
    RefreshNamesOf(list);
}

void ZEKTUIStyleApply::ApplyScrollBarStyles() {
    const auto& list = ZEKTUIStyle::GetScrollBarStyles();
    const auto* r = Pick(list);
    auto* bar = Owner().GetComponent<engine::Scrollbar>();
    if (!r || !bar) {
        return;
    }
    ApplySelectable(*bar, *r);
    // Same rule as for the slider: flip only on a real change, and before the bar takes the new
    // direction.
    if (r->direction_sync && bar->direction() != r->direction) {
        FlipForDirection(Owner(), bar->direction(), r->direction);
        bar->SetDirection(r->direction);
    }
    if (r->value_sync) {
        bar->SetValue(r->value);
    }
    if (r->Size_sync) {
        bar->SetSize(r->Size);
    }
    if (r->NoofSteps_sync) {
        bar->SetNumberOfSteps(r->NoofSteps);
    }
    RefreshNamesOf(list);
}

void ZEKTUIStyleApply::ApplyDropDownStyles() {
    const auto& list = ZEKTUIStyle::GetDropDownStyles();
    const auto* r = Pick(list);
    auto* dropdown = Owner().GetComponent<engine::Dropdown>();
    if (!r || !dropdown) {
        return;
    }
    ApplySelectable(*dropdown, *r);
    // The value goes first: it is clamped against the options the dropdown has now.
    if (r->Value_sync) {
        dropdown->SetValue(r->value);
    }
    // The old options are cleared first, so repeated passes replace the list instead of making it
    // longer.
    if (r->optionsList_sync) {
        dropdown->ClearOptions();
        dropdown->AddOptions(r->optionsList);
    }
    RefreshNamesOf(list);
}

void ZEKTUIStyleApply::ApplyInputFieldStyles() {
    const auto& list = ZEKTUIStyle::GetInputFieldStyles();
    const auto* r = Pick(list);
    auto* field = Owner().GetComponent<engine::InputField>();
    if (!r || !field) {
        return;
    }
    if (r->Text_sync) {
        field->SetText(r->Text);
    }
    if (r->characterLimit_sync) {
        field->characterLimit = r->characterLimit;
    }
    // The content type is set before line type, input type, keyboard type and character
    // validation. Whatever the setter does to those, the record's own synchronised values are
    // written last and stand.
    if (r->contentType_sync) {
        field->SetContentType(r->contentType);
    }
    if (r->lineType_sync) {
        field->lineType = r->lineType;
    }
    if (r->inputType_sync) {
        field->inputType = r->inputType;
    }
    if (r->keyBoardType_sync) {
        field->keyboardType = r->keyBoardType;
    }
    if (r->CharacterValidation_sync) {
        field->characterValidation = r->CharacterValidation;
    }
    if (r->CaretBlinkRate_sync) {
        field->caretBlinkRate = r->CaretBlinkRate;
    }
    if (r->CaretWidth_sync) {
        field->caretWidth = r->CaretWidth;
    }
    if (r->CustomCaretColor_sync) {
        field->customCaretColor = r->CustomCaretColor;
    }
    if (r->CaretColor_sync) {
        field->caretColor = r->CaretColor;
    }
    if (r->SelectionColor_sync) {
        field->selectionColor = r->SelectionColor;
    }
    if (r->HideMobileInput_sync) {
        field->shouldHideMobileInput = r->HideMobileInput;
    }
    if (r->Readonly_sync) {
        field->readOnly = r->Readonly;
    }
    // A field has two sounds: this call keeps the value-change player in Source1, and the next one
    // keeps the end-of-edit player in Source2.
    ApplySelectable(*field, *r);
    ApplyInputFieldSoundsEffects(*field, *r);
    RefreshNamesOf(list);
}

void ZEKTUIStyleApply::ApplyScrollRectStyles() {
    const auto& list = ZEKTUIStyle::GetScrollRectFieldStyles();
    const auto* r = Pick(list);
    auto* view = Owner().GetComponent<engine::ScrollRect>();
    if (!r || !view) {
        return;
    }
    if (r->Horizontal_sync) {
        view->horizontal = r->Horizontal;
    }
    if (r->Vertical_sync) {
        view->vertical = r->Vertical;
    }
    // Companion values follow the flag of the setting they belong to: elasticity here, the
    // deceleration rate with inertia, and the spacing with each scroll bar's visibility.
    if (r->movementType_sync) {
        view->movementType = r->movementType;
        view->elasticity = r->elasticity;
    }
    if (r->Inertia_sync) {
        view->inertia = r->Inertia;
        view->decelerationRate = r->DecelerationRate;
    }
    if (r->ScrollSensativity_sync) {
        view->scrollSensitivity = r->ScrollSensativity;
    }
    if (r->HorizontalScrollbarVisibility_sync) {
        view->horizontalScrollbarVisibility = r->HorizontalScrollbarVisibility;
        view->horizontalScrollbarSpacing = r->HorizontalScrollbarSpacing;
    }
    if (r->VerticalScrollbarVisibility_sync) {
        view->verticalScrollbarVisibility = r->VerticalScrollbarVisibility;
        view->verticalScrollbarSpacing = r->VerticalScrollbarSpacing;
    }
    // Scroll views do not go through ApplySelectable, so their sound comes from the record's own
    // onValueChange; it still uses Source1.
    ApplyScrollRectSoundsEffects(*view, *r);
    RefreshNamesOf(list);
}

void ZEKTUIStyleApply::ApplyGraphicStyle(engine::Graphic& widget,
                                         const ZEKTUIStyleComponentGraphic& record) {
    if (record.color_sync) {
        widget.color = record.color;
    }
    if (record.RayCastTarget_sync) {
        widget.raycastTarget = record.RayCastTarget;
    }
}

// Brings five effects into line with the record, each in the same way: SyncEffect adds, keeps or
// removes the component, and the values are copied only when it returns one. All values are
// rewritten on every pass, so manual changes to an enabled effect do not last while authoring.
void ZEKTUIStyleApply::ApplyEffects(const ZEKTUIStyleComponentGraphic& Style) {
    engine::SceneObject& o = Owner();
    if (auto* outline = SyncEffect(o, First<engine::Outline>(o), Style.OutlineEffect.enabled)) {
        outline->effectColor = Style.OutlineEffect.EffectColor;
        outline->effectDistance = Style.OutlineEffect.EffectDistance;
        outline->useGraphicAlpha = Style.OutlineEffect.UseGraphicAlpha;
    }
    if (auto* shadow = SyncEffect(o, LastPlainShadow(o), Style.ShadowEffect.enabled)) {
        shadow->effectColor = Style.ShadowEffect.EffectColor;
        shadow->effectDistance = Style.ShadowEffect.EffectDistance;
        shadow->useGraphicAlpha = Style.ShadowEffect.UseGraphicAlpha;
    }
    const ZEKTUIStyleEffectSoftShadow& ss = Style.SoftShadow;
    if (auto* soft = SyncEffect(o, Last<engine::SoftShadow>(o), ss.enabled)) {
        // The record's two-way type becomes a switch: InnerShadow gives true, OuterShadow false.
        soft->inset = ss.ShadowType == SoftShadowType::InnerShadow;
        soft->size = ss.Size;
        soft->spread = ss.spread;
        soft->offsetAngle = ss.offsetAngle;
        soft->offsetDistance = ss.offsetDistance;
        soft->color = ss.color;
        soft->blendMode = ss.blendMode;
        soft->useCasterAlpha = ss.useCasterAlpha;
        soft->ignoreCasterColor = ss.ignoreCasterColor;
        soft->bleedMode = ss.bleedMode;
    }
    const ZEKTUIStyleEffectGradient& g = Style.GradientEffect;
    if (auto* gradient = SyncEffect(o, First<engine::UIGradient>(o), g.enabled)) {
        gradient->direction = g.m_Direction;
        gradient->color1 = g.m_Color1;
        gradient->color2 = g.m_Color2;
        gradient->color3 = g.m_Color3;
        gradient->color4 = g.m_Color4;
        gradient->rotation = g.m_Rotation;
        gradient->offset1 = g.m_Offset;
        gradient->offset2 = g.m_Offset2;
        gradient->gradientStyle = g.m_GradientStyle;
        gradient->colorSpace = g.m_ColorSpace;
        gradient->ignoreAspectRatio = g.m_IgnoreAspectRatio;
    }
    const ZEKTUIStyleEffectShiny& s = Style.ShinyEffect;
    if (auto* shine = SyncEffect(o, First<engine::UIShiny>(o), s.enabled)) {
        shine->effectFactor = s.m_EffectFactor;
        shine->width = s.m_Width;
        shine->rotation = s.m_Rotation;
        shine->softness = s.m_Softness;
        shine->brightness = s.m_Brightness;
        shine->gloss = s.m_Gloss;
        shine->effectArea = s.m_EffectArea;
        shine->play = s.m_Play;
        shine->duration = s.m_Duration;
        shine->loop = s.m_Loop;
        shine->loopDelay = s.m_LoopDelay;
        // The cast carries over the number, not the name, so both enums must number their clocks
        // alike.
        shine->updateMode = static_cast<engine::EffectUpdateMode>(s.m_UpdateMode);
    }
}

void ZEKTUIStyleApply::ApplySelectable(engine::Selectable& widget,
                                       const ZEKTUIStyleComponentSelectable& record) {
    // This single flag covers the transition mode, colours, sprites, triggers and the animator.
    // The sprites and triggers are written whichever mode is chosen.
    if (record.transition_sync) {
        widget.transition = record.transition;
        // Works on a copy, so the selected colour can be replaced without changing the shared
        // record. It must be read from the widget before the widget's colours are overwritten.
        engine::ColorBlock colors = record.colorBlock;
        colors.selectedColor = widget.colors.selectedColor;  // the widget's own stays
        widget.colors = colors;
        widget.spriteState.highlightedSprite = record.HighlitedSprite;
        widget.spriteState.pressedSprite = record.PressedSprite;
        widget.spriteState.disabledSprite = record.DisabledSprite;
        widget.animationTriggers.normalTrigger = record.NormalTrigger;
        widget.animationTriggers.highlightedTrigger = record.HighlitedTrigger;
        widget.animationTriggers.pressedTrigger = record.PressedTrigger;
        widget.animationTriggers.disabledTrigger = record.DisabledTrigger;
        // With any other transition an animator on the object is removed, whoever added it. With
        // Animation, the animator record still decides whether there is one.
        if (record.transition == engine::SelectableTransition::Animation) {
            ApplyAnimator(record.Animtor);
        } else {
            RemoveAnimator();
        }
    }
    // Outside the transition flag on purpose of the data: the sound has its own enabled value and
    // is applied even when the transition is not synchronised.
    ApplySelectableSoundEffect(widget, record.Sound);
}

void ZEKTUIStyleApply::ApplyAnimator(const ZEKTUIStyleEffectAnimator& record) {
    auto* animator = Owner().GetComponent<engine::Animator>();
    if (!record.enabled) {
        engine::Log::Debug("Destroying Animator");
        if (animator) {
            RemoveNow(*animator);
        }
        return;
    }
    // A new animator is set up in this same pass, unlike a new audio player, which waits for the
    // next one.
    if (!animator) {
        animator = Owner().AddComponent<engine::Animator>();
    }
    // The engine's animator holds its states and clips itself and moves no root, culls
    // nothing and has no avatar: of the record it takes the clock it runs on.
    animator->SetEnabled(true);
    animator->updateMode = static_cast<engine::AnimatorUpdateMode>(record.UpdateMode);
}

void ZEKTUIStyleApply::RemoveAnimator() {
    if (auto* animator = Owner().GetComponent<engine::Animator>()) {
        RemoveNow(*animator);
    }
}

// Keeps one audio player in step with its record. Disabled: the player is removed and the slot
// emptied. Enabled with an empty slot: a player is added to `home` and the method returns. Enabled
// with a player: the settings are copied, wherever that player sits. A new sound thus takes two
// passes, one to make the player and one to give it its clip and volume.
void ZEKTUIStyleApply::ApplySound(const ZEKTUISoundEffectAudioSource& record,
                                  engine::ComponentRef<engine::AudioSource>& slot,
                                  engine::SceneObject& home) {
    engine::AudioSource* player = slot.Get();
    if (!record.enabled) {
        if (player) {
            RemoveNow(*player);
        }
        // `slot` refers to Source1 or Source2 itself, so emptying it here is what keeps play mode
        // from adding a listener for this sound.
        slot = engine::ComponentRef<engine::AudioSource>();
        return;
    }
    if (!player) {
        // Configured on the next pass, as a new player is.
        slot = home.AddComponent<engine::AudioSource>();
        return;
    }
    player->SetClip(record.Clip);
    player->outputAudioMixerGroup = record.Mixer;
    player->mute = record.Mute;
    player->playOnAwake = record.PlayOnCreate;
    player->loop = record.Loop;
    player->volume = record.Volume;
    player->pitch = record.Pitch;
    player->panStereo = record.StereoPan;
    player->spatialBlend = record.SpatialBlend;
}

void ZEKTUIStyleApply::ApplySelectableSoundEffect(engine::Selectable&,
                                                  const ZEKTUISoundEffectSelectable& record) {
    ApplySound(record.eventSoundSource, Source1, Owner());
}

void ZEKTUIStyleApply::ApplyScrollRectSoundsEffects(engine::Component&,
                                                    const ZEKTUIStyleComponentScrollRect& record) {
    ApplySound(record.onValueChange, Source1, Owner());
}

void ZEKTUIStyleApply::ApplyInputFieldSoundsEffects(engine::Component&,
                                                    const ZEKTUIStyleComponentInputField& record) {
    // The end-of-edit player sits on the field's own object, beside the value-change one. A
    // player that an older pass left on a holder child moves here: it is removed with its
    // holder, and the next pass makes one here.
    if (engine::AudioSource* player = Source2.Get(); player && &player->Owner() != &Owner()) {
        // The holder is fetched while the player still exists, since it is reached through the
        // player.
        engine::SceneObject& holder = player->Owner();
        RemoveNow(*player);
        // The removed player must already be gone from the component list for this test to pass. A
        // holder that has any other component or a child is kept.
        if (holder.GetComponents<engine::Component>().empty() && holder.ChildCount() == 0) {
            engine::World::Current().Destroy(holder);
        }
        // With the slot empty, the ApplySound call below adds a player on this object if the sound
        // is enabled, and the following pass gives it its settings.
        Source2 = engine::ComponentRef<engine::AudioSource>();
    }
    ApplySound(record.onEndEdit, Source2, Owner());
}

void ZEKTUIStyleApply::ApplyComponentStyle(engine::Component&, const ZEKTUIStyleComponent&) {}

// ---------------------------------------------------------------------------------------
// Play mode

// Listeners hold the applier weakly: a widget may outlive it.
engine::ComponentRef<ZEKTUIStyleApply> ZEKTUIStyleApply::Self() {
    return engine::ComponentRef<ZEKTUIStyleApply>(this);
}

// Slot 1 means Source1 and any other number Source2. The reference is read when the event fires,
// not when the listener is added, so a player replaced in between is the one that plays. If the
// applier is gone, nothing happens.
void ZEKTUIStyleApply::PlayFrom(const engine::ComponentRef<ZEKTUIStyleApply>& self, int slot) {
    if (ZEKTUIStyleApply* apply = self.Get()) {
        apply->PlayAudio(slot == 1 ? apply->Source1.Get() : apply->Source2.Get());
    }
}

void ZEKTUIStyleApply::PlayAudio(engine::AudioSource* player) {
    // Covers a player that was removed after its listener had been added.
    if (!player) {
        return;
    }
    engine::Log::Debug("Playing UI sound on " + player->Owner().Path());
    player->Play();
}

// Each call adds listeners without looking for earlier ones. Start makes one call; a further call
// through the bound name would make every event start its player once more.
void ZEKTUIStyleApply::AddComponentsSouds() {
    switch (WidgetType) {
        case UIComponentType::Button:
            AddButtonSounds();
            break;
        case UIComponentType::Toggle:
            AddToggleSounds();
            break;
        case UIComponentType::Slider:
            AddSliderSounds();
            break;
        case UIComponentType::ScrollBar:
            AddScrollbarSounds();
            break;
        case UIComponentType::DropDown:
            AddDropdownSounds();
            break;
        case UIComponentType::InputField:
            AddInputFieldSounds();
            break;
        case UIComponentType::ScrollRect:
            AddScrollRectSounds();
            break;
        // These kinds have no sound to wire. They are listed instead of left to a default, so a
        // compiler that checks enum switches can point out a kind added later.
        case UIComponentType::RectTransform:
        case UIComponentType::Text:
        case UIComponentType::Image:
            break;
    }
}

void ZEKTUIStyleApply::AddButtonSounds() {
    auto* button = Owner().GetComponent<engine::Button>();
    // The slot is tested once, at wiring time: if it is empty now, filling it later does not make
    // the button sound. The other wiring methods below test their slots in the same way.
    if (button && Source1) {
        button->onClick.AddListener([self = Self()] { PlayFrom(self, 1); });
    }
}

void ZEKTUIStyleApply::AddToggleSounds() {
    auto* toggle = Owner().GetComponent<engine::Toggle>();
    if (toggle && Source1) {
        // The new value is ignored, so switching on and switching off both play the sound.
        toggle->onValueChanged.AddListener([self = Self()](bool) { PlayFrom(self, 1); });
    }
}

void ZEKTUIStyleApply::AddSliderSounds() {
    auto* slider = Owner().GetComponent<engine::Slider>();
    if (slider && Source1) {
        slider->onValueChanged.AddListener([self = Self()](float) { PlayFrom(self, 1); });
    }
}

void ZEKTUIStyleApply::AddScrollbarSounds() {
    auto* bar = Owner().GetComponent<engine::Scrollbar>();
    if (bar && Source1) {
        bar->onValueChanged.AddListener([self = Self()](float) { PlayFrom(self, 1); });
    }
}

void ZEKTUIStyleApply::AddDropdownSounds() {
    auto* dropdown = Owner().GetComponent<engine::Dropdown>();
    if (dropdown && Source1) {
        dropdown->onValueChanged.AddListener([self = Self()](std::int32_t) { PlayFrom(self, 1); });
    }
}

void ZEKTUIStyleApply::AddInputFieldSounds() {
    auto* field = Owner().GetComponent<engine::InputField>();
    if (!field) {
        return;
    }
    // The two sounds are independent: with only Source2 set, typing is silent and the end of the
    // edit still plays.
    if (Source1) {
        field->onValueChanged.AddListener([self = Self()](std::string) { PlayFrom(self, 1); });
    }
    if (Source2) {
        field->onEndEdit.AddListener([self = Self()](std::string) { PlayFrom(self, 2); });
    }
}

void ZEKTUIStyleApply::AddScrollRectSounds() {
    auto* view = Owner().GetComponent<engine::ScrollRect>();
    if (view && Source1) {
        // The scroll position is not used; each onValueChanged call starts the same player.
        view->onValueChanged.AddListener([self = Self()](engine::Vector2) { PlayFrom(self, 1); });
    }
}

}  // namespace game
