/*
 * Switches the content root to the test fixtures while a FixtureContent lives. Both switches also
 * empty the resource cache and template library, so nothing loaded under one root lingers under
 * the other.
 */
#include "support/TestSettings.h"

#include "engine/io/ContentPaths.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateLibrary.h"

namespace testsupport {

CROPLINE_REGISTER_ASSET(TestSettings)
CROPLINE_REGISTER_COMPONENT(SettingsUser)

FixtureContent::FixtureContent() {
    engine::ContentPaths::SetOverride(std::string(CROPLINE_TEST_FIXTURES) + "/content");
    engine::Resources::ClearCache();
    engine::TemplateLibrary::Clear();
}

FixtureContent::~FixtureContent() {
    engine::ContentPaths::SetOverride({});
    engine::Resources::ClearCache();
    engine::TemplateLibrary::Clear();
}

}  // namespace testsupport
