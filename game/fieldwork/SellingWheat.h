#pragma once

#include "engine/core/ComponentRef.h"
#include "engine/core/Handle.h"
#include "game/fieldwork/ParkingPlace.h"
#include "game/gameplay/GamePlayController.h"

namespace game {

// A sale point in town (the city one and the wool one). Parked, the tractor and trolley
// are locked in place, the sale camera takes over, the loads sold leave the trolley, the
// buyers (and for wheat bags and wool the seller with the bags) appear, the driver cannot
// get out, and the level completes 3.5 s later, once.
class SellingWheat : public ParkingPlace {
    CROPLINE_COMPONENT(SellingWheat, ParkingPlace)
public:
    // --- Designer-set ---
    engine::ObjectHandle Shade;
    engine::ComponentRef<GamePlayController> gController;
    engine::ObjectHandle sellingCamera;
    engine::ObjectHandle MainCamera;
    engine::ObjectHandle UnloadButton;
    engine::ObjectHandle DisSelectButton;  // the get-out button
    engine::ObjectHandle DriveControlls;
    engine::ObjectHandle SellMan;           // seller figure
    engine::ObjectHandle SellPeople;        // buyers
    engine::ObjectHandle tractorTralliMan;  // the driver figure in the tractor
    engine::ObjectHandle Bags;              // bags shown at the sale point

    // Completes the level (scheduled by the sale, also a scene button); once.
    void SellWheats();

    static constexpr float CompleteSeconds = 3.5f;

    static void Bind(engine::TypeBuilder<SellingWheat>& t);

protected:
    void Start() override;
    void OnParked() override;

private:
    GamePlayController* Hub() const;

    bool sold_ = false;
};

}  // namespace game
