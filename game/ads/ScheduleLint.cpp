/*
 * Runs the schedule reader over a text and prints the problems it reports in line order, followed
 * by a summary. LintSchedule only reads the file and passes its text on, so both entry points
 * report alike.
 */
#include "game/ads/ScheduleLint.h"

#include <algorithm>
#include <string>

#include "engine/io/ContentPaths.h"
#include "engine/io/FileReader.h"
#include "game/ads/AdScheduleReader.h"

namespace game {

int LintScheduleText(std::string_view text, std::string_view name, std::ostream& out) {
    AdScheduleReadResult read = ReadAdSchedule(text, true);
    // Stable, so that problems on the same line keep the order in which the reader reported them.
    std::stable_sort(
        read.problems.begin(), read.problems.end(),
        [](const ScheduleProblem& a, const ScheduleProblem& b) { return a.line < b.line; });
    int errors = 0;
    int warnings = 0;
    for (const ScheduleProblem& p : read.problems) {
        out << name << ':' << p.line << ": " << (p.error ? "error" : "warning") << ": " << p.message
            << '\n';
        ++(p.error ? errors : warnings);
    }
    if (errors == 0 && warnings == 0) {
        out << name << ": no problems\n";
    } else {
        // One error and two warnings give "NAME: 1 error, 2 warnings"; the start-up note follows
        // only when the reader returned no schedule.
        out << name << ": " << errors << (errors == 1 ? " error, " : " errors, ") << warnings
            << (warnings == 1 ? " warning" : " warnings")
            << (read.schedule ? ""
                              : "; the ads start-up would stop with \"Error Initializing Ads\"")
            << '\n';
    }
    // Warnings alone still return 0.
    return errors > 0 ? 1 : 0;
}

int LintSchedule(const std::filesystem::path& path, std::ostream& out) {
    std::string text;
    std::string why;
    if (!engine::FileReader::Read(path, engine::FileReader::Kind::Schedule, text, why)) {
        out << path.string() << ": error: cannot be read: " << why << '\n';
        return 1;
    }
    return LintScheduleText(text, path.string(), out);
}

}  // namespace game
