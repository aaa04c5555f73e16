// The text report of a layout, its rules and its solution or failure. Lines end in "\r\n".
#pragma once

#include <cstdint>
#include <string>

#include "model/board.h"
#include "model/rules.h"
#include "model/search_node.h"

enum ReportKind : int {
    REPORT_PLAYER = 1,   // the player's own game: "Yourself: %d Steps."
    REPORT_SOLVER = 2,   // a solver result: "Optimal: %d Steps."
};

// "Rule: X,Y" (X and Y Yes or No): how reports, layout pictures and analyses name the rules.
std::string RuleName(const RuleFlags &rules);

// The layout's picture (five lines of four symbols) and its "Rule: X,Y" line, each line ended by
// lineEnd: the head of a report, and a picture the layout reader reads back.
void AppendLayoutPicture(std::string &text, const LayoutGrid &layout, const RuleFlags &rules, const char *lineEnd);

// result: a SolveResult. steps: the header's count. The path runs from path.first along next to
// path.goal; it is read only when result is Solved.
std::string ComposeReport(int kind, const LayoutGrid &layout, const RuleFlags &rules, int result, int steps,
                          const NodePath &path);

// A count with its thousands separated by commas, as reports and analyses print counts: 53,954.
std::string WithThousands(std::uint64_t number);
