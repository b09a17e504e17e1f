/*
 * Feeds hand-built SDL events to a translator and checks the engine input events that come out.
 * Scale and finger ids live in the translator between calls, so each test makes its own. Translate
 * appends to the vector it is given, which is why a vector is cleared before index 0 is looked at
 * again. Its return value says whether the event was input at all; a dropped event still returns
 * true but adds nothing.
 */
#include "engine/platform/SdlEventTranslator.h"

// The test binary has no SDL include path of its own.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>

using engine::InputEvent;
using engine::KeyCode;

namespace {

// No keysym.sym is filled in, so the expected key has to come from the scancode, the key's
// physical position.
SDL_Event Key(Uint32 type, SDL_Scancode sc, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    e.key.repeat = repeat;
    return e;
}

TEST(SdlEventTranslatorTest, KeysBecomeKeyEventsAndRepeatsAreDropped) {
    engine::SdlEventTranslator t;
    std::vector<InputEvent> out;
    const std::pair<SDL_Scancode, KeyCode> table[] = {
        {SDL_SCANCODE_W, KeyCode::W},
        {SDL_SCANCODE_SPACE, KeyCode::Space},
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
        {SDL_SCANCODE_AC_BACK, KeyCode::AndroidBack},
        {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
        {SDL_SCANCODE_0, KeyCode::Alpha0},
        {SDL_SCANCODE_5, KeyCode::Alpha5},
        {SDL_SCANCODE_F11, KeyCode::F11},
    };
    for (auto [sc, key] : table) {
        // Without this the second row would find two events, since Translate keeps what is already
        // there.
        out.clear();
        ASSERT_TRUE(t.Translate(Key(SDL_KEYDOWN, sc), out));
        ASSERT_EQ(out.size(), 1u) << SDL_GetScancodeName(sc);
        EXPECT_EQ(out[0].type, InputEvent::Type::Key);
        EXPECT_EQ(out[0].key, key) << SDL_GetScancodeName(sc);
        EXPECT_TRUE(out[0].down);
    }
    out.clear();
    // SDL sets repeat while a key is held. Passing it on would make a held key look pressed again.
    EXPECT_TRUE(t.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_W, 1), out));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(t.Translate(Key(SDL_KEYUP, SDL_SCANCODE_W), out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_FALSE(out[0].down);
}

TEST(SdlEventTranslatorTest, MousePositionsAreScaledToPixelsAndTouchCopiesDropped) {
    engine::SdlEventTranslator t;
    t.SetScale(2, 2, 2560, 1440);  // a high-DPI screen: two pixels per point
    std::vector<InputEvent> out;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 100;
    e.button.y = 50;
    ASSERT_TRUE(t.Translate(e, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, InputEvent::Type::PointerDown);
    EXPECT_EQ(out[0].pointerId, 0);
    // SDL numbers the right button 3 and the middle one 2, so the number is mapped, not copied.
    EXPECT_EQ(out[0].button, 1);
    // Mouse positions come in window points and leave in pixels: 100 x 2 = 200 and 50 x 2 = 100.
    EXPECT_FLOAT_EQ(out[0].x, 200);
    EXPECT_FLOAT_EQ(out[0].y, 100);
    out.clear();
    // SDL can send a mouse event for a touch as well, marked with this id. Without the check one
    // tap would count twice, as a finger and as the mouse.
    e.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_TRUE(t.Translate(e, out));
    EXPECT_TRUE(out.empty());
    SDL_Event w{};
    w.type = SDL_MOUSEWHEEL;
    w.wheel.y = -1;
    // Flipped means SDL reports the opposite sign, so -1 has to be turned back into 1.
    w.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    ASSERT_TRUE(t.Translate(w, out));
    EXPECT_FLOAT_EQ(out[0].dy, 1);
}

TEST(SdlEventTranslatorTest, FingersGetSmallIdsThatAreReused) {
    engine::SdlEventTranslator t;
    t.SetScale(1, 1, 1000, 500);
    std::vector<InputEvent> out;
    // The at(0) throws when no event came out, so the test fails there instead of reading an empty
    // vector.
    auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        out.clear();
        t.Translate(e, out);
        return out.at(0);
    };
    // Finger positions are fractions of the window, so they use the size from SetScale: 0.5 x 1000
    // = 500 and 0.5 x 500 = 250.
    InputEvent a = finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f);
    EXPECT_EQ(a.pointerId, 1);
    EXPECT_FLOAT_EQ(a.x, 500);
    EXPECT_FLOAT_EQ(a.y, 250);
    // Finger 9001 is still down and holds id 1, so this one gets 2. The motion that follows must
    // find the old id, not take a new one.
    EXPECT_EQ(finger(SDL_FINGERDOWN, 42, 0.1f, 0.1f).pointerId, 2);
    EXPECT_EQ(finger(SDL_FINGERMOTION, 9001, 0.6f, 0.5f).pointerId, 1);
    EXPECT_EQ(finger(SDL_FINGERUP, 9001, 0.6f, 0.5f).type, InputEvent::Type::PointerUp);
    EXPECT_EQ(finger(SDL_FINGERDOWN, 7, 0.2f, 0.2f).pointerId, 1);  // the free id
}

TEST(SdlEventTranslatorTest, GamepadSticksPointUpAndOtherEventsAreNotInput) {
    engine::SdlEventTranslator t;
    std::vector<InputEvent> out;
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL's vertical axis grows downwards, so the sign is turned: -32767 becomes 1.
    e.caxis.value = -32767;  // pushed away from the player
    ASSERT_TRUE(t.Translate(e, out));
    EXPECT_EQ(out[0].axis, engine::GamepadAxis::LeftY);
    EXPECT_FLOAT_EQ(out[0].value, 1);
    SDL_Event q{};
    q.type = SDL_QUIT;
    EXPECT_FALSE(t.Translate(q, out));
}

TEST(SdlEventTranslatorTest, TypedAndComposedTextKeepTheirUtf8) {
    engine::SdlEventTranslator t;
    std::vector<InputEvent> out;
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    std::snprintf(e.edit.text, sizeof e.edit.text, "%s", "\u307e");
    ASSERT_TRUE(t.Translate(e, out));
    e = SDL_Event{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "\u00e9t\u00e9");
    ASSERT_TRUE(t.Translate(e, out));
    // The vector was not cleared in between, so both events are there in the order they were sent.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].type, InputEvent::Type::Composition);
    EXPECT_EQ(out[0].text, "\u307e");
    EXPECT_EQ(out[1].type, InputEvent::Type::Text);
    EXPECT_EQ(out[1].text, "\u00e9t\u00e9");
}

}  // namespace
