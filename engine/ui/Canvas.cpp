/*
 * Keeps a process-wide list of raw canvas pointers, appended to in OnEnable and erased from in
 * OnDisable, and answers nesting questions by walking up the parents.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(Canvas)

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}
}  // namespace

void Canvas::Bind(TypeBuilder<Canvas>& t) {
    t.Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting);
}

const std::vector<Canvas*>& Canvas::All() {
    return Registry();
}

void Canvas::OnEnable() {
    Registry().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
}

// The walk starts at the parent, so this canvas never counts itself.
bool Canvas::HasCanvasAbove() const {
    for (SceneObject* p = Owner().Parent(); p; p = p->Parent()) {
        if (p->GetComponent<Canvas>()) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
