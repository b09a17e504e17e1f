/*
 * Finds the style assets, keeps working copies of them and tracks the selected one by position.
 * RefreshDatabase must run before a selection can be read or applied, because it alone fills
 * styles_; until then GetSelectedStyle returns null, whatever index was stored.
 */
#include "game/ui/ZEKTUIStyleDatabase.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/ContentPaths.h"
#include "engine/scene/Resources.h"

namespace game {

CROPLINE_REGISTER_ASSET(ZEKTUIStyleDatabase)

void ZEKTUIStyleDatabase::Bind(engine::TypeBuilder<ZEKTUIStyleDatabase>& t) {
    t.Field("selectedStyleIndex", &ZEKTUIStyleDatabase::selectedStyleIndex)
        .Field("AllFileNamesOnlyInDirectory", &ZEKTUIStyleDatabase::AllFileNamesOnlyInDirectory)
        .Field("allstyles", &ZEKTUIStyleDatabase::allstyles);
}

namespace {
// The function-local static is created on first use, and the returned reference lets Instance and
// SetInstance share one slot.
std::shared_ptr<ZEKTUIStyleDatabase>& Held() {
    static std::shared_ptr<ZEKTUIStyleDatabase> database;
    return database;
}
}  // namespace

ZEKTUIStyleDatabase& ZEKTUIStyleDatabase::Instance() {
    std::shared_ptr<ZEKTUIStyleDatabase>& held = Held();
    if (held) {
        return *held;
    }
    const std::string path =
        (std::filesystem::path(styleResourcesRelativePath) / styleAssetName).string();
    engine::ContentError error;
    auto loaded = std::static_pointer_cast<const ZEKTUIStyleDatabase>(
        engine::Resources::TryLoad(StaticType(), path, error));
    engine::Log::Debug(path);
    // The loaded asset is const, so a copy is held that callers can change. The empty fallback is
    // held too, so a failed load is not retried.
    held = loaded ? std::make_shared<ZEKTUIStyleDatabase>(*loaded)
                  : std::make_shared<ZEKTUIStyleDatabase>();
    return *held;
}

// Passing null empties the slot, and the next Instance call loads again.
void ZEKTUIStyleDatabase::SetInstance(std::shared_ptr<ZEKTUIStyleDatabase> database) {
    Held() = std::move(database);
}

// The selected index is left as it was, so after assets are added or removed it may point to
// another style.
void ZEKTUIStyleDatabase::RefreshDatabase() {
    AllFileNamesOnlyInDirectory.clear();
    std::vector<std::string> names;
    std::error_code ec;
    const std::filesystem::path folder = engine::ContentPaths::Asset("x").parent_path();
    // With the error code, a folder that cannot be opened yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    // Directory order is unspecified; sorting gives positions that selectedStyleIndex can rely on
    // while the set of assets stays the same.
    std::sort(names.begin(), names.end());
    styles_.clear();
    allstyles.clear();
    for (const std::string& n : names) {
        // Assets of other types are not styles; they are skipped without a word.
        engine::ContentError error;
        auto style = std::static_pointer_cast<const ZEKTUIStyle>(
            engine::Resources::TryLoad(ZEKTUIStyle::StaticType(), n, error));
        if (!style) {
            continue;
        }
        auto copy = std::make_shared<ZEKTUIStyle>(*style);
        copy->name = n;
        // The three lists grow together, so one index means the same style in each.
        styles_.push_back(copy);
        allstyles.emplace_back(copy, n);
        AllFileNamesOnlyInDirectory.push_back(n);
    }
}

void ZEKTUIStyleDatabase::SetSelectedStyleIndexWithStyleName(const std::string& name) {
    for (std::size_t i = 0; i < styles_.size(); ++i) {
        if (styles_[i]->name == name) {
            selectedStyleIndex = static_cast<std::int32_t>(i);
            return;
        }
    }
}

std::shared_ptr<ZEKTUIStyle> ZEKTUIStyleDatabase::GetSelectedStyle() const {
    // With three styles, 0 to 2 are accepted, while -1 and 3 give null.
    if (selectedStyleIndex < 0 || static_cast<std::size_t>(selectedStyleIndex) >= styles_.size()) {
        return nullptr;
    }
    return styles_[static_cast<std::size_t>(selectedStyleIndex)];
}

void ZEKTUIStyleDatabase::ApplySelectedZEKTUIStyle() {
    // An index out of range passes null on.
    ZEKTUIStyle::SetInstance(GetSelectedStyle());
}

std::string ZEKTUIStyleDatabase::GetStylesDirectoryFullPath() {
    return (engine::ContentPaths::Root() / styleAbsolutePath).string();
}

}  // namespace game
