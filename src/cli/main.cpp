// quib-solve: solves one layout from the command line and prints the report the window shows.
#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/layout_reader.h"
#include "report/report.h"
#include "solver/solver.h"

namespace {

// Exit statuses.
constexpr int EXIT_SOLVED = 0;
constexpr int EXIT_UNSOLVABLE = 1;
constexpr int EXIT_BAD_INPUT = 2;
constexpr int EXIT_OVERFLOW = 3;
constexpr int EXIT_INTERRUPTED = 130;

constexpr const char *USAGE = "usage: quib-solve [--continuous=yes|no] [--push=yes|no] [--stats] [LAYOUT]\n";

struct Options {
    RuleFlags rules = {1, 0};           // the settings' defaults
    int stats = 0;                      // print "nodes: N time: T ms" on stderr
    const char *layoutPath = nullptr;   // null: the classic layout; "-": standard input
};

// Only stores to the lock-free atomic: async-signal-safe.
extern "C" void OnInterrupt(int) { cancelRequested.store(1); }

void InstallInterruptHandler() {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;   // no SA_RESTART: an interrupted read of the layout ends
    sigaction(SIGINT, &action, nullptr);
}

int BadUsage(const std::string &message) {
    std::fprintf(stderr, "quib-solve: %s\n%s", message.c_str(), USAGE);
    return 0;
}

// "yes"/"no" value of an option "--name=value"; -1 when arg is not that option or the value is bad.
int SwitchValue(const char *arg, const char *prefix, int &value) {
    const size_t length = std::strlen(prefix);
    if (std::strncmp(arg, prefix, length) != 0) return 0;
    const char *text = arg + length;
    if (std::strcmp(text, "yes") == 0) value = 1;
    else if (std::strcmp(text, "no") == 0) value = 0;
    else return -1;
    return 1;
}

// 1 when the arguments are good; 2 when help was asked for; 0 after a message.
int ParseArguments(int argc, char **argv, Options &options) {
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        int matched = SwitchValue(arg, "--continuous=", options.rules.continuousMovement);
        if (matched == 0) matched = SwitchValue(arg, "--push=", options.rules.pushOthers);
        if (matched < 0) return BadUsage(std::string("bad value in '") + arg + "': yes or no expected");
        if (matched > 0) continue;
        if (std::strcmp(arg, "--stats") == 0) {
            options.stats = 1;
        } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            return 2;
        } else if (arg[0] == '-' && arg[1] != '\0') {
            return BadUsage(std::string("unknown option '") + arg + "'");
        } else if (options.layoutPath != nullptr) {
            return BadUsage(std::string("more than one layout: '") + arg + "'");
        } else {
            options.layoutPath = arg;
        }
    }
    return 1;
}

// 1 with layout filled; 0 after a message on stderr.
int LoadLayout(const Options &options, LayoutGrid &layout) {
    if (options.layoutPath == nullptr) {
        layout = CLASSIC_LAYOUT;
        return 1;
    }
    const bool fromStdin = std::strcmp(options.layoutPath, "-") == 0;
    const char *name = fromStdin ? "<stdin>" : options.layoutPath;
    std::FILE *in = fromStdin ? stdin : std::fopen(options.layoutPath, "rb");
    if (in == nullptr) {
        std::fprintf(stderr, "quib-solve: cannot open '%s': %s\n", name, std::strerror(errno));
        return 0;
    }
    LayoutError error;
    const int read = ReadLayoutPicture(in, layout, error);
    const int failed = std::ferror(in);
    if (!fromStdin) std::fclose(in);
    if (failed && !read) {
        std::fprintf(stderr, "quib-solve: cannot read '%s'\n", name);
        return 0;
    }
    if (!read) {
        std::fprintf(stderr, "%s:%d:%d: %s\n", name, error.line, error.column, error.message.c_str());
        return 0;
    }
    return 1;
}

int ExitStatusOf(SolveResult result) {
    switch (result) {
        case Solved: return EXIT_SOLVED;
        case Unsolvable: return EXIT_UNSOLVABLE;
        case Overflow: return EXIT_OVERFLOW;
        default: return EXIT_INTERRUPTED;
    }
}

}  // namespace

int main(int argc, char **argv) {
    InstallInterruptHandler();
    Options options;
    const int parsed = ParseArguments(argc, argv, options);
    if (parsed == 2) {
        std::fputs(USAGE, stdout);
        return EXIT_SOLVED;
    }
    if (parsed == 0) return EXIT_BAD_INPUT;

    LayoutGrid layout;
    if (!LoadLayout(options, layout)) return cancelRequested.load() ? EXIT_INTERRUPTED : EXIT_BAD_INPUT;

    if (!AllocateSolverMemory(nullptr, nullptr)) {
        std::fputs("quib-solve: Out of memory.\n", stderr);
        return EXIT_OVERFLOW;
    }
    const auto started = std::chrono::steady_clock::now();
    const SolveResult result = RunSearch(layout, options.rules);
    const auto elapsed = std::chrono::steady_clock::now() - started;

    std::string report = ComposeReport(REPORT_SOLVER, layout, options.rules, result, solutionLength, firstNode, goalNode);
    for (char ch : report)
        if (ch != '\r') std::fputc(ch, stdout);
    std::fflush(stdout);
    if (options.stats)
        std::fprintf(stderr, "nodes: %d time: %lld ms\n", nodeCount,
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
    FreeSolverMemory();
    return ExitStatusOf(result);
}
