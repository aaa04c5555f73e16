// The three formats share their rows: one per set and rule combination, with the columns of the
// tab-separated header.
#include "cli/analyse_output.h"

#include <algorithm>
#include <cstdio>

#include "report/report.h"

using analysis::RuleSummary;
using analysis::SetAnalysis;

namespace {

// Builds the whole report as one string and writes it nowhere. ComposeAnalysis hands the request
// to one composer per format, and each walks the sets in the caller's order and, inside a set, the
// requested rule combinations in index order. The figures come ready from each set's Summary, so
// the work here is selection, totals and layout of text. The small helpers above the composers
// keep numbers, placeholders and pictures alike between formats. A given layout's index is looked
// up in the first set alone.
constexpr const char *TSV_HEADER =
    "vertical\thorizontal\tsmall\tempty\tcontinuous\tpush\tlayouts\tsolvable\tunsolvable\tgoal\tmax\thardest\tgroups";

std::string Number(std::uint64_t n) { return std::to_string(n); }
// A negative maxSteps means there is no step count to show, so the caller's placeholder is used:
// "-" in the table and the TSV, null in JSON. The test must come before the cast, which would turn
// -1 into a huge unsigned number.
std::string Max(const RuleSummary &s, const char *none) {
    return s.maxSteps < 0 ? none : Number(static_cast<std::uint64_t>(s.maxSteps));
}
const char *YesNo(int flag, bool capital) { return flag ? (capital ? "Yes" : "yes") : (capital ? "No" : "no"); }

// The position in the list is the number of steps, so zero counts are written too: 5, 0 and 12
// give "5,0,12", with no layout at one step. An empty histogram gives an empty string, and the
// JSON composer adds its own brackets.
std::string HistogramList(const RuleSummary &s) {
    std::string list;
    for (std::size_t c = 0; c < s.histogram.size(); ++c) {
        if (c != 0) list += ',';
        list += Number(s.histogram[c]);
    }
    return list;
}

std::string Picture(const SetAnalysis &a, std::uint32_t index, const RuleFlags &rules) {
    std::string text;
    AppendLayoutPicture(text, a.LayoutAt(index), rules, "\n");
    return text;
}

// The rule combinations of the request, in their index order.
std::vector<RuleFlags> RulesOf(const OutputRequest &request) {
    std::vector<RuleFlags> rules;
    // The shift binds tighter than the &, so this tests bit r: a mask of 2 picks combination 1
    // alone. Bits at or beyond RULE_COMBINATIONS are ignored, and a mask of 0 gives no rows.
    for (int r = 0; r < analysis::RULE_COMBINATIONS; ++r)
        if (request.rules >> r & 1) rules.push_back(analysis::RulesOfIndex(r));
    return rules;
}

std::string Padded(const std::string &text, std::size_t width, bool right = true) {
    // The sizes are unsigned, so the comparison keeps the subtraction from wrapping round. Text
    // wider than its column is kept whole and shifts the rest of its row to the right.
    const std::string pad(text.size() < width ? width - text.size() : 0, ' ');
    return right ? pad + text : text + pad;
}

std::string LayoutRankLine(const SetAnalysis &a, std::uint32_t index, const RuleFlags &rules) {
    const analysis::LayoutRank rank = a.RankOf(rules, index);
    std::string line = "The layout under " + RuleName(rules) + ": ";
    // An unsolvable layout has no place among the solvable ones, so the line ends here, before the
    // percentage is used. The count it quotes is for the whole set under these rules.
    if (rank.steps < 0)
        return line + "unsolvable, as " + WithThousands(a.Summary(rules).unsolvable) + " layouts of its set are.\n";
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.1f", rank.HarderThanPercent());
    return line + Number(static_cast<std::uint64_t>(rank.steps)) + (rank.steps == 1 ? " step" : " steps") +
           ", harder than " + percent + " % of the solvable layouts of its set; " + WithThousands(rank.same) +
           (rank.same == 1 ? " layout needs" : " layouts need") + " as many.\n";
}

// The output has four parts in a fixed order: the table, the totals, the histograms and pictures,
// and last the rank of the given layout.
std::string ComposeText(const std::vector<const SetAnalysis *> &sets, const OutputRequest &request) {
    const std::vector<RuleFlags> rules = RulesOf(request);
    std::string text =
        " V  H  S  E  Cont  Push     Layouts    Solvable  Unsolvable        Goal  Max  Hardest   Groups\n";
    std::uint64_t layouts = 0, solvable = 0, groups = 0;
    // Sized for every combination, not just the requested ones, because RuleIndex is the
    // subscript. Starting at -1 lets a maximum of 0 steps still count as one.
    std::vector<int> maxSteps(analysis::RULE_COMBINATIONS, -1);
    for (const SetAnalysis *a : sets) {
        const analysis::PieceSet &set = a->Set();
        layouts += a->LayoutCount();
        groups += a->Groups();
        for (const RuleFlags &r : rules) {
            const RuleSummary &s = a->Summary(r);
            maxSteps[analysis::RuleIndex(r)] = std::max(maxSteps[analysis::RuleIndex(r)], s.maxSteps);
            // The widths here must add up to the columns of the header line above. The gaps before
            // the right-aligned counts are part of their widths, so "Layouts" ends at column 35:
            // 23 characters up to the end of "Push", then 12.
            text += Padded(Number(static_cast<std::uint64_t>(set.vertical)), 2) + " " +
                    Padded(Number(static_cast<std::uint64_t>(set.horizontal)), 2) + " " +
                    Padded(Number(static_cast<std::uint64_t>(set.small)), 2) + " " +
                    Padded(Number(static_cast<std::uint64_t>(set.EmptyCells())), 2) + "  " +
                    Padded(YesNo(r.continuousMovement, true), 4, false) + "  " +
                    Padded(YesNo(r.pushOthers, true), 4, false) + Padded(WithThousands(s.layouts), 12) +
                    Padded(WithThousands(s.solvable), 12) + Padded(WithThousands(s.unsolvable), 12) +
                    Padded(WithThousands(s.goal), 12) + Padded(Max(s, "-"), 5) +
                    Padded(WithThousands(s.hardest.size()), 9) + Padded(WithThousands(a->Groups()), 9) + "\n";
        }
        // Added once per set, outside the rule loop; inside it, a set would be counted once for
        // each combination shown. The check is needed because front() of an empty vector is
        // undefined.
        if (!rules.empty()) solvable += a->Summary(rules.front()).solvable;   // the same under every rule
    }
    if (sets.size() > 1) {
        text += "\nAll " + Number(sets.size()) + " sets: " + WithThousands(layouts) + " layouts, " +
                WithThousands(solvable) + " solvable, " + WithThousands(groups) + " groups.";
        // A maximum still at -1 is raised to 0 before the unsigned cast, so it prints as 0 steps.
        for (const RuleFlags &r : rules)
            text += " Hardest under " + RuleName(r) + ": " +
                    Number(static_cast<std::uint64_t>(std::max(0, maxSteps[analysis::RuleIndex(r)]))) + " steps.";
        text += "\n";
    }
    // A second pass over the same rows, so that the table stays in one piece and the long
    // histograms and pictures follow it.
    for (const SetAnalysis *a : sets) {
        for (const RuleFlags &r : rules) {
            const RuleSummary &s = a->Summary(r);
            const std::string name = RuleName(r);
            if (request.histogram)
                text += "\nLayouts by steps, " + name + " (0 .. " + Max(s, "-") + "): " + HistogramList(s) + "\n";
            // Without a maximum there is nothing to draw, so the heading is left out along with
            // the pictures.
            if (request.hardest && s.maxSteps >= 0) {
                text += "\nHardest under " + name + ": " + Number(static_cast<std::uint64_t>(s.maxSteps)) + " steps, " +
                        WithThousands(s.hardest.size()) + (s.hardest.size() == 1 ? " layout\n" : " layouts\n");
                for (std::uint32_t index : s.hardest) {
                    text += '\n';
                    text += Picture(*a, index, r);
                }
            }
        }
    }
    // The index means something only within the first set, so a request that names a layout needs
    // at least one set here.
    if (request.layout != analysis::NOT_IN_SET) {
        text += "\n";
        for (const RuleFlags &r : rules) text += LayoutRankLine(*sets.front(), request.layout, r);
    }
    return text;
}

std::string ComposeTsv(const std::vector<const SetAnalysis *> &sets, const OutputRequest &request) {
    // The extra header column and the extra field in each row depend on the same flag and have to
    // change together, or the rows no longer fit the header.
    std::string text = std::string(TSV_HEADER) + (request.histogram ? "\thistogram\n" : "\n");
    for (const SetAnalysis *a : sets) {
        const analysis::PieceSet &set = a->Set();
        for (const RuleFlags &r : RulesOf(request)) {
            const RuleSummary &s = a->Summary(r);
            // Counts are written as bare digits, without the grouping of the text table, so that
            // other programs can read them. The fields must keep the order of TSV_HEADER. Of the
            // hardest layouts only the number appears, and the given layout's rank is not written
            // in this format.
            text += Number(static_cast<std::uint64_t>(set.vertical)) + "\t" +
                    Number(static_cast<std::uint64_t>(set.horizontal)) + "\t" +
                    Number(static_cast<std::uint64_t>(set.small)) + "\t" +
                    Number(static_cast<std::uint64_t>(set.EmptyCells())) + "\t" + YesNo(r.continuousMovement, false) +
                    "\t" + YesNo(r.pushOthers, false) + "\t" + Number(s.layouts) + "\t" + Number(s.solvable) + "\t" +
                    Number(s.unsolvable) + "\t" + Number(s.goal) + "\t" + Max(s, "-") + "\t" +
                    Number(s.hardest.size()) + "\t" + Number(a->Groups());
            if (request.histogram) {
                text += '\t';
                // The counts are joined by commas, so the whole histogram stays a single
                // tab-separated field.
                text += HistogramList(s);
            }
            text += '\n';
        }
    }
    return text;
}

// Escapes the newline, the quote and the backslash and copies everything else as it is. That suits
// pictures, whose lines end in "\n"; text with other control characters would need more cases.
std::string JsonString(const std::string &text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '\n') quoted += "\\n";
        else if (c == '"' || c == '\\') quoted += std::string("\\") + c;
        else quoted += c;
    }
    return quoted + "\"";
}

std::string ComposeJson(const std::vector<const SetAnalysis *> &sets, const OutputRequest &request) {
    std::string text = "[\n";
    bool first = true;
    for (const SetAnalysis *a : sets) {
        const analysis::PieceSet &set = a->Set();
        for (const RuleFlags &r : RulesOf(request)) {
            const RuleSummary &s = a->Summary(r);
            // The comma goes before each object but the first, and the flag lives outside both
            // loops, so the separator is also right between the last row of one set and the first
            // of the next. With no rows the result is still a valid empty array.
            text += first ? "  {" : ",\n  {";
            first = false;
            text += "\"vertical\": " + Number(static_cast<std::uint64_t>(set.vertical)) +
                    ", \"horizontal\": " + Number(static_cast<std::uint64_t>(set.horizontal)) +
                    ", \"small\": " + Number(static_cast<std::uint64_t>(set.small)) +
                    ", \"empty\": " + Number(static_cast<std::uint64_t>(set.EmptyCells())) +
                    ", \"continuous\": " + (r.continuousMovement ? "true" : "false") +
                    ", \"push\": " + (r.pushOthers ? "true" : "false") + ", \"layouts\": " + Number(s.layouts) +
                    ", \"solvable\": " + Number(s.solvable) + ", \"unsolvable\": " + Number(s.unsolvable) +
                    ", \"goal\": " + Number(s.goal) + ", \"max\": " + Max(s, "null") +
                    ", \"hardest\": " + Number(s.hardest.size()) + ", \"groups\": " + Number(a->Groups());
            if (request.histogram) text += ", \"histogram\": [" + HistogramList(s) + "]";
            if (request.hardest) {
                text += ", \"hardest_layouts\": [";
                for (std::size_t h = 0; h < s.hardest.size(); ++h) {
                    if (h != 0) text += ", ";
                    text += JsonString(Picture(*a, s.hardest[h], r));
                }
                text += "]";
            }
            // The addresses are compared, so only the rows of the first set carry the three layout
            // fields; the other rows lack them instead of holding null.
            if (request.layout != analysis::NOT_IN_SET && a == sets.front()) {
                const analysis::LayoutRank rank = a->RankOf(r, request.layout);
                char percent[32];
                std::snprintf(percent, sizeof percent, "%.3f", rank.HarderThanPercent());
                // For an unsolvable layout both the steps and the percentage become null, and the
                // text formatted above is dropped. The count of layouts with the same result is
                // written either way.
                text += ", \"layout_steps\": " +
                        (rank.steps < 0 ? std::string("null") : Number(static_cast<std::uint64_t>(rank.steps))) +
                        ", \"layout_harder_than_percent\": " + (rank.steps < 0 ? std::string("null") : percent) +
                        ", \"layout_same_count\": " + Number(rank.same);
            }
            text += "}";
        }
    }
    return text + "\n]\n";
}

}   // namespace

std::string ComposeAnalysis(const std::vector<const SetAnalysis *> &sets, const OutputRequest &request) {
    switch (request.format) {
    case FORMAT_TSV: return ComposeTsv(sets, request);
    case FORMAT_JSON: return ComposeJson(sets, request);
    // FORMAT_TEXT and any value without a case of its own end here, so each path returns a string.
    default: return ComposeText(sets, request);
    }
}
