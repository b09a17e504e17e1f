#pragma once

#include <string>
#include <vector>

#include "engine/scene/ContentSpec.h"

namespace engine {

// Reads content texts (JSON) into descriptions. Bytes in, a description or one error out; no input
// makes them crash. `file` only labels errors.
class ContentReader {
public:
    static bool ReadScene(const std::string& text, const std::string& file, SceneSpec& out,
                          ContentError& error);
    static bool ReadAsset(const std::string& text, const std::string& file, AssetSpec& out,
                          ContentError& error);
    static bool ReadBuildList(const std::string& text, const std::string& file,
                              std::vector<std::string>& scenes, ContentError& error);
};

}  // namespace engine
