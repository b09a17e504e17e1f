/*
 * Measures widgets and places the children of layout groups in a row or a column. Measuring runs
 * bottom-up: a group's size is built from its children's preferred sizes, and a child that is
 * itself a group measures its own children in turn. Arranging runs on one level, taking those
 * sizes, shrinking or stretching them to the given rectangle and writing the result into each
 * child's RectTransform. Both work on the same filtered child list and on axis numbers (0 for x, 1
 * for y), so one body of code serves both directions.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(LayoutGroup)
CROPLINE_REGISTER_COMPONENT(HorizontalLayoutGroup)
CROPLINE_REGISTER_COMPONENT(VerticalLayoutGroup)

void LayoutGroup::Bind(TypeBuilder<LayoutGroup>& t) {
    t.Field("padding", &LayoutGroup::padding)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("childAlignment", &LayoutGroup::childAlignment)
        .Field("childControlWidth", &LayoutGroup::childControlWidth)
        .Field("childControlHeight", &LayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &LayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &LayoutGroup::childForceExpandHeight);
}

bool IgnoresLayout(const SceneObject& o) {
    const LayoutElement* e = o.GetComponent<LayoutElement>();
    return e && e->Enabled() && e->ignoreLayout;
}

// Each axis is settled separately: a preferred width of 100 with the height left at -1 gives 100
// wide and a height taken from the content.
Vector2 PreferredSizeOf(const SceneObject& o) {
    Vector2 size;
    bool haveX = false, haveY = false;
    if (const LayoutElement* e = o.GetComponent<LayoutElement>(); e && e->Enabled()) {
        if (e->preferredWidth >= 0.0f) {
            size.x = e->preferredWidth;
            haveX = true;
        }
        if (e->preferredHeight >= 0.0f) {
            size.y = e->preferredHeight;
            haveY = true;
        }
    }
    if (haveX && haveY) {
        return size;
    }
    Vector2 content;
    bool haveContent = false;
    // A group is asked before a graphic, so a panel having both is sized by its children and not
    // by its own picture.
    if (const LayoutGroup* g = o.GetComponent<LayoutGroup>(); g && g->Enabled()) {
        content = g->PreferredSize();
        haveContent = true;
    } else if (const Graphic* gr = o.GetComponent<Graphic>(); gr && gr->Enabled()) {
        haveContent = gr->PreferredSize(content);
    }
    if (!haveContent) {
        // Until the rectangle has been laid out, its sizeDelta stands in for the size.
        const RectTransform* rt = o.GetComponent<RectTransform>();
        content = rt ? (rt->HasLayout() ? rt->Size() : rt->sizeDelta) : Vector2{};
    }
    if (!haveX) {
        size.x = content.x;
    }
    if (!haveY) {
        size.y = content.y;
    }
    if (const LayoutElement* e = o.GetComponent<LayoutElement>(); e && e->Enabled()) {
        size.x = std::max(size.x, e->minWidth);
        size.y = std::max(size.y, e->minHeight);
    }
    return size;
}

// Negative weights, including the default -1, count as 0, so the sums in Arrange never go down.
float FlexibleOf(const SceneObject& o, int axis) {
    if (const LayoutElement* e = o.GetComponent<LayoutElement>(); e && e->Enabled()) {
        float f = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        return std::max(0.0f, f);
    }
    return 0.0f;
}

namespace {

// Keeps child order, which becomes the order of placement. The pointers are borrowed from the
// owner's child list, so they are for use within one call.
std::vector<SceneObject*> LaidOutChildren(const SceneObject& o) {
    std::vector<SceneObject*> out;
    for (const auto& c : o.Children()) {
        if (c->ActiveSelf() && c->GetComponent<RectTransform>() && !IgnoresLayout(*c)) {
            out.push_back(c.get());
        }
    }
    return out;
}

float Get(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Where a block of `size` goes inside `space` for an alignment (0 start, 0.5, 1 end).
float Align(float space, float size, float where) {
    return (space - size) * where;
}

}  // namespace

Vector2 LayoutGroup::PreferredSize() const {
    const int main = MainAxis();
    auto children = LaidOutChildren(Owner());
    float sum = 0.0f, most = 0.0f;
    for (SceneObject* c : children) {
        Vector2 p = PreferredSizeOf(*c);
        sum += Get(p, main);
        most = std::max(most, Get(p, 1 - main));
    }
    // The guard matters because size() is unsigned: with no children, size() - 1 would wrap to a
    // huge number. An empty group measures just its padding.
    if (!children.empty()) {
        sum += spacing * static_cast<float>(children.size() - 1);
    }
    float padX = static_cast<float>(padding.left + padding.right);
    float padY = static_cast<float>(padding.top + padding.bottom);
    return main == 0 ? Vector2{sum + padX, most + padY} : Vector2{most + padX, sum + padY};
}

void LayoutGroup::Arrange(const RectF& rect) const {
    const int main = MainAxis();
    const int cross = 1 - main;
    auto children = LaidOutChildren(Owner());
    if (children.empty()) {
        return;
    }
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    // The alignment's number is read as a cell in a grid three wide: 5 gives column 2 and row 1,
    // so 1.0 across and 0.5 down.
    const int a = static_cast<int>(childAlignment);
    const float where[2] = {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
    // Inner area, measured from the top-left corner: x right, y down.
    const float inner[2] = {rect.width - static_cast<float>(padding.left + padding.right),
                            rect.height - static_cast<float>(padding.top + padding.bottom)};
    const float start[2] = {static_cast<float>(padding.left), static_cast<float>(padding.top)};

    std::vector<Vector2> sizes;
    float total = 0.0f, flexSum = 0.0f;
    for (SceneObject* c : children) {
        // No null check is needed, as LaidOutChildren passes only objects with a RectTransform.
        RectTransform* rt = c->GetComponent<RectTransform>();
        Vector2 own = rt->HasLayout() ? rt->Size() : rt->sizeDelta;
        Vector2 preferred = (control[0] || control[1]) ? PreferredSizeOf(*c) : own;
        Vector2 s{control[0] ? preferred.x : own.x, control[1] ? preferred.y : own.y};
        sizes.push_back(s);
        total += Get(s, main);
        float flex = FlexibleOf(*c, main);
        // Forced expansion gives each child a weight of at least 1. The placing loop below must
        // work out the same weight, or the shares would not add up to the spare room.
        flexSum += expand[main] ? std::max(1.0f, flex) : flex;
    }
    total += spacing * static_cast<float>(children.size() - 1);
    if (control[main] && total > inner[main]) {
        // Too little room: controlled children shrink in proportion, not below their minimum.
        float gaps = spacing * static_cast<float>(children.size() - 1);
        // Gaps keep their size and only the children scale. With 100 inside, a gap of 10 and
        // children of 100 and 50, k is 90 / 150 = 0.6, giving 60 and 30.
        float sum = total - gaps;
        float k = sum > 0.0f ? std::max(0.0f, inner[main] - gaps) / sum : 0.0f;
        total = gaps;
        for (std::size_t i = 0; i < children.size(); ++i) {
            float& v = main == 0 ? sizes[i].x : sizes[i].y;
            float least = 0.0f;
            if (const LayoutElement* e = children[i]->GetComponent<LayoutElement>();
                e && e->Enabled()) {
                least = std::max(0.0f, main == 0 ? e->minWidth : e->minHeight);
            }
            v = std::max(least, v * k);
            total += v;
        }
    }
    // Clamped because minimum sizes or uncontrolled children can still overflow the inner area.
    float spare = std::max(0.0f, inner[main] - total);
    float offset = start[main];
    // With any weight present the spare room goes into the slots, so the block is aligned as a
    // whole only when there is none.
    if (flexSum <= 0.0f) {
        offset += Align(inner[main], total, where[main]);
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        SceneObject* c = children[i];
        RectTransform* rt = c->GetComponent<RectTransform>();
        Vector2 s = sizes[i];
        float flex = FlexibleOf(*c, main);
        flex = expand[main] ? std::max(1.0f, flex) : flex;
        // A slot is the child's size plus its share of the spare room: 60 spare with weights 1 and
        // 2 adds 20 and 40. A controlled child fills its slot; another keeps its size and is
        // aligned within it.
        float slot = Get(s, main) + (flexSum > 0.0f ? spare * flex / flexSum : 0.0f);
        float mainSize = control[main] ? slot : Get(s, main);
        float mainPos = offset + (slot - mainSize) * where[main];
        float crossSize = Get(s, cross);
        if (control[cross] && expand[cross]) {
            crossSize = inner[cross];
        }
        float crossPos = start[cross] + Align(inner[cross], crossSize, where[cross]);
        Vector2 size = main == 0 ? Vector2{mainSize, crossSize} : Vector2{crossSize, mainSize};
        Vector2 topLeft = main == 0 ? Vector2{mainPos, crossPos} : Vector2{crossPos, mainPos};
        // With both anchors on one point the parent's size adds nothing, so sizeDelta is the
        // child's actual size.
        rt->anchorMin = rt->anchorMax = {0.0f, 1.0f};
        rt->sizeDelta = size;
        // Converts the top-left corner, measured downward, to the pivot's position, measured
        // upward. A 100 by 40 child at (10, 20) with a centred pivot gets (60, -40).
        rt->anchoredPosition = {topLeft.x + rt->pivot.x * size.x,
                                -(topLeft.y + (1.0f - rt->pivot.y) * size.y)};
        // Advances by the slot, not the child's size, so room around an uncontrolled child is
        // kept.
        offset += slot + spacing;
    }
}

}  // namespace engine
