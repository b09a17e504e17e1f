/*
 * Holds the table of script words and turns script text into commands checked against it.
 * ParseScript takes the text line by line, cuts each line into tokens, looks the first one up in
 * the table and compares the number of the others with the row's limits. A command keeps a pointer
 * to its row, through which the runner later finds the step to call; the table is static, so these
 * pointers stay valid while the program runs.
 */
#include "engine/script/Script.h"

#include "engine/script/ScriptRunner.h"

namespace engine {

std::span<const ScriptWord> ScriptWords() {
    using R = ScriptRunner;
    // Words that share a step, such as load and load-async, are told apart there by comparing the
    // command's word, so renaming one here can also mean changing that comparison in ScriptRunner.
    static const ScriptWord words[] = {
        {"load", 1, 1, "load SCENE", &R::Load},
        {"load-async", 1, 1, "load-async SCENE", &R::Load},
        {"frames", 1, 1, "frames N", &R::Frames},
        {"wait", 1, 1, "wait SECONDS", &R::Wait},
        {"wait-real", 1, 1, "wait-real SECONDS", &R::Wait},
        {"wait-log", 2, 2, "wait-log \"TEXT\" TIMEOUT_SECONDS", &R::WaitLog},
        {"timescale", 1, 1, "timescale SCALE", &R::TimeScale},
        {"set-int", 2, 2, "set-int KEY VALUE", &R::SetInt},
        {"set-float", 2, 2, "set-float KEY VALUE", &R::SetFloat},
        {"set-string", 2, 2, "set-string KEY \"TEXT\"", &R::SetString},
        {"expect-int", 2, 2, "expect-int KEY VALUE", &R::ExpectInt},
        {"expect-float", 2, 3, "expect-float KEY VALUE [TOLERANCE]", &R::ExpectFloat},
        {"expect-string", 2, 2, "expect-string KEY \"TEXT\"", &R::ExpectString},
        {"expect-key", 2, 2, "expect-key KEY present|absent", &R::ExpectKey},
        {"call", 2, 3, "call PATH [Type.]Method [ARGUMENT]", &R::Call},
        {"press", 1, 1, "press PATH", &R::Call},
        {"axis", 2, 2, "axis NAME VALUE", &R::Axis},
        {"button", 2, 2, "button NAME down|up", &R::Button},
        {"expect-log", 1, 1, "expect-log \"TEXT\"", &R::ExpectLog},
        {"expect-log-contains", 1, 1, "expect-log-contains \"TEXT\"", &R::ExpectLog},
        {"expect-no-log", 1, 1, "expect-no-log \"TEXT\"", &R::ExpectNoLog},
        {"clear-log", 0, 0, "clear-log", &R::ClearLog},
        {"expect-active", 2, 2, "expect-active PATH true|false", &R::ExpectActive},
        {"expect-field", 3, 4, "expect-field PATH Type.field VALUE [TOLERANCE]", &R::ExpectField},
        {"expect-text", 2, 2, "expect-text PATH \"TEXT\"", &R::ExpectField},
        {"expect-scene", 1, 1, "expect-scene NAME", &R::ExpectScene},
        {"echo", 1, 1, "echo \"TEXT\"", &R::Echo},
    };
    return words;
}

const ScriptWord* FindScriptWord(std::string_view word) {
    for (const ScriptWord& w : ScriptWords()) {
        // The match is exact, so case counts.
        if (w.word == word) {
            return &w;
        }
    }
    return nullptr;
}

// On an error, out still holds the commands read before the bad line.
bool ParseScript(const std::string& text, std::vector<ScriptCommand>& out,
                 ScriptParseError& error) {
    out.clear();
    std::size_t pos = 0;
    int lineNo = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        // A line ending in \r\n would otherwise leave the \r stuck to its last bare word.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        ScriptCommand cmd;
        cmd.line = lineNo;
        cmd.text = line;
        std::vector<std::string> tokens;
        std::size_t i = 0;
        while (i < line.size()) {
            char c = line[i];
            if (c == ' ' || c == '\t') {
                ++i;
                continue;
            }
            // A # starts a comment only ahead of the first token: echo #a passes #a as the
            // argument.
            if (c == '#' && tokens.empty()) {
                break;
            }
            std::string token;
            bool quoted = false;
            if (c == '"') {
                quoted = true;
                ++i;
                bool closed = false;
                while (i < line.size()) {
                    char d = line[i++];
                    // Inside quotes \n becomes a line break, and a backslash before another
                    // character gives just that character.
                    if (d == '\\' && i < line.size()) {
                        char e = line[i++];
                        token += e == 'n' ? '\n' : e;
                    } else if (d == '"') {
                        // The closing quote ends the token even with no space after it: "a"b is
                        // two tokens.
                        closed = true;
                        break;
                    } else {
                        token += d;
                    }
                }
                if (!closed) {
                    error = {lineNo, "a quoted text is not closed"};
                    return false;
                }
            } else {
                // A quote inside a bare word is plain text and does not hold spaces together: a"b
                // c" gives a"b and c".
                while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                    token += line[i++];
                }
            }
            tokens.push_back(token);
            // The command word gets no flag, so quoted[k] belongs to args[k].
            if (tokens.size() > 1) {
                cmd.quoted.push_back(quoted);
            }
        }
        if (tokens.empty()) {
            if (end == text.size()) {
                break;
            }
            continue;
        }
        cmd.word = tokens[0];
        cmd.args.assign(tokens.begin() + 1, tokens.end());
        cmd.command = FindScriptWord(cmd.word);
        if (!cmd.command) {
            error = {lineNo, "unknown command \"" + cmd.word + "\""};
            return false;
        }
        // The runner's steps index their required arguments without looking at the size of args,
        // so this check keeps them in range.
        int n = static_cast<int>(cmd.args.size());
        if (n < cmd.command->minArgs || n > cmd.command->maxArgs) {
            error = {lineNo, "usage: " + std::string(cmd.command->usage)};
            return false;
        }
        out.push_back(std::move(cmd));
        if (end == text.size()) {
            break;
        }
    }
    return true;
}

}  // namespace engine
