#pragma once

#include "engine/core/Value.h"

namespace game {

// The one pattern of the three start-up dialogue watchers: when the start-up has raised
// the dialogue's flag, lower it and place a copy of the template, kept in `instance`. Each
// due dialogue is thus placed once, by the first watcher of its kind that runs.
// Returns true when it placed one.
bool PlaceDueDialogue(bool& flag, const engine::ObjectHandle& dialogueTemplate,
                      engine::ObjectHandle& instance, const char* watcher);

}  // namespace game
