// The layout analysis from the window. The command takes the set of the layout on show and the
// rules in force; a set analysed before under those rules is answered at once, otherwise
// AnalysisThread runs AnalyseSet (itself spread over the processors) and reports back with a
// synchronous WM_ANALYSIS_DONE. The analysis reads nothing of the window's or the core's state:
// what it analyses is copied here before the thread starts, and its result is handed back through
// threadResult, released by analysisFinished. After a solver run's overflow the solver thread,
// the worker of the slot the analysis runs in too, goes on with the analysis once its done message
// has been handled (a new thread cannot be started in that slot from inside that message: it would
// wait for the one that sent it). The solver run then ends with the solution read off the counts
// (EndRunFromAnalysis, app/solver_run.cpp).
#include "app/layout_analysis.h"

#include <atomic>
#include <cstdio>
#include <exception>
#include <atomic>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "analysis/piece_set.h"
#include "analysis/set_analysis.h"
#include "app/main_dialog.h"
#include "app/solver_run.h"
#include "editor/editor.h"
#include "play/hint.h"
#include "report/report.h"
#include "resources/dialog_template.h"
#include "solver/solver.h"
#include "view/render.h"
#include "window/counters.h"
#include "window/report_box.h"
#include "window/texts.h"

namespace {

constexpr int LINE_TEXT = 256;    // bytes of the hint line: the longest message with its numbers
constexpr int NUMBER_TEXT = 32;   // bytes of one formatted number

// An analysis kept for the session, with where the hardest layouts were last taken from.
struct KeptAnalysis {
    analysis::PieceSet set;
    int ruleIndex;
    std::unique_ptr<analysis::SetAnalysis> result;
    std::size_t nextHardest;   // the index into the hardest list that the next load takes
};

std::vector<KeptAnalysis> keptAnalyses;                  // window only
std::mt19937_64 randomLayouts{std::random_device{}()};   // draws the random layouts; window only

// The run: the same hand-off as a solver run's, on the same thread.
int analysisActive = 0;    // from the menu command until the done message is handled; window
int analysisClosing = 0;   // cancelled by a mode change, the menu or close: no reaction; window
// Set by the window to end a running analysis; the analysis polls it and returns within milliseconds.
std::atomic<bool> analysisCancel{false};
// Released by the thread once its result is handed over; the done handler acquires it first.
std::atomic<int> analysisFinished{0};

// The question being answered: window only.
int askedQuestion = ASK_HOW_HARD;
LayoutGrid askedLayout{};

// The hand-off: written by the window before the thread starts, read by the thread.
analysis::PieceSet threadSet{};
RuleFlags threadRules{};
// Written by the thread before analysisFinished (release); read by the window after it (acquire).
std::unique_ptr<analysis::SetAnalysis> threadResult;
// 1: the solver thread runs the analysis after its done message (AnswerOverflow sets it during
// that message; the solver thread clears it once the message has been handled).
std::atomic<int> analysisAfterRun{0};

KeptAnalysis *FindKept(const analysis::PieceSet &set, const RuleFlags &rules) {
    for (KeptAnalysis &kept : keptAnalyses)
        if (kept.set == set && kept.ruleIndex == analysis::RuleIndex(rules)) return &kept;
    return nullptr;
}

void AnalysisThread() {
    analysis::AnalysisOptions options;
    options.groups = false;   // only the counts are asked for
    try {
        threadResult = analysis::AnalyseSet(threadSet, analysis::RuleBit(threadRules), &analysisCancel, options);
    } catch (const std::exception &) {   // out of memory: reported as a failed analysis
        threadResult.reset();
    }
    analysisFinished.store(1, std::memory_order_release);
    SendToDialog(dialogState.mainDialog, WM_ANALYSIS_DONE, 0, 0);
}


std::string Percent(double value) {
    char text[NUMBER_TEXT];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

void ShowLine(DialogHandle dialog, const char *text) {
    if (hintMarks.hintShown) {   // a hint shown before no longer owns the line, nor the marker
        ForgetHint();
        RenderBoard();
    }
    SetControlText(dialog, ID_HINT, text);
}

void ShowRank(DialogHandle dialog, const analysis::SetAnalysis &result, const RuleFlags &rules) {
    const analysis::LayoutRank rank = result.RankOf(rules, result.IndexOf(askedLayout));
    const analysis::RuleSummary &summary = result.Summary(rules);
    char text[LINE_TEXT];
    if (rank.steps < 0) {
        const double share = summary.layouts == 0 ? 0.0 : 100.0 * summary.unsolvable / summary.layouts;
        std::snprintf(text, sizeof text, MessageText(MESSAGE_RANK_UNSOLVABLE), Percent(share).c_str(),
                      WithThousands(summary.layouts).c_str());
    } else {
        std::snprintf(text, sizeof text, MessageText(rank.steps == 1 ? MESSAGE_RANK_ONE_STEP : MESSAGE_RANK),
                      rank.steps, Percent(rank.HarderThanPercent()).c_str(), WithThousands(rank.solvable).c_str(),
                      summary.maxSteps);
    }
    ShowLine(dialog, text);
}

// Into Edit mode as an edit by hand would leave it: the new start layout, the Edit radio checked.
void LoadIntoEdit(DialogHandle dialog, const LayoutGrid &layout) {
    DefineLayout(layout);
    SetCheck(dialog, ID_EDIT, 1);
    EditCommand(dialog);
}

void LoadHardest(DialogHandle dialog, KeptAnalysis &kept, const RuleFlags &rules) {
    const analysis::RuleSummary &summary = kept.result->Summary(rules);
    if (summary.hardest.empty()) {
        ShowLine(dialog, MessageText(MESSAGE_NONE_SOLVABLE));
        return;
    }
    const std::size_t which = kept.nextHardest % summary.hardest.size();
    kept.nextHardest = which + 1;
    LoadIntoEdit(dialog, kept.result->LayoutAt(summary.hardest[which]));
    char text[LINE_TEXT];
    std::snprintf(text, sizeof text, MessageText(MESSAGE_HARDEST), summary.maxSteps, static_cast<int>(which + 1),
                  static_cast<int>(summary.hardest.size()));
    ShowLine(dialog, text);
}

void LoadRandom(DialogHandle dialog, const analysis::SetAnalysis &result, const RuleFlags &rules) {
    const std::uint32_t index = result.RandomHardLayout(rules, randomLayouts());
    if (index == analysis::NOT_IN_SET) {
        ShowLine(dialog, MessageText(MESSAGE_NONE_SOLVABLE));
        return;
    }
    LoadIntoEdit(dialog, result.LayoutAt(index));
    char text[LINE_TEXT];
    std::snprintf(text, sizeof text, MessageText(MESSAGE_RANDOM), result.Steps(rules, index));
    ShowLine(dialog, text);
}

// The end of an overflowed run from the analysis: the solution read off its counts, and the hint
// line naming the analysis as the finder (after the run's end, whose mode change clears the line).
void ShowSolution(DialogHandle dialog, const analysis::SetAnalysis &result) {
    if (EndRunFromAnalysis(dialog, &result, Overflow) != Solved) return;   // back in Play, its own line
    char text[LINE_TEXT];
    std::snprintf(text, sizeof text, MessageText(MESSAGE_FOUND_BY_ANALYSIS), gameRecord.solutionLength);
    ShowLine(dialog, text);
}

void Answer(DialogHandle dialog, KeptAnalysis &kept) {
    const RuleFlags rules = analysis::RulesOfIndex(kept.ruleIndex);
    switch (askedQuestion) {
    case ASK_SOLUTION: ShowSolution(dialog, *kept.result); break;
    case ASK_HARDEST: LoadHardest(dialog, kept, rules); break;
    case ASK_RANDOM: LoadRandom(dialog, *kept.result, rules); break;
    default: ShowRank(dialog, *kept.result, rules); break;
    }
}

// The hand-off of an analysis of set under rules, for AnalysisThread.
void PrepareAnalysis(const analysis::PieceSet &set, const RuleFlags &rules) {
    threadSet = set;
    threadRules = rules;
    threadResult.reset();
    analysisCancel.store(false);
    analysisActive = 1;
    analysisClosing = 0;
    analysisFinished.store(0, std::memory_order_relaxed);
}

// Starts AnalysisThread on set under rules; 0 when no thread could be started.
int StartAnalysis(const analysis::PieceSet &set, const RuleFlags &rules) {
    // The previous run's thread may still be leaving after its done message; let it end first.
    WaitForThreadServing();
    PrepareAnalysis(set, rules);
    if (StartThread(AnalysisThread)) return 1;
    analysisActive = 0;
    return 0;
}

}   // namespace

void AnalysisCommand(DialogHandle dialog, int question) {
    if ((dialogState.uiMode != Edit && dialogState.uiMode != Play) || HintSearchRunning() || drag.pickedCode != 0)
        return;
    CancelAnalysis();
    const std::optional<analysis::PieceSet> set = analysis::SetOfLayout(puzzle.currentLayout);
    if (!set) {
        ShowLine(dialog, MessageText(MESSAGE_NO_PIECE_SET));
        return;
    }
    askedQuestion = question;
    askedLayout = puzzle.currentLayout;
    const RuleFlags rules = RulesInForce();
    if (KeptAnalysis *kept = FindKept(*set, rules)) {
        Answer(dialog, *kept);
        return;
    }
    if (!StartAnalysis(*set, rules)) {
        ShowLine(dialog, MessageText(MESSAGE_ANALYSIS_FAILED));
        return;
    }
    ShowLine(dialog, MessageText(MESSAGE_ANALYSING));
}

int AnswerOverflow(DialogHandle dialog, const LayoutGrid &runLayout, RuleFlags runRules) {
    const std::optional<analysis::PieceSet> set = analysis::SetOfLayout(runLayout);
    if (!set) return 0;
    askedQuestion = ASK_SOLUTION;
    askedLayout = runLayout;
    if (KeptAnalysis *kept = FindKept(*set, runRules)) {
        Answer(dialog, *kept);
        return 1;
    }
    // The solver thread is waiting for this handler: it runs the analysis itself once it returns.
    PrepareAnalysis(*set, runRules);
    analysisAfterRun.store(1);
    ShowLine(dialog, MessageText(MESSAGE_OVERFLOW_ANALYSING));
    return 1;
}

void AnalysisAfterRun() {
    if (analysisAfterRun.exchange(0)) AnalysisThread();
}

void AnalysisDone(DialogHandle dialog) {
    if (!analysisActive || !analysisFinished.load(std::memory_order_acquire)) return;   // none has reported
    analysisActive = 0;
    std::unique_ptr<analysis::SetAnalysis> result = std::move(threadResult);
    if (analysisClosing) return;
    if (!result && askedQuestion == ASK_SOLUTION) {   // Cancel pressed, or the analysis failed
        const int canceled = analysisCancel.load();
        EndRunFromAnalysis(dialog, nullptr, canceled ? Canceled : Overflow);
        if (!canceled) ShowLine(dialog, MessageText(MESSAGE_ANALYSIS_FAILED));   // after Play's own line
        return;
    }
    if (!result) {   // not cancelled, so it failed: no memory, or a set without layouts
        ShowLine(dialog,
                 MessageText(analysis::SetFitsBoard(threadSet) ? MESSAGE_ANALYSIS_FAILED : MESSAGE_NO_PIECE_SET));
        return;
    }
    keptAnalyses.push_back({threadSet, analysis::RuleIndex(threadRules), std::move(result), 0});
    Answer(dialog, keptAnalyses.back());
}

int AnalysisRunning() { return analysisActive; }

int AnalysisCancelRequested() { return analysisCancel.load() ? 1 : 0; }

void RequestAnalysisCancel() { analysisCancel.store(true); }

void CancelAnalysis() {
    if (!analysisActive) return;
    analysisClosing = 1;
    analysisCancel.store(true);
    // Serves the thread's done message meanwhile, which then shows nothing.
    WaitForThreadServing();
}

void ForgetKeptAnalyses() { keptAnalyses.clear(); }
