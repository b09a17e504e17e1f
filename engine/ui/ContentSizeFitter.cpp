/*
 * Registers the component and exposes its horizontal and vertical fit modes to reflection by name.
 */
#include "engine/ui/ContentSizeFitter.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(ContentSizeFitter)

void ContentSizeFitter::Bind(TypeBuilder<ContentSizeFitter>& t) {
    t.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

}  // namespace engine
