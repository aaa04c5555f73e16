// quib-analyse: every layout of a piece set (or of every set) under one or all four rule
// combinations, with the figures, the hardest layouts, the histogram and its plot.
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/set_analysis.h"
#include "cli/analyse_output.h"
#include "cli/analyse_plot.h"
#include "cli/analyse_progress.h"
#include "cli/atomic_write.h"
#include "cli/cli_common.h"
#include "cli/memory_limits.h"
#include "cli/quoted_name.h"

namespace {

constexpr const char *PROGRAM = "quib-analyse";
// Address space of the analysis beside its threads' (measured: every set on one thread, 42 MB
// in all).
constexpr std::size_t ONE_THREAD_DATA = std::size_t{32} << 20;

constexpr const char *USAGE =
    "usage: quib-analyse [--continuous[=yes|no]] [--push[=yes|no]] [--all-rules] [--jobs N]\n"
    "                    [--hardest] [--histogram] [--plot FILE.svg] [--format=text|tsv|json]\n"
    "                    [--] [LAYOUT | --set V,H,S | --all-sets]\n"
    "       quib-analyse --help | --version\n";

constexpr const char *HELP_TEXT =
    "Analyses every layout of a piece set of the Trandel sliding-block puzzle: the fewest steps\n"
    "of each to the goal (as quib-solve counts them), how many are solvable, how many already\n"
    "solved, the hardest and every layout that needs as many, the spread of the counts, and the\n"
    "groups (layouts joined by plain one-cell moves).\n"
    "\n"
    "Options:\n"
    "  LAYOUT              a file holding a layout picture (- for standard input): its set, and\n"
    "                      the layout's own count and rank in it\n"
    "  --set V,H,S         the set of V vertical, H horizontal and S small pieces (and the big one)\n"
    "  --all-sets          every set with layouts and at least two empty cells\n"
    "  --continuous[=yes|no]  a run of moves of one piece counts as one step (default yes)\n"
    "  --push[=yes|no]     a moving piece may push the pieces in its way (default no)\n"
    "  --all-rules         all four rule combinations\n"
    "  --hardest           print every hardest layout as a picture quib and quib-solve read\n"
    "  --histogram         the number of layouts for each count of steps (in text, a line per\n"
    "                      count)\n"
    "  --plot FILE.svg     write the histogram of each rule combination shown as an SVG picture,\n"
    "                      the goal layouts (0 steps) left out of the bars and counted above\n"
    "                      them; a name that does not end in .svg is refused\n"
    "  --format=FORMAT     text (a table, the default), tsv (a header and one row per set and\n"
    "                      rule combination) or json\n"
    "  --jobs N            use N processors (default: all)\n"
    "  --help              print this text and exit\n"
    "  --version           print the version and exit\n"
    "  --                  end of the options: the next argument is the layout\n"
    "\n"
    "Without LAYOUT, --set or --all-sets, the classic layout's set (4,1,4) is analysed.\n"
    "A bare --continuous or --push means yes. Without these options, the 'Rule: X,Y' line that\n"
    "follows the picture of LAYOUT sets the rules; without that line, the defaults (continuous\n"
    "movement on, pushing off). The picture format is that of quib-solve (see quib-solve --help).\n"
    "\n"
    "An option given again must mean the same as before (--format=tsv --format tsv is taken,\n"
    "--format=tsv --format=json refused). Refused too, as contradicting each other: --all-rules\n"
    "with --continuous or --push; two of LAYOUT, --set and --all-sets; --hardest with\n"
    "--format=tsv (a row holds no pictures).\n"
    "\n"
    "Exit status:\n"
    "  0    the analysis was printed\n"
    "  2    bad usage or bad layout (one line on standard error names line and column)\n"
    "  4    the output or the plot could not be written\n"
    "  5    out of memory, or no thread could be started (one line on standard error)\n"
    "  130  interrupted (Ctrl-C)\n";

// What the command line asked for. ParseArguments fills it, ChooseSets may then replace the rules
// and the set with those of the layout file, and Analyse completes the output request. The path
// pointers point into argv, so they stay good for the whole run.
struct Options {
    RuleOptions rules;   // quib-solve's defaults, unless an option sets them
    bool allRules = false;
    bool allSets = false;
    bool setGiven = false;
    // Stays the classic set unless --set or the set of LAYOUT replaces it. Because of this default
    // a comparison with it proves nothing about what was given; setGiven and setGivenAs tell that.
    analysis::PieceSet set = analysis::CLASSIC_SET;
    int jobs = 0;   // 0: every processor
    OutputRequest output;
    const char *plotPath = nullptr;
    const char *layoutPath = nullptr;   // null: no layout; "-": standard input
    // The argument that gave each option with a value first: given again, it must mean the same.
    std::string jobsGiven, plotGiven, formatGiven, setGivenAs;
};

// Set by SIGINT: the analysis polls interrupted, the layout reader readInterrupted.
std::atomic<bool> interrupted{false};
// A second flag beside the first because LoadLayout is handed an integer atomic while AnalyseSets
// is handed a boolean one. Both are set together, so Ctrl-C works whichever of the two is running.
std::atomic<int> readInterrupted{0};
// A signal can arrive in the middle of any instruction, even within an access to the same atomic.
// An atomic built on a lock could then wait forever for the thread it has just interrupted, so a
// platform without lock-free ones must fail to build.
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "stored by a signal handler");

// Only stores the flags and returns. The work ends when the reader or the analysis next looks at
// its flag, and Analyse then turns that into the exit status.
extern "C" void OnInterrupt(int) {
    interrupted.store(true);
    readInterrupted.store(1);
}

// The message goes out under this program's name, and the result can be returned straight from a
// parsing function.
ParseResult Refused(const std::string &message) { return BadUsage(PROGRAM, message); }

// An option with a value given again: refused when the value differs from the first one's.
// `given` holds how it was first given, empty when it was not; `same` tells the values alike.
ParseResult Repeated(std::string &given, const std::string &now, bool same) {
    // The first time `given` is empty, so `same`, which then compares with a mere default, is
    // ignored. After "--jobs 2", "--jobs=2" passes as the same value, while "--jobs 3" is refused
    // with both wordings in the message.
    if (!given.empty() && !same) return Contradiction(PROGRAM, now, given);
    // The first wording is kept for good, so a later contradiction quotes the argument that set
    // the value.
    if (given.empty()) given = now;
    return PARSE_RUN;
}

// The value of "--name=VALUE" or "--name VALUE" (taken from the next argument); null when arg is
// not this option. `missing` is set when the value is absent.
const char *OptionValue(int argc, char **argv, int &i, const char *name, bool &missing) {
    const size_t length = std::strlen(name);
    const char *arg = argv[i];
    if (std::strncmp(arg, name, length) != 0) return nullptr;
    // The name must be followed by '=' or by the end of the argument, so a longer word that merely
    // begins with it, such as "--settle" for "--set", is not taken. "--plot=" yields an empty
    // string, not null, and is left to the caller to judge.
    if (arg[length] == '=') return arg + length + 1;
    if (arg[length] != '\0') return nullptr;
    if (i + 1 >= argc) {
        missing = true;
        return nullptr;
    }
    // Moves the caller's index onto the value, so the argument loop does not read it again as an
    // option or a layout. The value is taken even when it starts with '-'.
    return argv[++i];
}

// A whole decimal number from 0 to `limit`; -1 otherwise.
int WholeNumber(const char *text, int limit) {
    // strtol would accept leading blanks and a sign. Asking for a digit first rules these out
    // along with the empty string, and means the value below cannot be negative.
    if (*text < '0' || *text > '9') return -1;
    // strtol reports overflow only through errno and leaves it alone on success, so an older error
    // would otherwise spoil a good number.
    errno = 0;
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // Everything must have been read: "12x" stops at the x and gives -1. The limit is checked on
    // the long, before the cast could cut it down to an int.
    return *end != '\0' || errno != 0 || value > limit ? -1 : static_cast<int>(value);
}

bool ParseSet(const char *text, analysis::PieceSet &set) {
    const std::string s(text);
    // For "4,1,4" a is 1 and b is 3, which cuts the text into "4", "1" and "4". Without a first
    // comma b becomes npos too, so one test covers both missing commas.
    const size_t a = s.find(','), b = a == std::string::npos ? a : s.find(',', a + 1);
    if (b == std::string::npos) return false;
    const int v = WholeNumber(s.substr(0, a).c_str(), LAYOUT_CELLS);
    const int h = WholeNumber(s.substr(a + 1, b - a - 1).c_str(), LAYOUT_CELLS);
    // The last part runs to the end of the text, so a fourth number leaves a comma in it
    // ("4,1,4,2" gives "4,2") and WholeNumber refuses it.
    const int sm = WholeNumber(s.substr(b + 1).c_str(), LAYOUT_CELLS);
    if (v < 0 || h < 0 || sm < 0) return false;
    // Written only once all three counts are good; on failure the caller's set is untouched.
    set = {v, h, sm};
    return true;
}

// Tries the options that take a value, one after another. On a match it stores the value and
// leaves i on the last argument used; otherwise it clears `matched` and the caller tries the
// options without a value.
ParseResult ParseValueOption(int argc, char **argv, int &i, Options &options, bool &matched) {
    bool missing = false;
    matched = true;
    // Remembered because OptionValue may move i: the lambda below sees from the difference whether
    // the value came in an argument of its own.
    const int first = i;
    // The option as given, its value included: "--jobs 2" or "--jobs=2".
    const auto given = [&] { return i == first ? std::string(argv[i]) : std::string(argv[first]) + " " + argv[i]; };
    if (const char *value = OptionValue(argc, argv, i, "--jobs", missing)) {
        const int jobs = WholeNumber(value, 4096);
        // WholeNumber lets 0 through, but 0 stands for every processor in Options, so it is
        // refused here together with the -1 of a malformed number.
        if (jobs < 1) return Refused("bad value in --jobs: " + QuotedName(value) + ": a number of processors expected");
        if (Repeated(options.jobsGiven, given(), jobs == options.jobs) == PARSE_FAILED) return PARSE_FAILED;
        options.jobs = jobs;
    } else if (const char *value = OptionValue(argc, argv, i, "--plot", missing)) {
        if (*value == '\0') return Refused("--plot needs a file name");
        if (!std::string_view(value).ends_with(".svg"))   // SVG under another name misleads what opens it
            return Refused("--plot writes SVG: " + QuotedName(value) + " does not end in .svg");
        // The names are compared as text: "a.svg" and "./a.svg" count as different even though
        // they lead to the same file. The null test keeps strcmp from running before a first
        // --plot.
        const bool same = options.plotPath != nullptr && std::strcmp(value, options.plotPath) == 0;
        if (Repeated(options.plotGiven, given(), same) == PARSE_FAILED) return PARSE_FAILED;
        options.plotPath = value;
    } else if (const char *value = OptionValue(argc, argv, i, "--format", missing)) {
        OutputFormat format = FORMAT_TEXT;
        if (std::strcmp(value, "text") == 0) format = FORMAT_TEXT;
        else if (std::strcmp(value, "tsv") == 0) format = FORMAT_TSV;
        else if (std::strcmp(value, "json") == 0) format = FORMAT_JSON;
        else return Refused("bad value in --format: " + QuotedName(value) + ": text, tsv or json expected");
        if (Repeated(options.formatGiven, given(), format == options.output.format) == PARSE_FAILED)
            return PARSE_FAILED;
        options.output.format = format;
    } else if (const char *value = OptionValue(argc, argv, i, "--set", missing)) {
        analysis::PieceSet set{};
        if (!ParseSet(value, set))
            return Refused("bad value in --set: " + QuotedName(value) + ": three counts V,H,S expected");
        if (!analysis::SetFitsBoard(set))
            return Refused("the set " + QuotedName(value) + " does not fit the board (20 cells, at most 15 pieces)");
        // The counts are compared, not the text, so "--set 4,1,4" and "--set=04,1,4" agree.
        if (Repeated(options.setGivenAs, given(), set == options.set) == PARSE_FAILED) return PARSE_FAILED;
        options.set = set;
        options.setGiven = true;
    } else {
        matched = false;
    }
    // With the value missing OptionValue returns null, so the chain above has run on to its last
    // branch and cleared `matched`. This test comes after it so that the user hears of the missing
    // value, not of an unknown option. The index has not moved, so argv[i] is still the option
    // itself.
    if (missing) return Refused(QuotedName(argv[i]) + " needs a value");
    return PARSE_RUN;
}

// Options that each hold but not together.
ParseResult RefuseContradictions(const Options &options) {
    // Only rules given as options count here. The rule line of a layout file is read later, in
    // ChooseSets, so such a file may go together with --all-rules.
    if (options.allRules && options.rules.AnyGiven() != nullptr)
        return Contradiction(PROGRAM, options.rules.AnyGiven(), "--all-rules");
    std::vector<std::string> sets;   // one of LAYOUT, --set and --all-sets chooses the sets
    if (options.layoutPath != nullptr) sets.push_back(options.layoutPath);
    if (options.setGiven) sets.push_back(options.setGivenAs);
    if (options.allSets) sets.push_back("--all-sets");
    // Names the first two found, in the fixed order above, whatever their order on the command
    // line.
    if (sets.size() > 1) return Contradiction(PROGRAM, sets[1], sets[0]);
    // The format can be TSV only through --format, so formatGiven is not empty here.
    if (options.output.hardest && options.output.format == FORMAT_TSV)
        return Contradiction(PROGRAM, "--hardest", options.formatGiven);   // a row per set holds no pictures
    return PARSE_RUN;
}

ParseResult ParseArguments(int argc, char **argv, Options &options) {
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        // A lone "-" falls through to TakeLayout as standard input, and after "--" so does an
        // argument that starts with a dash.
        if (!optionsEnded && arg[0] == '-' && arg[1] != '\0') {
            int matched = 0;
            if (RuleOption(PROGRAM, arg, options.rules, matched) == PARSE_FAILED) return PARSE_FAILED;
            if (matched) continue;
            bool valueOption = false;
            if (ParseValueOption(argc, argv, i, options, valueOption) == PARSE_FAILED) return PARSE_FAILED;
            if (valueOption) continue;
            if (std::strcmp(arg, "--") == 0) optionsEnded = true;
            else if (std::strcmp(arg, "--all-rules") == 0) options.allRules = true;
            else if (std::strcmp(arg, "--all-sets") == 0) options.allSets = true;
            else if (std::strcmp(arg, "--hardest") == 0) options.output.hardest = true;
            else if (std::strcmp(arg, "--histogram") == 0) options.output.histogram = true;
            else return OtherOption(PROGRAM, arg);
        } else if (TakeLayout(PROGRAM, arg, options.layoutPath) == PARSE_FAILED) {
            return PARSE_FAILED;
        }
    }
    // Checked only when every argument has been read, so the outcome does not depend on the order
    // of the options. An early return from the loop skips it.
    return RefuseContradictions(options);
}

// Writes the plot; 0, or EXIT_WRITE_ERROR after a message.
int WritePlot(const char *path, const std::string &svg) {
    const int error = WriteFileWhole(path, svg);
    if (error == 0) return 0;
    std::fprintf(stderr, "%s: cannot write %s: %s\n", PROGRAM, QuotedName(path).c_str(), std::strerror(error));
    return EXIT_WRITE_ERROR;
}

// The sets to analyse, and the layout's index in its set when one is given. 0, or the exit status.
int ChooseSets(Options &options, std::vector<analysis::PieceSet> &sets, LayoutGrid &layout) {
    if (options.allSets) {
        sets = analysis::SetsWithMoves();
        return 0;
    }
    if (options.layoutPath != nullptr) {
        PictureRules pictureRules;
        const int loaded = LoadLayout(PROGRAM, options.layoutPath, layout, pictureRules, &readInterrupted);
        if (loaded != 0) return loaded;
        // Has to come before Analyse picks the rules to run, since it can change options.rules.
        ApplyPictureRules(pictureRules, options.rules);
        const std::optional<analysis::PieceSet> set = analysis::SetOfLayout(layout);
        if (!set) {   // the reader accepts no other layouts; kept as a guard
            std::fprintf(stderr, "%s: the layout of %s is not one of a piece set\n", PROGRAM,
                         QuotedName(options.layoutPath).c_str());
            return EXIT_BAD_INPUT;
        }
        options.set = *set;
    }
    sets = {options.set};
    return 0;
}

// The analysis on as many threads as fit the memory limit; once more on one thread when those
// run out of memory together. Throws std::bad_alloc when one thread runs out too.
std::vector<std::unique_ptr<analysis::SetAnalysis>> AnalyseWithinLimits(const std::vector<analysis::PieceSet> &sets,
                                                                        unsigned analysed, const Options &options) {
    // The wish comes from --jobs or the number of processors; the memory limit may then lower it.
    const int wanted = options.jobs > 0 ? options.jobs : ProcessorCount();
    int threads = ThreadsWithinLimit(wanted, ONE_THREAD_DATA);
    // The total for the progress line: each layout counts once for every rule combination, so all
    // four rules make four times the layouts of the sets.
    std::uint64_t work = 0;
    for (const analysis::PieceSet &set : sets)
        work += std::uint64_t{analysis::LayoutSpace(set).LayoutCount()} *
                static_cast<unsigned>(__builtin_popcount(analysed));
    // Runs at most twice: a failure on several threads sets the number to 1, and a failure with 1
    // is passed on.
    for (;;) {
        if (options.jobs > 0 || threads < wanted) analysis::SetAnalysisThreads(threads);   // else every processor
        try {
            // Made anew for each attempt, so a second one counts from the start. It must outlive
            // AnalyseSets, which is given the addresses of its counters.
            ProgressLine progress(work, static_cast<unsigned>(sets.size()));
            analysis::AnalysisOptions analysisOptions;
            analysisOptions.keepSteps = options.layoutPath != nullptr;
            analysisOptions.layoutsDone = &progress.workDone;
            return analysis::AnalyseSets(sets, analysed, &interrupted, analysisOptions, &progress.setsDone);
        } catch (const std::bad_alloc &) {
            if (threads == 1) throw;
            threads = 1;
        }
    }
}

int Analyse(Options &options) {
    std::vector<analysis::PieceSet> sets;
    LayoutGrid layout{};
    if (const int chosen = ChooseSets(options, sets, layout); chosen != 0) return chosen;

    // Taken after ChooseSets because the layout's own rule line may have set the rules by then.
    const unsigned shown = options.allRules ? analysis::ALL_RULES : analysis::RuleBit(options.rules.rules);
    const std::vector<std::unique_ptr<analysis::SetAnalysis>> results = AnalyseWithinLimits(sets, shown, options);
    // Tested before anything is written, so an interrupted analysis leaves neither a plot nor
    // output.
    if (interrupted.load() || results.empty()) return EXIT_INTERRUPTED;

    std::vector<const analysis::SetAnalysis *> analysedSets;
    // Plain pointers for the plot and the output; `results` keeps the ownership and must live
    // until both are done.
    for (const auto &r : results) analysedSets.push_back(r.get());
    options.output.rules = shown;
    // With a layout ChooseSets gives exactly one set, the layout's own, so the first result is the
    // one to look it up in.
    if (options.layoutPath != nullptr) options.output.layout = analysedSets.front()->IndexOf(layout);
    if (options.plotPath != nullptr)
        if (const int plotted = WritePlot(options.plotPath, PlotSvg(analysedSets, shown)); plotted != 0) return plotted;
    // Comes after the plot: when that cannot be written, its error status is returned and the
    // analysis is not printed.
    return WriteOut(PROGRAM, ComposeAnalysis(analysedSets, options.output));
}

}   // namespace

int main(int argc, char **argv) {
    PrepareForMemoryLimits(PROGRAM);
    InstallInterruptHandler(OnInterrupt);
    Options options;
    const int finished = FinishParse(PROGRAM, ParseArguments(argc, argv, options), USAGE, HELP_TEXT, QUIB_VERSION);
    // Zero or more is an exit status and ends the program here; a negative value means that the
    // analysis should run.
    if (finished >= 0) return finished;
    // A std::bad_alloc that AnalyseWithinLimits passes on, or one from composing the output,
    // leaves Analyse and ends up in this wrapper.
    return RunWithinMemory(PROGRAM, [&] { return Analyse(options); });
}
