// The menu's questions about the layout's pieces: the rank text against an analysis of the test's
// own, the hardest and random loads against the solver, and the cancellation of a running analysis
// by the commands that change the mode, by the menu and by closing the window.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>

#include "analysis/set_analysis.h"
#include "app/board_menu.h"
#include "app/layout_analysis.h"
#include "layout_picture.h"
#include "menu_fixture.h"
#include "platform/qt/qt_test_access.h"
#include "resources/dialog_template.h"
#include "solver/solver.h"
#include "window/texts.h"

namespace {

// A layout of the set with the most layouts (one vertical, one horizontal, six small: 964,656),
// whose analysis takes longest.
const std::vector<std::string> LARGEST_SET_LAYOUT = {"@@|.", "@@|.", "--**", "****", "...."};

// The analysis covers every rule combination and is made on the first call, then shared by the
// tests of this process. The static pointer owns it, so the returned reference stays valid between
// tests.
const analysis::SetAnalysis &ClassicAnalysis() {
    static std::unique_ptr<analysis::SetAnalysis> result =
        analysis::AnalyseSet(analysis::CLASSIC_SET, analysis::ALL_RULES, nullptr);
    return *result;
}

std::string Thousands(std::uint32_t number) {
    std::string digits = std::to_string(number), text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits from it to the end:
        // 53954 gets one at i = 2, where 3 remain. The test for i > 0 keeps 964656 from starting
        // with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Sends the command straight to the dialog without opening the menu or waiting, so a test can look
// at the analysis while it still runs.
void Ask(int id) { SendToDialog(dialogState.mainDialog, MSG_COMMAND, static_cast<std::uintptr_t>(id), 0); }

class AnalysisMenuTest : public MenuTest {
  protected:
    // The solver's count of a layout under rules (-1 unsolvable).
    static int SolverSteps(const LayoutGrid &layout, const RuleFlags &rules) {
        // The search writes to gameRecord, which the window also uses, so checks on the game's own
        // record belong before this call. Any result but Solved gives -1.
        return SolveIntoRecord(layout, rules) == Solved ? gameRecord.solutionLength : -1;
    }
};

TEST_F(AnalysisMenuTest, TheRankOfTheClassicLayoutUnderEachRuleCombination) {
    const analysis::SetAnalysis &expected = ClassicAnalysis();
    const std::uint32_t classic = expected.IndexOf(CLASSIC_LAYOUT);
    for (int index = 0; index < analysis::RULE_COMBINATIONS; ++index) {
        const RuleFlags rules = analysis::RulesOfIndex(index);
        SCOPED_TRACE(index);
        SetRules(rules.continuousMovement, rules.pushOthers);
        ASSERT_TRUE(Choose(ROW_MENU_HOW_HARD));
        // An analysis kept from an earlier question answers at once, so the waiting text is
        // expected only while one is running.
        if (AnalysisRunning()) { EXPECT_EQ(Hint(), "Analysing every layout of these pieces..."); }
        ASSERT_TRUE(WaitForAnalysis());
        const analysis::LayoutRank rank = expected.RankOf(rules, classic);
        EXPECT_EQ(Hint(), std::to_string(rank.steps) + " steps: harder than " + OneDecimal(rank.HarderThanPercent()) +
                              " % of the " + Thousands(rank.solvable) +
                              " solvable layouts of these pieces; the hardest needs " +
                              std::to_string(expected.Summary(rules).maxSteps) + ".");
        EXPECT_EQ(dialogState.uiMode, Play);
        EXPECT_EQ(gameRecord.nodeCount, 1) << "the game's record stays";
    }
    // Continuous movement, no pushing, as the figures are known; asked again, answered at once.
    SetRules(1, 0);
    Click(ID_JAPANESE);
    Ask(ID_MENU_HOW_HARD);
    // The loop above already had this set analysed under these rules, so the answer is there as
    // soon as the command returns.
    EXPECT_FALSE(AnalysisRunning());
    EXPECT_EQ(Hint(), "81手: この駒の解ける配置の99.6 %より難しい（解ける配置は53,954通り）。最難は93手。");
    Click(ID_JAPANESE);
    Ask(ID_MENU_HOW_HARD);
    EXPECT_EQ(Hint(),
              "81 steps: harder than 99.6 % of the 53,954 solvable layouts of these pieces; the hardest needs 93.");
}

TEST_F(AnalysisMenuTest, AnUnsolvableLayoutGetsTheShareOfUnsolvableOnes) {
    const analysis::SetAnalysis &expected = ClassicAnalysis();
    const RuleFlags rules{1, 0};
    // Finds the first unsolvable layout by its index; Steps is negative for those. The loop relies
    // on the set having at least one.
    std::uint32_t unsolvable = 0;
    while (expected.Steps(rules, unsolvable) >= 0) ++unsolvable;
    const LayoutGrid layout = expected.LayoutAt(unsolvable);
    // The solver must agree that the layout is unsolvable before the window's answer about it
    // means anything.
    ASSERT_EQ(SolverSteps(layout, rules), -1);
    PasteLayoutPicture(layout);
    ASSERT_EQ(puzzle.startLayout, layout);
    ASSERT_TRUE(Choose(ROW_MENU_HOW_HARD));
    ASSERT_TRUE(WaitForAnalysis());
    const analysis::RuleSummary &summary = expected.Summary(rules);
    EXPECT_EQ(Hint(), "Unsolvable, as are " + OneDecimal(100.0 * summary.unsolvable / summary.layouts) + " % of the " +
                          Thousands(summary.layouts) + " layouts of these pieces.");
    // The check above takes its figures from the same analysis code as the window, so this one
    // pins them as literals: 65,880 less the 53,954 solvable leaves 11,926, or 18.1 %.
    EXPECT_EQ(Hint(), "Unsolvable, as are 18.1 % of the 65,880 layouts of these pieces.");
}

TEST_F(AnalysisMenuTest, HardestLoadsEachOfTheHardestInTurnIntoEditMode) {
    const analysis::SetAnalysis &expected = ClassicAnalysis();
    for (const RuleFlags rules : {RuleFlags{1, 0}, RuleFlags{0, 1}}) {
        SCOPED_TRACE(rules.continuousMovement);
        // Loading a layout leaves the window in Edit mode; going back to Play lets the first turn
        // show that the load itself changes the mode.
        Click(ID_PLAY);
        SetRules(rules.continuousMovement, rules.pushOthers);
        const analysis::RuleSummary &summary = expected.Summary(rules);
        ASSERT_GE(summary.hardest.size(), 2u);
        // Runs one turn more than there are hardest layouts, to see the choice wrap round: with
        // two of them, which goes 0, 1, 0.
        for (std::size_t turn = 0; turn <= summary.hardest.size(); ++turn) {
            const std::size_t which = turn % summary.hardest.size();
            ASSERT_TRUE(Choose(ROW_MENU_HARDEST));
            ASSERT_TRUE(WaitForAnalysis());
            EXPECT_EQ(dialogState.uiMode, Edit);
            EXPECT_EQ(Checked(ID_EDIT), 1);
            EXPECT_EQ(Checked(ID_PLAY), 0);
            EXPECT_EQ(puzzle.startLayout, expected.LayoutAt(summary.hardest[which]));
            EXPECT_EQ(puzzle.currentLayout, puzzle.startLayout);
            EXPECT_EQ(Hint(), "Hardest layout of these pieces: " + std::to_string(summary.maxSteps) + " steps (" +
                                  std::to_string(which + 1) + " of " + std::to_string(summary.hardest.size()) + ").");
            // The solver confirms the count by a search of its own, apart from the analysis.
            EXPECT_EQ(SolverSteps(puzzle.startLayout, rules), summary.maxSteps);
        }
    }
}

TEST_F(AnalysisMenuTest, ARandomLayoutIsSolvableInAtLeastHalfTheHardestCount) {
    const analysis::SetAnalysis &expected = ClassicAnalysis();
    const RuleFlags rules{1, 1};
    SetRules(1, 1);
    const int hardest = expected.Summary(rules).maxSteps;
    for (int draw = 0; draw < 5; ++draw) {
        SCOPED_TRACE(draw);
        // Each draw starts from Play, so that Edit mode afterwards is the work of this load.
        Click(ID_PLAY);
        ASSERT_TRUE(Choose(ROW_MENU_RANDOM));
        ASSERT_TRUE(WaitForAnalysis());
        EXPECT_EQ(dialogState.uiMode, Edit);
        const int steps = SolverSteps(puzzle.startLayout, rules);
        // Doubling the steps avoids rounding half of an odd maximum down: if the hardest needed
        // 93, 47 steps would pass and 46 would fail. An unsolvable draw counts as -1 and fails
        // too.
        EXPECT_GE(2 * steps, hardest);
        EXPECT_EQ(steps, expected.Steps(rules, expected.IndexOf(puzzle.startLayout)));
        EXPECT_EQ(Hint(), "A random layout of these pieces: " + std::to_string(steps) + " steps.");
    }
    Click(ID_JAPANESE);
    ASSERT_TRUE(Choose(ROW_MENU_RANDOM));
    // No wait is needed here, because the draws above left the analysis for this set and these
    // rules ready.
    EXPECT_EQ(Hint(), "この駒のランダムな配置: " + std::to_string(SolverSteps(puzzle.startLayout, rules)) + "手。");
}

TEST_F(AnalysisMenuTest, TheBigPieceAloneIsASetOfItsOwn) {
    Click(ID_EDIT);
    Click(ID_CLEAR_UNDO);   // leaves the big piece alone
    // A PieceSet does not count the big piece, so three zeros describe a board that holds nothing
    // else.
    const std::unique_ptr<analysis::SetAnalysis> expected =
        analysis::AnalyseSet(analysis::PieceSet{0, 0, 0}, analysis::ALL_RULES, nullptr);
    ASSERT_NE(expected, nullptr);
    const RuleFlags rules{1, 0};
    const analysis::LayoutRank rank = expected->RankOf(rules, expected->IndexOf(puzzle.startLayout));
    ASSERT_TRUE(Choose(ROW_MENU_HOW_HARD));
    ASSERT_TRUE(WaitForAnalysis());
    EXPECT_EQ(rank.steps, SolverSteps(puzzle.startLayout, rules));
    // The answer uses the singular for a count of one, so the expected text must choose the word
    // as well.
    EXPECT_EQ(Hint(), std::to_string(rank.steps) + (rank.steps == 1 ? " step" : " steps") + ": harder than " +
                          OneDecimal(rank.HarderThanPercent()) + " % of the " + Thousands(rank.solvable) +
                          " solvable layouts of these pieces; the hardest needs " +
                          std::to_string(expected->Summary(rules).maxSteps) + ".");
    EXPECT_EQ(dialogState.uiMode, Edit);
}

// Each way of ending a running analysis: the answer never shows, nothing is kept (a new question
// starts a new analysis), and the window goes on.
TEST_F(AnalysisMenuTest, EditPlaySolverAndTheMenuCancelARunningAnalysis) {
    const LayoutGrid largest = LayoutFromPicture(LARGEST_SET_LAYOUT);
    struct Case {
        const char *what;
        int button;   // 0: a right click on the board
    };
    const Case cases[] = {{"Edit", ID_EDIT}, {"Play", ID_PLAY}, {"Solver", ID_SOLVE}, {"the menu", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Pasting puts the window back into Play with the large set, whatever mode the previous
        // case left behind.
        PasteLayoutPicture(largest);
        ASSERT_EQ(dialogState.uiMode, Play);
        Ask(ID_MENU_HOW_HARD);
        // Without a running analysis the case would have nothing to cancel and would prove
        // nothing.
        ASSERT_TRUE(AnalysisRunning());
        EXPECT_EQ(Hint(), "Analysing every layout of these pieces...");
        if (c.button) {
            Click(c.button);
        } else {
            QWidget *widget = DialogWidgetForTest(dialogState.mainDialog);
            // Cell centres are relative to the board view, so the view's corner is added to get a
            // position in the window. Cell 5 is B2.
            const QPoint local(setup.viewRect.left + CellCentreX(5), setup.viewRect.top + CellCentreY(5));
            QContextMenuEvent event(QContextMenuEvent::Mouse, local, widget->mapToGlobal(local));
            QApplication::sendEvent(widget, &event);
        }
        EXPECT_FALSE(AnalysisRunning());
        // An analysis that had finished by itself would not be running either; the request shows
        // that this action ended it.
        EXPECT_TRUE(AnalysisCancelRequested());
        // Gives a late answer the chance to arrive, so that the checks on the hint would catch it.
        ProcessEvents(20);
        EXPECT_EQ(Hint().find("harder than"), std::string::npos);
        EXPECT_EQ(Hint().find("Analysing"), std::string::npos);
        // The Solver case can leave a search running, which must end before the next case pastes
        // its layout.
        if (dialogState.uiMode == Solving) {
            Click(ID_SOLVE);   // the Cancel button
            WaitWhileSolving();
        }
        // The right click leaves its popup open, and it has to be closed before the next case.
        if (QMenu *menu = PopupMenuForTest()) menu->close();
        ProcessEvents();
    }
    // Nothing was kept: the question starts an analysis again, which this time answers.
    PasteLayoutPicture(largest);
    Ask(ID_MENU_HOW_HARD);
    EXPECT_TRUE(AnalysisRunning());
    ASSERT_TRUE(WaitForAnalysis());
    EXPECT_NE(Hint().find("solvable layouts of these pieces"), std::string::npos) << Hint();
}

TEST_F(AnalysisMenuTest, ClosingTheWindowCancelsARunningAnalysis) {
    SetRules(0, 0);   // rules of their own: an analysis kept by another test would answer at once
    PasteLayoutPicture(LayoutFromPicture(LARGEST_SET_LAYOUT));
    // Asks for a load rather than a rank, because a load that slipped through would show in
    // startLayout after the window has closed.
    Ask(ID_MENU_HARDEST);
    ASSERT_TRUE(AnalysisRunning());
    CloseDialog();   // returns once the analysis has ended
    EXPECT_FALSE(AnalysisRunning());
    EXPECT_EQ(puzzle.startLayout, LayoutFromPicture(LARGEST_SET_LAYOUT)) << "a cancelled load loads nothing";
}

}   // namespace
