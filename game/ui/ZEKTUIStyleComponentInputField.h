/*
 * Holds what an input field takes on top of the selectable state group, plus the sound for the end
 * of an edit. Each setting pairs a value with a flag that decides whether the value is written, so
 * a style can leave single settings of a widget alone. The flags start on, so a style that should
 * touch only a few settings has to clear the others.
 */
#pragma once

#include <string>

#include "engine/core/math/Color.h"
#include "game/ui/ZEKTUISoundEffectAudioSource.h"
#include "game/ui/ZEKTUIStyleComponentSelectable.h"

namespace game {

// A text input field's look and behaviour, and the sound of the end of an edit.
struct ZEKTUIStyleComponentInputField : ZEKTUIStyleComponentSelectable {
    ZEKT_DERIVED_RECORD(ZEKTUIStyleComponentInputField, ZEKTUIStyleComponentSelectable)
public:
    bool Text_sync = true;
    std::string Text;
    bool characterLimit_sync = true;
    std::int32_t characterLimit = 0;
    bool contentType_sync = true;
    // Content, line, input, keyboard and validation settings are stored and flagged independently;
    // changing one here does not adjust the others.
    engine::InputContentType contentType = engine::InputContentType::Standard;
    bool lineType_sync = true;
    engine::InputLineType lineType = engine::InputLineType::SingleLine;
    bool inputType_sync = true;
    engine::InputType inputType = engine::InputType::AutoCorrect;
    bool keyBoardType_sync = true;
    engine::KeyboardType keyBoardType = engine::KeyboardType::Default;
    bool CharacterValidation_sync = true;
    // The field has the same name as its type, so inside this struct the type must be written with
    // its engine:: prefix.
    engine::CharacterValidation CharacterValidation = engine::CharacterValidation::None;
    bool CaretBlinkRate_sync = true;
    float CaretBlinkRate = 0.85f;
    bool CaretWidth_sync = true;
    std::int32_t CaretWidth = 1;
    bool CustomCaretColor_sync = true;
    bool CustomCaretColor = false;
    bool CaretColor_sync = true;
    // Each channel is 50/255, about 0.196, the same dark grey as the text record's named
    // constructor. The colour has its own flag, separate from the one for the CustomCaretColor
    // switch.
    engine::Color CaretColor{50.0f / 255, 50.0f / 255, 50.0f / 255, 1};
    bool SelectionColor_sync = true;
    // Channels run from 0 to 1, so this is about 0.66 red, 0.81 green and full blue: an opaque
    // pale blue.
    engine::Color SelectionColor{168.0f / 255, 206.0f / 255, 1, 1};
    bool HideMobileInput_sync = true;
    bool HideMobileInput = false;
    bool Readonly_sync = true;
    bool Readonly = false;
    // Starts from the Embedded factory; LoadFiles later replaces just Clip and Mixer and leaves
    // its other settings as they are.
    ZEKTUISoundEffectAudioSource onEndEdit = ZEKTUISoundEffectAudioSource::Embedded();

    // The default name makes this the default constructor too, so a record made without arguments
    // still targets InputField and not the base's RectTransform.
    explicit ZEKTUIStyleComponentInputField(std::string name = "New Style")
        : ZEKTUIStyleComponentSelectable(std::move(name), UIComponentType::InputField) {}

    // Authoring: the default click and mixer group for the event and end-of-edit sounds.
    void LoadFiles();

    static void Bind(engine::TypeBuilder<ZEKTUIStyleComponentInputField>& t) {
        using I = ZEKTUIStyleComponentInputField;
        t.Field("Text_sync", &I::Text_sync)
            .Field("Text", &I::Text)
            .Field("characterLimit_sync", &I::characterLimit_sync)
            .Field("characterLimit", &I::characterLimit)
            .Field("contentType_sync", &I::contentType_sync)
            .Field("contentType", &I::contentType)
            .Field("lineType_sync", &I::lineType_sync)
            .Field("lineType", &I::lineType)
            .Field("inputType_sync", &I::inputType_sync)
            .Field("inputType", &I::inputType)
            .Field("keyBoardType_sync", &I::keyBoardType_sync)
            .Field("keyBoardType", &I::keyBoardType)
            .Field("CharacterValidation_sync", &I::CharacterValidation_sync)
            .Field("CharacterValidation", &I::CharacterValidation)
            .Field("CaretBlinkRate_sync", &I::CaretBlinkRate_sync)
            .Field("CaretBlinkRate", &I::CaretBlinkRate)
            .Field("CaretWidth_sync", &I::CaretWidth_sync)
            .Field("CaretWidth", &I::CaretWidth)
            .Field("CustomCaretColor_sync", &I::CustomCaretColor_sync)
            .Field("CustomCaretColor", &I::CustomCaretColor)
            .Field("CaretColor_sync", &I::CaretColor_sync)
            .Field("CaretColor", &I::CaretColor)
            .Field("SelectionColor_sync", &I::SelectionColor_sync)
            .Field("SelectionColor", &I::SelectionColor)
            .Field("HideMobileInput_sync", &I::HideMobileInput_sync)
            .Field("HideMobileInput", &I::HideMobileInput)
            .Field("Readonly_sync", &I::Readonly_sync)
            .Field("Readonly", &I::Readonly)
            .Field("onEndEdit", &I::onEndEdit);
    }
};

}  // namespace game
