#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRecords.h"

namespace engine {

class Toggle;

// A choice of one option. The caption shows the chosen option's text and image. A click
// (or Enter, or Press()) opens a list made from `template` (a hidden child holding an item
// with a toggle; `itemText` and `itemImage` name the item's parts), one item per option,
// drawn above everything; choosing an item sets the value and closes the list, and a
// press anywhere else closes it too. A value set is clamped to the options present then.
// Every change runs `onValueChanged` with the new index.
class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
    CROPLINE_COMPONENT(Dropdown, Selectable)
public:
    ObjectHandle templateObject;
    ComponentRef<Text> captionText;
    ComponentRef<Image> captionImage;
    ComponentRef<Text> itemText;
    ComponentRef<Image> itemImage;
    std::vector<DropdownOption> options;
    Event<std::int32_t> onValueChanged;

    std::int32_t value() const { return value_; }
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void AddOption(std::string text);
    void AddOptions(const std::vector<DropdownOption>& more);
    void ClearOptions();
    void RefreshShownValue();
    void Show();
    void Hide();
    bool IsExpanded() const { return list_.Get() != nullptr; }
    SceneObject* List() const { return list_.Get(); }
    // Opens the list, or closes it when open.
    void Press();

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(PointerEventData& e) override;
    void OnCancel(PointerEventData& e) override;

    static void Bind(TypeBuilder<Dropdown>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(int v, bool notify);
    void Choose(int index);

    std::int32_t value_ = 0;
    ObjectHandle list_;
    ObjectHandle blocker_;
};

}  // namespace engine
