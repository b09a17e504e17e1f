#pragma once

#include <memory>
#include <string>

#include "engine/core/TypeInfo.h"

namespace engine {

// Loads named assets for AssetRef; the content layer installs the loader at start-up.
class AssetResolver {
public:
    using Loader = std::shared_ptr<void> (*)(const TypeInfo& type, const std::string& name);
    static void Install(Loader loader);
    static std::shared_ptr<void> Load(const TypeInfo& type, const std::string& name);
};

// A reference by name to an asset of type T (a data asset, a text, later textures and
// sounds). The asset is loaded on first use and shared by every reference to the name.
template <typename T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string name) : name_(std::move(name)) {}
    AssetRef(std::shared_ptr<const T> asset, std::string name)
        : name_(std::move(name)), cached_(std::move(asset)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) {
        name_ = std::move(name);
        cached_.reset();
    }
    bool IsSet() const { return !name_.empty() || cached_; }
    const T* Get() const {
        if (!cached_ && !name_.empty()) {
            cached_ =
                std::static_pointer_cast<const T>(AssetResolver::Load(T::StaticType(), name_));
        }
        return cached_.get();
    }
    const T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    std::string name_;
    mutable std::shared_ptr<const T> cached_;
};

}  // namespace engine
