/*
 * Turns script text into a list of commands, one per line at most, and stops at the first error
 * with its line number. Each line is split into tokens, then its first token is looked up in a
 * fixed table that gives the allowed number of arguments. Argument values are not interpreted
 * here, so "frames abc" parses.
 */
#include "engine/script/Script.h"

#include <map>

namespace engine {
namespace {

// Bounds on the argument count, both inclusive and without the command word itself, plus the text
// shown when the count is outside them.
struct Arity {
    int min;
    int max;
    const char* usage;
};

const std::map<std::string, Arity>& Words() {
    static const std::map<std::string, Arity> words = {
        {"load", {1, 1, "load SCENE"}},
        {"load-async", {1, 1, "load-async SCENE"}},
        {"frames", {1, 1, "frames N"}},
        {"wait", {1, 1, "wait SECONDS"}},
        {"wait-real", {1, 1, "wait-real SECONDS"}},
        {"wait-log", {2, 2, "wait-log \"TEXT\" TIMEOUT_SECONDS"}},
        {"timescale", {1, 1, "timescale SCALE"}},
        {"set-int", {2, 2, "set-int KEY VALUE"}},
        {"set-float", {2, 2, "set-float KEY VALUE"}},
        {"set-string", {2, 2, "set-string KEY \"TEXT\""}},
        {"expect-int", {2, 2, "expect-int KEY VALUE"}},
        {"expect-float", {2, 3, "expect-float KEY VALUE [TOLERANCE]"}},
        {"expect-string", {2, 2, "expect-string KEY \"TEXT\""}},
        {"expect-key", {2, 2, "expect-key KEY present|absent"}},
        {"call", {2, 3, "call PATH [Type.]Method [ARGUMENT]"}},
        {"press", {1, 1, "press PATH"}},
        {"axis", {2, 2, "axis NAME VALUE"}},
        {"button", {2, 2, "button NAME down|up"}},
        {"expect-log", {1, 1, "expect-log \"TEXT\""}},
        {"expect-log-contains", {1, 1, "expect-log-contains \"TEXT\""}},
        {"expect-no-log", {1, 1, "expect-no-log \"TEXT\""}},
        {"clear-log", {0, 0, "clear-log"}},
        {"expect-active", {2, 2, "expect-active PATH true|false"}},
        {"expect-field", {3, 4, "expect-field PATH Type.field VALUE [TOLERANCE]"}},
        {"expect-text", {2, 2, "expect-text PATH \"TEXT\""}},
        {"expect-scene", {1, 1, "expect-scene NAME"}},
        {"echo", {1, 1, "echo \"TEXT\""}},
    };
    return words;
}

}  // namespace

// On failure `out` still holds the commands parsed before the bad line, so callers must check the
// result before using it.
bool ParseScript(const std::string& text, std::vector<ScriptCommand>& out,
                 ScriptParseError& error) {
    out.clear();
    std::size_t pos = 0;
    int lineNo = 0;
    // The bound is inclusive so that empty text and the empty piece after a final newline still
    // get one pass, which ends at the break for a last line without tokens.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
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
            // A # starts a comment only before the first token; in "echo #1" it belongs to the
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
                    if (d == '\\' && i < line.size()) {
                        char e = line[i++];
                        // \n becomes a newline and any other escaped character stands for itself,
                        // so \" does not close the text.
                        token += e == 'n' ? '\n' : e;
                    } else if (d == '"') {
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
                // Quotes inside an unquoted token are ordinary characters: a"b stays one token.
                while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                    token += line[i++];
                }
            }
            tokens.push_back(token);
            // The command word is skipped, so quoted[i] describes args[i]. For echo "5" the one
            // entry is true, for echo 5 it is false.
            if (tokens.size() > 1) {
                cmd.quoted.push_back(quoted);
            }
        }
        // Blank and comment lines give no command but still count towards line numbers. An empty
        // quoted text is a token, so it counts as an argument.
        if (tokens.empty()) {
            if (end == text.size()) {
                break;
            }
            continue;
        }
        cmd.word = tokens[0];
        cmd.args.assign(tokens.begin() + 1, tokens.end());
        auto it = Words().find(cmd.word);
        if (it == Words().end()) {
            error = {lineNo, "unknown command \"" + cmd.word + "\""};
            return false;
        }
        int n = static_cast<int>(cmd.args.size());
        if (n < it->second.min || n > it->second.max) {
            error = {lineNo, std::string("usage: ") + it->second.usage};
            return false;
        }
        out.push_back(std::move(cmd));
        // Without this, text lacking a final newline would be searched again from past its end.
        if (end == text.size()) {
            break;
        }
    }
    return true;
}

}  // namespace engine
