/*
 * Collects system descriptions as they are registered and hands out a sorted copy.
 */
#include "engine/core/SystemRegistry.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<SystemDesc>& Systems() {
    // Created on first use, so static initialisers in other source files can register in whatever
    // order they run.
    static std::vector<SystemDesc> systems;
    return systems;
}
}  // namespace

bool SystemRegistry::Add(SystemDesc desc) {
    Systems().push_back(std::move(desc));
    return true;
}

std::vector<SystemDesc> SystemRegistry::All() {
    std::vector<SystemDesc> all = Systems();
    std::sort(all.begin(), all.end(), [](const SystemDesc& a, const SystemDesc& b) {
        return a.order != b.order ? a.order < b.order : a.name < b.name;
    });
    return all;
}

}  // namespace engine
