#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ScriptRunner;
struct ScriptCommand;

// One word of the script language: how many arguments it takes, its usage line, and the
// step of the runner that carries it out. The table of every word is in Script.cpp; the
// parser checks against it and the runner dispatches from it.
struct ScriptWord {
    std::string_view word;
    int minArgs = 0;
    int maxArgs = 0;
    std::string_view usage;
    bool (ScriptRunner::*run)(const ScriptCommand&) = nullptr;
};

// Every command word, in the order scripts.md lists them.
std::span<const ScriptWord> ScriptWords();
// The word's row, or null when the language has no such word.
const ScriptWord* FindScriptWord(std::string_view word);

// One line of a scripted run: the command word and its arguments as written (quoted
// texts unquoted, with \" and \\ escapes).
struct ScriptCommand {
    int line = 0;
    std::string text;  // the whole line, for messages
    std::string word;
    std::vector<std::string> args;
    std::vector<bool> quoted;             // per argument: it was written in quotes
    const ScriptWord* command = nullptr;  // the word's row (set by ParseScript)
};

struct ScriptParseError {
    int line = 0;
    std::string message;
};

// Splits a script text into commands; blank lines and lines starting with # are skipped.
// Checks each command's word and argument count. Text in, commands or the first error out.
bool ParseScript(const std::string& text, std::vector<ScriptCommand>& out, ScriptParseError& error);

}  // namespace engine
