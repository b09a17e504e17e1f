/*
 * Looks up the text on its own object, replacing whatever Label held, and does nothing without
 * one. A stored 4 reads "Level 4" with the default prefix; later changes of the key are not
 * followed.
 */
#include "game/menus/RefreshLevelNoOnStart.h"

#include "engine/core/SceneObject.h"
#include "game/base/StoredKeys.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(RefreshLevelNoOnStart)

void RefreshLevelNoOnStart::Bind(engine::TypeBuilder<RefreshLevelNoOnStart>& t) {
    t.Field("LevelPrefix", &RefreshLevelNoOnStart::LevelPrefix);
}

void RefreshLevelNoOnStart::Start() {
    Label = Owner().GetComponent<engine::Text>();
    if (engine::Text* label = Label.Get()) {
        label->text = LevelPrefix + std::to_string(StoredKeys::Get(StoredKeys::SelectedLevel));
    }
}

}  // namespace game
