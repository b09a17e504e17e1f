/*
 * Holds the single loader that named asset references go through; until one is installed, every
 * load returns null.
 */
#include "engine/core/AssetRef.h"

namespace engine {
namespace {
AssetResolver::Loader& CurrentLoader() {
    // Created on first use, so Install may run during static initialisation.
    static AssetResolver::Loader loader = nullptr;
    return loader;
}
}  // namespace

void AssetResolver::Install(Loader loader) {
    CurrentLoader() = loader;
}

std::shared_ptr<void> AssetResolver::Load(const TypeInfo& type, const std::string& name) {
    Loader loader = CurrentLoader();
    return loader ? loader(type, name) : nullptr;
}

}  // namespace engine
