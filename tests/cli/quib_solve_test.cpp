// quib-solve as a user runs it: options, the report on standard output, the statistics line,
// messages on standard error and the exit status.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "report/report.h"
#include "solver/search_context.h"
#include "solver/solver.h"

namespace {

struct Outcome {
    int status;   // exit status; 128 + signal number when killed
    std::string out, err;
};

std::string Slurp(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Per process: ctest may run several of these tests at once.
std::string TempPath(const std::string &name) {
    return testing::TempDir() + "quib_solve_test_" + std::to_string(getpid()) + "_" + name;
}

std::string WriteFile(const std::string &name, const std::string &text) {
    const std::string path = TempPath(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

constexpr int HANG_LIMIT_MS = 20000;   // an input that must end the run at once: still going has hung
constexpr int HUNG = -1;               // Outcome::status of a run that had to be killed

// How to start quib-solve.
struct Launch {
    std::vector<std::string> args;
    std::string stdinPath = "/dev/null";
    std::string endlessInput;    // when set: stdin is a pipe fed these bytes over and over
    bool silentPipe = false;     // stdin is a pipe whose writer stays but never writes
    std::string stdoutPath;      // when set: stdout goes there; "&-" closes it
    int interruptAfterMs = -1;   // >= 0: SIGINT that long after the program catches it
    int hangLimitMs = 0;         // > 0: killed, as HUNG, when still running after that long
};

// Whether the process has its SIGINT handler in place (the SigCgt mask of /proc/PID/status).
// Before that, a slow start (a sanitizer's, on a loaded machine) would die of the signal.
bool CatchesInterrupt(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("SigCgt:")) return (std::stoull(line.substr(7), nullptr, 16) >> (SIGINT - 1)) & 1;
    return false;
}

// Writes text into fd until the reader goes away; in a child of its own.
pid_t StartFeeder(int fd, const std::string &text) {
    const pid_t pid = fork();
    if (pid == 0 && text.empty())
        for (;;) pause();
    if (pid == 0) {
        std::string block;
        while (block.size() < 65536) block += text;
        for (;;)
            if (write(fd, block.data(), block.size()) < 0) _exit(0);
    }
    return pid;
}

Outcome Start(const Launch &launch) {
    const std::string outPath = launch.stdoutPath.empty() ? TempPath("stdout") : launch.stdoutPath;
    const std::string errPath = TempPath("stderr");
    int pipeEnds[2] = {-1, -1};
    pid_t feeder = -1;
    if (!launch.endlessInput.empty() || launch.silentPipe) {
        if (pipe(pipeEnds) != 0) return {127, "", "no pipe"};
        feeder = StartFeeder(pipeEnds[1], launch.endlessInput);
    }
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = feeder > 0 ? pipeEnds[0] : open(launch.stdinPath.c_str(), O_RDONLY);
        const int out = outPath == "&-" ? -2 : open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out == -1 || err < 0) _exit(127);
        dup2(in, 0);
        dup2(err, 2);
        if (out >= 0) dup2(out, 1);
        else close(1);
        if (pipeEnds[1] >= 0) close(pipeEnds[1]);
        std::vector<char *> argv = {const_cast<char *>(QUIB_SOLVE)};
        for (const std::string &a : launch.args) argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        execv(QUIB_SOLVE, argv.data());
        _exit(127);
    }
    if (feeder > 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
    }
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    std::optional<Clock::time_point> catching;   // when the program was first seen catching SIGINT
    bool interrupted = launch.interruptAfterMs < 0;
    int wstatus = 0;
    int status = HUNG;
    for (;;) {
        const auto now = Clock::now();
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - started).count();
        if (!interrupted && !catching && CatchesInterrupt(pid)) catching = now;
        if (!interrupted && catching && now >= *catching + std::chrono::milliseconds(launch.interruptAfterMs)) {
            kill(pid, SIGINT);
            interrupted = true;
        }
        if (waitpid(pid, &wstatus, WNOHANG) == pid) {
            status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
            break;
        }
        if (launch.hangLimitMs > 0 && elapsed > launch.hangLimitMs) {
            kill(pid, SIGKILL);
            waitpid(pid, &wstatus, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (feeder > 0) {
        kill(feeder, SIGKILL);
        waitpid(feeder, nullptr, 0);
    }
    return {status, outPath == "&-" || outPath.starts_with("/dev/") ? "" : Slurp(outPath), Slurp(errPath)};
}

// A launch with stdin fed endlessly with `endless` (unless empty).
Launch Fed(const std::vector<std::string> &args, const std::string &endless) {
    Launch launch;
    launch.args = args;
    launch.endlessInput = endless;
    launch.hangLimitMs = HANG_LIMIT_MS;
    return launch;
}

// Starts quib-solve with args; stdin from stdinPath. With interruptAfterMs >= 0, sends SIGINT
// that long after the program catches it.
Outcome RunTool(const std::vector<std::string> &args, const std::string &stdinPath = "/dev/null",
                int interruptAfterMs = -1) {
    Launch launch;
    launch.args = args;
    launch.stdinPath = stdinPath;
    launch.interruptAfterMs = interruptAfterMs;
    return Start(launch);
}

// "nodes: N time: T ms" and a line end, T any decimal number.
bool IsStatsLine(const std::string &text, int nodes) {
    const std::string head = "nodes: " + std::to_string(nodes) + " time: ";
    if (!text.starts_with(head) || !text.ends_with(" ms\n")) return false;
    const std::string time = text.substr(head.size(), text.size() - head.size() - 4);
    return !time.empty() && time.find_first_not_of("0123456789") == std::string::npos;
}

std::string WithoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

}   // namespace

TEST(QuibSolve, NoArgumentSolvesTheClassicLayoutUnderTheDefaultRules) {
    const Outcome run = RunTool({});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Rule: Yes,No\nOptimal: 81 Steps.\nSolution:\n  1: B4 B5\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find('\r'), std::string::npos);
    EXPECT_EQ(run.err, "");

    // The same text the window gets from the same search.
    SearchContext search;
    ASSERT_EQ(AllocateSolverMemory(search, nullptr, nullptr), 1);
    const RuleFlags rules = {1, 0};
    const SolveResult result = RunSearch(search, CLASSIC_LAYOUT, rules);
    EXPECT_EQ(run.out, WithoutCarriageReturns(
                           ComposeReport(REPORT_SOLVER, CLASSIC_LAYOUT, rules, result, search.solutionLength,
                                         NodePath{search.nodePool, POOL_SLOTS, search.firstNode, search.goalNode})));
    FreeSolverMemory(search);
}

TEST(QuibSolve, RuleOptionsAndStatistics) {
    const Outcome off = RunTool({"--continuous=no", "--push=no", "--stats"});
    EXPECT_EQ(off.status, 0);
    EXPECT_NE(off.out.find("Rule: No,No\nOptimal: 116 Steps.\n"), std::string::npos);
    EXPECT_TRUE(IsStatsLine(off.err, 24048)) << off.err;

    const Outcome push = RunTool({"--push=yes", "--continuous=yes"});
    EXPECT_NE(push.out.find("Rule: Yes,Yes\nOptimal: 58 Steps.\n"), std::string::npos);
}

TEST(QuibSolve, LayoutFromAFileAndFromStandardInput) {
    // Big piece at A1, horizontal pieces everywhere else but A5 and B5: nothing can reach the goal.
    const std::string locked = WriteFile("locked", "\n@@--\r\n@@--\r\n----\r\n----\r\n..--\r\nnot a Rule line\r\n");
    const Outcome fromFile = RunTool({locked});
    EXPECT_EQ(fromFile.status, 1);
    EXPECT_EQ(fromFile.out, "@@--\n@@--\n----\n----\n..--\nRule: Yes,No\nUnsolvable.\n");
    const Outcome fromStdin = RunTool({"-"}, locked);
    EXPECT_EQ(fromStdin.status, 1);
    EXPECT_EQ(fromStdin.out, fromFile.out);
}

TEST(QuibSolve, BadUsageAndBadLayoutsExitWithTwoAndOneLine) {
    const std::string lone = WriteFile("lone", "|@@|\n|@@|\n|--|\n|**|\n*.|*\n");
    struct Case {
        std::vector<std::string> args;
        std::string start;   // how stderr's first line begins
    } cases[] = {
        {{lone}, lone + ":5:3: lone '|'"},
        {{"--push=maybe"}, "quib-solve: bad value in '--push=maybe'"},
        {{"--fast"}, "quib-solve: unknown option '--fast'"},
        {{lone, lone}, "quib-solve: more than one layout"},
        {{TempPath("missing")}, "quib-solve: cannot open '" + TempPath("missing") + "'"},
    };
    for (const Case &c : cases) {
        const Outcome run = RunTool(c.args);
        EXPECT_EQ(run.status, 2) << c.start;
        EXPECT_EQ(run.out, "") << "nothing is solved";
        const std::string first = run.err.substr(0, run.err.find('\n'));
        EXPECT_TRUE(first.starts_with(c.start)) << run.err;
    }
    // A bad layout gets exactly one line.
    const Outcome run = RunTool({lone});
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

TEST(QuibSolve, OverflowingLayoutExitsWithThree) {
    // With both rules on the shortest solution lies about ten steps deep, but every position is
    // a state per last-moved piece and pushing links nearly every arrangement of these eleven
    // pieces: the states up to that depth are more than the 1,600,000 the store holds.
    const std::string wide = WriteFile("wide", "*@@*\n*@@*\n|..|\n|..|\n*--*\n");
    const Outcome run = RunTool({"--continuous=yes", "--push=yes", "--stats", wide});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, "*@@*\n*@@*\n|..|\n|..|\n*--*\nRule: Yes,Yes\nCells overflow.\n");
    EXPECT_TRUE(IsStatsLine(run.err, MAX_STORED)) << run.err;
}

TEST(QuibSolve, InterruptCancelsTheSearch) {
    // This search fills the store, which takes well over a tenth of a second even in the fastest
    // build: long enough to be interrupted a tenth after the program starts catching SIGINT.
    const std::string slow = WriteFile("slow", "*@@*\n*@@*\n|..|\n|..|\n*--*\n");
    const Outcome run = RunTool({"--continuous=yes", "--push=yes", "--stats", slow}, "/dev/null", 100);
    EXPECT_EQ(run.status, 130);
    EXPECT_TRUE(run.out.ends_with("Rule: Yes,Yes\nCanceled.\n")) << run.out;
}

TEST(QuibSolve, EndlessOrOverlongInputEndsByItself) {
    struct Case {
        const char *what;
        Launch launch;
        std::string error;   // stderr
    } cases[] = {
        {"/dev/zero as the layout", Fed({"/dev/zero"}, ""), "/dev/zero:1:1: unknown symbol U+0000"},
        {"zero bytes through a pipe", Fed({"-"}, std::string(1, '\0')), "<stdin>:1:1: unknown symbol U+0000"},
        {"endless empty lines", Fed({"-"}, "\n"), "<stdin>:65537:1: more than 64 KiB of blank lines before the layout"},
        {"endless lines of a space", Fed({"-"}, " \n"), "<stdin>:32769:1: more than 64 KiB of blank lines"},
        {"endless lines of a CR", Fed({"-"}, "\r\n"), "<stdin>:32769:1: more than 64 KiB of blank lines"},
        {"an endless line of dots", Fed({"-"}, "."), "<stdin>:1:5: line has more than 4 symbols"},
        {"endless blanks", Fed({"-"}, " "), "<stdin>:1:257: line longer than 256 characters"},
    };
    for (const Case &c : cases) {
        const Outcome run = Start(c.launch);
        EXPECT_EQ(run.status, 2) << c.what << (run.status == HUNG ? ": hung" : "");
        EXPECT_TRUE(run.err.starts_with(c.error)) << c.what << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.what;
    }
}

TEST(QuibSolve, InterruptEndsAnEndlessOrBlockedRead) {
    Launch endless;   // a pipe that stays open and silent: a picture may still come
    endless.args = {"-"};
    endless.silentPipe = true;
    endless.interruptAfterMs = 200;
    endless.hangLimitMs = HANG_LIMIT_MS;
    Launch blocked;   // a FIFO that no one opens for writing: open() blocks
    const std::string fifo = TempPath("fifo");
    unlink(fifo.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    blocked.args = {fifo};
    blocked.interruptAfterMs = 200;
    blocked.hangLimitMs = HANG_LIMIT_MS;
    for (const Launch &launch : {endless, blocked}) {
        const Outcome run = Start(launch);
        EXPECT_EQ(run.status, 130) << launch.args[0] << (run.status == HUNG ? ": hung" : "") << run.err;
        EXPECT_EQ(run.out, "");
    }
    unlink(fifo.c_str());
}

TEST(QuibSolve, AWriteErrorOnStandardOutputHasItsOwnStatus) {
    for (const char *target : {"/dev/full", "&-"}) {
        for (const std::vector<std::string> &args : {std::vector<std::string>{}, {"--help"}, {"--version"}}) {
            Launch launch;
            launch.args = args;
            launch.stdoutPath = target;
            const Outcome run = Start(launch);
            EXPECT_EQ(run.status, 4) << target;
            EXPECT_TRUE(run.err.starts_with("quib-solve: cannot write to standard output: ")) << target << run.err;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        }
    }
}

TEST(QuibSolve, HelpAndVersion) {
    const Outcome help = RunTool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    for (const char *words : {"--continuous[=yes|no]", "--push[=yes|no]", "--stats", "--version", "--  ", "Rule: X,Y",
                              "|@@|\n  |@@|\n  |--|\n  |**|\n  *..*\n", "  |@@|/|@@|/|--|/|**|/*..*\n",
                              "  4    the report could not be written", "  130  interrupted"})
        EXPECT_NE(help.out.find(words), std::string::npos) << words;
    const Outcome version = RunTool({"--version", "no-such-file"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "quib-solve (Trandel Solver) " QUIB_VERSION "\n");
}

TEST(QuibSolve, BareSwitchesMeanYesAndDoubleDashEndsTheOptions) {
    const Outcome bare = RunTool({"--push", "--continuous"});
    EXPECT_NE(bare.out.find("Rule: Yes,Yes\nOptimal: 58 Steps.\n"), std::string::npos) << bare.out;

    const Outcome dashed = RunTool({"--", "--push"});   // a layout file named "--push"
    EXPECT_EQ(dashed.status, 2);
    EXPECT_TRUE(dashed.err.starts_with("quib-solve: cannot open '--push'")) << dashed.err;

    const std::string classic = WriteFile("classic", "|@@|\n|@@|\n|--|\n|**|\n*..*\n");
    const Outcome afterDashes = RunTool({"--continuous=no", "--", classic});
    EXPECT_NE(afterDashes.out.find("Rule: No,No\nOptimal: 116 Steps.\n"), std::string::npos) << afterDashes.out;
}

TEST(QuibSolve, AFedBackReportKeepsItsRulesUnlessAnOptionSetsThem) {
    const Outcome first = RunTool({"--continuous=yes", "--push=yes"});
    ASSERT_EQ(first.status, 0);
    const std::string saved = WriteFile("saved", first.out);
    const Outcome again = RunTool({saved});
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, first.out);   // Yes,Yes and 58 steps again

    const Outcome overridden = RunTool({"--push=no", saved});
    EXPECT_NE(overridden.out.find("Rule: Yes,No\nOptimal: 81 Steps.\n"), std::string::npos) << overridden.out;

    const std::string bad = WriteFile("badrule", "|@@|\n|@@|\n|--|\n|**|\n*..*\nRule: Yes;Yes\n");
    const Outcome malformed = RunTool({bad});
    EXPECT_EQ(malformed.status, 2);
    EXPECT_TRUE(malformed.err.starts_with(bad + ":6:10: ")) << malformed.err;
    EXPECT_EQ(malformed.out, "");
}

TEST(QuibSolve, AOneLineCodeIsALayoutWithItsRuleLine) {
    const std::string code = WriteFile("code", "|@@| / |@@| / |--| / |**| / *..*\nRule: No,Yes\n");
    const Outcome run = RunTool({code});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("|@@|\n|@@|\n|--|\n|**|\n*..*\nRule: No,Yes\nOptimal: 76 Steps.\n")) << run.out;
    const Outcome piped = RunTool({"-"}, code);
    EXPECT_EQ(piped.out, run.out);
}

TEST(QuibSolve, NamesInMessagesAreQuotedOnOneLine) {
    const std::string folder = TempPath("");
    const std::string bad = "|@@|\n|@@|\n|-x|\n|**|\n*..*\n";
    struct Case {
        std::string name;    // of a file in the temporary folder
        bool exists;         // holding a bad layout; otherwise missing
        std::string shown;   // as the message shows the name after the folder
    } cases[] = {
        {"a\nb", false, "a'$'\\n''b"},         {"esc\x1b[31mred", true, "esc'$'\\033''[31mred"},
        {"it's", false, "it'\\''s"},           {"\xfc\xe9t\xe9", true, "'$'\\374\\351''t'$'\\351"},
        {"caf\xc3\xa9", false, "caf\xc3\xa9"},
    };
    for (const Case &c : cases) {
        const std::string path = folder + c.name;
        if (c.exists) WriteFile(c.name, bad);
        else unlink(path.c_str());
        const Outcome run = RunTool({path});
        EXPECT_EQ(run.status, 2) << c.shown;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
        const std::string expected = c.exists ? "'" + folder + c.shown + "':3:3: unknown symbol 'x'"
                                              : "quib-solve: cannot open '" + folder + c.shown + "': No such file";
        EXPECT_TRUE(run.err.starts_with(expected)) << run.err << " expected " << expected;
        unlink(path.c_str());
    }
    const Outcome option = RunTool({"--pu\nsh"});
    EXPECT_TRUE(option.err.starts_with("quib-solve: unknown option '--pu'$'\\n''sh' ")) << option.err;
    EXPECT_EQ(std::count(option.err.begin(), option.err.end(), '\n'), 1) << option.err;
}

TEST(QuibSolve, LooseRuleLinesGiveTheirRulesOrAreRefusedWithTheirPlace) {
    // Each variant either solves the classic layout under Yes,Yes (58 steps) or is refused at its
    // line and column; none falls back to the default rules (81 steps) without a word.
    const std::string picture = "|@@|\n|@@|\n|--|\n|**|\n*..*\n";
    struct Case {
        std::string after;     // what follows the picture in the file
        std::string refused;   // empty: solved under Yes,Yes; else stderr's start after the file name
    } cases[] = {
        {"Rule: Yes,Yes\n", ""},
        {"rule: Yes,Yes\n", ""},
        {" Rule: Yes,Yes\n", ""},
        {"\nRule: Yes,Yes\n", ""},
        {"Rule: yes,yes\n", ""},
        {"RULE :YES, YES\r\nOptimal: 58 Steps.\r\n", ""},
        {"Rule: Yes,Yes\nRule: Yes,Yes\n", ":7:1: a second Rule line"},
        {"Rule: Yes,Yes\n\nRule: No,No\n", ":8:1: a second Rule line"},
        {"Rule: Yes,Maybe\n", ":6:11: a Rule line is"},
        {"Rules: Yes,Yes\n", ":6:5: a Rule line is"},
    };
    for (const Case &c : cases) {
        const std::string path = WriteFile("loose", picture + c.after);
        const Outcome run = RunTool({path});
        EXPECT_EQ(run.out.find("Optimal: 81 Steps."), std::string::npos) << c.after;
        if (c.refused.empty()) {
            EXPECT_EQ(run.status, 0) << c.after << run.err;
            EXPECT_TRUE(run.out.starts_with(picture + "Rule: Yes,Yes\nOptimal: 58 Steps.\n")) << c.after << run.out;
        } else {
            EXPECT_EQ(run.status, 2) << c.after;
            EXPECT_TRUE(run.err.starts_with(path + c.refused)) << c.after << run.err;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
            EXPECT_EQ(run.out, "");
        }
    }
}

TEST(QuibSolve, RuleOptionsInAnyCaseAndRepeatedOnlyAlike) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string expected;   // in stdout when solved, the start of stderr when refused
    } cases[] = {
        {{"--continuous=YES", "--push=Yes"}, 0, "Rule: Yes,Yes\nOptimal: 58 Steps.\n"},
        {{"--continuous=No"}, 0, "Rule: No,No\nOptimal: 116 Steps.\n"},
        {{"--push= yes "}, 0, "Rule: Yes,Yes\nOptimal: 58 Steps.\n"},
        {{"--push", "--push=YES", "--stats", "--stats"}, 0, "Rule: Yes,Yes\nOptimal: 58 Steps.\n"},
        {{"--push=yes", "--push=no"}, 2, "quib-solve: '--push=no' contradicts '--push=yes'"},
        {{"--continuous=no", "--continuous"}, 2, "quib-solve: '--continuous' contradicts '--continuous=no'"},
        {{"--push=ja"}, 2, "quib-solve: bad value in '--push=ja': yes or no expected"},
    };
    for (const Case &c : cases) {
        const Outcome run = RunTool(c.args);
        EXPECT_EQ(run.status, c.status) << c.expected << run.err;
        if (c.status == 0) {
            EXPECT_NE(run.out.find(c.expected), std::string::npos) << run.out;
        } else {
            EXPECT_TRUE(run.err.starts_with(c.expected)) << run.err;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
            EXPECT_EQ(run.out, "");
        }
    }
    // An option still wins over the picture's Rule line, in any case of its value.
    const std::string saved = WriteFile("yesyes", "|@@|\n|@@|\n|--|\n|**|\n*..*\nRule: Yes,Yes\n");
    const Outcome overridden = RunTool({"--continuous=No", saved});
    EXPECT_NE(overridden.out.find("Rule: No,Yes\nOptimal: 76 Steps.\n"), std::string::npos) << overridden.out;
}
