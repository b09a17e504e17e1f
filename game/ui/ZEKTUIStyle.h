#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "game/ui/UIComponentType.h"
#include "game/ui/ZEKTUIStyleComponentButton.h"
#include "game/ui/ZEKTUIStyleComponentDropDown.h"
#include "game/ui/ZEKTUIStyleComponentImage.h"
#include "game/ui/ZEKTUIStyleComponentInputField.h"
#include "game/ui/ZEKTUIStyleComponentRectTransform.h"
#include "game/ui/ZEKTUIStyleComponentScrollBar.h"
#include "game/ui/ZEKTUIStyleComponentScrollRect.h"
#include "game/ui/ZEKTUIStyleComponentSlider.h"
#include "game/ui/ZEKTUIStyleComponentText.h"
#include "game/ui/ZEKTUIStyleComponentToggle.h"

namespace game {

// A UI style (a data asset, content/assets/NAME.json): for each of the ten widget kinds a
// list of named records of the values to write onto widgets of that kind. The style in
// force is `Instance()`; the list operations below act on it, not on the object they are
// called on.
struct ZEKTUIStyle {
    CROPLINE_ASSET(ZEKTUIStyle)
public:
    UIComponentType selectedUIControls = UIComponentType::Text;
    std::vector<ZEKTUIStyleComponentRectTransform> RectTransformStyles;
    std::vector<ZEKTUIStyleComponentImage> ImageStyles;
    std::vector<ZEKTUIStyleComponentText> TextStyles;
    std::vector<ZEKTUIStyleComponentButton> ButtonStyles;
    std::vector<ZEKTUIStyleComponentToggle> ToggleStyles;
    std::vector<ZEKTUIStyleComponentSlider> SliderStyles;
    std::vector<ZEKTUIStyleComponentScrollBar> ScrollBarStyles;
    std::vector<ZEKTUIStyleComponentDropDown> DropDownStyles;
    std::vector<ZEKTUIStyleComponentInputField> InputFieldStyles;
    std::vector<ZEKTUIStyleComponentScrollRect> ScrollRectFieldStyles;

    // The asset's resource name (not stored in it); empty for a style made in code.
    std::string name;

    static constexpr const char* styleAssetName = "ZEKT UI Styling";
    static constexpr const char* styleAbsolutePath =
        "ZEKTAds/ZEKTAdsEditorUI/ZEKTUIStyle/Resources/ZEKTUIStylingDatabase";
    static constexpr const char* styleResourcesRelativePath = "ZEKTUIStylingDatabase";
    static constexpr const char* styleExtension = ".asset";

    // The style in force: on first use the selected style of the refreshed database, or a
    // new empty style (logging "Creating Arrays 2") when there is none.
    static const std::shared_ptr<ZEKTUIStyle>& Instance();
    static void SetInstance(std::shared_ptr<ZEKTUIStyle> style);

    // The current style's lists themselves.
    static std::vector<ZEKTUIStyleComponentRectTransform>& GetRectTransformStyles();
    static std::vector<ZEKTUIStyleComponentImage>& GetImageStyles();
    static std::vector<ZEKTUIStyleComponentText>& GetTextStyles();
    static std::vector<ZEKTUIStyleComponentButton>& GetButtonStyles();
    static std::vector<ZEKTUIStyleComponentToggle>& GetToggleStyles();
    static std::vector<ZEKTUIStyleComponentSlider>& GetSliderStyles();
    static std::vector<ZEKTUIStyleComponentScrollBar>& GetScrollBarStyles();
    static std::vector<ZEKTUIStyleComponentDropDown>& GetDropDownStyles();
    static std::vector<ZEKTUIStyleComponentInputField>& GetInputFieldStyles();
    static std::vector<ZEKTUIStyleComponentScrollRect>& GetScrollRectFieldStyles();

    // Appends to the current style's list of that kind.
    static void AddRectTransformStyle(ZEKTUIStyleComponentRectTransform record);
    static void AddImageStyle(ZEKTUIStyleComponentImage record);
    static void AddTextStyle(ZEKTUIStyleComponentText record);
    static void AddButtonStyle(ZEKTUIStyleComponentButton record);
    static void AddToggleStyle(ZEKTUIStyleComponentToggle record);
    static void AddSliderStyle(ZEKTUIStyleComponentSlider record);
    static void AddScrollBarStyle(ZEKTUIStyleComponentScrollBar record);
    static void AddDropDownStyle(ZEKTUIStyleComponentDropDown record);
    static void AddInputFieldStyle(ZEKTUIStyleComponentInputField record);
    static void AddScrollRectStyle(ZEKTUIStyleComponentScrollRect record);

    static UIComponentType GetSelectedUIControls();
    static void SetSelectedUIControls(UIComponentType value);

    // The authoring folder of the style assets under the content root.
    static std::string GetStylesDirectoryFullPath();

    static void Bind(engine::TypeBuilder<ZEKTUIStyle>& t);
};

}  // namespace game
