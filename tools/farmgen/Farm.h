#pragma once

#include "Json.h"

namespace farmgen {

// Render layers: crop plants are left out of the minimap, map markers are drawn only by it.
constexpr int kMarkerLayer = 8;
constexpr int kCropLayer = 9;

// The scene's top objects, in load order.
J Cameras();
J Lighting();
J Landscape();  // ground, hills, roads, fences, trees, farm buildings, town
J Fields();     // soil plots and the crop spots of every mission kind
J Vehicles();   // tractor with trolley, trolley, harvester, tractor (array of 4)
J Machines();   // the cutter and the four implements lying free
J Places();     // start positions, pick places, sale points, storage, shade
J Arrows();
J MapPoints();
J Hud();       // the canvas
J Hub();       // the GameController object with the level list
J Services();  // vehicle manager, skins, sounds, ads

// Material data assets the scene uses (name, JSON text).
std::vector<std::pair<std::string, J>> Materials();

}  // namespace farmgen
