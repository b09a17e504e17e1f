/*
 * Shows one tagged child by index, switches the others off and can delete them for good. Select
 * does the showing for Awake, Update and Finalize, and starts from a fresh Tagged() list, so
 * children added or retagged are picked up by the next frame. The index counts positions in that
 * filtered list, not among all children.
 */
#include "game/sceneflow/LoadingAnimationSelector.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(LoadingAnimationSelector)

void LoadingAnimationSelector::Bind(engine::TypeBuilder<LoadingAnimationSelector>& t) {
    t.Field("names", &LoadingAnimationSelector::names)
        .Field("LoadedAnimationIndex", &LoadingAnimationSelector::LoadedAnimationIndex)
        .Method("GetLength", &LoadingAnimationSelector::GetLength)
        .Method("Finalize", &LoadingAnimationSelector::Finalize);
}

// The pointers do not own the children. Skipping those with a pending destroy matters to Finalize,
// which selects again right after its Destroy calls and must not count the children it has just
// removed.
std::vector<engine::SceneObject*> LoadingAnimationSelector::Tagged() const {
    std::vector<engine::SceneObject*> tagged;
    for (const auto& child : Owner().Children()) {
        if (child->CompareTag(kTag) && !child->IsDestroyPending()) {
            tagged.push_back(child.get());
        }
    }
    return tagged;
}

int LoadingAnimationSelector::GetLength() {
    return static_cast<int>(Tagged().size());
}

void LoadingAnimationSelector::Select() {
    std::vector<engine::SceneObject*> tagged = Tagged();
    names.clear();
    for (std::size_t i = 0; i < tagged.size(); ++i) {
        names.push_back(tagged[i]->Name());
        // An index outside the list matches nothing, so every tagged child is hidden: with three
        // of them, index 3 does that.
        const bool chosen = static_cast<int>(i) == LoadedAnimationIndex;
        if (tagged[i]->ActiveSelf() != chosen) {
            tagged[i]->SetActive(chosen);
        }
    }
    if (tagged.size() > 1) {
        engine::Log::Error(kNotFinalized);
    }
}

// Selecting on create too means the first frame already shows the chosen animation only.
void LoadingAnimationSelector::Awake() {
    Select();
}

void LoadingAnimationSelector::Update() {
    Select();
}

void LoadingAnimationSelector::Finalize() {
    std::vector<engine::SceneObject*> tagged = Tagged();
    if (LoadedAnimationIndex < 0 || LoadedAnimationIndex >= static_cast<int>(tagged.size())) {
        engine::Log::Error("LoadingAnimationSelector on " + Owner().Path() + ": index " +
                           std::to_string(LoadedAnimationIndex) + " names none of its " +
                           std::to_string(tagged.size()) + " animations; nothing removed");
        return;
    }
    // Walks the list taken before the first Destroy, so positions do not shift: with A, B, C and
    // index 1, A and C go and B moves from position 1 to 0.
    for (std::size_t i = 0; i < tagged.size(); ++i) {
        if (static_cast<int>(i) != LoadedAnimationIndex) {
            engine::World::Current().Destroy(*tagged[i]);
        }
    }
    // The kept animation is now the only tagged child: its position is 0, and the index
    // follows it so that the next selection keeps it shown.
    LoadedAnimationIndex = 0;
    Select();
}

}  // namespace game
