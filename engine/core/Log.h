#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

struct LogLine {
    std::uint64_t sequence = 0;  // counts every line ever written, from 1
    LogLevel level = LogLevel::Debug;
    std::string text;
};

// The process log. Every line goes to stderr (unless echo is off) and to an in-memory
// capture that tests and scripted runs search. Debug texts are written exactly as given:
// testers compare them character by character.
class Log {
public:
    static void Debug(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // The most recent lines, oldest first; at most CaptureLimit are kept.
    static const std::deque<LogLine>& Captured();
    static void ClearCapture();
    // Sequence number of the last line written (0 before any line).
    static std::uint64_t LastSequence();
    // First captured line with sequence > after whose text equals (or contains) text.
    static const LogLine* Find(std::string_view text, bool substring, std::uint64_t after = 0);

    static void SetEcho(bool echo);
    static bool Echo();

    static constexpr std::size_t CaptureLimit = 100000;
};

}  // namespace engine
