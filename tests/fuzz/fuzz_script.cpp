// The scripted-run language: bytes → commands.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/script/Script.h"

// Neither the commands nor the error is inspected: a run fails only by crashing, hanging or
// tripping a sanitizer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<engine::ScriptCommand> commands;
    engine::ScriptParseError error;
    engine::ParseScript(std::string(reinterpret_cast<const char*>(data), size), commands, error);
    return 0;
}
