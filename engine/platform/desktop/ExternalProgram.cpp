#include "engine/platform/desktop/ExternalProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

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

    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);

    // The helper must not read the game's terminal; its own messages may go to the log's
    // stderr, where they explain a browser that does not open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A process group of its own: a Ctrl-C meant for the game does not reach the browser.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);

    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (rc != 0) {
        error = argv.front() + " cannot be started: " + std::strerror(rc);
        return Outcome::NotStarted;
    }
    // Reaped in the background, so no finished helper lingers as a zombie.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) == -1 && errno == EINTR) {
        }
    }).detach();
    return Outcome::Started;
}

void ExternalProgram::SetLaunching(bool enabled) {
    launching.store(enabled);
}

bool ExternalProgram::Launching() {
    return launching.load();
}

const std::vector<std::vector<std::string>>& ExternalProgram::History() {
    return Requests();
}

void ExternalProgram::ClearHistory() {
    Requests().clear();
}

}  // namespace engine
