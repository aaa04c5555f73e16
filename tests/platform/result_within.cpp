/*
 * Forks, lets the child carry the call's truth value out as its exit status, and polls for that
 * every 5 ms until HANG_LIMIT_MS has passed.
 */
#include "result_within.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

int ResultWithin(const std::function<int()> &call) {
    const pid_t pid = fork();
    if (pid == 0) _exit(call() ? 1 : 0);
    const auto started = std::chrono::steady_clock::now();
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() - started > std::chrono::milliseconds(HANG_LIMIT_MS)) {
            kill(pid, SIGKILL);
            // Reaps the killed child, so that no zombie stays behind.
            waitpid(pid, &status, 0);
            return HUNG;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : HUNG;
}
