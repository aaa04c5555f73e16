// Plain SVG 1.1 with absolute coordinates, so that any browser or rsvg-convert shows it.
#include "cli/analyse_plot.h"

#include <algorithm>
#include <cstdio>

#include "report/report.h"

namespace {

constexpr int WIDTH = 1200, HEIGHT = 860;
constexpr int TITLE_HEIGHT = 60;
constexpr int PANEL_COLUMNS = 2;
constexpr int MARGIN_LEFT = 80, MARGIN_RIGHT = 20, MARGIN_TOP = 64, MARGIN_BOTTOM = 50;   // inside a panel
constexpr int TEXT_INSET = 12;                          // the least room between a title and its panel's edges
constexpr int TITLE_SIZE = 20, PANEL_TITLE_SIZE = 15;   // font sizes, when the text fits at them
// A generous average advance of a sans-serif glyph (digits 0.56, capitals up to 0.72, lower case
// less), in font sizes: a title is set small enough that this many fit its room.
constexpr double GLYPH_WIDTH = 0.62;
constexpr const char *BAR_COLOUR = "#3b6ea8";
constexpr int X_TICKS = 10;   // about this many labelled steps along the axis

std::string Format(const char *format, double a, double b = 0, double c = 0, double d = 0) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, a, b, c, d);
    return buffer;
}

std::string Text(double x, double y, const std::string &text, const char *anchor, int size, const char *extra = "") {
    return Format("<text x=\"%.1f\" y=\"%.1f\" font-size=\"%.0f\"", x, y, size) + " text-anchor=\"" + anchor + "\"" +
           extra + ">" + text + "</text>\n";
}

// The font size at which text fits `room` pixels: `size`, or smaller for a long text.
int FittedSize(const std::string &text, double room, int size) {
    const double fits = room / (GLYPH_WIDTH * static_cast<double>(std::max<std::size_t>(text.size(), 1)));
    return std::max(6, std::min(size, static_cast<int>(fits)));
}

// A title line centred in [left, left + width), inside its edges.
std::string Title(double left, double width, double baseline, const std::string &text, int size) {
    return Text(left + width / 2, baseline, text, "middle", FittedSize(text, width - 2 * TEXT_INSET, size),
                " font-weight=\"bold\"");
}

struct Panel {
    std::string title;                 // the combination
    std::string subtitle;              // its hardest, and the goal layouts left out
    std::vector<std::uint64_t> bars;   // bars[s]: layouts of s steps; bar 0 (the goal layouts) is not drawn
};

// The goal layouts outnumber the layouts of any other count many times (every placement of the
// other pieces around the big piece on the goal), so drawn at scale they would flatten every
// other bar: the bars start at 1 step and the subtitle gives their number.
std::string DrawPanel(const Panel &panel, double left, double top, double width, double height) {
    const double x0 = left + MARGIN_LEFT, y0 = top + height - MARGIN_BOTTOM;
    const double plotWidth = width - MARGIN_LEFT - MARGIN_RIGHT, plotHeight = height - MARGIN_TOP - MARGIN_BOTTOM;
    std::string svg = Title(left, width, top + 24, panel.title, PANEL_TITLE_SIZE);
    svg += Text(left + width / 2, top + 46, panel.subtitle, "middle",
                FittedSize(panel.subtitle, width - 2 * TEXT_INSET, PANEL_TITLE_SIZE - 2));
    const std::size_t first = 1, count = panel.bars.size() > first ? panel.bars.size() - first : 0;
    const std::uint64_t highest = count == 0 ? 0 : *std::max_element(panel.bars.begin() + first, panel.bars.end());
    const double slot = count == 0 ? plotWidth : plotWidth / static_cast<double>(count);
    svg += "<g fill=\"" + std::string(BAR_COLOUR) + "\">\n";
    for (std::size_t i = 0; i < count && highest > 0; ++i) {
        const double h = plotHeight * static_cast<double>(panel.bars[first + i]) / static_cast<double>(highest);
        if (h > 0)
            svg += Format("<rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\"/>\n",
                          x0 + slot * static_cast<double>(i), y0 - h, std::max(slot * 0.85, 0.5), h);
    }
    svg += "</g>\n";
    svg += Format("<path d=\"M%.1f %.1f V%.1f H%.1f\" stroke=\"black\" fill=\"none\"/>\n", x0, y0 - plotHeight, y0,
                  x0 + plotWidth);
    const std::size_t every = std::max<std::size_t>(1, (count + X_TICKS - 1) / X_TICKS);
    for (std::size_t i = 0; i < count; i += every)
        svg += Text(x0 + slot * (static_cast<double>(i) + 0.42), y0 + 16, std::to_string(first + i), "middle", 11);
    svg += Text(x0 - 6, y0 - plotHeight + 4, WithThousands(highest), "end", 11);
    svg += Text(x0 - 6, y0 + 4, "0", "end", 11);
    svg += Text(x0 + plotWidth / 2, y0 + 38, "steps", "middle", 13);
    svg += Text(left + 20, y0 - plotHeight / 2, "layouts", "middle", 13,
                Format(" transform=\"rotate(-90 %.1f %.1f)\"", left + 20, y0 - plotHeight / 2).c_str());
    return svg;
}

// "continuous, no push": each switch by its name, "no" before those that are off.
std::string RuleWords(const RuleFlags &rules) {
    std::string words;
    for (int s = 0; s < RULE_SWITCH_COUNT; ++s)
        words += std::string(s != 0 ? ", " : "") + (RuleOn(rules, s) ? "" : "no ") + RULE_SWITCHES[s].name;
    return words;
}

}   // namespace

std::string PlotSvg(const std::vector<const analysis::SetAnalysis *> &sets, unsigned rules) {
    std::vector<Panel> panels;
    std::uint64_t layouts = 0, solvable = 0, groups = 0;
    for (const analysis::SetAnalysis *a : sets) {
        layouts += a->LayoutCount();
        groups += a->Groups();
    }
    for (int r = 0; r < analysis::RULE_COMBINATIONS; ++r) {
        if ((rules >> r & 1) == 0) continue;
        const RuleFlags flags = analysis::RulesOfIndex(r);
        Panel panel;
        int maxSteps = -1;
        std::uint64_t hardest = 0;
        solvable = 0;
        for (const analysis::SetAnalysis *a : sets) {
            const analysis::RuleSummary &s = a->Summary(flags);
            solvable += s.solvable;
            if (s.histogram.size() > panel.bars.size()) panel.bars.resize(s.histogram.size(), 0);
            for (std::size_t c = 0; c < s.histogram.size(); ++c) panel.bars[c] += s.histogram[c];
            if (s.maxSteps > maxSteps) hardest = 0;
            if (s.maxSteps >= maxSteps) hardest += s.hardest.size(), maxSteps = s.maxSteps;
        }
        panel.title = RuleName(flags) + " (" + RuleWords(flags) + ")";
        panel.subtitle = "hardest " + std::to_string(std::max(maxSteps, 0)) + " steps, " + WithThousands(hardest) +
                         (hardest == 1 ? " layout" : " layouts") + "; the " +
                         WithThousands(panel.bars.empty() ? 0 : panel.bars[0]) + " goal layouts (0 steps) not drawn";
        panels.push_back(std::move(panel));
    }
    std::string title;
    if (sets.size() == 1) {
        const analysis::PieceSet &set = sets.front()->Set();
        title = "Set " + std::to_string(set.vertical) + " vertical, " + std::to_string(set.horizontal) +
                " horizontal, " + std::to_string(set.small) + " small, " + std::to_string(set.EmptyCells()) + " empty";
    } else {
        title = "All " + std::to_string(sets.size()) + " sets";
    }
    title += ": " + WithThousands(layouts) + " layouts, " + WithThousands(solvable) + " solvable, " +
             WithThousands(groups) + (groups == 1 ? " group" : " groups");

    const int columns = std::clamp(static_cast<int>(panels.size()), 1, PANEL_COLUMNS);
    const int rows = std::max<int>(1, (static_cast<int>(panels.size()) + columns - 1) / columns);
    const double panelWidth = static_cast<double>(WIDTH) / columns,
                 panelHeight = static_cast<double>(HEIGHT - TITLE_HEIGHT) / rows;
    std::string svg = Format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f "
        "%.0f\" "
        "font-family=\"sans-serif\">\n",
        WIDTH, HEIGHT, WIDTH, HEIGHT);
    svg += Format("<rect width=\"%.0f\" height=\"%.0f\" fill=\"white\"/>\n", WIDTH, HEIGHT);
    svg += "<title>Steps to the goal: " + title + "</title>\n";
    svg += Title(0, WIDTH, 36, title, TITLE_SIZE);
    for (std::size_t p = 0; p < panels.size(); ++p)
        svg += DrawPanel(panels[p], panelWidth * static_cast<double>(p % columns),
                         TITLE_HEIGHT + panelHeight * static_cast<double>(p / columns), panelWidth, panelHeight);
    return svg + "</svg>\n";
}
