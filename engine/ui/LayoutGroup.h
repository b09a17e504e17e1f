#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectF.h"
#include "engine/ui/UIEnums.h"
#include "engine/ui/UIRecords.h"

namespace engine {

// Places its active children (those with a layout rectangle and not marked to ignore
// layout) in a row or a column inside its rectangle less `padding`, `spacing` apart, the
// block aligned by `childAlignment`. With childControl* the group sets the children's
// sizes on that axis (their preferred sizes, grown by childForceExpand* to fill);
// without, children keep their sizes and childForceExpand* spreads them out. The group
// anchors its children to its top-left corner.
class LayoutGroup : public Component {
    CROPLINE_COMPONENT(LayoutGroup, Component)
public:
    RectOffset padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    // Padding plus the children's preferred sizes and the spacing between them.
    Vector2 PreferredSize() const;
    // Writes the children's anchors, positions and (when controlled) sizes for `rect`.
    void Arrange(const RectF& rect) const;

    static void Bind(TypeBuilder<LayoutGroup>& t);

protected:
    // 0: a row (horizontal), 1: a column (vertical).
    virtual int MainAxis() const { return 0; }
};

class HorizontalLayoutGroup : public LayoutGroup {
    CROPLINE_COMPONENT(HorizontalLayoutGroup, LayoutGroup)
public:
    static void Bind(TypeBuilder<HorizontalLayoutGroup>&) {}

protected:
    int MainAxis() const override { return 0; }
};

class VerticalLayoutGroup : public LayoutGroup {
    CROPLINE_COMPONENT(VerticalLayoutGroup, LayoutGroup)
public:
    static void Bind(TypeBuilder<VerticalLayoutGroup>&) {}

protected:
    int MainAxis() const override { return 1; }
};

// What layouts read of any widget object: its preferred size (a layout element's values,
// a layout group's content, a text's extent, else its current size) and its flexible
// weight along an axis (0 unless a layout element says otherwise).
Vector2 PreferredSizeOf(const SceneObject& object);
float FlexibleOf(const SceneObject& object, int axis);
bool IgnoresLayout(const SceneObject& object);

}  // namespace engine
