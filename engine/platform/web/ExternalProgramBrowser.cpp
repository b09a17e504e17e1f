// A page starts no programs: the browser build opens links and shows notifications through
// the page itself (BrowserPage), so helper programs are only recorded, as in a run without
// a desktop session.
#include <atomic>

#include "engine/platform/desktop/ExternalProgram.h"

namespace engine {
namespace {

std::atomic<bool> launching{false};

std::vector<std::vector<std::string>>& Requests() {
    static std::vector<std::vector<std::string>> requests;
    return requests;
}

}  // namespace

ExternalProgram::Outcome ExternalProgram::Run(const std::vector<std::string>& argv,
                                              std::string& error) {
    if (argv.empty() || argv.front().empty()) {
        error = "no program named";
        return Outcome::NotStarted;
    }
    Requests().push_back(argv);
    if (!launching.load()) {
        return Outcome::Recorded;
    }
    error = "a browser page cannot start " + argv.front();
    return Outcome::NotStarted;
}

void ExternalProgram::SetLaunching(bool enabled) {
    launching = enabled;
}

bool ExternalProgram::Launching() {
    return launching;
}

const std::vector<std::vector<std::string>>& ExternalProgram::History() {
    return Requests();
}

void ExternalProgram::ClearHistory() {
    Requests().clear();
}

}  // namespace engine
