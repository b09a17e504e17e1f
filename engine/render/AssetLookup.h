#pragma once

#include <string>

#include "engine/core/AssetRef.h"

namespace engine {

// The asset behind a reference, asking the resource cache at most once per name for a
// missing one (its error is logged once, not every frame it would be drawn).
template <typename T>
const T* LookupOnce(const AssetRef<T>& ref, std::string& failedName) {
    if (!ref.IsSet() || (!ref.Name().empty() && ref.Name() == failedName)) {
        return nullptr;
    }
    const T* found = ref.Get();
    if (!found) {
        failedName = ref.Name();
    }
    return found;
}

}  // namespace engine
