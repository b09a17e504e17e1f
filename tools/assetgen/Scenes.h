#pragma once

#include <string>

namespace assetgen {

// The demo farm (content/scenes/FarmDemo.json): ground and hills, wheat, rice and
// ploughed fields, a tractor with its trolley, the storage house, fences, trees, the
// farmer with his name over him, a map camera; in the engine's scene format.
std::string FarmDemoScene();

}  // namespace assetgen
