#pragma once

#include <string>
#include <utility>

#include "engine/core/TypeBuilder.h"
#include "game/ui/UIComponentType.h"

namespace game {

// The base of every widget style record: the widget kind it targets and its display name.
// Names need not be unique; a record is known by its place in its list.
struct ZEKTUIStyleComponent {
    CROPLINE_RECORD(ZEKTUIStyleComponent)
public:
    UIComponentType Type = UIComponentType::RectTransform;
    std::string stylename = "New Style";
    bool foldout = true;  // authoring display state; no effect on widgets

    ZEKTUIStyleComponent() = default;
    ZEKTUIStyleComponent(std::string name, UIComponentType type)
        : Type(type), stylename(std::move(name)) {}

    static void Bind(engine::TypeBuilder<ZEKTUIStyleComponent>& t) {
        t.Field("Type", &ZEKTUIStyleComponent::Type)
            .Field("stylename", &ZEKTUIStyleComponent::stylename)
            .Field("foldout", &ZEKTUIStyleComponent::foldout);
    }
};

}  // namespace game
