/*
 * Turns a raised flag into one placed copy of the template, or one logged error if the template
 * handle gives no object.
 */
#include "game/dialogues/StartupDialogueWatch.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

bool PlaceDueDialogue(bool& flag, const engine::ObjectHandle& dialogueTemplate,
                      engine::ObjectHandle& instance, const char* watcher) {
    if (!flag) {
        return false;
    }
    // Lowered before the template is looked up, so a missing template is not reported again every
    // frame.
    flag = false;
    engine::SceneObject* original = dialogueTemplate.Get();
    if (original == nullptr) {
        engine::Log::Error(std::string(watcher) +
                           " has no dialogue template: the due dialogue is not shown");
        return false;
    }
    instance = engine::World::Current().Instantiate(*original)->Handle();
    return true;
}

}  // namespace game
