#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>

namespace game {

// Checks an ad schedule file with the real reader and writes every problem with its line:
// "FILE:LINE: error: ..." or "FILE:LINE: warning: ...", then a summary line. Errors are what
// stops the ads start-up (malformed XML, missing required attributes or children, numbers
// that do not parse, events without networks) and what silently changes the meaning
// (unknown event or network words, a SkipCount that is not a number, a failure stack
// without AppLovin). Returns 1 when there is an error (or the file cannot be read), else 0.
// For `cropline --lint-schedule FILE`.
int LintSchedule(const std::filesystem::path& path, std::ostream& out);
// The same on text already in memory; `name` is what the lines call the file.
int LintScheduleText(std::string_view text, std::string_view name, std::ostream& out);

}  // namespace game
