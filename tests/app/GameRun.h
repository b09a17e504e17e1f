#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace apptest {

// One run of the game binary: its exit code and what it wrote to stdout and stderr.
struct GameRun {
    int code = -1;
    std::string output;

    // Runs the binary with `arguments` (shell words) after `environment` (a shell prefix
    // such as "env -u DISPLAY"), with no input.
    static GameRun Of(const std::string& environment, const std::string& arguments) {
        const std::string cmd =
            environment + " " + CROPLINE_CROPLINE_BINARY + " " + arguments + " 2>&1 </dev/null";
        GameRun run;
        FILE* pipe = popen(cmd.c_str(), "r");
        if (!pipe) {
            return run;
        }
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
            run.output.append(buffer, n);
        }
        const int status = pclose(pipe);
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return run;
    }
};

}  // namespace apptest
