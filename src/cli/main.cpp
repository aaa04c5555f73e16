// quib-solve: solves one layout from the command line and prints the report the window shows.
#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/quoted_name.h"
#include "report/layout_reader.h"
#include "report/report.h"
#include "solver/solver.h"

namespace {

// Exit statuses.
constexpr int EXIT_SOLVED = 0;
constexpr int EXIT_UNSOLVABLE = 1;
constexpr int EXIT_BAD_INPUT = 2;
constexpr int EXIT_OVERFLOW = 3;
constexpr int EXIT_WRITE_ERROR = 4;
constexpr int EXIT_INTERRUPTED = 130;

constexpr const char *USAGE =
    "usage: quib-solve [--continuous[=yes|no]] [--push[=yes|no]] [--stats] [--] [LAYOUT]\n"
    "       quib-solve --help | --version\n";

constexpr const char *HELP_TEXT =
    "Finds the shortest solution of a Trandel sliding-block layout (4 columns, 5 rows) and\n"
    "prints the report the Trandel Solver window shows: the layout, the rules, the number of\n"
    "steps and the steps themselves.\n"
    "\n"
    "  LAYOUT              a file holding a layout picture, or - for standard input;\n"
    "                      without it, the classic layout\n"
    "  --continuous[=yes|no]  a run of moves of one piece counts as one step (default yes)\n"
    "  --push[=yes|no]     a moving piece may push the pieces in its way (default no)\n"
    "  --stats             print 'nodes: N time: T ms' on standard error\n"
    "  --help              print this text and exit\n"
    "  --version           print the version and exit\n"
    "  --                  end of the options: the next argument is the layout\n"
    "\n"
    "A bare --continuous or --push means yes. Without these options, the 'Rule: X,Y' line that\n"
    "follows the picture in a saved report sets the rules; without that line, the defaults.\n"
    "\n"
    "Layout picture: 5 lines of 4 symbols, leading blank lines skipped (up to 64 KiB), lines\n"
    "after the picture (and its Rule line) ignored, so a saved report can be fed back:\n"
    "  .  empty cell          |  vertical piece (a '|' above a '|')\n"
    "  *  small piece         -  horizontal piece (a '-' left of a '-')\n"
    "  @  the big piece (one 2 x 2 block of '@')\n"
    "The classic layout:\n"
    "  |@@|\n"
    "  |@@|\n"
    "  |--|\n"
    "  |**|\n"
    "  *..*\n"
    "or the five rows on one line, separated by '/' (blanks around them allowed):\n"
    "  |@@|/|@@|/|--|/|**|/*..*\n"
    "From a terminal, end the picture with an empty line or Ctrl-D.\n"
    "\n"
    "Exit status:\n"
    "  0    solved\n"
    "  1    unsolvable\n"
    "  2    bad usage or bad layout (one line on standard error names line and column)\n"
    "  3    more positions than the solver holds, or out of memory\n"
    "  4    the report could not be written to standard output\n"
    "  130  interrupted (Ctrl-C); a search that was running reports \"Canceled.\"\n";

struct Options {
    RuleFlags rules = {1, 0};           // the settings' defaults
    int continuousSet = 0;              // 1 when an option set rules.continuousMovement
    int pushSet = 0;                    // 1 when an option set rules.pushOthers
    int stats = 0;                      // print "nodes: N time: T ms" on stderr
    const char *layoutPath = nullptr;   // null: the classic layout; "-": standard input
};

enum ParseResult { PARSE_FAILED, PARSE_RUN, PARSE_HELP, PARSE_VERSION };

// Only stores to the lock-free atomic: async-signal-safe.
extern "C" void OnInterrupt(int) { cancelRequested.store(1); }

void InstallInterruptHandler() {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;   // no SA_RESTART: a blocked open or read of the layout ends
    sigaction(SIGINT, &action, nullptr);
}

ParseResult BadUsage(const std::string &message) {
    std::fprintf(stderr, "quib-solve: %s\n%s", message.c_str(), USAGE);
    return PARSE_FAILED;
}

// Matches "--name", "--name=yes" or "--name=no" and sets value and isSet. 0 when arg is another
// option, -1 when the value is bad.
int SwitchValue(const char *arg, const char *name, int &value, int &isSet) {
    const size_t length = std::strlen(name);
    if (std::strncmp(arg, name, length) != 0) return 0;
    const char *rest = arg + length;
    if (*rest == '\0') value = 1;
    else if (std::strcmp(rest, "=yes") == 0) value = 1;
    else if (std::strcmp(rest, "=no") == 0) value = 0;
    else if (*rest == '=') return -1;
    else return 0;
    isSet = 1;
    return 1;
}

ParseResult ParseArguments(int argc, char **argv, Options &options) {
    int optionsEnded = 0;
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        const int isOption = !optionsEnded && arg[0] == '-' && arg[1] != '\0';
        if (isOption) {
            int matched = SwitchValue(arg, "--continuous", options.rules.continuousMovement, options.continuousSet);
            if (matched == 0) matched = SwitchValue(arg, "--push", options.rules.pushOthers, options.pushSet);
            if (matched < 0) return BadUsage("bad value in " + QuotedName(arg) + ": yes or no expected");
            if (matched > 0) continue;
            if (std::strcmp(arg, "--") == 0) optionsEnded = 1;
            else if (std::strcmp(arg, "--stats") == 0) options.stats = 1;
            else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) return PARSE_HELP;
            else if (std::strcmp(arg, "--version") == 0) return PARSE_VERSION;
            else return BadUsage("unknown option " + QuotedName(arg));
        } else if (options.layoutPath != nullptr) {
            return BadUsage("more than one layout: " + QuotedName(arg));
        } else {
            options.layoutPath = arg;
        }
    }
    return PARSE_RUN;
}

// The layout, and the rules of its Rule line where no option set them. EXIT_SOLVED on success,
// else the exit status after a message on stderr.
int LoadLayout(Options &options, LayoutGrid &layout) {
    if (options.layoutPath == nullptr) {
        layout = CLASSIC_LAYOUT;
        return EXIT_SOLVED;
    }
    const bool fromStdin = std::strcmp(options.layoutPath, "-") == 0;
    const std::string name = fromStdin ? "<stdin>" : QuotedName(options.layoutPath);   // one line, always
    std::FILE *in = fromStdin ? stdin : std::fopen(options.layoutPath, "rb");
    if (in == nullptr) {
        if (cancelRequested.load()) return EXIT_INTERRUPTED;   // Ctrl-C during a blocked open (a FIFO)
        std::fprintf(stderr, "quib-solve: cannot open %s: %s\n", name.c_str(), std::strerror(errno));
        return EXIT_BAD_INPUT;
    }
    LayoutError error;
    PictureRules pictureRules;
    const int read = ReadLayoutPicture(in, layout, error, &pictureRules, &cancelRequested);
    const int readErrno = errno;
    if (!fromStdin) std::fclose(in);
    switch (read) {
        case LAYOUT_READ: break;
        case LAYOUT_INTERRUPTED: return EXIT_INTERRUPTED;
        case LAYOUT_READ_FAILED:
            std::fprintf(stderr, "quib-solve: cannot read %s: %s\n", name.c_str(), std::strerror(readErrno));
            return EXIT_BAD_INPUT;
        default:
            std::fprintf(stderr, "%s:%zu:%zu: %s\n", fromStdin ? "<stdin>" : ShownName(options.layoutPath).c_str(),
                         error.line, error.column, error.message.c_str());
            return EXIT_BAD_INPUT;
    }
    if (pictureRules.found && !options.continuousSet)
        options.rules.continuousMovement = pictureRules.rules.continuousMovement;
    if (pictureRules.found && !options.pushSet) options.rules.pushOthers = pictureRules.rules.pushOthers;
    return EXIT_SOLVED;
}

// Writes text to standard output and flushes it; EXIT_WRITE_ERROR after a message when that fails.
int WriteOut(const std::string &text) {
    errno = 0;
    const size_t written = std::fwrite(text.data(), 1, text.size(), stdout);
    const int flushed = std::fflush(stdout);
    if (written == text.size() && flushed == 0 && !std::ferror(stdout)) return EXIT_SOLVED;
    std::fprintf(stderr, "quib-solve: cannot write to standard output: %s\n",
                 std::strerror(errno != 0 ? errno : EIO));
    return EXIT_WRITE_ERROR;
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
    switch (ParseArguments(argc, argv, options)) {
        case PARSE_FAILED: return EXIT_BAD_INPUT;
        case PARSE_HELP: return WriteOut(std::string(USAGE) + "\n" + HELP_TEXT);
        case PARSE_VERSION: return WriteOut("quib-solve (Trandel Solver) " QUIB_VERSION "\n");
        case PARSE_RUN: break;
    }

    LayoutGrid layout;
    const int loaded = LoadLayout(options, layout);
    if (loaded != EXIT_SOLVED) return loaded;

    if (!AllocateSolverMemory(nullptr, nullptr)) {
        std::fputs("quib-solve: Out of memory.\n", stderr);
        return EXIT_OVERFLOW;
    }
    OfferLargePagesToSearch();
    const auto started = std::chrono::steady_clock::now();
    const SolveResult result = RunSearch(layout, options.rules);
    const auto elapsed = std::chrono::steady_clock::now() - started;

    std::string report = ComposeReport(REPORT_SOLVER, layout, options.rules, result, solutionLength, firstNode, goalNode);
    std::erase(report, '\r');
    const int written = WriteOut(report);
    if (options.stats)
        std::fprintf(stderr, "nodes: %d time: %lld ms\n", nodeCount,
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
    FreeSolverMemory();
    return written != EXIT_SOLVED ? written : ExitStatusOf(result);
}
