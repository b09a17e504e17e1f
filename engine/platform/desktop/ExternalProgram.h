#pragma once

#include <string>
#include <vector>

namespace engine {

// Starts desktop helper programs (the browser opener, the notification sender) with an
// argument vector, never through a shell, so that no argument is ever read as a command.
// The started program runs on its own; it is reaped in the background and its outcome is
// not waited for.
//
// Launching needs a desktop session: it is off until the window host turns it on
// (DesktopSessionSystem), so headless runs and tests start nothing unless they ask to.
// While it is off, Run only records the request.
class ExternalProgram {
public:
    enum class Outcome {
        Started,     // the program was started
        Recorded,    // launching is off: only recorded
        NotStarted,  // the program could not be started (missing, not executable)
    };

    // argv[0] is the program, looked up on PATH when it holds no '/'. `error` says why
    // when the outcome is NotStarted.
    static Outcome Run(const std::vector<std::string>& argv, std::string& error);

    static void SetLaunching(bool enabled);
    static bool Launching();

    // Every argument vector given to Run in this process, oldest first (tests, scripts).
    static const std::vector<std::vector<std::string>>& History();
    static void ClearHistory();
};

}  // namespace engine
