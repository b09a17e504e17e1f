#pragma once

#include <string>

#include "engine/core/TypeBuilder.h"
#include "engine/core/math/Color.h"
#include "engine/ui/UIEnums.h"

// The small plain records that widgets hold and content writes as nested objects.

namespace engine {

// The tint of each selectable state. The tint is the colour × the multiplier (clamped to
// 0..1); it fades over `fadeDuration` seconds of real time.
struct ColorBlock {
    CROPLINE_RECORD(ColorBlock)
public:
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{245.0f / 255, 245.0f / 255, 245.0f / 255, 1};
    Color pressedColor{200.0f / 255, 200.0f / 255, 200.0f / 255, 1};
    Color selectedColor{245.0f / 255, 245.0f / 255, 245.0f / 255, 1};
    Color disabledColor{200.0f / 255, 200.0f / 255, 200.0f / 255, 128.0f / 255};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    static void Bind(TypeBuilder<ColorBlock>& t) {
        t.Field("normalColor", &ColorBlock::normalColor)
            .Field("highlightedColor", &ColorBlock::highlightedColor)
            .Field("pressedColor", &ColorBlock::pressedColor)
            .Field("selectedColor", &ColorBlock::selectedColor)
            .Field("disabledColor", &ColorBlock::disabledColor)
            .Field("colorMultiplier", &ColorBlock::colorMultiplier)
            .Field("fadeDuration", &ColorBlock::fadeDuration);
    }
};

// Sprites (texture resource names) shown by a sprite-swap selectable; empty: the image's own.
struct SpriteState {
    CROPLINE_RECORD(SpriteState)
public:
    std::string highlightedSprite;
    std::string pressedSprite;
    std::string selectedSprite;
    std::string disabledSprite;

    static void Bind(TypeBuilder<SpriteState>& t) {
        t.Field("highlightedSprite", &SpriteState::highlightedSprite)
            .Field("pressedSprite", &SpriteState::pressedSprite)
            .Field("selectedSprite", &SpriteState::selectedSprite)
            .Field("disabledSprite", &SpriteState::disabledSprite);
    }
};

// Animator trigger names of an animation-transition selectable.
struct AnimationTriggers {
    CROPLINE_RECORD(AnimationTriggers)
public:
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";

    static void Bind(TypeBuilder<AnimationTriggers>& t) {
        t.Field("normalTrigger", &AnimationTriggers::normalTrigger)
            .Field("highlightedTrigger", &AnimationTriggers::highlightedTrigger)
            .Field("pressedTrigger", &AnimationTriggers::pressedTrigger)
            .Field("selectedTrigger", &AnimationTriggers::selectedTrigger)
            .Field("disabledTrigger", &AnimationTriggers::disabledTrigger);
    }
};

// Keyboard and gamepad navigation from a selectable. Explicit mode names the objects to go
// to; the others find the nearest selectable in the direction pressed.
struct Navigation {
    CROPLINE_RECORD(Navigation)
public:
    NavigationMode mode = NavigationMode::Automatic;
    ObjectHandle selectOnUp;
    ObjectHandle selectOnDown;
    ObjectHandle selectOnLeft;
    ObjectHandle selectOnRight;

    static void Bind(TypeBuilder<Navigation>& t) {
        t.Field("mode", &Navigation::mode)
            .Field("selectOnUp", &Navigation::selectOnUp)
            .Field("selectOnDown", &Navigation::selectOnDown)
            .Field("selectOnLeft", &Navigation::selectOnLeft)
            .Field("selectOnRight", &Navigation::selectOnRight);
    }
};

// Padding inside a layout group, in canvas units.
struct RectOffset {
    CROPLINE_RECORD(RectOffset)
public:
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;

    static void Bind(TypeBuilder<RectOffset>& t) {
        t.Field("left", &RectOffset::left)
            .Field("right", &RectOffset::right)
            .Field("top", &RectOffset::top)
            .Field("bottom", &RectOffset::bottom);
    }
};

// A sliced sprite's borders in sprite pixels.
struct SpriteBorder {
    CROPLINE_RECORD(SpriteBorder)
public:
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool IsZero() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    static void Bind(TypeBuilder<SpriteBorder>& t) {
        t.Field("left", &SpriteBorder::left)
            .Field("bottom", &SpriteBorder::bottom)
            .Field("right", &SpriteBorder::right)
            .Field("top", &SpriteBorder::top);
    }
};

// A part of a texture in 0..1 coordinates (y up from the texture's bottom edge).
struct UVRect {
    CROPLINE_RECORD(UVRect)
public:
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;

    static void Bind(TypeBuilder<UVRect>& t) {
        t.Field("x", &UVRect::x)
            .Field("y", &UVRect::y)
            .Field("width", &UVRect::width)
            .Field("height", &UVRect::height);
    }
};

// One entry of a dropdown: a text and an optional image (texture resource name).
struct DropdownOption {
    CROPLINE_RECORD(DropdownOption)
public:
    std::string text;
    std::string image;

    static void Bind(TypeBuilder<DropdownOption>& t) {
        t.Field("text", &DropdownOption::text).Field("image", &DropdownOption::image);
    }
};

}  // namespace engine
