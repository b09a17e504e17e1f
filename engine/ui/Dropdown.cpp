/*
 * Opens a list of options by cloning scene objects and closes it by destroying them. Show creates
 * a blocker and a copy of the template, then clones the copy's item once per option; the item
 * toggles lead to Choose and the blocker to Hide. SetValue, SetValueWithoutNotify and Choose share
 * Set, which clamps, refreshes the caption and notifies if asked. The list_ handle doubles as the
 * open state, so Show does nothing while it resolves and Hide resets it.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(Dropdown)

namespace {
// Above every screen: the open list, and under it the blocker that closes it.
constexpr int kListSortingOrder = 30000;

// The path from `root` down to `object` ("" for the root itself), or false when
// `object` is not under `root`.
bool RelativePath(const SceneObject& root, const SceneObject* object, std::string& path) {
    // Names are gathered from the object upwards, then joined in reverse: an Item inside Content
    // inside Viewport under the root gives Viewport/Content/Item.
    std::vector<std::string> parts;
    for (const SceneObject* o = object; o; o = o->Parent()) {
        if (o == &root) {
            path.clear();
            for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
                path += (path.empty() ? "" : "/") + *it;
            }
            return true;
        }
        parts.push_back(o->Name());
    }
    return false;
}

SceneObject* At(SceneObject& root, const std::string& path) {
    // RelativePath gives an empty path for the root itself, so that case is answered without a
    // child lookup.
    return path.empty() ? &root : root.FindChild(path);
}
}  // namespace

void Dropdown::Bind(TypeBuilder<Dropdown>& t) {
    t.Field("template", &Dropdown::templateObject)
        .Field("captionText", &Dropdown::captionText)
        .Field("captionImage", &Dropdown::captionImage)
        .Field("itemText", &Dropdown::itemText)
        .Field("itemImage", &Dropdown::itemImage)
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value_)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Method("SetValue", &Dropdown::SetValue)
        .Method("SetValueWithoutNotify", &Dropdown::SetValueWithoutNotify)
        .Method("AddOption", &Dropdown::AddOption)
        .Method("ClearOptions", &Dropdown::ClearOptions)
        .Method("RefreshShownValue", &Dropdown::RefreshShownValue)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide)
        .Method("Press", &Dropdown::Press);
}

void Dropdown::Awake() {
    Selectable::Awake();
    // The bound value may lie outside the options, so it is clamped here without notifying: with 3
    // options, 7 becomes 2 and -1 becomes 0.
    value_ = options.empty() ? 0 : std::clamp(value_, 0, static_cast<int>(options.size()) - 1);
    if (SceneObject* t = templateObject.Get()) {
        t->SetActive(false);
    }
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The blocker sits under the outermost canvas, not under this object, so it would stay behind
    // if the dropdown were disabled without closing the list.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Set(int v, bool notify) {
    int next = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    // Compared after clamping, so with 3 options and value 2, setting 9 notifies nobody. The
    // caption is still refreshed, since the option's text or image may have changed.
    if (next == value_) {
        RefreshShownValue();
        return;
    }
    value_ = next;
    RefreshShownValue();
    if (notify) {
        onValueChanged.Invoke(value_);
    }
}

void Dropdown::SetValue(int v) {
    Set(v, true);
}
void Dropdown::SetValueWithoutNotify(int v) {
    Set(v, false);
}

void Dropdown::AddOption(std::string text) {
    options.push_back({std::move(text), {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // The index is reset directly rather than through Set, so onValueChanged does not run.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // An index with no option behind it, such as 0 in an empty list, leaves the caption blank and
    // its image disabled.
    const DropdownOption* o = (value_ >= 0 && static_cast<std::size_t>(value_) < options.size())
                                  ? &options[static_cast<std::size_t>(value_)]
                                  : nullptr;
    if (Text* t = captionText.Get()) {
        t->text = o ? o->text : std::string();
    }
    if (Image* img = captionImage.Get()) {
        img->sprite = o ? o->image : std::string();
        img->SetEnabled(o && !o->image.empty());
    }
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    SceneObject* tmpl = templateObject.Get();
    if (!tmpl) {
        Log::Error("Dropdown " + Owner().Path() + " has no template to show its options");
        return;
    }
    Toggle* protoToggle = tmpl->GetComponentInChildren<Toggle>(true);
    if (!protoToggle) {
        Log::Error("Dropdown " + Owner().Path() + ": its template has no item with a toggle");
        return;
    }
    // Paths are recorded instead of pointers because itemText and itemImage refer to the
    // template's parts, while every clone needs its own counterparts. An item part that is unset
    // or lies outside the item is left out.
    std::string itemPath, textPath, imagePath;
    RelativePath(*tmpl, &protoToggle->Owner(), itemPath);
    const SceneObject& protoItem = protoToggle->Owner();
    bool hasText = itemText && RelativePath(protoItem, &itemText->Owner(), textPath);
    bool hasImage = itemImage && RelativePath(protoItem, &itemImage->Owner(), imagePath);

    World& world = World::Current();
    // The blocker: a clear full-screen button under the list, on the top canvas.
    Canvas* top = Owner().GetComponentInParent<Canvas>();
    // Climbs past nested canvases, overwriting top each time, so that it ends at the outermost one
    // and the blocker can stretch over that whole canvas.
    for (SceneObject* p = top ? top->Owner().Parent() : nullptr; p; p = p->Parent()) {
        if (Canvas* c = p->GetComponent<Canvas>()) {
            top = c;
        }
    }
    if (top) {
        SceneObject* blocker = top->Owner().GetScene()->CreateObject("Blocker", &top->Owner());
        auto* canvas = blocker->AddComponent<Canvas>();
        canvas->overrideSorting = true;
        // One step below the list, so the blocker covers the other screens while the list's items
        // stay above it.
        canvas->sortingOrder = kListSortingOrder - 1;
        auto* rt = blocker->AddComponent<RectTransform>();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
        auto* img = blocker->AddComponent<Image>();
        img->color = Color::Clear();
        auto* button = blocker->AddComponent<Button>();
        button->transition = SelectableTransition::None;
        button->navigation.mode = NavigationMode::None;
        button->onClick.AddListener([this] { Hide(); });
        blocker_ = blocker->Handle();
    }

    // Cloned under the template's own parent, so its anchors refer to the same rectangle as the
    // template's.
    SceneObject* list = world.Instantiate(*tmpl, tmpl->Parent());
    list->SetName("Dropdown List");
    if (!list->GetComponent<Canvas>()) {
        list->AddComponent<Canvas>();
    }
    Canvas* listCanvas = list->GetComponent<Canvas>();
    listCanvas->overrideSorting = true;
    listCanvas->sortingOrder = kListSortingOrder;
    list_ = list->Handle();

    SceneObject* item = At(*list, itemPath);
    SceneObject* itemParent = item ? item->Parent() : nullptr;
    RectTransform* itemRect = item ? item->GetComponent<RectTransform>() : nullptr;
    if (!item || !itemParent || !itemRect) {
        return;
    }
    // The copied item now serves as the pattern for the options: it stays hidden, and each clone
    // is turned on once its text, image and toggle are set.
    item->SetActive(false);
    // Items have a fixed height (their anchors do not stretch vertically); each option's
    // item goes one height below the one before.
    const float height = itemRect->sizeDelta.y;
    Vector2 firstPosition = itemRect->anchoredPosition;
    for (std::size_t i = 0; i < options.size(); ++i) {
        SceneObject* copy = world.Instantiate(*item, itemParent);
        copy->SetName("Item " + std::to_string(i) + ": " + options[i].text);
        if (auto* rt = copy->GetComponent<RectTransform>()) {
            // With a height of 20 and a first y of -10, options 0, 1 and 2 land at -10, -30 and
            // -50.
            rt->anchoredPosition = {firstPosition.x,
                                    firstPosition.y - height * static_cast<float>(i)};
        }
        if (hasText) {
            if (SceneObject* t = At(*copy, textPath); t && t->GetComponent<Text>()) {
                t->GetComponent<Text>()->text = options[i].text;
            }
        }
        if (hasImage) {
            if (SceneObject* im = At(*copy, imagePath); im && im->GetComponent<Image>()) {
                Image* image = im->GetComponent<Image>();
                image->sprite = options[i].image;
                image->SetEnabled(!options[i].image.empty());
            }
        }
        if (Toggle* toggle = copy->GetComponent<Toggle>()) {
            // Marks the current option without notifying and before the listener is added, so that
            // building the list does not choose an item.
            toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
            int index = static_cast<int>(i);
            // The toggle's new state is ignored, so an item is chosen whether its toggle goes on
            // or off. The index is captured by value, giving each item its own.
            toggle->onValueChanged.AddListener([this, index](bool) { Choose(index); });
        }
        copy->SetActive(true);
    }
    // The list's content holds every item.
    if (auto* contentRect = itemParent->GetComponent<RectTransform>()) {
        // Only the height is set, and the width stays as designed: 5 options of height 20 give
        // 100.
        contentRect->sizeDelta.y = height * static_cast<float>(options.size());
    }
    list->SetActive(true);
}

void Dropdown::Choose(int index) {
    // The value is set before the list closes, so onValueChanged listeners run while IsExpanded is
    // still true.
    SetValue(index);
    Hide();
}

void Dropdown::Hide() {
    if (SceneObject* list = list_.Get()) {
        // Deactivated first, so the list is hidden at once whenever the destruction itself takes
        // effect.
        list->SetActive(false);
        World::Current().Destroy(*list);
    }
    if (SceneObject* blocker = blocker_.Get()) {
        blocker->SetActive(false);
        World::Current().Destroy(*blocker);
    }
    // Resetting the handles makes IsExpanded false immediately, so Show can run again, and a
    // second Hide finds nothing to do.
    list_ = {};
    blocker_ = {};
}

void Dropdown::Press() {
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    Press();
}

void Dropdown::OnSubmit(PointerEventData&) {
    // Unlike a click, a submit does not close an open list, because Show returns at once while
    // expanded.
    Show();
}

void Dropdown::OnCancel(PointerEventData&) {
    Hide();
}

}  // namespace engine
