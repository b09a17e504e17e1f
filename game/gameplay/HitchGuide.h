#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class GroundLineRenderer;
class VehicleController;
}  // namespace engine

namespace game {

// The reversing guide of one hitch: while the player backs `vehicle` towards a free
// implement (one of `targets` that is shown and not hitched to the vehicle) whose hitch
// point is within `showWithin` metres of the hitch, a line on the ground runs from the
// hitch (`reach`, the trigger that offers the attach button) to the implement's hitch
// point (its child `pointName`; without one, its own position). The line is `aligned`
// green while the hitch's reach meets the implement's trigger (the attach button shows
// for it), `notAligned` amber until then. Driving forward, far from every free target,
// out of the vehicle, or once the implement is hitched, it goes; at a standstill it stays
// as it was, so the player who stopped on green sees it while pressing attach. The line
// is drawn by the GroundLineRenderer on this object.
class HitchGuide : public engine::Component {
    CROPLINE_COMPONENT(HitchGuide, engine::Component)
public:
    engine::ComponentRef<engine::VehicleController> vehicle;
    engine::ObjectHandle reach;
    std::vector<engine::ObjectHandle> targets;
    std::string pointName = "HitchPoint";
    float showWithin = 8.0f;
    engine::Color aligned{0.25f, 0.9f, 0.3f, 1.0f};
    engine::Color notAligned{1.0f, 0.7f, 0.1f, 1.0f};

    // What the line shows now: nothing, or the target it runs to and whether it is green.
    bool Shown() const { return shown_; }
    bool Aligned() const { return aligned_; }
    engine::SceneObject* Target() const { return target_.Get(); }

    static void Bind(engine::TypeBuilder<HitchGuide>& t);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Vector3 PointOf(engine::SceneObject& target) const;
    bool Free(const engine::SceneObject& target) const;
    bool InReach(const engine::SceneObject& target) const;
    void Show(bool on);

    engine::GroundLineRenderer* line_ = nullptr;
    bool shown_ = false;
    bool aligned_ = false;
    engine::ObjectHandle target_;
};

}  // namespace game
