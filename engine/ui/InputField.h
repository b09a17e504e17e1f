#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

// A text entry box. Selecting it (a press, Tab, ActivateInputField) focuses it: typed text
// goes in at the caret, filtered by the character validation and cut at `characterLimit`
// (0: no limit); Backspace, Delete, the arrows (with Shift to select), Home, End and the
// select-all, copy, cut and paste keys edit as usual; Enter ends a single-line edit (or
// submits a multi-line one, or adds a line), Escape restores the text it had when focused.
// Leaving the field or ending the edit runs `onEndEdit` with the text; every change runs
// `onValueChanged`. A read-only field can be focused but not changed. `textComponent`
// shows the text (stars for passwords), `placeholder` shows while it is empty. While
// focused the field asks the platform for text input, and for the on-screen keyboard when
// the press that focused it was a touch.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IUpdateSelectedHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public ISubmitHandler {
    CROPLINE_COMPONENT(InputField, Selectable)
public:
    ComponentRef<Text> textComponent;
    ComponentRef<Graphic> placeholder;
    std::int32_t characterLimit = 0;
    InputLineType lineType = InputLineType::SingleLine;
    InputType inputType = InputType::Standard;
    KeyboardType keyboardType = KeyboardType::Default;
    CharacterValidation characterValidation = CharacterValidation::None;
    float caretBlinkRate = 0.85f;
    std::int32_t caretWidth = 1;
    bool customCaretColor = false;
    Color caretColor{50.0f / 255, 50.0f / 255, 50.0f / 255, 1};
    Color selectionColor{168.0f / 255, 206.0f / 255, 1, 192.0f / 255};
    bool shouldHideMobileInput = false;
    bool readOnly = false;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    std::string GetText() { return text_; }
    InputContentType contentType() const { return contentType_; }
    // Sets the content type and the line type, input type, keyboard and validation it
    // implies (Custom leaves them as they are).
    void SetContentType(InputContentType type);

    void ActivateInputField();
    void DeactivateInputField();
    bool IsFocused() const { return focused_; }
    int CaretPosition() const { return caret_; }
    int SelectionAnchor() const { return anchor_; }
    void SetCaretPosition(int position);
    bool CaretVisible() const;
    // Focuses the field, as a press on it would.
    void Press();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnSelect(PointerEventData& e) override;
    void OnDeselect(PointerEventData& e) override;
    void OnSubmit(PointerEventData& e) override;
    void OnUpdateSelected(PointerEventData& e) override;
    bool WantsKeyboard() const override { return focused_; }

    static void Bind(TypeBuilder<InputField>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void ApplyContentType();
    bool Accept(std::uint32_t c, const std::vector<std::uint32_t>& text, int at) const;
    void Insert(const std::string& typed);
    void DeleteSelection();
    void Commit(std::vector<std::uint32_t> chars, bool notify);
    void EndEdit();
    int IndexAt(Vector2 screen);
    void UpdateDisplay();
    void EnsureCaretGraphic();

    std::string text_;
    InputContentType contentType_ = InputContentType::Standard;
    bool focused_ = false;
    bool touchFocus_ = false;
    int caret_ = 0;
    int anchor_ = 0;
    float blink_ = 0.0f;
    std::string textAtFocus_;
};

// Draws an input field's selection and caret behind its text (made by the field).
class InputCaret : public Graphic {
    CROPLINE_COMPONENT(InputCaret, Graphic)
public:
    ComponentRef<InputField> field;

    void Populate(UIMesh& mesh, const RectF& rect, float pixelScale) override;

    static void Bind(TypeBuilder<InputCaret>& t) { t.Field("field", &InputCaret::field); }
};

}  // namespace engine
