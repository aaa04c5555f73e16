// Plain SVG 1.1 with absolute coordinates, so that any browser or rsvg-convert shows it.
#include "cli/analyse_plot.h"

#include <algorithm>
#include <cstdio>

#include "report/report.h"

namespace {

// Draws step histograms as one SVG string. PlotSvg adds up the sets' histograms for each requested
// rule combination into a Panel, composes the title from the totals, then places the panels in a
// grid and lets DrawPanel turn each into bars, axes and labels. Coordinates are absolute pixels
// with y growing downwards, so a bar's top is the baseline minus its height. The margins apply
// within each panel, while the title takes its strip off the top of the whole picture.
constexpr int WIDTH = 1200, HEIGHT = 860;
constexpr int TITLE_HEIGHT = 60;
constexpr int PANEL_COLUMNS = 2;
constexpr int MARGIN_LEFT = 80, MARGIN_RIGHT = 20, MARGIN_TOP = 40, MARGIN_BOTTOM = 50;   // inside a panel
constexpr const char *BAR_COLOUR = "#3b6ea8";
constexpr int X_TICKS = 10;   // about this many labelled steps along the axis

std::string Format(const char *format, double a, double b = 0, double c = 0, double d = 0) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, a, b, c, d);
    return buffer;
}

// The text and the extra attributes go into the markup unescaped, so callers must pass no "<" or
// "&". The extra part has to begin with a space to stand apart from the attribute before it.
std::string Text(double x, double y, const std::string &text, const char *anchor, int size, const char *extra = "") {
    return Format("<text x=\"%.1f\" y=\"%.1f\" font-size=\"%.0f\"", x, y, size) + " text-anchor=\"" + anchor + "\"" +
           extra + ">" + text + "</text>\n";
}

struct Panel {
    std::string title;
    std::vector<std::uint64_t> bars;
};

std::string DrawPanel(const Panel &panel, double left, double top, double width, double height) {
    // The origin of the axes is the lower left corner of the plot area. For a panel 600 by 400 at
    // the top left, below the 60 pixel title, x0 is 80, y0 is 60 + 400 - 50 = 410, and the plot
    // area is 500 by 310.
    const double x0 = left + MARGIN_LEFT, y0 = top + height - MARGIN_BOTTOM;
    const double plotWidth = width - MARGIN_LEFT - MARGIN_RIGHT, plotHeight = height - MARGIN_TOP - MARGIN_BOTTOM;
    std::string svg = Text(left + width / 2, top + 24, panel.title, "middle", 16, " font-weight=\"bold\"");
    // The empty case is tested first because max_element would return the end iterator, which must
    // not be dereferenced.
    const std::uint64_t highest = panel.bars.empty() ? 0 : *std::max_element(panel.bars.begin(), panel.bars.end());
    const double slot = panel.bars.empty() ? plotWidth : plotWidth / static_cast<double>(panel.bars.size());
    svg += "<g fill=\"" + std::string(BAR_COLOUR) + "\">\n";
    // The test of highest keeps the scaling below from dividing by zero when every count is 0.
    for (std::size_t s = 0; s < panel.bars.size() && highest > 0; ++s) {
        const double h = plotHeight * static_cast<double>(panel.bars[s]) / static_cast<double>(highest);
        // Empty steps get no rectangle but keep their slot. A bar fills 85 % of its slot, so 50
        // bars over 500 pixels are 8.5 wide with gaps of 1.5; the minimum of 0.5 keeps bars
        // visible when there are very many.
        if (h > 0)
            svg += Format("<rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\"/>\n",
                          x0 + slot * static_cast<double>(s), y0 - h, std::max(slot * 0.85, 0.5), h);
    }
    svg += "</g>\n";
    svg += Format("<path d=\"M%.1f %.1f V%.1f H%.1f\" stroke=\"black\" fill=\"none\"/>\n", x0, y0 - plotHeight, y0,
                  x0 + plotWidth);
    // Rounded up, so there are never more than X_TICKS labels: 95 bars give (95 + 9) / 10 = 10,
    // hence labels at 0, 10 and so on to 90. The offset of 0.42 slots below centres each label
    // under its bar.
    const std::size_t every = std::max<std::size_t>(1, (panel.bars.size() + X_TICKS - 1) / X_TICKS);
    for (std::size_t s = 0; s < panel.bars.size(); s += every)
        svg += Text(x0 + slot * (static_cast<double>(s) + 0.42), y0 + 16, std::to_string(s), "middle", 11);
    svg += Text(x0 - 6, y0 - plotHeight + 4, WithThousands(highest), "end", 11);
    svg += Text(x0 - 6, y0 + 4, "0", "end", 11);
    svg += Text(x0 + plotWidth / 2, y0 + 38, "steps", "middle", 13);
    // The rotation turns about the label's own anchor point, so the text stands upright along the
    // axis without moving away.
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
        // Reset for each combination, so that the title counts each set once however many panels
        // there are. It ends up with the sum of the last combination drawn.
        solvable = 0;
        for (const analysis::SetAnalysis *a : sets) {
            const analysis::RuleSummary &s = a->Summary(flags);
            solvable += s.solvable;
            // Histograms differ in length, so the bars grow to the longest and new places start at
            // 0: 3, 4 and 1, 0, 2 add up to 4, 4, 2.
            if (s.histogram.size() > panel.bars.size()) panel.bars.resize(s.histogram.size(), 0);
            for (std::size_t c = 0; c < s.histogram.size(); ++c) panel.bars[c] += s.histogram[c];
            // A higher maximum discards the count so far, and an equal one adds to it. Sets with
            // maxima 30, 42 and 42 and with 2, 1 and 3 hardest layouts give 42 steps and 4
            // layouts. The reset must come before maxSteps is updated.
            if (s.maxSteps > maxSteps) hardest = 0;
            if (s.maxSteps >= maxSteps) hardest += s.hardest.size(), maxSteps = s.maxSteps;
        }
        panel.title = RuleName(flags) + " (" + RuleWords(flags) + "): hardest " +
                      std::to_string(std::max(maxSteps, 0)) + " steps, " + WithThousands(hardest) +
                      (hardest == 1 ? " layout" : " layouts");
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
             WithThousands(groups) + " groups";

    // Rounded up, so three panels take two rows. At least one row is kept so that the panel height
    // is never divided by zero.
    const int rows = std::max<int>(1, (static_cast<int>(panels.size()) + PANEL_COLUMNS - 1) / PANEL_COLUMNS);
    const double panelWidth = static_cast<double>(WIDTH) / PANEL_COLUMNS,
                 panelHeight = static_cast<double>(HEIGHT - TITLE_HEIGHT) / rows;
    std::string svg = Format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f "
        "%.0f\" "
        "font-family=\"sans-serif\">\n",
        WIDTH, HEIGHT, WIDTH, HEIGHT);
    svg += Format("<rect width=\"%.0f\" height=\"%.0f\" fill=\"white\"/>\n", WIDTH, HEIGHT);
    // This element is the document's name, which viewers may show as a caption or tooltip; the
    // heading inside the picture is the text drawn next.
    svg += "<title>Steps to the goal: " + title + "</title>\n";
    svg += Text(WIDTH / 2.0, 36, title, "middle", 20, " font-weight=\"bold\"");
    // Panels fill the grid row by row: the remainder gives the column and the quotient the row, so
    // with four panels the last one starts at x 600, y 460.
    for (std::size_t p = 0; p < panels.size(); ++p)
        svg += DrawPanel(panels[p], panelWidth * static_cast<double>(p % PANEL_COLUMNS),
                         TITLE_HEIGHT + panelHeight * static_cast<double>(p / PANEL_COLUMNS), panelWidth, panelHeight);
    return svg + "</svg>\n";
}
