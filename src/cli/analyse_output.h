// quib-analyse's output: the figures of each analysed set and rule combination as a readable
// table, as tab-separated rows or as JSON, with the hardest layouts as pictures and the rank of
// a given layout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/set_analysis.h"

enum OutputFormat { FORMAT_TEXT, FORMAT_TSV, FORMAT_JSON };

struct OutputRequest {
    OutputFormat format = FORMAT_TEXT;
    unsigned rules = 0;                            // the combinations to show (bits 1 << RuleIndex)
    bool hardest = false;                          // the hardest layouts as pictures
    bool histogram = false;                        // the count of layouts for each number of steps
    std::uint32_t layout = analysis::NOT_IN_SET;   // the given layout's index in the first set, if any
};

// The whole output for the analysed sets, in their order.
std::string ComposeAnalysis(const std::vector<const analysis::SetAnalysis *> &sets, const OutputRequest &request);
