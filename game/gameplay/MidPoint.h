#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/SelectedCharacter.h"

namespace game {

// The edge indicator of a map marker. Every frame it stands `Distance` away from the
// controlled object in the marker's direction; it draws its own sprite while the marker is
// at least `Distance` away and the marker's sprite while the marker is nearer, so a far
// marker shows at the edge of the map and a near one as itself.
class MidPoint : public engine::Component {
    CROPLINE_COMPONENT(MidPoint, engine::Component)
public:
    engine::ObjectHandle Player;    // the "GameController" object
    engine::ObjectHandle MapPoint;  // the marker's object
    float Distance = 250.0f;
    engine::ComponentRef<engine::Renderer> Image;          // own sprite; none: this object's
    engine::ComponentRef<engine::Renderer> MapPointImage;  // the marker's sprite

    static void Bind(engine::TypeBuilder<MidPoint>& t);

protected:
    void Start() override;
    void Update() override;

private:
    SelectedCharacter* Character();

    engine::ComponentRef<SelectedCharacter> character_;
    engine::ObjectHandle characterOf_;
};

}  // namespace game
