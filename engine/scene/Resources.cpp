/*
 * Looks a resource up in a cache keyed by type and name, and on a miss makes it with the type's
 * registered loader, the text folder scan or the data asset reader. Load wraps TryLoad and logs
 * what went wrong. Load is also installed as the resolver for asset references during static
 * initialization.
 */
#include "engine/scene/Resources.h"

#include <filesystem>
#include <map>

#include "engine/core/AssetRef.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Log.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/FileReader.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {
namespace {

std::map<std::pair<const TypeInfo*, std::string>, std::shared_ptr<void>>& Cache() {
    static std::map<std::pair<const TypeInfo*, std::string>, std::shared_ptr<void>> cache;
    return cache;
}

// Made on first use, so that another file's static initializer can register a loader whatever the
// initialization order.
std::map<const TypeInfo*, Resources::Loader>& Loaders() {
    static std::map<const TypeInfo*, Resources::Loader> loaders;
    return loaders;
}

std::shared_ptr<void> LoadText(const std::string& name, ContentError& error) {
    std::error_code ec;
    auto folder = ContentPaths::TextFolder();
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and ends as the "no text asset" error below. If two files share a stem, the first
    // one the iteration yields is taken, and that order is unspecified.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        // Whatever the entry is: the checked read refuses a directory or device by name.
        if (entry.path().stem().string() == name) {
            auto asset = std::make_shared<TextAsset>();
            std::string why;
            if (!FileReader::Read(entry.path(), FileReader::Kind::Text, asset->text, why)) {
                error = {entry.path().string(), "", why};
                return nullptr;
            }
            return asset;
        }
    }
    error = {(folder / name).string(), "", "no text asset \"" + name + "\""};
    return nullptr;
}

std::shared_ptr<void> ResolveForAssetRef(const TypeInfo& type, const std::string& name) {
    return Resources::Load(type, name);
}

// The comma expression runs Install for its effect and then gives the constant its value.
[[maybe_unused]] const bool kInstalled = (AssetResolver::Install(&ResolveForAssetRef), true);

}  // namespace

std::shared_ptr<void> Resources::ReadDataAsset(const std::string& text, const std::string& file,
                                               const TypeInfo* expected, ContentError& error) {
    AssetSpec plan;
    if (!ContentReader::ReadAsset(text, file, plan, error)) {
        return nullptr;
    }
    if (expected && !plan.type->IsA(*expected)) {
        error = {file, "type", "is a " + plan.type->name + ", not a " + expected->name};
        return nullptr;
    }
    if (!plan.type->createObject) {
        error = {file, "type", plan.type->name + " cannot be made"};
        return nullptr;
    }
    std::shared_ptr<void> object = plan.type->createObject();
    // The holder is null because an asset belongs to no scene: "/A" and "A" fail to resolve here,
    // while "template:NAME" can succeed. The first bad field discards the whole object.
    for (FieldSpec& f : plan.fields) {
        std::string why;
        if (!ResolveReferences(f.value, *f.field->type, nullptr, why) ||
            !f.field->set(object.get(), f.value, why)) {
            error = {file, plan.type->name + " field " + f.field->name, why};
            return nullptr;
        }
    }
    return object;
}

std::shared_ptr<void> Resources::TryLoad(const TypeInfo& type, const std::string& name,
                                         ContentError& error) {
    // The requested type is part of the key, so one name asked for under two types makes two
    // entries.
    auto key = std::make_pair(&type, name);
    auto it = Cache().find(key);
    if (it != Cache().end()) {
        return it->second;
    }
    std::shared_ptr<void> loaded;
    // Registered loaders are asked first, so one can take over a type that is otherwise handled
    // below.
    if (auto l = Loaders().find(&type); l != Loaders().end()) {
        loaded = l->second(name, error);
    } else if (&type == &TextAsset::StaticType()) {
        loaded = LoadText(name, error);
    } else if (type.kind == TypeKind::Asset) {
        auto file = ContentPaths::Asset(name);
        std::string text, why;
        if (!FileReader::Read(file, FileReader::Kind::Content, text, why)) {
            error = {file.string(), "",
                     why == FileReader::kNoSuchFile ? "no data asset \"" + name + "\" (" + why + ")"
                                                    : why};
        } else {
            loaded = ReadDataAsset(text, file.string(), &type, error);
        }
    } else {
        error = {name, "", "no loader for resources of type " + type.name};
    }
    // Failures are not cached: the next request tries again.
    if (loaded) {
        Cache()[key] = loaded;
    }
    return loaded;
}

std::shared_ptr<void> Resources::Load(const TypeInfo& type, const std::string& name) {
    ContentError error;
    std::shared_ptr<void> loaded = TryLoad(type, name, error);
    if (!loaded) {
        Log::Error(error.ToText());
    }
    return loaded;
}

void Resources::RegisterLoader(const TypeInfo& type, Loader loader) {
    Loaders()[&type] = std::move(loader);
}

// Drops the cache's own share only. Objects held elsewhere live on, and a later load makes new
// ones beside them.
void Resources::ClearCache() {
    Cache().clear();
}

}  // namespace engine
