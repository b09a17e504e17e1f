/*
 * Edits one string from the keys, typed text and pointer events the event system delivers, and
 * mirrors it into a Text component, while InputCaret draws the caret and selection over it.
 * Positions count decoded characters, not bytes, and the selection lies between anchor_ and
 * caret_, in either order. Edits decode text_, change the copy, set the caret and go through
 * Commit, which stores the text, refreshes the display and raises onValueChanged. Focus begins in
 * ActivateInputField and ends in EndEdit; keys and drags do nothing outside it.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(InputField)
CROPLINE_REGISTER_COMPONENT(InputCaret)

void InputField::Bind(TypeBuilder<InputField>& t) {
    // Text and content type are bound to the raw members, so values set through these fields pass
    // no limit, validation or event. Awake and OnEnable bring the derived settings, caret and
    // display into line with them.
    t.Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("text", &InputField::text_)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("contentType", &InputField::contentType_)
        .Field("lineType", &InputField::lineType)
        .Field("inputType", &InputField::inputType)
        .Field("keyboardType", &InputField::keyboardType)
        .Field("characterValidation", &InputField::characterValidation)
        .Field("caretBlinkRate", &InputField::caretBlinkRate)
        .Field("caretWidth", &InputField::caretWidth)
        .Field("customCaretColor", &InputField::customCaretColor)
        .Field("caretColor", &InputField::caretColor)
        .Field("selectionColor", &InputField::selectionColor)
        .Field("shouldHideMobileInput", &InputField::shouldHideMobileInput)
        .Field("readOnly", &InputField::readOnly)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Method("SetText", &InputField::SetText)
        .Method("GetText", &InputField::GetText)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField)
        .Method("Press", &InputField::Press);
}

namespace {

using Chars = std::vector<std::uint32_t>;

int Count(const Chars& c) {
    return static_cast<int>(c.size());
}

bool IsDigit(std::uint32_t c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(std::uint32_t c) {
    // Everything from 0xC0 up counts as a letter, which lets accented and non-Latin names through;
    // callers that want plain ASCII add their own c < 0x80 test.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0xC0;
}

std::uint32_t Upper(std::uint32_t c) {
    // Case changes cover ASCII only, so an accented letter keeps the case it was typed in.
    return c >= 'a' && c <= 'z' ? c - 32 : c;
}
std::uint32_t Lower(std::uint32_t c) {
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

}  // namespace

void InputField::Awake() {
    Selectable::Awake();
    ApplyContentType();
    EnsureCaretGraphic();
    if (Text* t = textComponent.Get()) {
        // Typed markup must show as plain characters: IndexAt and InputCaret use positions in the
        // layout as positions in text_, and hidden tags would shift them.
        t->supportRichText = false;
    }
    caret_ = anchor_ = Count(DecodeUtf8(text_));
}

// Reuses a caret component already on the object, so there is no second one after a repeated call.
// It takes no pointer hits, leaving them to the field.
void InputField::EnsureCaretGraphic() {
    InputCaret* caret = Owner().GetComponent<InputCaret>();
    if (!caret) {
        caret = Owner().AddComponent<InputCaret>();
    }
    caret->field = this;
    caret->raycastTarget = false;
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateDisplay();
}

void InputField::OnDisable() {
    if (focused_) {
        // Ends the edit before the base class shuts down, so the text input request is closed and
        // onEndEdit still reaches its listeners.
        DeactivateInputField();
    }
    Selectable::OnDisable();
}

void InputField::SetContentType(InputContentType type) {
    contentType_ = type;
    ApplyContentType();
}

// Overwrites the separate settings from the content type. Values set by hand therefore last only
// under Custom, which changes nothing. Standard and Autocorrected leave lineType alone, while the
// other presets force a single line.
void InputField::ApplyContentType() {
    switch (contentType_) {
        case InputContentType::Standard:
            inputType = InputType::Standard;
            keyboardType = KeyboardType::Default;
            characterValidation = CharacterValidation::None;
            break;
        case InputContentType::Autocorrected:
            inputType = InputType::AutoCorrect;
            keyboardType = KeyboardType::Default;
            characterValidation = CharacterValidation::None;
            break;
        case InputContentType::IntegerNumber:
            lineType = InputLineType::SingleLine;
            inputType = InputType::Standard;
            keyboardType = KeyboardType::NumberPad;
            characterValidation = CharacterValidation::Integer;
            break;
        case InputContentType::DecimalNumber:
            lineType = InputLineType::SingleLine;
            inputType = InputType::Standard;
            keyboardType = KeyboardType::NumbersAndPunctuation;
            characterValidation = CharacterValidation::Decimal;
            break;
        case InputContentType::Alphanumeric:
            lineType = InputLineType::SingleLine;
            inputType = InputType::Standard;
            keyboardType = KeyboardType::ASCIICapable;
            characterValidation = CharacterValidation::Alphanumeric;
            break;
        case InputContentType::Name:
            lineType = InputLineType::SingleLine;
            inputType = InputType::Standard;
            keyboardType = KeyboardType::NamePhonePad;
            characterValidation = CharacterValidation::Name;
            break;
        case InputContentType::EmailAddress:
            lineType = InputLineType::SingleLine;
            inputType = InputType::Standard;
            keyboardType = KeyboardType::EmailAddress;
            characterValidation = CharacterValidation::EmailAddress;
            break;
        case InputContentType::Password:
            lineType = InputLineType::SingleLine;
            inputType = InputType::Password;
            keyboardType = KeyboardType::Default;
            characterValidation = CharacterValidation::None;
            break;
        case InputContentType::Pin:
            lineType = InputLineType::SingleLine;
            inputType = InputType::Password;
            keyboardType = KeyboardType::NumberPad;
            characterValidation = CharacterValidation::Integer;
            break;
        case InputContentType::Custom:
            break;
    }
}

// Whether character `c` may go in at `at` of `text` (which already lacks the selection).
bool InputField::Accept(std::uint32_t c, const Chars& text, int at) const {
    // Line breaks are settled before the control character test, which would refuse them all.
    // Insert has already turned a carriage return into a newline.
    if (c == '\n' || c == '\r') {
        return lineType == InputLineType::MultiLineNewline && c == '\n';
    }
    if (c < 0x20 || c == 0x7F) {
        return false;
    }
    auto has = [&](std::uint32_t x) {
        return std::find(text.begin(), text.end(), x) != text.end();
    };
    auto before = [&]() -> std::uint32_t {
        return at > 0 ? text[static_cast<std::size_t>(at - 1)] : 0;
    };
    switch (characterValidation) {
        case CharacterValidation::None:
            return true;
        case CharacterValidation::Integer:
            // A minus sign goes in only at the very start and only once: "-5" can be typed, but a
            // minus after "12" is refused.
            return IsDigit(c) || (c == '-' && at == 0 && !has('-'));
        case CharacterValidation::Decimal:
            // Point and comma share one place, so after "1.5" neither is taken again.
            return IsDigit(c) || (c == '-' && at == 0 && !has('-')) ||
                   ((c == '.' || c == ',') && !has('.') && !has(','));
        case CharacterValidation::Alphanumeric:
            return IsDigit(c) || (c < 0x80 && IsLetter(c));
        case CharacterValidation::Name:
            if (IsLetter(c)) {
                return true;
            }
            if (c == ' ') {
                // No space at the start and none straight after another space; the character that
                // follows isn't looked at.
                return at > 0 && before() != ' ';
            }
            return c == '\'' && !has('\'');
        case CharacterValidation::EmailAddress: {
            if (IsDigit(c) || (c < 0x80 && IsLetter(c))) {
                return true;
            }
            if (c == '@') {
                return !has('@');
            }
            if (c == '.') {
                return before() != '.';
            }
            static const std::string allowed = "!#$%&'*+-/=?^_`{|}~";
            // The range test must come before the cast, which keeps only the low byte: U+0123
            // would turn into 0x23, a '#', and be let in.
            return c < 0x80 && allowed.find(static_cast<char>(c)) != std::string::npos;
        }
    }
    return true;
}

// Callers set caret_ and anchor_ for the new text first; the clamp then covers those that leave
// them alone, such as SetText with a shorter string. Unchanged text refreshes the display but
// raises no event. The event comes last, so a listener that reads the field, or sets it again,
// finds text and display already up to date.
void InputField::Commit(Chars chars, bool notify) {
    std::string next = EncodeUtf8(chars);
    int count = Count(chars);
    caret_ = std::clamp(caret_, 0, count);
    anchor_ = std::clamp(anchor_, 0, count);
    blink_ = 0.0f;
    if (next == text_) {
        UpdateDisplay();
        return;
    }
    text_ = std::move(next);
    UpdateDisplay();
    if (notify) {
        onValueChanged.Invoke(text_);
    }
}

void InputField::SetText(std::string value) {
    Chars chars = DecodeUtf8(value);
    // The limit counts characters, so an accented letter of two bytes counts once; zero or less
    // means no limit. Text set from code is cut to the limit but not checked by Accept.
    if (characterLimit > 0 && Count(chars) > characterLimit) {
        chars.resize(static_cast<std::size_t>(characterLimit));
    }
    Commit(std::move(chars), true);
}

void InputField::SetTextWithoutNotify(std::string value) {
    Chars chars = DecodeUtf8(value);
    if (characterLimit > 0 && Count(chars) > characterLimit) {
        chars.resize(static_cast<std::size_t>(characterLimit));
    }
    Commit(std::move(chars), false);
}

void InputField::SetCaretPosition(int position) {
    int count = Count(DecodeUtf8(text_));
    // Moving the anchor along drops any selection.
    caret_ = anchor_ = std::clamp(position, 0, count);
    blink_ = 0.0f;
}

void InputField::DeleteSelection() {
    if (caret_ == anchor_) {
        return;
    }
    Chars chars = DecodeUtf8(text_);
    int a = std::min(caret_, anchor_), b = std::max(caret_, anchor_);
    chars.erase(chars.begin() + a, chars.begin() + b);
    // Both ends move to the start of the gap before Commit. With "hello", anchor 1 and caret 4,
    // this leaves "ho" with the caret at 1.
    caret_ = anchor_ = a;
    Commit(std::move(chars), true);
}

void InputField::Insert(const std::string& typed) {
    if (readOnly || typed.empty()) {
        return;
    }
    Chars chars = DecodeUtf8(text_);
    int a = std::min(caret_, anchor_), b = std::max(caret_, anchor_);
    // The selection is taken out of the local copy, not through DeleteSelection, so that Accept
    // and the limit see the text without it and listeners get one event for the whole replacement.
    chars.erase(chars.begin() + a, chars.begin() + b);
    int at = a;
    bool changed = a != b;
    for (std::uint32_t c : DecodeUtf8(typed)) {
        if (c == '\r') {
            c = '\n';
        }
        // A full field stops the loop, whereas a refused character is just skipped. With a limit
        // of 5, pasting "abc" over "el" in "hello" gives "hablo" with the caret at 3; pasting
        // "1a2" into an empty Integer field gives "12".
        if (characterLimit > 0 && Count(chars) >= characterLimit) {
            break;
        }
        if (!Accept(c, chars, at)) {
            continue;
        }
        // Each word gets a capital and then small letters as it is entered: "anna MARIA" becomes
        // "Anna Maria". Characters already in the text aren't changed.
        if (characterValidation == CharacterValidation::Name && IsLetter(c)) {
            bool wordStart = at == 0 || chars[static_cast<std::size_t>(at - 1)] == ' ';
            c = wordStart ? Upper(c) : Lower(c);
        }
        chars.insert(chars.begin() + at, c);
        ++at;
        changed = true;
    }
    // A removed selection counts as a change even if every typed character was refused; with
    // neither, the caret stays where it was.
    if (!changed) {
        return;
    }
    caret_ = anchor_ = at;
    Commit(std::move(chars), true);
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    if (UIEventSystem::Selected() != &Owner()) {
        // Selecting the object can run OnSelect, which calls this method again and completes the
        // focus. The test after it then stops the outer call from sending a second text input
        // request; if focus didn't come about that way, the code below gives it.
        UIEventSystem::SetSelected(&Owner());  // OnSelect comes back here
        if (focused_) {
            return;
        }
    }
    if (focused_) {
        return;
    }
    focused_ = true;
    // Kept for Escape, which puts this text back.
    textAtFocus_ = text_;
    caret_ = anchor_ = Count(DecodeUtf8(text_));
    blink_ = 0.0f;
    TextInputRequest request;
    request.active = true;
    request.onScreenKeyboard = touchFocus_;
    request.keyboard = keyboardType;
    request.hideInputLine = shouldHideMobileInput;
    request.text = text_;
    if (const RectTransform* rt = Owner().GetComponent<RectTransform>()) {
        request.area = rt->ScreenBounds();
    }
    UIEventSystem::RequestTextInput(request);
    UpdateDisplay();
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    EndEdit();
}

// The focus flag is cleared first, so a DeactivateInputField call made from inside returns at once
// and the refresh drops any text still being composed. onEndEdit comes last, and is raised whether
// or not the text changed. The event system's selection isn't touched here, so a submit or click
// can start editing again.
void InputField::EndEdit() {
    focused_ = false;
    touchFocus_ = false;
    anchor_ = caret_;
    UIEventSystem::EndTextInput();
    UpdateDisplay();
    onEndEdit.Invoke(text_);
}

void InputField::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    ActivateInputField();
}

void InputField::OnSelect(PointerEventData& e) {
    Selectable::OnSelect(e);
    ActivateInputField();
}

void InputField::OnDeselect(PointerEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

void InputField::OnPointerDown(PointerEventData& e) {
    // Set before the base call, because that may select the object and so focus the field, and the
    // text input request reads this flag.
    touchFocus_ = e.IsTouch();
    bool wasFocused = focused_;
    Selectable::OnPointerDown(e);
    // Only a press on a field that already had focus places the caret. The press that gives focus
    // leaves it at the end, where ActivateInputField put it.
    if (wasFocused && focused_) {
        int at = IndexAt(e.position);
        caret_ = at;
        anchor_ = at;
        blink_ = 0.0f;
    }
}

void InputField::OnPointerClick(PointerEventData&) {
    Press();
}

// Drags over the field select text; taking them keeps a scroll view behind it still.
void InputField::OnBeginDrag(PointerEventData&) {}

void InputField::OnDrag(PointerEventData& e) {
    if (focused_) {
        // The anchor stays where the press left it, so the selection grows from there to the
        // pointer.
        caret_ = IndexAt(e.position);
        blink_ = 0.0f;
    }
}

void InputField::OnSubmit(PointerEventData&) {
    ActivateInputField();
}

// Handles the frame's keys in order, then its typed text, so a Backspace and an "a" in the same
// frame delete first and insert after. When Enter or Escape ends the edit, the remaining keys and
// text of that frame are dropped.
void InputField::OnUpdateSelected(PointerEventData&) {
    if (!focused_) {
        return;
    }
    for (const UIKeyEvent& k : UIEventSystem::FrameKeys()) {
        // Decoded again for each key, since the one before may have changed the text.
        Chars chars = DecodeUtf8(text_);
        const int count = Count(chars);
        const bool selection = caret_ != anchor_;
        switch (k.key) {
            case UIKey::Backspace:
                if (readOnly) {
                    break;
                }
                if (selection) {
                    DeleteSelection();
                } else if (caret_ > 0) {
                    chars.erase(chars.begin() + (caret_ - 1));
                    // The caret moves before Commit, whose clamp only keeps it in range and
                    // doesn't follow the removed character. Delete needs no such step, as it
                    // removes what lies after the caret.
                    caret_ = anchor_ = caret_ - 1;
                    Commit(std::move(chars), true);
                }
                break;
            case UIKey::Delete:
                if (readOnly) {
                    break;
                }
                if (selection) {
                    DeleteSelection();
                } else if (caret_ < count) {
                    chars.erase(chars.begin() + caret_);
                    Commit(std::move(chars), true);
                }
                break;
            case UIKey::Left:
            case UIKey::Right: {
                int step = k.key == UIKey::Left ? -1 : 1;
                // Without shift an arrow collapses the selection to its edge instead of stepping:
                // with 1 to 4 selected, Left goes to 1 and Right to 4. With shift only the caret
                // moves and the anchor holds.
                if (selection && !k.shift) {
                    caret_ = anchor_ =
                        step < 0 ? std::min(caret_, anchor_) : std::max(caret_, anchor_);
                } else {
                    caret_ = std::clamp(caret_ + step, 0, count);
                    if (!k.shift) {
                        anchor_ = caret_;
                    }
                }
                blink_ = 0.0f;
                break;
            }
            case UIKey::Home:
            case UIKey::End:
                // These go to the ends of the whole text, not of the current line.
                caret_ = k.key == UIKey::Home ? 0 : count;
                if (!k.shift) {
                    anchor_ = caret_;
                }
                blink_ = 0.0f;
                break;
            case UIKey::SelectAll:
                anchor_ = 0;
                caret_ = count;
                break;
            case UIKey::Copy:
            case UIKey::Cut:
                // A password never reaches the clipboard through these keys, and Cut leaves it in
                // place too. In a read-only field Cut only copies.
                if (selection && inputType != InputType::Password) {
                    int a = std::min(caret_, anchor_), b = std::max(caret_, anchor_);
                    UIEventSystem::SetClipboard(
                        EncodeUtf8(Chars(chars.begin() + a, chars.begin() + b)));
                    if (k.key == UIKey::Cut && !readOnly) {
                        DeleteSelection();
                    }
                }
                break;
            case UIKey::Paste:
                Insert(UIEventSystem::Clipboard());
                break;
            case UIKey::Enter:
                // A read-only field can't take a newline, so Enter ends the edit there even with
                // several lines.
                if (lineType == InputLineType::MultiLineNewline && !readOnly) {
                    Insert("\n");
                } else {
                    EndEdit();
                    return;
                }
                break;
            case UIKey::Escape:
                // Restored before EndEdit, so onEndEdit reports the text as it was when focus
                // began.
                text_ = textAtFocus_;
                caret_ = anchor_ = Count(DecodeUtf8(text_));
                EndEdit();
                return;
            default:
                break;
        }
    }
    if (!UIEventSystem::FrameText().empty()) {
        Insert(UIEventSystem::FrameText());
    }
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    // Unscaled time keeps the caret blinking while the game is paused. The display is refreshed
    // every frame because composed text changes without passing through Commit.
    blink_ += Time::UnscaledDeltaTime();
    UpdateDisplay();
}

bool InputField::CaretVisible() const {
    if (!focused_) {
        return false;
    }
    if (caretBlinkRate <= 0.0f) {
        return true;
    }
    // The caret shows for the first half of each period: at a rate of 2 it is on for 0.25 s and
    // off for 0.25 s. Edits and caret moves set blink_ to zero, which makes it visible at once.
    float period = 1.0f / caretBlinkRate;
    return std::fmod(blink_, period) < period * 0.5f;
}

void InputField::UpdateDisplay() {
    Text* t = textComponent.Get();
    if (t) {
        if (inputType == InputType::Password) {
            // One star per character, not per byte, keeps layout positions equal to text
            // positions. As this branch comes first, text being composed isn't shown in a password
            // field.
            t->text = std::string(static_cast<std::size_t>(Count(DecodeUtf8(text_))), '*');
        } else if (focused_ && !Input::CompositionText().empty()) {
            // An input method's text being composed shows at the caret until it is typed.
            Chars shown = DecodeUtf8(text_);
            Chars composing = DecodeUtf8(Input::CompositionText());
            shown.insert(shown.begin() + std::clamp(caret_, 0, Count(shown)), composing.begin(),
                         composing.end());
            t->text = EncodeUtf8(shown);
        } else {
            t->text = text_;
        }
    }
    if (Graphic* p = placeholder.Get()) {
        bool show = text_.empty();
        // This runs every frame, so the placeholder is switched only when its state really
        // differs.
        if (p->Enabled() != show) {
            p->SetEnabled(show);
        }
    }
}

// The character boundary nearest a screen point, on the line under it.
int InputField::IndexAt(Vector2 screen) {
    Text* t = textComponent.Get();
    const RectTransform* rt = t ? t->Rect() : nullptr;
    Vector2 local;
    if (!t || !rt || !rt->ScreenToLocal(screen, local)) {
        // When the point can't be mapped the caret stays where it is.
        return caret_;
    }
    const TextLayoutResult& layout = t->Layout();
    if (layout.chars.empty()) {
        return 0;
    }
    int line = 0;
    float best = 1e30f;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const LaidLine& l = layout.lines[i];
        // The distance is zero inside a line. A point above the first line or below the last picks
        // that line, so dragging past the text still selects.
        float d = local.y > l.top      ? local.y - l.top
                  : local.y < l.bottom ? l.bottom - local.y
                                       : 0.0f;
        if (d < best) {
            best = d;
            line = static_cast<int>(i);
        }
    }
    const LaidLine& l = layout.lines[static_cast<std::size_t>(line)];
    int index = l.firstChar;
    for (int i = l.firstChar; i < l.endChar; ++i) {
        const LaidChar& c = layout.chars[static_cast<std::size_t>(i)];
        // The boundary lies at the middle of a character: with its pen at 10 and an advance of 8,
        // a point beyond 14 falls after it.
        if (local.x > c.pen.x + c.advance * 0.5f) {
            index = i + 1;
        }
    }
    // While text is being composed the layout holds more characters than text_, so the index has
    // to be limited to the real text.
    return std::clamp(index, 0, Count(DecodeUtf8(text_)));
}

void InputCaret::Populate(UIMesh& mesh, const RectF&, float pixelScale) {
    InputField* f = field.Get();
    Text* t = f ? f->textComponent.Get() : nullptr;
    const RectTransform* own = Rect();
    const RectTransform* textRect = t ? t->Rect() : nullptr;
    if (!f || !t || !own || !textRect || !f->IsFocused()) {
        return;
    }
    // Text coordinates to this rectangle's.
    Affine2 inv;
    if (!own->ScreenMatrix().Inverse(inv)) {
        return;
    }
    // Read from right to left: text coordinates to screen, then screen to this rectangle. The
    // quads stay on the glyphs even when the two rectangles differ in place, scale or rotation.
    const Affine2 toOwn = inv * textRect->ScreenMatrix();
    const TextLayoutResult& layout = t->Layout();
    const TextSettings settings = t->Settings();
    const RectF area = t->LayoutRect();
    mesh.SetTexture(UITexture{});
    auto quad = [&](float x0, float y0, float x1, float y1, Color c) {
        const Vector2 p[4] = {toOwn.Apply({x0, y0}), toOwn.Apply({x0, y1}), toOwn.Apply({x1, y1}),
                              toOwn.Apply({x1, y0})};
        const Vector2 uv[4] = {};
        mesh.AddQuad(p, uv, c);
    };
    float ascent = 0, descent = 0;
    Vector2 at;
    int a = std::min(f->CaretPosition(), f->SelectionAnchor());
    int b = std::max(f->CaretPosition(), f->SelectionAnchor());
    if (a != b) {
        for (int i = a; i < b && static_cast<std::size_t>(i) < layout.chars.size(); ++i) {
            const LaidChar& c = layout.chars[static_cast<std::size_t>(i)];
            const LaidLine& l = layout.lines[static_cast<std::size_t>(c.line)];
            // A selected line break gets a mark four pixels wide, so that selecting an empty line
            // can be seen. Dividing by pixelScale turns pixels into canvas units.
            float w = c.codepoint == '\n' ? 4.0f / pixelScale : c.advance;
            quad(c.pen.x, l.bottom, c.pen.x + w, l.top, f->selectionColor);
        }
    }
    // The caret is drawn only without a selection. Its width is at least one pixel: a caretWidth
    // of 1 at a pixelScale of 2 is 0.5 units.
    if (f->CaretVisible() && a == b) {
        CaretPlace(layout, settings, area, f->CaretPosition(), at, ascent, descent);
        float w = static_cast<float>(std::max(1, f->caretWidth)) / pixelScale;
        Color c = f->customCaretColor ? f->caretColor : t->color;
        quad(at.x, at.y - descent, at.x + w, at.y + ascent, c);
    }
}

}  // namespace engine
