// Every caption and the status line fit their controls in English and Japanese whatever Japanese
// face the dialog gets: IPAPGothic (the one it is laid out for), VL PGothic, and whatever
// fontconfig falls back to for a face it lacks. Measured with the faces' own metrics.
#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <climits>

#include "gui_fixture.h"
#include "platform/qt/qt_test_access.h"
#include "resources/dialog_template.h"

namespace {

constexpr const char *FACES[] = {"IPAPGothic", "VL PGothic", "No Such Face"};
constexpr int INDICATOR_ROOM = 16;   // a radio's or check box's indicator and gap

// What of the caption does not fit: 0 when all of it does.
int Overflow(QWidget *control) {
    const QFontMetrics metrics(control->font());
    const QRect box = control->rect();
    if (auto *label = qobject_cast<QLabel *>(control)) {
        if (label->text().isEmpty()) return 0;
        if (!label->wordWrap()) return std::max(0, metrics.horizontalAdvance(label->text()) - box.width());
        const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), INT_MAX), Qt::TextWordWrap, label->text());
        return std::max(0, needed.height() - box.height()) + std::max(0, needed.width() - box.width());
    }
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        const int room = button->isCheckable() && !qobject_cast<QPushButton *>(control) ? INDICATOR_ROOM : 0;
        return std::max(0, metrics.horizontalAdvance(button->text()) + room - box.width());
    }
    return 0;
}

class CaptionFitTest : public GuiTest {
  protected:
    // The dialog in `face`, its captions set anew in the language.
    void UseFace(const char *face, int japanese) {
        QWidget *dialog = DialogWidgetForTest(dialogState.mainDialog);
        QFont font = dialog->font();
        font.setFamily(QString::fromLatin1(face));
        dialog->setFont(font);
        if (Checked(ID_JAPANESE) != japanese) Click(ID_JAPANESE);
        Click(ID_JAPANESE);   // twice: every caption is set again in the new face
        Click(ID_JAPANESE);
    }
};

TEST_F(CaptionFitTest, EveryCaptionFitsInEachJapaneseFaceAndBothLanguages) {
    Click(ID_PLAY);
    for (const char *face : FACES)
        for (int japanese : {0, 1}) {
            UseFace(face, japanese);
            for (int id = FIRST_CONTROL_ID; id <= LAST_CONTROL_ID; ++id) {
                QWidget *control = ControlWidgetForTest(dialogState.mainDialog, id);
                if (!control || id == ID_REPORT) continue;
                EXPECT_EQ(Overflow(control), 0) << face << (japanese ? " Japanese" : " English") << ", control " << id
                                                << " (" << QFontInfo(control->font()).family().toStdString() << " "
                                                << control->font().pixelSize() << " px)";
            }
        }
}

}   // namespace
