#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// Set-up aid on the parent of a loading scene's animations. Every frame it lists its direct
// children tagged "AnimatedIcon" (in child order) in `names`, shows the one at
// `LoadedAnimationIndex` and hides the other tagged ones; untagged children are left alone.
// While more than one tagged child is left it logs "Havent Finalized Loading Screen
// Animation Yet !!" every frame; Finalize() removes all tagged children but the chosen one.
class LoadingAnimationSelector : public engine::Component {
    CROPLINE_COMPONENT(LoadingAnimationSelector, engine::Component)
public:
    std::vector<std::string> names;
    int LoadedAnimationIndex = 0;

    static constexpr const char* kTag = "AnimatedIcon";
    static constexpr const char* kNotFinalized = "Havent Finalized Loading Screen Animation Yet !!";

    // The number of direct children tagged "AnimatedIcon".
    int GetLength();
    // Destroys every tagged child except the one at LoadedAnimationIndex, which stays shown
    // (the index becomes 0, its position among the tagged children). With an index that
    // names no tagged child nothing is destroyed (that would leave no animation at all) and
    // an error is logged.
    void Finalize();

    static void Bind(engine::TypeBuilder<LoadingAnimationSelector>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    // The tagged children in child order; ones already being destroyed do not count.
    std::vector<engine::SceneObject*> Tagged() const;
    void Select();
};

}  // namespace game
