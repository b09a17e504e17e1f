/*
 * Translates between key codes and their text names through a single table, so both directions
 * agree. A code's numeric value is its index in that table. Going from code to name is a
 * bounds-checked lookup, while going from name to code is a linear search that compares exact,
 * case-sensitive text.
 */
#include "engine/input/KeyCode.h"

#include <cstring>

namespace engine {
namespace {
// Order matters: A to Z fill indices 1 to 26, so Alpha0 sits at 27. Index 0 has no name.
const char* const kNames[] = {nullptr,      "A",           "B",
                              "C",          "D",           "E",
                              "F",          "G",           "H",
                              "I",          "J",           "K",
                              "L",          "M",           "N",
                              "O",          "P",           "Q",
                              "R",          "S",           "T",
                              "U",          "V",           "W",
                              "X",          "Y",           "Z",
                              "Alpha0",     "Alpha1",      "Alpha2",
                              "Alpha3",     "Alpha4",      "Alpha5",
                              "Alpha6",     "Alpha7",      "Alpha8",
                              "Alpha9",     "Space",       "Return",
                              "Escape",     "Tab",         "Backspace",
                              "Delete",     "UpArrow",     "DownArrow",
                              "LeftArrow",  "RightArrow",  "LeftShift",
                              "RightShift", "LeftControl", "RightControl",
                              "LeftAlt",    "RightAlt",    "F1",
                              "F2",         "F3",          "F4",
                              "F5",         "F6",          "F7",
                              "F8",         "F9",          "F10",
                              "F11",        "F12",         "Home",
                              "End",        "PageUp",      "PageDown",
                              "AndroidBack"};
// Catches a missing or extra name, but not two names in swapped order.
static_assert(sizeof(kNames) / sizeof(kNames[0]) == kKeyCodeCount, "one name per key");
}  // namespace

const char* KeyCodeName(KeyCode key) {
    // A negative value would wrap to a huge index here and so fail the range check below.
    auto i = static_cast<std::size_t>(key);
    return i < kKeyCodeCount ? kNames[i] : nullptr;
}

KeyCode KeyCodeFromName(const char* name) {
    if (!name) {
        return KeyCode::None;
    }
    // Starts at 1 because the null entry at index 0 must not reach strcmp.
    for (std::size_t i = 1; i < kKeyCodeCount; ++i) {
        if (std::strcmp(kNames[i], name) == 0) {
            return static_cast<KeyCode>(i);
        }
    }
    return KeyCode::None;
}

}  // namespace engine
