// What a screen reader is given: the board as a table of 20 cells named by square and content in
// the window's language, the focus cell as the frame moves, a move and its undo announced, the
// hint's text announced, and the controls named so that each says what it is.
#include <QAccessible>
#include <QWidget>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "aids_fixture.h"
#include "platform/platform_test.h"
#include "platform/qt/qt_test_access.h"
#include "resources/dialog_template.h"

namespace {

constexpr int B4 = 13, B5 = 17;

struct Heard {
    QAccessible::Event type;
    QAccessible::Role role;
    std::string name;
};
std::vector<Heard> heard;   // the events since the handler was installed

void Record(QAccessibleEvent *event) {
    QAccessibleInterface *part = event->accessibleInterface();
    if (!part) return;
    heard.push_back({event->type(), part->role(), part->text(QAccessible::Name).toStdString()});
}

class AccessibilityTest : public AidsTest {
  protected:
    void SetUp() override {
        AidsTest::SetUp();
        heard.clear();
        QAccessible::installUpdateHandler(Record);
        // Qt's update handler sees the events only while a screen reader is active, which the
        // offscreen platform never is: there the platform's observer hears them. On a real
        // accessibility bus (on_atspi_bus.sh sets SCREEN_READER_BUS) the handler alone must.
        ProcessEvents(100);
        if (std::getenv("SCREEN_READER_BUS")) {
            ASSERT_TRUE(QAccessible::isActive()) << "the accessibility bus did not switch Qt's accessibility on";
        } else {
            SetAccessibilityObserverForTest(Record);
        }
    }
    void TearDown() override {
        QAccessible::installUpdateHandler(nullptr);
        SetAccessibilityObserverForTest(nullptr);
        AidsTest::TearDown();
    }

    QAccessibleInterface *Dialog() const {
        return QAccessible::queryAccessibleInterface(DialogWidgetForTest(dialogState.mainDialog));
    }

    // The dialog's accessible child of this role and name ("" any name), or null.
    QAccessibleInterface *Part(QAccessible::Role role, const std::string &name = "") const {
        QAccessibleInterface *dialog = Dialog();
        for (int i = 0; i < dialog->childCount(); ++i) {
            QAccessibleInterface *part = dialog->child(i);
            if (part && part->role() == role && (name.empty() || part->text(QAccessible::Name).toStdString() == name))
                return part;
        }
        return nullptr;
    }

    std::string CellName(int row, int column) const {
        QAccessibleInterface *table = Part(QAccessible::Table);
        QAccessibleInterface *cell = table ? table->tableInterface()->cellAt(row, column) : nullptr;
        return cell ? cell->text(QAccessible::Name).toStdString() : "(none)";
    }

    std::string ControlName(int id) const {
        QAccessibleInterface *part =
            QAccessible::queryAccessibleInterface(ControlWidgetForTest(dialogState.mainDialog, id));
        return part ? part->text(QAccessible::Name).toStdString() : "(none)";
    }

    // The names of the events of this type and role heard since the last call.
    std::vector<std::string> Take(QAccessible::Event type, QAccessible::Role role) {
        std::vector<std::string> names;
        for (const Heard &event : heard)
            if (event.type == type && event.role == role) names.push_back(event.name);
        heard.clear();
        return names;
    }
};

TEST_F(AccessibilityTest, TheBoardIsATableOfTwentyCellsNamedBySquareAndContentInBothLanguages) {
    StartClassic(1, 0);
    QAccessibleInterface *table = Part(QAccessible::Table, "Board");
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), BOARD_ROWS);
    EXPECT_EQ(table->tableInterface()->columnCount(), BOARD_COLUMNS);
    EXPECT_EQ(table->childCount(), LAYOUT_CELLS);
    const std::pair<int, const char *> expected[] = {
        {0, "A1: vertical piece"},   {1, "B1: big piece"},    {6, "C2: big piece"},
        {9, "B3: horizontal piece"}, {13, "B4: small piece"}, {16, "A5: small piece"},
        {17, "B5: empty, goal"},     {18, "C5: empty, goal"}, {19, "D5: small piece"},
    };
    for (const auto &[cell, name] : expected)
        EXPECT_EQ(CellName(cell / BOARD_COLUMNS, cell % BOARD_COLUMNS), name) << cell;
    // Each cell lies where the view draws it, so a screen reader's pointer review finds it.
    QAccessibleInterface *b4 = table->tableInterface()->cellAt(3, 1);
    EXPECT_EQ(table->childAt(b4->rect().center().x(), b4->rect().center().y()), b4);

    Click(ID_JAPANESE);
    EXPECT_EQ(table->text(QAccessible::Name).toStdString(), ShiftJisToUtf8("\x94\xD5\x96\xCA"));        // 盤面
    EXPECT_EQ(CellName(3, 1), "B4: " + ShiftJisToUtf8("\x8F\xAC\x8B\xEE"));                             // 小駒
    EXPECT_EQ(CellName(4, 1), "B5: " + ShiftJisToUtf8("\x8B\xF3\x82\xAB\x81\x41\x83S\x81[\x83\x8B"));   // 空き、ゴール
}

TEST_F(AccessibilityTest, TheFocusCellIsReportedAsTheFrameMoves) {
    StartClassic(1, 0);
    FocusBoard();
    FrameTo(B5);
    Take(QAccessible::Focus, QAccessible::Cell);
    Key(Qt::Key_Right);
    EXPECT_EQ(Take(QAccessible::Focus, QAccessible::Cell), std::vector<std::string>{"C5: empty, goal"});
    QAccessibleInterface *focus = Dialog()->focusChild();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->text(QAccessible::Name).toStdString(), "C5: empty, goal");
    EXPECT_TRUE(focus->state().focused);
    Key(Qt::Key_Up);
    EXPECT_EQ(Take(QAccessible::Focus, QAccessible::Cell), std::vector<std::string>{"C4: small piece"});
}

TEST_F(AccessibilityTest, AMoveAndItsUndoAreAnnouncedWithTheNewSquaresAndTheSteps) {
    StartClassic(1, 0);
    FocusBoard();
    FrameTo(B4);
    Take(QAccessible::NameChanged, QAccessible::Notification);
    Key(Qt::Key_Space);
    Key(Qt::Key_Down);
    Key(Qt::Key_Space);
    EXPECT_EQ(Take(QAccessible::NameChanged, QAccessible::Notification),
              std::vector<std::string>{"small piece to B5, 1 step"});
    EXPECT_EQ(CellName(4, 1), "B5: small piece");
    EXPECT_EQ(CellName(3, 1), "B4: empty, goal");

    Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_GT(FinishUndo(), 0);
    EXPECT_EQ(Take(QAccessible::NameChanged, QAccessible::Notification),
              std::vector<std::string>{"small piece to B4, 0 steps"});
}

TEST_F(AccessibilityTest, TheHintsTextIsAnnounced) {
    StartClassic(1, 0);
    Take(QAccessible::NameChanged, QAccessible::Notification);
    HintAndWait();
    const std::vector<std::string> said = Take(QAccessible::NameChanged, QAccessible::Notification);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), Text(ID_HINT));
}

TEST_F(AccessibilityTest, EveryControlSaysWhatItIs) {
    StartClassic(1, 0);
    EXPECT_EQ(ControlName(ID_RULE1_NO), "Continuous Movement: No");
    EXPECT_EQ(ControlName(ID_RULE1_YES), "Continuous Movement: Yes");
    EXPECT_EQ(ControlName(ID_RULE2_NO), "Can push other pieces: No");
    EXPECT_EQ(ControlName(ID_REPORT), "Report");
    EXPECT_EQ(ControlName(ID_STEP_OF), Text(ID_STEP_OF) + " Steps");
    EXPECT_EQ(ControlName(ID_PLAY_STEPS), "0 Steps");
    EXPECT_EQ(ControlName(ID_TIME), Text(ID_TIME) + " sec");
    EXPECT_NE(ControlName(ID_STEP_BACK), ControlName(ID_CLEAR_UNDO));
    EXPECT_EQ(ControlName(ID_STEP_BACK), "Solution: Undo");
    // A counter's unit is not a second label of its own.
    for (int unit : {ID_STEP_OF_UNIT, ID_PLAY_STEPS_UNIT, ID_TIME_UNIT}) {
        QAccessibleInterface *part =
            QAccessible::queryAccessibleInterface(ControlWidgetForTest(dialogState.mainDialog, unit));
        EXPECT_EQ(Dialog()->indexOfChild(part), -1) << unit;
    }
    EXPECT_NE(Dialog()->indexOfChild(
                  QAccessible::queryAccessibleInterface(ControlWidgetForTest(dialogState.mainDialog, ID_STEP_OF))),
              -1);

    // A move changes the counter's one label, units and all.
    FocusBoard();
    FrameTo(B4);
    Key(Qt::Key_Space);
    Key(Qt::Key_Down);
    Key(Qt::Key_Space);
    EXPECT_EQ(ControlName(ID_PLAY_STEPS), "1 Steps");

    Click(ID_JAPANESE);
    EXPECT_EQ(ControlName(ID_RULE1_NO).rfind(Text(ID_RULE1_LABEL) + ": ", 0), 0u);
    EXPECT_EQ(ControlName(ID_REPORT), ShiftJisToUtf8("\x83\x8C\x83|\x81[\x83g"));   // レポート
    EXPECT_EQ(ControlName(ID_PLAY_STEPS), "1 " + Text(ID_PLAY_STEPS_UNIT));
}

}   // namespace
