#pragma once

#include "engine/core/Component.h"

namespace game {

// A map marker. On start it makes a copy of its edge indicator template, pointed at the
// "GameController" object and at this marker (and at the marker's sprite, unless the
// template names one); the copy is hidden and shown with the marker.
class MapPoint : public engine::Component {
    CROPLINE_COMPONENT(MapPoint, engine::Component)
public:
    engine::ObjectHandle MapPointMidPoint;          // the indicator template
    engine::ObjectHandle MapPointMidPointInstance;  // its copy

    static void Bind(engine::TypeBuilder<MapPoint>& t);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace game
