#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/DataAsset.h"
#include "game/ui/ZEKTUIStyle.h"

namespace game {

// Finds every style asset and records which one is selected (a data asset, packaged as
// "ZEKT UI Styling Database"). One database object is in use per process.
struct ZEKTUIStyleDatabase {
    CROPLINE_ASSET(ZEKTUIStyleDatabase)
public:
    std::int32_t selectedStyleIndex = 0;
    std::vector<std::string> AllFileNamesOnlyInDirectory;
    // The style assets the last refresh found, by resource name.
    std::vector<engine::AssetRef<ZEKTUIStyle>> allstyles;

    static constexpr const char* styleAssetName = "ZEKT UI Styling Database";
    static constexpr const char* styleAbsolutePath =
        "ZEKTAds/ZEKTAdsEditorUI/ZEKTUIStyle/Resources";
    static constexpr const char* styleResourcesRelativePath = "";
    static constexpr const char* styleExtension = ".asset";

    // The database in use: the packaged one, loaded once (its path is logged), or a new
    // empty one when there is none.
    static ZEKTUIStyleDatabase& Instance();
    static void SetInstance(std::shared_ptr<ZEKTUIStyleDatabase> database);

    // Reloads every style asset of the content, in resource name order.
    void RefreshDatabase();
    // The styles of the last refresh; each is this process's working copy of its asset.
    const std::vector<std::shared_ptr<ZEKTUIStyle>>& GetAllStyles() const { return styles_; }
    std::vector<std::string> GetAllFileNamesOnlyInDirectory() const {
        return AllFileNamesOnlyInDirectory;
    }
    std::int32_t GetSelectedStyleIndex() const { return selectedStyleIndex; }
    void SetSelectedStyleIndex(std::int32_t index) { selectedStyleIndex = index; }
    // Selects the first style whose asset name is `name`; no match changes nothing.
    void SetSelectedStyleIndexWithStyleName(const std::string& name);
    // The selected style, or null when the index lies outside the styles.
    std::shared_ptr<ZEKTUIStyle> GetSelectedStyle() const;
    // Makes the selected style the style in force.
    void ApplySelectedZEKTUIStyle();
    static std::string GetStylesDirectoryFullPath();

    static void Bind(engine::TypeBuilder<ZEKTUIStyleDatabase>& t);

private:
    std::vector<std::shared_ptr<ZEKTUIStyle>> styles_;
};

}  // namespace game
