/*
 * Gives the widget toolkit its option sets as 32-bit enums whose numbers are written out, so
 * reordering the lines cannot change stored data. Apart from the fill origins, each enum is
 * followed by a CROPLINE_ENUM call that lists its names in value order. A new value therefore
 * needs a new number at the end and its name at the same place in the list.
 */
#pragma once

#include <cstdint>

#include "engine/core/TypeBuilder.h"

// The widget toolkit's enums. Their values are fixed: style records and scenes store them
// as numbers.

namespace engine {

enum class ImageType : std::int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
CROPLINE_ENUM(ImageType, "Simple", "Sliced", "Tiled", "Filled")

enum class FillMethod : std::int32_t {
    Horizontal = 0,
    Vertical = 1,
    Radial90 = 2,
    Radial180 = 3,
    Radial360 = 4
};
CROPLINE_ENUM(FillMethod, "Horizontal", "Vertical", "Radial90", "Radial180", "Radial360")

// Fill origins, stored as a plain int on the image; which list applies depends on the
// fill method.
enum class OriginHorizontal : std::int32_t { Left = 0, Right = 1 };
enum class OriginVertical : std::int32_t { Bottom = 0, Top = 1 };
enum class Origin90 : std::int32_t { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
enum class Origin180 : std::int32_t { Bottom = 0, Left = 1, Top = 2, Right = 3 };
// Runs the other way round from Origin180: 1 and 3 are swapped, so a value must not be cast from
// one to the other.
enum class Origin360 : std::int32_t { Bottom = 0, Right = 1, Top = 2, Left = 3 };

enum class SelectableTransition : std::int32_t {
    None = 0,
    ColorTint = 1,
    SpriteSwap = 2,
    Animation = 3
};
CROPLINE_ENUM(SelectableTransition, "None", "ColorTint", "SpriteSwap", "Animation")

enum class ToggleTransition : std::int32_t { None = 0, Fade = 1 };
CROPLINE_ENUM(ToggleTransition, "None", "Fade")

// Sliders and scroll bars.
enum class SliderDirection : std::int32_t {
    // Values pair up by axis: value / 2 is 0 for horizontal and 1 for vertical, and an odd value
    // reverses the even one before it. TopToBottom is 3, so axis 1, reversed.
    LeftToRight = 0,
    RightToLeft = 1,
    BottomToTop = 2,
    TopToBottom = 3
};
CROPLINE_ENUM(SliderDirection, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom")

enum class MovementType : std::int32_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };
CROPLINE_ENUM(MovementType, "Unrestricted", "Elastic", "Clamped")

enum class ScrollbarVisibility : std::int32_t {
    Permanent = 0,
    AutoHide = 1,
    AutoHideAndExpandViewport = 2
};
CROPLINE_ENUM(ScrollbarVisibility, "Permanent", "AutoHide", "AutoHideAndExpandViewport")

enum class InputContentType : std::int32_t {
    // The numbers do not line up with InputType or CharacterValidation: Password is 7 here and 2
    // in InputType, Alphanumeric is 4 here and 3 in CharacterValidation. Convert by name, not by
    // cast.
    Standard = 0,
    Autocorrected = 1,
    IntegerNumber = 2,
    DecimalNumber = 3,
    Alphanumeric = 4,
    Name = 5,
    EmailAddress = 6,
    Password = 7,
    Pin = 8,
    Custom = 9,
};
CROPLINE_ENUM(InputContentType, "Standard", "Autocorrected", "IntegerNumber", "DecimalNumber",
              "Alphanumeric", "Name", "EmailAddress", "Password", "Pin", "Custom")

enum class InputLineType : std::int32_t {
    SingleLine = 0,
    MultiLineSubmit = 1,
    MultiLineNewline = 2
};
CROPLINE_ENUM(InputLineType, "SingleLine", "MultiLineSubmit", "MultiLineNewline")

enum class InputType : std::int32_t { Standard = 0, AutoCorrect = 1, Password = 2 };
CROPLINE_ENUM(InputType, "Standard", "AutoCorrect", "Password")

enum class CharacterValidation : std::int32_t {
    None = 0,
    Integer = 1,
    Decimal = 2,
    Alphanumeric = 3,
    Name = 4,
    EmailAddress = 5,
};
CROPLINE_ENUM(CharacterValidation, "None", "Integer", "Decimal", "Alphanumeric", "Name",
              "EmailAddress")

// The on-screen keyboard kinds a touch platform offers.
enum class KeyboardType : std::int32_t {
    Default = 0,
    ASCIICapable = 1,
    NumbersAndPunctuation = 2,
    URL = 3,
    NumberPad = 4,
    PhonePad = 5,
    NamePhonePad = 6,
    EmailAddress = 7,
    NintendoNetworkAccount = 8,
    Social = 9,
    Search = 10,
    DecimalPad = 11,
};
CROPLINE_ENUM(KeyboardType, "Default", "ASCIICapable", "NumbersAndPunctuation", "URL", "NumberPad",
              "PhonePad", "NamePhonePad", "EmailAddress", "NintendoNetworkAccount", "Social",
              "Search", "DecimalPad")

enum class FontStyle : std::int32_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
// Bold (1) and Italic (2) work as bits, since 1 | 2 gives BoldAndItalic (3).
CROPLINE_ENUM(FontStyle, "Normal", "Bold", "Italic", "BoldAndItalic")

enum class TextAnchor : std::int32_t {
    // Row by row, three to a row: value / 3 is the row from the top and value % 3 the column from
    // the left. MiddleRight is 5, so row 1, column 2.
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};
CROPLINE_ENUM(TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
              "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight")

enum class HorizontalWrapMode : std::int32_t { Wrap = 0, Overflow = 1 };
CROPLINE_ENUM(HorizontalWrapMode, "Wrap", "Overflow")

enum class VerticalWrapMode : std::int32_t { Truncate = 0, Overflow = 1 };
CROPLINE_ENUM(VerticalWrapMode, "Truncate", "Overflow")

enum class CanvasScaleMode : std::int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
CROPLINE_ENUM(CanvasScaleMode, "ConstantPixelSize", "ScaleWithScreenSize")

enum class ScreenMatchMode : std::int32_t { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
CROPLINE_ENUM(ScreenMatchMode, "MatchWidthOrHeight", "Expand", "Shrink")

enum class NavigationMode : std::int32_t {
    // Horizontal (1) and Vertical (2) combine to Automatic (3), while Explicit (4) lies outside
    // that pattern. UIEventSystem leaves selectables set to None out of the Tab order.
    None = 0,
    Horizontal = 1,
    Vertical = 2,
    Automatic = 3,
    Explicit = 4
};
CROPLINE_ENUM(NavigationMode, "None", "Horizontal", "Vertical", "Automatic", "Explicit")

enum class FitMode : std::int32_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
CROPLINE_ENUM(FitMode, "Unconstrained", "MinSize", "PreferredSize")

enum class SelectionState : std::int32_t {
    Normal = 0,
    Highlighted = 1,
    Pressed = 2,
    Selected = 3,
    Disabled = 4
};
CROPLINE_ENUM(SelectionState, "Normal", "Highlighted", "Pressed", "Selected", "Disabled")

}  // namespace engine
