// quib-solve: solves one layout from the command line and prints the report the window shows.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "analysis/optimal_path.h"
#include "analysis/set_analysis.h"
#include "cli/cli_common.h"
#include "cli/memory_limits.h"
#include "cli/quoted_name.h"
#include "report/layout_reader.h"
#include "report/report.h"
#include "solver/search_context.h"
#include "solver/solver.h"

namespace {

// Runs one solve from arguments to exit status. Options are parsed first, then the layout is
// loaded and the rules are settled, then solver memory is allocated, the search runs and its
// report is written. The search leaves its results in the solver's globals, which the report is
// composed from before that memory is freed. An interrupt only sets cancelRequested, which is also
// handed to the layout reader to poll.
constexpr const char *PROGRAM = "quib-solve";

// Exit statuses beside those of cli_common.h.
constexpr int EXIT_SOLVED = 0;
constexpr int EXIT_UNSOLVABLE = 1;
// Shared by a search that overflows and by solver memory that cannot be allocated.
constexpr int EXIT_OVERFLOW = 3;

constexpr const char *USAGE =
    "usage: quib-solve [--continuous[=yes|no]] [--push[=yes|no]] [--analyse-on-overflow] [--stats]\n"
    "                  [--] [LAYOUT]\n"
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
    "  --analyse-on-overflow  when the search runs out of room, analyse every layout of the\n"
    "                      same pieces (as quib-analyse does) and report an optimal solution\n"
    "                      read off that analysis, or that the layout is unsolvable\n"
    "  --stats             print 'nodes: N time: T ms' on standard error\n"
    "  --help              print this text and exit\n"
    "  --version           print the version and exit\n"
    "  --                  end of the options: the next argument is the layout\n"
    "\n"
    "A bare --continuous or --push means yes; yes and no may be written in any case. An option\n"
    "given again must mean the same (--push --push=yes is taken, --push=yes --push=no refused).\n"
    "Without these options, the 'Rule: X,Y' line that follows the picture in a saved report sets\n"
    "the rules; without that line, the defaults (continuous movement on, pushing off). Rule, Yes\n"
    "and No may be written in any case, with blanks around them, and blank lines may stand\n"
    "before the Rule line; a line after the picture that begins with Rule but is not a Rule\n"
    "line, or a second Rule line, is refused.\n"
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
    "  3    more positions than the solver holds (without --analyse-on-overflow)\n"
    "  4    the report could not be written to standard output\n"
    "  5    out of memory (one line on standard error)\n"
    "  130  interrupted (Ctrl-C); a search that was running reports \"Canceled.\"\n";

struct Options {
    RuleOptions rules;                  // the settings' defaults, unless an option sets them
    int stats = 0;                      // print "nodes: N time: T ms" on stderr
    int analyseOnOverflow = 0;          // answer an overflow from the analysis of the layout's set
    const char *layoutPath = nullptr;   // null: the classic layout; "-": standard input
};

// The program's one search. The SIGINT handler cancels it (and a read of the layout) through its
// cancelRequested.
SearchContext search;
// Set with search.cancelRequested: an analysis after an overflow polls a flag of its own type.
std::atomic<bool> analysisInterrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "stored by the SIGINT handler");

// Only stores to the lock-free atomics: async-signal-safe.
extern "C" void OnInterrupt(int) {
    search.cancelRequested.store(1);
    analysisInterrupted.store(true);
}

ParseResult ParseArguments(int argc, char **argv, Options &options) {
    int optionsEnded = 0;
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        const int isOption = !optionsEnded && arg[0] == '-' && arg[1] != '\0';
        if (isOption) {
            int matched = 0;
            if (RuleOption(PROGRAM, arg, options.rules, matched) == PARSE_FAILED) return PARSE_FAILED;
            if (matched) continue;
            if (std::strcmp(arg, "--") == 0) optionsEnded = 1;
            else if (std::strcmp(arg, "--stats") == 0) options.stats = 1;
            else if (std::strcmp(arg, "--analyse-on-overflow") == 0) options.analyseOnOverflow = 1;
            else return OtherOption(PROGRAM, arg);
        } else if (TakeLayout(PROGRAM, arg, options.layoutPath) == PARSE_FAILED) {
            return PARSE_FAILED;
        }
    }
    return PARSE_RUN;
}

// The layout, and the rules of its Rule line where no option set them. EXIT_SOLVED on success,
// else the exit status after a message on stderr.
int LoadOptionLayout(Options &options, LayoutGrid &layout) {
    if (options.layoutPath == nullptr) {
        layout = CLASSIC_LAYOUT;
        return EXIT_SOLVED;
    }
    PictureRules pictureRules;
    const int loaded = LoadLayout(PROGRAM, options.layoutPath, layout, pictureRules, &search.cancelRequested);
    if (loaded != 0) return loaded;
    ApplyPictureRules(pictureRules, options.rules);
    return EXIT_SOLVED;
}

// Only these three results have a status of their own; any other, such as a canceled search,
// counts as interrupted.
int ExitStatusOf(SolveResult result) {
    switch (result) {
    case Solved: return EXIT_SOLVED;
    case Unsolvable: return EXIT_UNSOLVABLE;
    case Overflow: return EXIT_OVERFLOW;
    default: return EXIT_INTERRUPTED;
    }
}

// After an overflow: the analysis of the layout's set under rules, and the solution read off it
// into the search, linked as a search links its own. Overflow again when the analysis cannot be
// had (no memory).
SolveResult AnalyseOverflow(const LayoutGrid &layout, const RuleFlags &rules) {
    const std::optional<analysis::PieceSet> set = analysis::SetOfLayout(layout);
    if (!set) return Overflow;
    analysis::AnalysisOptions only;
    only.groups = false;   // the counts are all the path needs
    std::unique_ptr<analysis::SetAnalysis> result;
    try {
        result = analysis::AnalyseSet(*set, analysis::RuleBit(rules), &analysisInterrupted, only);
    } catch (const std::bad_alloc &) { return Overflow; }
    if (!result) return analysisInterrupted.load() ? Canceled : Overflow;
    return analysis::SolutionFromAnalysis(search, layout, rules, *result);
}

// Solves the layout of the options and prints its report; the exit status.
int Solve(const Options &options, const LayoutGrid &layout) {
    if (!AllocateSolverMemory(search, nullptr, nullptr)) {
        std::fprintf(stderr, "%s: Out of memory.\n", PROGRAM);
        return EXIT_OUT_OF_MEMORY;
    }
    OfferLargePagesToSearch(search);
    const auto started = std::chrono::steady_clock::now();
    SolveResult result = RunSearch(search, layout, options.rules.rules);
    const int searched = search.nodeCount;   // the search's own positions, before a path replaces them
    if (result == Overflow && options.analyseOnOverflow) result = AnalyseOverflow(layout, options.rules.rules);
    const auto elapsed = std::chrono::steady_clock::now() - started;

    std::string report = ComposeReport(REPORT_SOLVER, layout, options.rules.rules, result, search.solutionLength,
                                       NodePath{search.nodePool, POOL_SLOTS, search.firstNode, search.goalNode});
    std::erase(report, '\r');
    const int written = WriteOut(PROGRAM, report);
    if (options.stats)
        std::fprintf(stderr, "nodes: %d time: %lld ms\n", searched,
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
    // The solver's memory goes with the process, whose end releases it faster than unmapping it here.
    return written != EXIT_SOLVED ? written : ExitStatusOf(result);
}

}   // namespace

int main(int argc, char **argv) {
    PrepareForMemoryLimits(PROGRAM);
    InstallInterruptHandler(OnInterrupt);
    Options options;
    const int finished = FinishParse(PROGRAM, ParseArguments(argc, argv, options), USAGE, HELP_TEXT, QUIB_VERSION);
    if (finished >= 0) return finished;
    return RunWithinMemory(PROGRAM, [&] {
        LayoutGrid layout;
        const int loaded = LoadOptionLayout(options, layout);
        return loaded != EXIT_SOLVED ? loaded : Solve(options, layout);
    });
}
