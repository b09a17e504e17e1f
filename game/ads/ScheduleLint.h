#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>

namespace game {

// Checks an ad schedule file with the real reader and writes every problem with its line:
// "FILE:LINE: error: ..." or "FILE:LINE: warning: ...", then a summary line. An error is what
// stops the ads start-up: malformed XML (naming the element left open and the line where it
// was opened), a missing required attribute or child, a number that does not parse or is out
// of range, an event without networks. Everything the start-up survives is a warning that
// says what is lost: unknown event or network words, duplicate events, a SkipCount that is
// not a number or is negative, percentages that are all 0 or add up past the 32-bit range,
// events that can only draw IconAd, and failure stacks through which a drawn network never
// reaches AppLovin (an empty slot left by a comment or an unknown child, a round without it,
// no AppLovin at all). Returns 1 when there is an error (or the file cannot be read), else 0.
// For `cropline --lint-schedule FILE`.
int LintSchedule(const std::filesystem::path& path, std::ostream& out);
// The same on text already in memory; `name` is what the lines call the file.
int LintScheduleText(std::string_view text, std::string_view name, std::ostream& out);

}  // namespace game
