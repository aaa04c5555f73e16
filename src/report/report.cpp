// The report text: the start layout in symbols, the rule line, then the failure or the numbered
// steps of the path. The text grows as needed, so the box and the clipboard get all of it.
#include "report/report.h"

#include <cstdio>

#include "model/steps.h"
#include "solver/solver.h"

namespace {

constexpr const char *LINE_END = "\r\n";


void AppendFormat(std::string &text, const char *format, int number) {
    char buffer[64];
    int length = std::snprintf(buffer, sizeof buffer, format, number);
    if (length > 0) text.append(buffer, static_cast<size_t>(length));
}

// Valid reference into the path's nodes, or NO_NODE for anything outside them.
NodeRef Checked(const NodePath &path, NodeRef ref) {
    return path.nodes != nullptr && ref < static_cast<NodeRef>(path.slotCount) ? ref : NO_NODE;
}

void AppendSteps(std::string &text, const RuleFlags &rules, const NodePath &path) {
    int line = 0;
    int previousTo = 0;   // 0 names no square
    NodeRef at = Checked(path, path.first);
    // The guard stops a broken chain that never reaches goal.
    for (int guard = 0; at != NO_NODE && at != path.goal && guard < path.slotCount; ++guard) {
        const SearchNode &node = path.nodes[at];
        if (ContinuesStep(rules, previousTo, node.moveFrom)) {
            text += ' ';
            text += SquareNameOfMailbox(node.moveTo);
        } else {
            text += LINE_END;
            AppendFormat(text, "%3d: ", ++line);
            text += SquareNameOfMailbox(node.moveFrom);
            text += ' ';
            text += SquareNameOfMailbox(node.moveTo);
        }
        previousTo = node.moveTo;
        at = Checked(path, node.next);
    }
}

}   // namespace

std::string RuleName(const RuleFlags &rules) {
    std::string name = std::string(RULE_LINE_WORD) + ": ";
    for (int s = 0; s < RULE_SWITCH_COUNT; ++s) {
        if (s != 0) name += ',';
        name += RuleOn(rules, s) ? RULE_ON_WORD : RULE_OFF_WORD;
    }
    return name;
}

void AppendLayoutPicture(std::string &text, const LayoutGrid &layout, const RuleFlags &rules, const char *lineEnd) {
    for (int cell = 0; cell < LAYOUT_CELLS; ++cell) {
        text += KindSymbol(layout[cell]);
        if (cell % BOARD_COLUMNS == BOARD_COLUMNS - 1) text += lineEnd;
    }
    text += RuleName(rules);
    text += lineEnd;
}

std::string ComposeReport(int kind, const LayoutGrid &layout, const RuleFlags &rules, int result, int steps,
                          const NodePath &path) {
    std::string text;
    AppendLayoutPicture(text, layout, rules, LINE_END);

    switch (result) {
    case Overflow: return text + "Cells overflow." + LINE_END;
    case Unsolvable: return text + "Unsolvable." + LINE_END;
    case Canceled: return text + "Canceled." + LINE_END;
    default: break;
    }
    AppendFormat(text,
                 kind == REPORT_SOLVER ? "Optimal: %d Steps.\r\nSolution:" : "Yourself: %d Steps.\r\nSolution:", steps);
    AppendSteps(text, rules, path);
    text += LINE_END;
    return text;
}

std::string WithThousands(std::uint64_t number) {
    const std::string digits = std::to_string(number);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}
