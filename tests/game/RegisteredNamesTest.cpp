// Components whose C++ names differ from the names content, stored files and messages use:
// the registered name finds the C++ type, and the C++ name is not registered.
#include <gtest/gtest.h>

#include "engine/core/TypeInfo.h"
#include "game/ads/AdCallingButtons.h"
#include "game/ads/AdvertisementSettingsReadProbe.h"
#include "game/ads/OtherNetworkAdButtons.h"
#include "game/ads/PersistentSingletonProbeButtons.h"
#include "game/audio/ToggleStatePoller.h"
#include "game/dialogues/UpdateDialogueWatcher.h"
#include "game/gameplay/TutorialCompleteHooks.h"
#include "game/savefile/GameSaveLoad.h"

namespace game {
namespace {

// Checks the names in both directions. A type registered under its C++ name as well would still
// load content, so only the second lookup shows that the old and new names have not been mixed up.
TEST(RegisteredNamesTest, ContentNamesFindTheRenamedTypes) {
    struct Case {
        const char* registered;
        const char* cppName;
        // A reference, not a copy, because the check below compares addresses.
        const engine::TypeInfo& type;
    };
    const Case cases[] = {
        {"_GameSaveLoad", "GameSaveLoad", GameSaveLoad::StaticType()},
        {"AdCallingTest", "AdCallingButtons", AdCallingButtons::StaticType()},
        {"AdvertisementSettingsReadTest", "AdvertisementSettingsReadProbe",
         AdvertisementSettingsReadProbe::StaticType()},
        {"OtherNetworkAdTest", "OtherNetworkAdButtons", OtherNetworkAdButtons::StaticType()},
        {"PersistentSingletonProbeTest", "PersistentSingletonProbeButtons",
         PersistentSingletonProbeButtons::StaticType()},
        {"UpdateDialogueShowTest", "UpdateDialogueWatcher", UpdateDialogueWatcher::StaticType()},
        {"TogleHandler", "ToggleStatePoller", ToggleStatePoller::StaticType()},
        {"TutorialCompleteTests", "TutorialCompleteHooks", TutorialCompleteHooks::StaticType()},
    };
    for (const Case& c : cases) {
        // Find must return the very TypeInfo object StaticType gives; a second registration with
        // equal contents would fail. For example, "TogleHandler" leads to ToggleStatePoller, while
        // "ToggleStatePoller" itself finds nothing.
        EXPECT_EQ(engine::TypeRegistry::Find(c.registered), &c.type) << c.registered;
        EXPECT_EQ(engine::TypeRegistry::Find(c.cppName), nullptr) << c.cppName;
    }
    // Field names are bound by text too, so the leading underscores have to stay as content and
    // stored files spell them.
    for (const char* field : {"_Player", "_FileLocation", "_FileName", "_PlayerName"}) {
        EXPECT_NE(GameSaveLoad::StaticType().FindField(field), nullptr) << field;
    }
}

}  // namespace
}  // namespace game
