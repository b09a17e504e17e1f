#pragma once

#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "support/HookRecorder.h"

namespace testsupport {

struct TestSettings {
    CROPLINE_ASSET(TestSettings)
    int TotalLevels = 0;
    std::string Title;
    std::vector<Spot> Spots;
    static void Bind(engine::TypeBuilder<TestSettings>& t) {
        t.Field("TotalLevels", &TestSettings::TotalLevels)
            .Field("Title", &TestSettings::Title)
            .Field("Spots", &TestSettings::Spots);
    }
};

// Holds a data asset reference, as components holding settings do.
class SettingsUser : public engine::Component {
    CROPLINE_COMPONENT(SettingsUser, engine::Component)
public:
    engine::AssetRef<TestSettings> settings;
    static void Bind(engine::TypeBuilder<SettingsUser>& t) {
        t.Field("settings", &SettingsUser::settings);
    }
};

// Points the content folder at tests/fixtures/content for the life of the object.
struct FixtureContent {
    FixtureContent();
    ~FixtureContent();
};

}  // namespace testsupport
