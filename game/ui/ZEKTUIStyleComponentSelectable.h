#pragma once

#include <string>

#include "engine/ui/UIEnums.h"
#include "engine/ui/UIRecords.h"
#include "game/ui/ZEKTUISoundEffectSelectable.h"
#include "game/ui/ZEKTUIStyleComponent.h"
#include "game/ui/ZEKTUIStyleEffectAnimator.h"

namespace game {

// The base of the interactive widget records. `transition_sync` guards the whole state
// group: transition, state colours, sprites, animator triggers and the animator. The
// colour block's selected colour is carried but never written: a widget keeps its own.
struct ZEKTUIStyleComponentSelectable : ZEKTUIStyleComponent {
    ZEKT_DERIVED_RECORD(ZEKTUIStyleComponentSelectable, ZEKTUIStyleComponent)
public:
    engine::SelectableTransition transition = engine::SelectableTransition::ColorTint;
    bool transition_sync = true;
    engine::ColorBlock colorBlock = DefaultColorBlock();
    std::string HighlitedSprite;  // texture resource names
    std::string PressedSprite;
    std::string DisabledSprite;
    std::string NormalTrigger = "Normal";
    std::string HighlitedTrigger = "Highlited";
    std::string PressedTrigger = "Pressed";
    std::string DisabledTrigger = "Disabled";
    ZEKTUIStyleEffectAnimator Animtor;
    ZEKTUISoundEffectSelectable Sound;

    ZEKTUIStyleComponentSelectable() = default;
    ZEKTUIStyleComponentSelectable(std::string name, UIComponentType type)
        : ZEKTUIStyleComponent(std::move(name), type) {}

    // Normal and highlighted white, pressed 200/255 grey, selected transparent black,
    // disabled 200/255 grey at 128/255 alpha, multiplier 1, fade 0.1 s.
    static engine::ColorBlock DefaultColorBlock() {
        engine::ColorBlock b;
        b.normalColor = {1, 1, 1, 1};
        b.highlightedColor = {1, 1, 1, 1};
        b.pressedColor = {200.0f / 255, 200.0f / 255, 200.0f / 255, 1};
        b.selectedColor = {0, 0, 0, 0};
        b.disabledColor = {200.0f / 255, 200.0f / 255, 200.0f / 255, 128.0f / 255};
        b.colorMultiplier = 1.0f;
        b.fadeDuration = 0.1f;
        return b;
    }

    // Authoring: fills the event sound with the default click and mixer group.
    void LoadFiles() { Sound.LoadFiles(); }

    static void Bind(engine::TypeBuilder<ZEKTUIStyleComponentSelectable>& t) {
        using S = ZEKTUIStyleComponentSelectable;
        t.Field("transition", &S::transition)
            .Field("transition_sync", &S::transition_sync)
            .Field("colorBlock", &S::colorBlock)
            .Field("HighlitedSprite", &S::HighlitedSprite)
            .Field("PressedSprite", &S::PressedSprite)
            .Field("DisabledSprite", &S::DisabledSprite)
            .Field("NormalTrigger", &S::NormalTrigger)
            .Field("HighlitedTrigger", &S::HighlitedTrigger)
            .Field("PressedTrigger", &S::PressedTrigger)
            .Field("DisabledTrigger", &S::DisabledTrigger)
            .Field("Animtor", &S::Animtor)
            .Field("Sound", &S::Sound);
    }
};

}  // namespace game
