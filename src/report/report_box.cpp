// The report box and Copy (filled in by the solver-run work).
#include "report/report_box.h"

std::string reportText;

void BuildReport(int) {}
void CopyReport(DialogHandle) {}
