#pragma once

#include <string>
#include <vector>

namespace engine {

// One line of a scripted run: the command word and its arguments as written (quoted
// texts unquoted, with \" and \\ escapes).
struct ScriptCommand {
    int line = 0;
    std::string text;  // the whole line, for messages
    std::string word;
    std::vector<std::string> args;
    std::vector<bool> quoted;  // per argument: it was written in quotes
};

struct ScriptParseError {
    int line = 0;
    std::string message;
};

// Splits a script text into commands; blank lines and lines starting with # are skipped.
// Checks each command's word and argument count. Text in, commands or the first error out.
bool ParseScript(const std::string& text, std::vector<ScriptCommand>& out, ScriptParseError& error);

}  // namespace engine
