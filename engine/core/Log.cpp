/*
 * Numbers each line, echoes it to stderr when asked and keeps it in a bounded queue that can be
 * searched. All of it goes through Write and one shared state, created on first use.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
    std::deque<LogLine> lines;
    std::uint64_t sequence = 0;
    bool echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Debug(std::string_view text) {
    Write(LogLevel::Debug, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    LogLine line{++s.sequence, level, std::string(text)};
    if (s.echo) {
        const char* prefix = level == LogLevel::Error     ? "error: "
                             : level == LogLevel::Warning ? "warning: "
                                                          : "";
        // A string_view need not end in a null character, so the length is passed along.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    }
    s.lines.push_back(std::move(line));
    if (s.lines.size() > CaptureLimit) {
        s.lines.pop_front();
    }
}

const std::deque<LogLine>& Log::Captured() {
    return State().lines;
}

// The sequence goes on counting, so a number taken from LastSequence before a clear still works as
// the start of a later Find.
void Log::ClearCapture() {
    State().lines.clear();
}

std::uint64_t Log::LastSequence() {
    return State().sequence;
}

// The returned pointer holds until its line is dropped by the capture limit or by ClearCapture.
const LogLine* Log::Find(std::string_view text, bool substring, std::uint64_t after) {
    for (const LogLine& line : State().lines) {
        if (line.sequence <= after) {
            continue;
        }
        if (substring ? line.text.find(text) != std::string::npos : line.text == text) {
            return &line;
        }
    }
    return nullptr;
}

void Log::SetEcho(bool echo) {
    State().echo = echo;
}
bool Log::Echo() {
    return State().echo;
}

}  // namespace engine
