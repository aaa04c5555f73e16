// The window side of the layout analysis: the board menu's three questions about the pieces of the
// layout on show (how hard it is, the hardest layout, a random hard one), answered in the hint
// line. The analysis of a piece set under the rules in force runs on the solver thread (its hand-off
// beside the solver run's in window/window_state.h) and is kept for the session, so a second
// question about the same set and rules is answered at once. A solver run that overflows is
// answered from the same analyses: the optimal solution read off the counts.
#pragma once

#include "window/window_state.h"

enum AnalysisQuestion : int {
    ASK_HOW_HARD = 0,   // the layout's count and rank among the solvable layouts of its set
    ASK_HARDEST,        // load the next of the set's hardest layouts into Edit mode
    ASK_RANDOM,         // load a random solvable layout of at least half the hardest count
    ASK_SOLUTION,       // after a run's overflow: the optimal solution read off the counts
};

// The menu command: answers from a kept analysis, or starts one and says so in the hint line.
void AnalysisCommand(DialogHandle dialog, int question);
void AnalysisDone(DialogHandle dialog);   // WM_ANALYSIS_DONE
// A solver run that overflowed: the window stays in Solving (Cancel ends the analysis) while the
// analysis of the run's set under its rules answers (a kept one at once), and the run then ends
// with the solution read off the counts, as a solved run does, or as unsolvable when the analysis
// finds no solution either. 0 when no analysis can start: the run ends as an overflow.
int AnswerOverflow(DialogHandle dialog, const LayoutGrid &runLayout, RuleFlags runRules);
// On the solver thread, after its done message has been handled: the analysis AnswerOverflow
// handed over, if any (the one worker thread goes on with it, then reports WM_ANALYSIS_DONE).
void AnalysisAfterRun();
// 1 from the command until its thread has reported back.
int AnalysisRunning();
// 1 once the last analysis started was told to end.
int AnalysisCancelRequested();
// Ends a running analysis (sets its flag, waits serving its calls); nothing is shown of it. Every
// command that changes the mode or the game, the menu and close call it first.
void CancelAnalysis();
// Asks a running analysis to stop, without waiting: Cancel while an overflow is answered.
void RequestAnalysisCancel();
// A new window's session keeps no analysis of an earlier one (start-up; no analysis runs then).
void ForgetKeptAnalyses();
