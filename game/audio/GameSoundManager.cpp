/*
 * Builds a static map from asset name to clip when a manager awakens, and answers lookups from it
 * without needing an instance. GetClip depends on an earlier Awake: before one, or after
 * ResetRegistry, it returns an empty reference.
 */
#include "game/audio/GameSoundManager.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(GameSoundManager)

void GameSoundManager::Bind(engine::TypeBuilder<GameSoundManager>& t) {
    t.Field("clips", &GameSoundManager::clips);
}

void GameSoundManager::Awake() {
    // Assigning a new map discards an earlier manager's entries instead of merging with them.
    registry_ = std::make_unique<std::map<std::string, engine::AssetRef<engine::AudioClip>>>();
    for (const engine::AssetRef<engine::AudioClip>& clip : clips) {
        if (!clip.IsSet()) {
            continue;
        }
        registry_->emplace(AssetName(clip.Name()), clip);
    }
}

engine::AssetRef<engine::AudioClip> GameSoundManager::GetClip(const std::string& name) {
    if (!registry_) {
        return {};
    }
    auto it = registry_->find(name);
    return it == registry_->end() ? engine::AssetRef<engine::AudioClip>{} : it->second;
}

std::string GameSoundManager::AssetName(const std::string& resourceName) {
    // "Sounds/Click" has its last slash at 6, so substr(7) gives "Click"; a name without a slash
    // is returned whole.
    const std::size_t slash = resourceName.find_last_of('/');
    return slash == std::string::npos ? resourceName : resourceName.substr(slash + 1);
}

void GameSoundManager::ResetRegistry() {
    registry_.reset();
}

}  // namespace game
