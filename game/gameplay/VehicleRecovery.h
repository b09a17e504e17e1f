#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace game {

// Sets a vehicle that tipped over, fell, or left the farm back on its wheels at a safe spot
// near where it last stood well, and tells the player so. Each vehicle of `vehicles` is
// watched: while it stands upright with wheels on the ground inside the farm (`boundsMin`
// .. `boundsMax` on the ground, x and z), where it stands is remembered once a second. On
// its side or roof (up leaning more than `tipDegrees`) for `tipSeconds`, or below `fallBelow`
// or outside the farm at once, it is put back at the last remembered spot, upright, facing
// the way it faced there, at rest; a trailer towed by it (any vehicle whose towedBy is it)
// goes back behind it as it was hitched at the start. The spot must be free: the solid
// boxes of the vehicle and its trailer there, with `room` metres about them, overlap no
// other collider (vehicles, buildings, fences, the ground of a slope), stand over level
// ground and inside the farm. When the remembered spot is taken, rings `ringStep` metres
// apart round it (up to `rings`, `perRing` spots each) are tried, nearest first; with
// none free it goes back to the remembered spot all the same. `notice` (an object with a
// Text, shown for `noticeSeconds`) says which: `labels[i]` names vehicle i for the player.
class VehicleRecovery : public engine::Component {
    CROPLINE_COMPONENT(VehicleRecovery, engine::Component)
public:
    std::vector<engine::ObjectHandle> vehicles;
    std::vector<std::string> labels;
    engine::ObjectHandle notice;
    float tipDegrees = 60.0f;
    float tipSeconds = 3.0f;
    float fallBelow = -4.0f;
    engine::Vector3 boundsMin{-1e6f, 0, -1e6f};
    engine::Vector3 boundsMax{1e6f, 0, 1e6f};
    float noticeSeconds = 4.0f;
    float room = 0.3f;
    float ringStep = 5.0f;
    int rings = 3;
    int perRing = 8;

    // How many times a vehicle has been set back since the scene started.
    int Recoveries() const { return recoveries_; }

    static void Bind(engine::TypeBuilder<VehicleRecovery>& t);

protected:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    struct Watch {
        engine::ObjectHandle object;
        engine::ObjectHandle trailer;
        engine::Vector3 trailerOffset;   // in the vehicle's frame, at the start
        engine::Quaternion trailerTurn;  // the trailer's rotation relative to the vehicle
        engine::Vector3 safePosition;
        float safeHeight = 0.0f;  // of the safe position above the ground under it
        engine::Quaternion safeRotation;
        bool hasSafe = false;
        float goodFor = 0.0f;
        float badFor = 0.0f;
        float sinceSaved = 0.0f;
    };
    bool Inside(engine::Vector3 p) const;
    // Whether the vehicle of `w` (and its trailer) fits at `at`, turned by `turn`.
    bool Free(const Watch& w, engine::Vector3 at, const engine::Quaternion& turn) const;
    // The free spot nearest the remembered one, its height set over the ground there.
    engine::Vector3 FreeSpot(const Watch& w) const;
    void SetBack(Watch& w, std::size_t index);

    std::vector<Watch> watches_;
    float noticeLeft_ = 0.0f;
    int recoveries_ = 0;
};

}  // namespace game
