/*
 * Registers LayoutElement as a component and binds its fields under string names; the class only
 * holds values, which the measuring and arranging code of layout groups looks up on each child.
 */
#include "engine/ui/LayoutElement.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(LayoutElement)

void LayoutElement::Bind(TypeBuilder<LayoutElement>& t) {
    t.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

}  // namespace engine
