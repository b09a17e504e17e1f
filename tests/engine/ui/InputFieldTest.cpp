/*
 * Drives a text field with injected clicks, text and keys, and checks what it stores, shows and
 * reports. The fixture puts the field on a background image with a label and a placeholder under
 * it, and two listeners append changed texts to values and finished edits to ended. Type and Key
 * inject their input and then run a frame, so a test can check the result straight after. Text has
 * an effect while the field is being edited, so tests click it or call ActivateInputField first.
 */
#include "engine/ui/InputField.h"

#include "UITestKit.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"

namespace {

using engine::InputField;
using engine::UIEventSystem;
using engine::UIKey;

class InputFieldTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        auto* back = MakeWidget<engine::Image>("Field", MakeCanvas(), {300, 40});
        // The field sits on the image's own object, so a click at the centre of the image focuses
        // it.
        field = back->Owner().AddComponent<InputField>();
        label = MakeWidget<engine::Text>("Text", &back->Owner(), {280, 30});
        placeholder = MakeWidget<engine::Text>("Placeholder", &back->Owner(), {280, 30});
        placeholder->text = "Enter your name";
        field->textComponent = label;
        field->placeholder = placeholder;
        field->onValueChanged.AddListener(
            [this](std::string v) { values.push_back(std::move(v)); });
        field->onEndEdit.AddListener([this](std::string v) { ended.push_back(std::move(v)); });
        Frame();
    }
    void Type(const std::string& s) {
        UIEventSystem::InjectText(s);
        Frame();
    }
    void Key(UIKey k, bool shift = false) {
        UIEventSystem::InjectKey(k, shift);
        Frame();
    }
    InputField* field = nullptr;
    engine::Text* label = nullptr;
    engine::Text* placeholder = nullptr;
    std::vector<std::string> values, ended;
};

TEST_F(InputFieldTest, TypingEditsAtTheCaretAndEnterEndsTheEdit) {
    EXPECT_TRUE(placeholder->Enabled());
    Click({640, 360});
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(UIEventSystem::TextInput().active);
    EXPECT_FALSE(UIEventSystem::TextInput().onScreenKeyboard) << "a mouse press";
    Type("Farmr");
    Key(UIKey::Left);
    // Left moved the caret from the end to just before the r, so the e lands between m and r.
    Type("e");
    EXPECT_EQ(field->text(), "Farmer");
    EXPECT_EQ(label->text, "Farmer");
    EXPECT_FALSE(placeholder->Enabled());
    Key(UIKey::Home);
    // Shift extends the selection over the F, so W replaces it and gives "Warmer"; End and
    // Backspace then take off the last r.
    Key(UIKey::Right, true);
    Type("W");  // replaces the selection
    Key(UIKey::End);
    Key(UIKey::Backspace);
    EXPECT_EQ(field->text(), "Warme");
    Key(UIKey::Enter);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(UIEventSystem::TextInput().active);
    // Comparing the whole list also shows that Enter reported the end of the edit exactly once.
    EXPECT_EQ(ended, std::vector<std::string>{"Warme"});
    EXPECT_EQ(values.back(), "Warme");
}

TEST_F(InputFieldTest, ValidationAndTheCharacterLimitFilterTypedText) {
    struct Case {
        engine::InputContentType type;
        int limit;
        const char* typed;
        const char* kept;
    };
    // A limit of 0 means no limit, or the eleven characters of "John O'neil" would be cut. Refused
    // characters are dropped singly and the rest kept: "-12a-3" loses its letter and the second
    // minus, which is not at the start, and "a@b@c..d" loses the second @ and the doubled dot.
    const Case cases[] = {
        {engine::InputContentType::IntegerNumber, 0, "-12a-3", "-123"},
        {engine::InputContentType::DecimalNumber, 0, "3.1.4", "3.14"},
        {engine::InputContentType::Alphanumeric, 0, "ab c_9!", "abc9"},
        {engine::InputContentType::Name, 0, "john  o'neil", "John O'neil"},
        {engine::InputContentType::EmailAddress, 0, "a@b@c..d", "a@bc.d"},
        {engine::InputContentType::Standard, 5, "tractor", "tract"},
    };
    for (const Case& c : cases) {
        // Ending the previous edit and clearing its text lets each case type into an empty field
        // under its own rules.
        field->DeactivateInputField();
        field->SetText("");
        field->SetContentType(c.type);
        field->characterLimit = c.limit;
        field->ActivateInputField();
        Type(c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
    }
}

TEST_F(InputFieldTest, EscapeRestoresPasswordsShowStarsAndReadOnlyRefusesEdits) {
    field->SetText("hay");
    field->ActivateInputField();
    Type(" bales");
    Key(UIKey::Escape);
    // Escape puts back the text held when the edit began, and the edit still ends, reporting "hay"
    // rather than "hay bales".
    EXPECT_EQ(field->text(), "hay");
    EXPECT_EQ(ended.back(), "hay");

    field->SetContentType(engine::InputContentType::Password);
    field->SetText("secret");
    Frame();
    // The mask is in the label alone, one star for each of the six characters; text() still gives
    // "secret" below.
    EXPECT_EQ(label->text, "******");

    field->readOnly = true;
    field->ActivateInputField();
    Type("x");
    Key(UIKey::Backspace);
    EXPECT_EQ(field->text(), "secret");
}

TEST_F(InputFieldTest, ATouchAsksForTheOnScreenKeyboard) {
    // Set before the switch to Custom, so the test also shows that this content type keeps the
    // chosen keyboard.
    field->keyboardType = engine::KeyboardType::NumberPad;
    field->SetContentType(engine::InputContentType::Custom);
    // Pointer 1 acts as a finger; a click without an id counts as the mouse and asks for no
    // on-screen keyboard.
    Click({640, 360}, 1);
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(UIEventSystem::TextInput().onScreenKeyboard);
    EXPECT_EQ(UIEventSystem::TextInput().keyboard, engine::KeyboardType::NumberPad);
    // Pressing elsewhere leaves the field and ends the edit.
    Click({5, 5}, 1);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended.size(), 1u);
}

// Text from the device (SDL's text input, the page's text entry) comes through the input
// layer; an input method's composition shows at the caret until it is typed.
TEST_F(InputFieldTest, DeviceTextAndAnInputMethodsCompositionReachTheFocusedField) {
    // Runs one whole input frame. The event has to be queued before BeginFrame, and the field
    // reads it during Frame, before EndFrame closes the input frame.
    auto deviceFrame = [this](engine::InputEvent e) {
        engine::Input::QueueEvent(e);
        engine::Input::BeginFrame();
        Frame();
        engine::Input::EndFrame();
    };
    engine::InputEvent typed;
    typed.type = engine::InputEvent::Type::Text;
    typed.text = "lost";
    deviceFrame(typed);
    EXPECT_EQ(field->text(), "") << "no field is being edited";

    field->SetText("Farm");
    field->ActivateInputField();
    field->SetCaretPosition(2);
    engine::InputEvent composing;
    composing.type = engine::InputEvent::Type::Composition;
    composing.text = "\u306b\u307b";
    deviceFrame(composing);
    // A composition is shown but not stored: the label has it at caret 2, between "Fa" and "rm",
    // while the text stays as it was.
    EXPECT_EQ(field->text(), "Farm");
    EXPECT_EQ(label->text, "Fa\u306b\u307brm");
    typed.text = "\u65e5\u672c";
    deviceFrame(typed);
    EXPECT_EQ(field->text(), "Fa\u65e5\u672crm");
    EXPECT_EQ(label->text, "Fa\u65e5\u672crm");
    // The caret counts characters, not bytes: 2 plus the two typed ones is 4, though each takes
    // three bytes in UTF-8.
    EXPECT_EQ(field->CaretPosition(), 4);
    EXPECT_TRUE(engine::Input::CompositionText().empty());
    EXPECT_EQ(UIEventSystem::TextInput().text, "Farm") << "the soft keyboard starts from it";
}

}  // namespace
