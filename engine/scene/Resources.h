#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/TypeInfo.h"
#include "engine/scene/ContentSpec.h"

namespace engine {

// Packaged resources by name: data assets (content/assets/NAME.json), text assets
// (content/text/NAME.*) and any kind whose owner registers a loader (textures, sounds).
// Each is loaded once and shared; a missing or malformed one is logged with its file and
// place and reads as null.
class Resources {
public:
    using Loader =
        std::function<std::shared_ptr<void>(const std::string& name, ContentError& error)>;

    template <typename T>
    static std::shared_ptr<const T> Load(const std::string& name) {
        return std::static_pointer_cast<const T>(Load(T::StaticType(), name));
    }
    static std::shared_ptr<void> Load(const TypeInfo& type, const std::string& name);
    // Like Load, but reports the problem instead of logging it.
    static std::shared_ptr<void> TryLoad(const TypeInfo& type, const std::string& name,
                                         ContentError& error);
    static void RegisterLoader(const TypeInfo& type, Loader loader);
    static void ClearCache();

    // Reads a data asset from text into a new object of its declared type.
    static std::shared_ptr<void> ReadDataAsset(const std::string& text, const std::string& file,
                                               const TypeInfo* expected, ContentError& error);
};

}  // namespace engine
