// Solving from the window: the run on its thread, its result in the mode, the counters, the
// message and the report; Cancel; closing during a run.
#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/solver_run.h"
#include "platform/platform_test.h"
#include "window/texts.h"
#include "model/search_node.h"
#include "solver/search_context.h"
#include "window/window_state.h"
#include "window/report_box.h"
#include "resources/dialog_template.h"
#include "solve_fixture.h"
#include "solver/solver.h"
#include "solver/test_access.h"
#include "editor/editor.h"

namespace {

const char CLASSIC_PICTURE[] = "|@@|\r\n|@@|\r\n|--|\r\n|**|\r\n*..*\r\n";

// The big piece never gets past the vertical pieces: some 41,000 positions, none a goal.
const std::vector<std::string> UNSOLVABLE_LAYOUT = {"||**", "||@@", "..@@", "|||.", "|||."};
// An open board: with continuous movement the store fills (1,600,000 positions) after seconds.
const std::vector<std::string> OVERFLOW_LAYOUT = {".*@@", ".*@@", "--.*", "*.**", "*.--"};
// A search of several seconds, for Cancel and for closing during a run.
const std::vector<std::string> LONG_LAYOUT = OVERFLOW_LAYOUT;

const int RULE_CONTROLS[] = {ID_RULE1_LABEL, ID_RULE1_NO, ID_RULE1_YES, ID_RULE2_LABEL, ID_RULE2_NO, ID_RULE2_YES};

// Whole seconds and hundredths of a "%d.%02d" time; false if the text has another form.
bool ParseTime(const std::string &text, int &seconds, int &hundredths) {
    char tail = 0;
    return std::sscanf(text.c_str(), "%d.%2d%c", &seconds, &hundredths, &tail) == 2 && text.size() >= 4 &&
           text[text.size() - 3] == '.';
}

bool EndsWith(const std::string &text, const std::string &end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class SolverRunTest : public SolveTest {
  protected:
    void TearDown() override {
        searchNodeHookForTest = nullptr;   // a held search must not hold the next test's
        SolveTest::TearDown();
    }
    // Every search is over in well under a second: the next one is held at its first node until
    // it is canceled.
    static void HoldSearchUntilCanceled() {
        searchNodeHookForTest = [](const SearchContext &s) {
            while (!s.cancelRequested.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
    }
    // The time texts shown while the run went on are whole-second ticks that never run ahead of
    // the final time (a run of less than a second shows none).
    void ExpectTicksWithinFinalTime() {
        int seconds = 0, hundredths = 0;
        ASSERT_TRUE(ParseTime(Text(ID_TIME), seconds, hundredths)) << Text(ID_TIME);
        int finalHundredths = seconds * 100 + hundredths;
        for (const std::string &shown : timeTexts) {
            if (shown == "0.00" || shown == Text(ID_TIME)) continue;
            int tick = 0, zero = 0;
            ASSERT_TRUE(ParseTime(shown, tick, zero)) << shown;
            EXPECT_EQ(zero, 0) << shown;
            // A tenth of a second of slack: the timer starts just before the clock is read.
            EXPECT_LE(tick * 100, finalHundredths + 10) << shown << " before " << Text(ID_TIME);
        }
    }

    void ExpectBackInPlay(const char *message, const std::string &reportEnd) {
        EXPECT_EQ(dialogState.uiMode, Play);
        EXPECT_EQ(Checked(ID_PLAY), 1);
        EXPECT_EQ(Checked(ID_EDIT), 0);
        EXPECT_EQ(Text(ID_STEP_OF), "0 / 999");
        EXPECT_EQ(puzzle.currentLayout, puzzle.startLayout);
        EXPECT_EQ(gameRecord.stepCount, 0);
        for (int id : RULE_CONTROLS) EXPECT_TRUE(Enabled(id)) << id;
        EXPECT_TRUE(EndsWith(reportState.reportText, reportEnd)) << reportState.reportText;
        EXPECT_EQ(WithoutCarriageReturns(Text(ID_REPORT)), WithoutCarriageReturns(reportState.reportText));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, message);
        EXPECT_EQ(boxes[0].title, "Trandel Solver");
        EXPECT_EQ(boxes[0].icon, BOX_INFORMATION);
    }
};

TEST_F(SolverRunTest, ClassicLayoutEndsInSolutionWithTheOptimum) {
    ASSERT_EQ(settings.continuousMovement, 1);   // the settings' defaults
    ASSERT_EQ(settings.pushOthers, 0);
    SolveAndWait();

    EXPECT_EQ(dialogState.uiMode, Solution);
    EXPECT_EQ(Text(ID_STEP_OF), "0 / 81");
    EXPECT_EQ(gameRecord.stepCount, 0);
    EXPECT_EQ(gameRecord.currentNode, gameRecord.firstNode);
    EXPECT_EQ(Text(ID_SOLVE), "Solver");
    // At the start of the path only the way forward can act.
    for (int id : {ID_TOP, ID_STEP_BACK}) EXPECT_FALSE(Enabled(id)) << id;
    for (int id : {ID_STEP_FORWARD, ID_AUTO}) EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_EQ(Checked(ID_EDIT), 0);
    EXPECT_EQ(Checked(ID_PLAY), 0);

    std::string head = std::string(CLASSIC_PICTURE) + "Rule: Yes,No\r\nOptimal: 81 Steps.\r\nSolution:";
    EXPECT_EQ(reportState.reportText.compare(0, head.size(), head), 0) << reportState.reportText;
    EXPECT_EQ(WithoutCarriageReturns(Text(ID_REPORT)), WithoutCarriageReturns(reportState.reportText));

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Solved. Optimal 81 Steps.");
    EXPECT_EQ(boxes[0].title, "Trandel Solver");
    EXPECT_EQ(boxes[0].icon, BOX_INFORMATION);
    ExpectTicksWithinFinalTime();
}

TEST_F(SolverRunTest, JapaneseMessageUnderJapaneseTitle) {
    Click(ID_JAPANESE);
    ASSERT_NE(settings.language, 0);
    SolveAndWait();

    EXPECT_EQ(dialogState.uiMode, Solution);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "解けました。最短 81 手");
    EXPECT_EQ(boxes[0].title, "Trandelソルバー");
    EXPECT_EQ(boxes[0].icon, BOX_INFORMATION);
    // The report is English in both languages.
    EXPECT_NE(reportState.reportText.find("Optimal: 81 Steps."), std::string::npos);
}

TEST_F(SolverRunTest, SolveInPlayAfterAMoveSolvesTheStartLayout) {
    // Small piece B4 down to B5 by dragging.
    PressAt(292, 292);
    for (int y = 300; y <= 367; y += 8) MoveTo(292, y);
    ReleaseAt(292, 367);
    ProcessEvents();
    ASSERT_EQ(gameRecord.stepCount, 1) << "the drag did not make a move";
    ASSERT_NE(puzzle.currentLayout, puzzle.startLayout);

    Click(ID_SOLVE);
    EXPECT_EQ(puzzle.currentLayout, puzzle.startLayout);   // the board is back on the start before the search
    ASSERT_TRUE(WaitWhileSolving());

    EXPECT_EQ(dialogState.uiMode, Solution);
    EXPECT_EQ(Text(ID_STEP_OF), "0 / 81");
    EXPECT_EQ(reportState.reportText.compare(0, sizeof CLASSIC_PICTURE - 1, CLASSIC_PICTURE), 0)
        << reportState.reportText;
    // The solution's first node is the start layout's position.
    MailboxBoard board = EmptyMailboxBoard();
    LayoutToMailbox(puzzle.startLayout, board);
    std::int8_t expected[MAX_PIECES] = {};
    EncodePosition(board, gameRecord.pieceRanges, expected);
    EXPECT_TRUE(
        SamePosition(gameRecord.nodes[gameRecord.firstNode].piecePos, expected, gameRecord.pieceRanges.pieceCount));
}

TEST_F(SolverRunTest, SolveInSolutionStartsANewRun) {
    SolveAndWait();
    ASSERT_EQ(dialogState.uiMode, Solution);
    SolveAndWait();
    EXPECT_EQ(dialogState.uiMode, Solution);
    EXPECT_EQ(Text(ID_STEP_OF), "0 / 81");
    EXPECT_EQ(boxes.size(), 2u);
}

struct FailureCase {
    const char *name;
    std::vector<std::string> layout;
    const char *message;
    const char *reportEnd;
};

void PrintTo(const FailureCase &failure, std::ostream *out) { *out << failure.name; }

class SolverFailureTest : public SolverRunTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SolverFailureTest, ReturnsToPlayWithMessageAndReport) {
    DefineLayout(LayoutFromPicture(GetParam().layout));   // as the editor would leave it
    SolveAndWait();
    ExpectBackInPlay(GetParam().message, GetParam().reportEnd);
    // The report starts with the layout that was solved.
    std::string picture;
    for (const std::string &row : GetParam().layout) picture += row + "\r\n";
    EXPECT_EQ(reportState.reportText.compare(0, picture.size(), picture), 0) << reportState.reportText;
}

INSTANTIATE_TEST_SUITE_P(
    Results, SolverFailureTest,
    ::testing::Values(FailureCase{"Unsolvable", UNSOLVABLE_LAYOUT, "Unsolvable.", "\r\nUnsolvable.\r\n"}),
    [](const ::testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

// A search that runs out of room is answered by the analysis of the same pieces: the run ends in
// Solution with the optimal solution read off the counts, its report and its playback those of
// any solver result, and the hint line says where it came from.
TEST_F(SolverRunTest, OverflowIsAnsweredByTheLayoutAnalysis) {
    struct Case {
        std::vector<std::string> layout;
        RuleFlags rules;
        int steps;   // the analysis's count
    };
    const Case cases[] = {
        {{"*@@*", "*@@*", "|..|", "|..|", "*--*"}, {1, 1}, 11},
        {OVERFLOW_LAYOUT, {1, 0}, 0},   // the count: whatever the analysis says, as long as it is solved
    };
    for (int round = 0; round < 4; ++round) {   // each case twice: the second from the kept analysis
        const Case &c = cases[round / 2];
        SCOPED_TRACE(testing::Message() << c.layout[0] << " round " << round);
        boxes.clear();
        Click(c.rules.continuousMovement ? ID_RULE1_YES : ID_RULE1_NO);
        Click(c.rules.pushOthers ? ID_RULE2_YES : ID_RULE2_NO);
        DefineLayout(LayoutFromPicture(c.layout));
        SolveAndWait();
        ASSERT_EQ(dialogState.uiMode, Solution);
        if (c.steps > 0) { EXPECT_EQ(gameRecord.solutionLength, c.steps); }
        const std::string steps = std::to_string(gameRecord.solutionLength);
        EXPECT_EQ(Text(ID_STEP_OF), "0 / " + steps);
        EXPECT_EQ(Text(ID_HINT), "Found by the layout analysis: " + steps + " steps.");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Solved. Optimal " + steps + " Steps.");
        const std::string rule = c.rules.pushOthers ? "Rule: Yes,Yes" : "Rule: Yes,No";
        EXPECT_NE(reportState.reportText.find(rule + "\r\nOptimal: " + steps + " Steps.\r\nSolution:\r\n"),
                  std::string::npos)
            << reportState.reportText;
        EXPECT_EQ(WithoutCarriageReturns(Text(ID_REPORT)), WithoutCarriageReturns(reportState.reportText));

        for (int step = 1; step <= gameRecord.solutionLength; ++step) {
            Click(ID_STEP_FORWARD);
            for (int ticks = 0; anim.stepAnimating && ticks < 1000; ++ticks) Tick(TIMER_STEP);
        }
        EXPECT_EQ(Text(ID_STEP_OF), steps + " / " + steps);
        EXPECT_EQ(gameRecord.currentNode, gameRecord.goalNode);
        EXPECT_EQ(puzzle.currentLayout[GOAL_CELL], BigTopLeft);
        Click(ID_PLAY);
    }
}

// An overflowed run waits in Solving for the analysis once its done message has handed over its
// measured time: a tick of the seconds' timer left in the queue then counts no more, so the time
// stands until the analysis answers.
TEST_F(SolverRunTest, TheMeasuredTimeStandsWhileTheAnalysisAnswersAnOverflow) {
    DefineLayout(LayoutFromPicture(OVERFLOW_LAYOUT));
    Click(ID_SOLVE);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (dialogState.uiMode == Solving && Text(ID_HINT) != "Overflow. Analysing all layouts..." &&
           std::chrono::steady_clock::now() < deadline)
        ProcessEvents(1);
    ASSERT_EQ(dialogState.uiMode, Solving) << "the analysis answered before it could be looked at";
    ASSERT_EQ(Text(ID_HINT), "Overflow. Analysing all layouts...");
    const std::string measured = Text(ID_TIME);
    Tick(TIMER_ELAPSED);   // handled at once, before the analysis can report
    Tick(TIMER_ELAPSED);
    EXPECT_EQ(Text(ID_TIME), measured);
    ASSERT_TRUE(WaitWhileSolving());
    EXPECT_EQ(dialogState.uiMode, Solution);
    EXPECT_EQ(Text(ID_TIME), measured);
}

TEST_F(SolverRunTest, CancelEndsTheRunInPlay) {
    DefineLayout(LayoutFromPicture(LONG_LAYOUT));
    timeTexts.clear();
    HoldSearchUntilCanceled();
    Click(ID_SOLVE);
    ASSERT_EQ(dialogState.uiMode, Solving);
    EXPECT_EQ(Text(ID_SOLVE), "Cancel");
    EXPECT_TRUE(Enabled(ID_SOLVE));
    EXPECT_EQ(Checked(ID_EDIT), 0);
    EXPECT_EQ(Checked(ID_PLAY), 0);
    for (int id : RULE_CONTROLS) EXPECT_FALSE(Enabled(id)) << id;
    ASSERT_TRUE(WaitForTimeText("1.00")) << "the search ended before its first second";

    Click(ID_SOLVE);
    ASSERT_TRUE(WaitWhileSolving());
    searchNodeHookForTest = nullptr;

    ExpectBackInPlay("Canceled.", "*.--\r\nRule: Yes,No\r\nCanceled.\r\n");
    int seconds = 0, hundredths = 0;
    ASSERT_TRUE(ParseTime(Text(ID_TIME), seconds, hundredths)) << Text(ID_TIME);
    // The time up to the cancel: about the second already shown, or more (the timer starts a
    // moment before the clock is read).
    EXPECT_GE(seconds * 100 + hundredths, 90) << Text(ID_TIME);
    EXPECT_EQ(Text(ID_SOLVE), "Solver");
}

TEST_F(SolverRunTest, AThreadThatCannotStartEndsTheRunAsCanceled) {
    FailThreadStartsForTest(1);
    Click(ID_SOLVE);
    FailThreadStartsForTest(0);
    ExpectBackInPlay("Canceled.", "*..*\r\nRule: Yes,No\r\nCanceled.\r\n");
    EXPECT_EQ(Text(ID_SOLVE), "Solver");
}

TEST_F(SolverRunTest, TickCountsWholeSecondsWhileSolving) {
    DefineLayout(LayoutFromPicture(LONG_LAYOUT));
    Click(ID_SOLVE);
    ASSERT_EQ(dialogState.uiMode, Solving);
    int before = RunElapsedSeconds();
    Tick(TIMER_ELAPSED);
    Tick(TIMER_ELAPSED);
    // The ticks are handled on this thread with no events in between, so the run's own final
    // time cannot have been shown yet: both ticks counted and the second one's text is on show.
    EXPECT_EQ(RunElapsedSeconds(), before + 2);
    EXPECT_EQ(Text(ID_TIME), std::to_string(before + 2) + ".00");
    Click(ID_SOLVE);
    ASSERT_TRUE(WaitWhileSolving());
}

TEST_F(SolverRunTest, CloseDuringARunEndsWithoutMessageAndSavesSettings) {
    DefineLayout(LayoutFromPicture(LONG_LAYOUT));
    HoldSearchUntilCanceled();
    Click(ID_SOLVE);
    ASSERT_EQ(dialogState.uiMode, Solving);
    ProcessEvents(200);
    CloseDialog();

    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
    EXPECT_EQ(LastRunResult(), Canceled);   // the thread finished its search before the close went on
    EXPECT_NE(ReadSettingsFile().find("[QUIB]"), std::string::npos) << ReadSettingsFile();
}

}   // namespace
