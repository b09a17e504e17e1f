/*
 * Keeps one current style for the whole program and routes the static getters, adders and
 * selection calls to it. The first call that needs it refreshes the style database and takes the
 * selected style, or a default-constructed one if there is none. From then on the held style is
 * reused until SetInstance() replaces it, so edits made through these functions act on that shared
 * object.
 */
#include "game/ui/ZEKTUIStyle.h"

#include "engine/core/Log.h"
#include "engine/io/ContentPaths.h"
#include "game/ui/ZEKTUIStyleDatabase.h"

namespace game {

CROPLINE_REGISTER_ASSET(ZEKTUIStyle)

void ZEKTUIStyle::Bind(engine::TypeBuilder<ZEKTUIStyle>& t) {
    t.Field("selectedUIControls", &ZEKTUIStyle::selectedUIControls)
        .Field("RectTransformStyles", &ZEKTUIStyle::RectTransformStyles)
        .Field("ImageStyles", &ZEKTUIStyle::ImageStyles)
        .Field("TextStyles", &ZEKTUIStyle::TextStyles)
        .Field("ButtonStyles", &ZEKTUIStyle::ButtonStyles)
        .Field("ToggleStyles", &ZEKTUIStyle::ToggleStyles)
        .Field("SliderStyles", &ZEKTUIStyle::SliderStyles)
        .Field("ScrollBarStyles", &ZEKTUIStyle::ScrollBarStyles)
        .Field("DropDownStyles", &ZEKTUIStyle::DropDownStyles)
        .Field("InputFieldStyles", &ZEKTUIStyle::InputFieldStyles)
        .Field("ScrollRectFieldStyles", &ZEKTUIStyle::ScrollRectFieldStyles);
}

namespace {
// A function-local static is built on first use, so it is ready however early it is asked for.
// Instance() and SetInstance() both work on this one pointer.
std::shared_ptr<ZEKTUIStyle>& Held() {
    static std::shared_ptr<ZEKTUIStyle> current;
    return current;
}
}  // namespace

// The result refers to the held pointer itself, so after SetInstance() the same reference shows
// the new style. Copy the shared_ptr to keep a particular style alive.
const std::shared_ptr<ZEKTUIStyle>& ZEKTUIStyle::Instance() {
    std::shared_ptr<ZEKTUIStyle>& held = Held();
    if (held) {
        return held;
    }
    ZEKTUIStyleDatabase& database = ZEKTUIStyleDatabase::Instance();
    // The refresh comes before the selection is read, so the choice is made from the updated
    // database.
    database.RefreshDatabase();
    held = database.GetSelectedStyle();
    // The fallback is held like a found style, so later calls return it without asking the
    // database again.
    if (!held) {
        engine::Log::Debug("Creating Arrays 2");
        held = std::make_shared<ZEKTUIStyle>();
    }
    return held;
}

// Passing null empties the holder, which makes the next Instance() call go through the database
// again.
void ZEKTUIStyle::SetInstance(std::shared_ptr<ZEKTUIStyle> style) {
    Held() = std::move(style);
}

// This getter and those below return the current style's own list, not a copy, so changes through
// the reference alter the style. The list belongs to that style: a reference kept across
// SetInstance() still points into the old one, and dangles if nothing else owns it.
std::vector<ZEKTUIStyleComponentRectTransform>& ZEKTUIStyle::GetRectTransformStyles() {
    return Instance()->RectTransformStyles;
}
std::vector<ZEKTUIStyleComponentImage>& ZEKTUIStyle::GetImageStyles() {
    return Instance()->ImageStyles;
}
std::vector<ZEKTUIStyleComponentText>& ZEKTUIStyle::GetTextStyles() {
    return Instance()->TextStyles;
}
std::vector<ZEKTUIStyleComponentButton>& ZEKTUIStyle::GetButtonStyles() {
    return Instance()->ButtonStyles;
}
std::vector<ZEKTUIStyleComponentToggle>& ZEKTUIStyle::GetToggleStyles() {
    return Instance()->ToggleStyles;
}
std::vector<ZEKTUIStyleComponentSlider>& ZEKTUIStyle::GetSliderStyles() {
    return Instance()->SliderStyles;
}
std::vector<ZEKTUIStyleComponentScrollBar>& ZEKTUIStyle::GetScrollBarStyles() {
    return Instance()->ScrollBarStyles;
}
std::vector<ZEKTUIStyleComponentDropDown>& ZEKTUIStyle::GetDropDownStyles() {
    return Instance()->DropDownStyles;
}
std::vector<ZEKTUIStyleComponentInputField>& ZEKTUIStyle::GetInputFieldStyles() {
    return Instance()->InputFieldStyles;
}
std::vector<ZEKTUIStyleComponentScrollRect>& ZEKTUIStyle::GetScrollRectFieldStyles() {
    return Instance()->ScrollRectFieldStyles;
}

// The adders append without looking for an equal record, so adding the same one twice gives two
// entries. Growing a list can move its elements, so do not hold references to them across an add.
void ZEKTUIStyle::AddRectTransformStyle(ZEKTUIStyleComponentRectTransform record) {
    GetRectTransformStyles().push_back(std::move(record));
}
void ZEKTUIStyle::AddImageStyle(ZEKTUIStyleComponentImage record) {
    GetImageStyles().push_back(std::move(record));
}
void ZEKTUIStyle::AddTextStyle(ZEKTUIStyleComponentText record) {
    GetTextStyles().push_back(std::move(record));
}
void ZEKTUIStyle::AddButtonStyle(ZEKTUIStyleComponentButton record) {
    GetButtonStyles().push_back(std::move(record));
}
void ZEKTUIStyle::AddToggleStyle(ZEKTUIStyleComponentToggle record) {
    GetToggleStyles().push_back(std::move(record));
}
void ZEKTUIStyle::AddSliderStyle(ZEKTUIStyleComponentSlider record) {
    GetSliderStyles().push_back(std::move(record));
}
void ZEKTUIStyle::AddScrollBarStyle(ZEKTUIStyleComponentScrollBar record) {
    GetScrollBarStyles().push_back(std::move(record));
}
void ZEKTUIStyle::AddDropDownStyle(ZEKTUIStyleComponentDropDown record) {
    GetDropDownStyles().push_back(std::move(record));
}
void ZEKTUIStyle::AddInputFieldStyle(ZEKTUIStyleComponentInputField record) {
    GetInputFieldStyles().push_back(std::move(record));
}
void ZEKTUIStyle::AddScrollRectStyle(ZEKTUIStyleComponentScrollRect record) {
    GetScrollRectFieldStyles().push_back(std::move(record));
}

UIComponentType ZEKTUIStyle::GetSelectedUIControls() {
    return Instance()->selectedUIControls;
}

// Changes the shared style object, so whoever else holds that style sees the new selection too.
void ZEKTUIStyle::SetSelectedUIControls(UIComponentType value) {
    Instance()->selectedUIControls = value;
}

// Despite its name, styleAbsolutePath is joined to the content root here. The current style plays
// no part, so this call does not load one.
std::string ZEKTUIStyle::GetStylesDirectoryFullPath() {
    return (engine::ContentPaths::Root() / styleAbsolutePath).string();
}

}  // namespace game
