// quib-analyse --plot: the histogram of steps as a standalone SVG picture, one panel of bars per
// rule combination, axes labelled, the set and its figures in the title.
#pragma once

#include <string>
#include <vector>

#include "analysis/set_analysis.h"

// The plot of the sets' histograms (summed when there are several) for every combination of
// `rules` (bits 1 << RuleIndex), two panels a row (one combination: one panel the plot's width);
// the goal layouts are left out of the bars and counted in each panel's subtitle.
std::string PlotSvg(const std::vector<const analysis::SetAnalysis *> &sets, unsigned rules);
