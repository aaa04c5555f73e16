// The report text (filled in by the solver work).
#include "report/report.h"

std::string ComposeReport(int, const LayoutGrid &, const RuleFlags &, int, int, NodeRef, NodeRef) {
    return std::string();
}
