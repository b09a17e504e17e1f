#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "game/autoplay/PathPlanner.h"
#include "game/autoplay/VehicleDriver.h"

namespace engine {
class VehicleController;
}

namespace game::autoplay {

// Read-only looks at the running scene: where things are and what is shown. The pilot
// sees the farm as a player sees the screen; nothing here changes any state.
class SceneQuery {
public:
    static bool Shown(const engine::ObjectHandle& handle);
    static bool Shown(const engine::SceneObject* object);
    static engine::Vector3 PositionOf(const engine::ObjectHandle& handle);

    // Components of a registered type by its name (types this layer does not link
    // against by header), hidden objects included.
    static std::vector<engine::Component*> ComponentsNamed(std::string_view typeName);
    static engine::Component* ComponentNamed(std::string_view typeName);
    // The component of that type on `object` (cheap: for lookups every frame).
    static engine::Component* ComponentOn(const engine::ObjectHandle& object,
                                          std::string_view typeName);
    // A field of a component by name; false when there is no such field of that kind.
    static bool ReadFloat(const engine::Component* c, std::string_view field, float& out);
    static bool ReadBool(const engine::Component* c, std::string_view field, bool& out);
    static engine::ObjectHandle ReadHandle(const engine::Component* c, std::string_view field);

    // The ground positions of `root`'s descendants tagged `tag` (all descendants carrying
    // a mesh or collider when `tag` is empty), hidden ones included when `includeHidden`.
    static std::vector<engine::Vector3> TaggedUnder(const engine::SceneObject* root,
                                                    std::string_view tag, bool includeHidden);
    // The ground area an object covers: its own or its children's box colliders and mesh
    // boxes, else the spread of its descendants.
    static GroundRect AreaOf(const engine::SceneObject* root);

    static VehiclePose PoseOf(const engine::VehicleController& vehicle);
    // Settings for driving this vehicle: its wheelbase and steering lock.
    static VehicleDriver::Settings DriverSettingsFor(const engine::VehicleController& vehicle);
};

}  // namespace game::autoplay
