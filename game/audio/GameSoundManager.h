#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"

namespace game {

// The process-wide registry of named sound clips for scripted effects (the breakable glass
// asks it for its sounds). Each GameSoundManager, on create, replaces the registry by its
// own `clips`, each under its asset name (the last part of its resource name, "GlassBreak"
// for "Sounds/Effects/GlassBreak"); of two clips with one name the first is kept. The last
// one created wins.
class GameSoundManager : public engine::Component {
    CROPLINE_COMPONENT(GameSoundManager, engine::Component)
public:
    std::vector<engine::AssetRef<engine::AudioClip>> clips;

    // The clip registered under `name`; an empty reference when there is no registry yet
    // or no such name. Callers must accept a missing clip.
    static engine::AssetRef<engine::AudioClip> GetClip(const std::string& name);
    // The asset name a clip is registered under.
    static std::string AssetName(const std::string& resourceName);
    // Forgets the registry (tests; a fresh process has none).
    static void ResetRegistry();

    static void Bind(engine::TypeBuilder<GameSoundManager>& t);

protected:
    void Awake() override;

private:
    static inline std::unique_ptr<std::map<std::string, engine::AssetRef<engine::AudioClip>>>
        registry_;
};

}  // namespace game
