// The Copy command: exactly the report on the clipboard, with "\n" line ends, and a confirmation
// after every copy.
#include <string>

#include "platform/platform_test.h"
#include "window/report_box.h"
#include "resources/dialog_template.h"
#include "solve_fixture.h"

namespace {

class CopyReportTest : public SolveTest {};

// With no report in the box Copy leaves the clipboard alone and says why.
TEST_F(CopyReportTest, RightAfterStartUpCopiesNothingAndSaysSo) {
    SetClipboardText("something else");
    Click(ID_COPY);
    EXPECT_EQ(ClipboardTextForTest(), "something else");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "There is no report to copy.");
    EXPECT_EQ(boxes[0].title, "Trandel Solver");
    EXPECT_EQ(boxes[0].icon, BOX_INFORMATION);
}

TEST_F(CopyReportTest, CopiesTheReportWithNewlineEndsEveryTime) {
    SolveAndWait();
    boxes.clear();
    ASSERT_FALSE(reportState.reportText.empty());
    Click(ID_COPY);
    std::string copied = ClipboardTextForTest();
    EXPECT_EQ(copied, WithoutCarriageReturns(reportState.reportText));
    EXPECT_EQ(copied.find('\r'), std::string::npos);

    Click(ID_COPY);
    EXPECT_EQ(ClipboardTextForTest(), copied);
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(CopyReportTest, JapaneseConfirmationForTheSameText) {
    SolveAndWait();
    boxes.clear();
    Click(ID_JAPANESE);   // the language changes only the confirmation, not the report
    Click(ID_COPY);
    EXPECT_EQ(ClipboardTextForTest(), WithoutCarriageReturns(reportState.reportText));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "クリップボードにコピーしました。");
    EXPECT_EQ(boxes[0].title, "Trandelソルバー");
}

}   // namespace
