#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "game/ui/UIComponentType.h"
#include "game/ui/ZEKTUIStyle.h"

namespace engine {
class Graphic;
class Selectable;
}  // namespace engine

namespace game {

// Gives the widget on its object the look of one record of the current style.
//
// While a scene is authored (UIAuthoring), every after-frame pass writes the record named by
// `Type` (WidgetType) and `selectedStyleIndex` onto the widget, value by value as the record's sync
// flags allow, and adds, configures or removes the widget's effects, animator and sound players;
// the authoring run stores the result with the scene. While the game plays it writes
// nothing: on start it hooks the widget's events (click, value change, end of edit,
// scroll) to the sound players that authoring left in `Source1` and `Source2`.
//
// An object without a widget of its `Type`, an empty list or an index outside the list
// gets nothing in that pass. An input field's value-change player (`Source1`) and its
// end-of-edit player (`Source2`) both sit on the field's own object; the saved scene tells
// them apart by their order there.
class ZEKTUIStyleApply : public engine::Component {
    CROPLINE_COMPONENT(ZEKTUIStyleApply, engine::Component)
public:
    std::int32_t selectedStyleIndex = 0;
    // Bound as "Type" (the component base already has a Type()).
    UIComponentType WidgetType = UIComponentType::RectTransform;
    std::vector<std::string> selectedStyleNames;
    engine::ComponentRef<engine::AudioSource> Source1;
    engine::ComponentRef<engine::AudioSource> Source2;

    // One authoring pass; nothing while the game plays.
    void ApplyUIStyle();

    void ApplyRectTransformStyles();
    void ApplyTextStyles();
    void ApplyImageStyles();
    void ApplyButtonStyles();
    void ApplyToggleStyles();
    void ApplySliderStyles();
    void ApplyScrollBarStyles();
    void ApplyDropDownStyles();
    void ApplyInputFieldStyles();
    void ApplyScrollRectStyles();

    void ApplyGraphicStyle(engine::Graphic& widget, const ZEKTUIStyleComponentGraphic& record);
    void ApplyEffects(const ZEKTUIStyleComponentGraphic& Style);
    void ApplySelectable(engine::Selectable& widget, const ZEKTUIStyleComponentSelectable& record);
    void ApplySelectableSoundEffect(engine::Selectable& widget,
                                    const ZEKTUISoundEffectSelectable& record);
    void ApplyScrollRectSoundsEffects(engine::Component& widget,
                                      const ZEKTUIStyleComponentScrollRect& record);
    void ApplyInputFieldSoundsEffects(engine::Component& widget,
                                      const ZEKTUIStyleComponentInputField& record);
    // Kept for the record kinds without a step of their own; writes nothing.
    void ApplyComponentStyle(engine::Component& widget, const ZEKTUIStyleComponent& record);

    // Play mode: hooks the widget's events to the sound players.
    void AddComponentsSouds();
    void AddButtonSounds();
    void AddToggleSounds();
    void AddSliderSounds();
    void AddScrollbarSounds();
    void AddDropdownSounds();
    void AddInputFieldSounds();
    void AddScrollRectSounds();
    // Logs a line and plays `player` from the start of its clip.
    void PlayAudio(engine::AudioSource* player);

    static void Bind(engine::TypeBuilder<ZEKTUIStyleApply>& t);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    // The record at `selectedStyleIndex` of `list`, or null (empty list, index outside).
    template <typename R>
    const R* Pick(const std::vector<R>& list) const;
    void RefreshNames(const std::vector<std::string>& names);
    template <typename R>
    void RefreshNamesOf(const std::vector<R>& list);
    void ApplyAnimator(const ZEKTUIStyleEffectAnimator& record);
    void RemoveAnimator();
    // Configures, creates (configured on the next pass) or removes the player in `slot`.
    void ApplySound(const ZEKTUISoundEffectAudioSource& record,
                    engine::ComponentRef<engine::AudioSource>& slot, engine::SceneObject& home);
    engine::ComponentRef<ZEKTUIStyleApply> Self();
    static void PlayFrom(const engine::ComponentRef<ZEKTUIStyleApply>& self, int slot);
};

}  // namespace game
