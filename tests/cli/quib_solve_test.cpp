// quib-solve as a user runs it: options, the report on standard output, the statistics line,
// messages on standard error and the exit status.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "report/report.h"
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

// Starts quib-solve with args; stdin from stdinPath (or /dev/null). With interruptAfterMs >= 0,
// sends SIGINT that long after the start.
Outcome RunTool(const std::vector<std::string> &args, const std::string &stdinPath = "/dev/null",
            int interruptAfterMs = -1) {
    const std::string outPath = TempPath("stdout"), errPath = TempPath("stderr");
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(stdinPath.c_str(), O_RDONLY);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0) _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char *> argv = {const_cast<char *>(QUIB_SOLVE)};
        for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        execv(QUIB_SOLVE, argv.data());
        _exit(127);
    }
    if (interruptAfterMs >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(interruptAfterMs));
        kill(pid, SIGINT);
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    const int status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    return {status, Slurp(outPath), Slurp(errPath)};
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

}  // namespace

TEST(QuibSolve, NoArgumentSolvesTheClassicLayoutUnderTheDefaultRules) {
    const Outcome run = RunTool({});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Rule: Yes,No\nOptimal: 81 Steps.\nSolution:\n  1: B4 B5\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find('\r'), std::string::npos);
    EXPECT_EQ(run.err, "");

    // The same text the window gets from the same search.
    ASSERT_EQ(AllocateSolverMemory(nullptr, nullptr), 1);
    const RuleFlags rules = {1, 0};
    const SolveResult result = RunSearch(CLASSIC_LAYOUT, rules);
    EXPECT_EQ(run.out, WithoutCarriageReturns(ComposeReport(REPORT_SOLVER, CLASSIC_LAYOUT, rules, result,
                                                            solutionLength, firstNode, goalNode)));
    FreeSolverMemory();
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
    const std::string locked = WriteFile("locked", "\n@@--\r\n@@--\r\n----\r\n----\r\n..--\r\nRule: ignored\r\n");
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
    // This search fills the store, which takes most of a second: long enough to be interrupted
    // after a tenth of one.
    const std::string slow = WriteFile("slow", "*@@*\n*@@*\n|..|\n|..|\n*--*\n");
    const Outcome run = RunTool({"--continuous=yes", "--push=yes", "--stats", slow}, "/dev/null", 100);
    EXPECT_EQ(run.status, 130);
    EXPECT_TRUE(run.out.ends_with("Rule: Yes,Yes\nCanceled.\n")) << run.out;
}
