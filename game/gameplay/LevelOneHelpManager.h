#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// The hand hints of the very first gameplay start. They show only when that first start is
// a level whose record sets ShowsHandHints (level 0); whichever level the first start is,
// it is remembered ("isFirstTime" := 1), so the hints never show later.
class LevelOneHelpManager : public engine::Component {
    CROPLINE_COMPONENT(LevelOneHelpManager, engine::Component)
public:
    std::vector<engine::ObjectHandle> handImages;
    // Read from the store on create.
    std::int32_t isFirstTime = 0;
    // The hub's level index, taken on start.
    std::int32_t levelNumber = 0;

    // Hides one hint (each hint's own button calls it with itself).
    void hideCurrnetHelpImage(engine::SceneObject* handImage);

    static void Bind(engine::TypeBuilder<LevelOneHelpManager>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowAll(bool show);
};

}  // namespace game
