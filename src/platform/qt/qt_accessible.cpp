// What a screen reader sees of the dialog (through Qt's accessibility, AT-SPI on Linux): the
// dialog's own area as a table of the board's cells, named as the program names them, with the
// focus frame's cell as the focused cell; a notification object that speaks what the program
// announces (a move, a hint); and names for the controls whose captions alone do not say what
// they are, read off the template's layout: a radio with the label of its row ("Continuous
// Movement: No"), a counter with its unit as one label ("12 Steps", the unit's own label left
// out), and a button whose caption another button shares with the title of its group ("Solution:
// Undo").
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QWindow>

#include <algorithm>

#include "platform/platform_test.h"
#include "platform/qt/qt_internal.h"

// The board's cells as the program last gave them, and the interfaces that show them.
struct PlatformAccess {
    // Reported as the table's name. Starts empty, and a change to it sends a name event for the
    // table.
    QString tableName;                      // the table's own name ("Board")
    // Both stay 0 until the first SetBoardAccessibleCells. No cell interface exists before then,
    // so the divisions by columns in BoardCell have no caller yet.
    int rows = 0, columns = 0;              // the table's shape; rows * columns cells
    // Kept as long as cellIds: a BoardCell indexes it without a bounds check, so the two must
    // change size together.
    std::vector<QString> names;             // per cell, reading order
    // Also indexed unchecked by the cells. It is replaced before the first event of an update goes
    // out, so a reader that answers an event finds rectangles for the new shape.
    std::vector<QRect> rects;               // per cell, client coordinates
    int focusCell = -1;                     // the focus frame's cell; -1 none
    QString announcement;                   // the last text announced
    // Ids rather than pointers: Qt owns the registered interfaces, and each one must be given back
    // through deleteAccessibleInterface.
    std::vector<QAccessible::Id> cellIds;   // registered cell interfaces, one per cell
    QAccessible::Id tableId = 0;            // registered table interface
    QAccessible::Id announcerId = 0;        // registered notification interface
};

namespace {

// Control properties: a unit told with its counter, and a name the program gave itself.
constexpr const char *FOLDED_UNIT_PROPERTY = "quibFoldedUnit";
// Set by SetControlAccessibleName and tested by NameControlsForAccess, so that a composed name
// does not overwrite one the program chose.
constexpr const char *OWN_NAME_PROPERTY = "quibOwnName";

// Asks Qt for the interface of the dialog's widget. With the factory installed this is the
// DialogAccessible, the parent of both the table and the announcer.
QAccessibleInterface *DialogInterface(PlatformDialog *dialog) {
    return QAccessible::queryAccessibleInterface(dialog->widget);
}

// Moves only the origin to the screen and keeps the size: a cell at (10, 20) in a client area that
// starts at (300, 200) lands at (310, 220).
QRect ScreenRect(PlatformDialog *dialog, const QRect &client) {
    return QRect(dialog->widget->mapToGlobal(client.topLeft()), client.size());
}

// A part of the dialog with no widget of its own: the table, its cells, the notification.
class VirtualPart : public QAccessibleInterface {
  public:
    explicit VirtualPart(PlatformDialog *dialog) : dialog_(dialog) {}
    // The parts read everything through dialog_->access, so they count as valid just as long as
    // that pointer is set. DestroyDialogAccess sets it back to null.
    bool isValid() const override { return dialog_->access != nullptr; }
    // With no QObject behind it, Qt cannot find a part by object. That is why each one is
    // registered and then reached by its id.
    QObject *object() const override { return nullptr; }
    // Taken from the dialog, as the part has no window of its own. Null while the dialog's widget
    // has no native window.
    QWindow *window() const override { return dialog_->widget->windowHandle(); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}

  protected:
    PlatformDialog *dialog_;
};

// One cell, known by its place in reading order. It holds no name, rectangle or row itself but
// looks them up at each question, so an update of PlatformAccess shows at once without touching
// the cell.
class BoardCell : public VirtualPart, public QAccessibleTableCellInterface {
  public:
    BoardCell(PlatformDialog *dialog, int index) : VirtualPart(dialog), index_(index) {}
    // Defined after BoardTable, through the table's registered id.
    QAccessibleInterface *parent() const override;
    QString text(QAccessible::Text t) const override {
        // Only the name is answered; a description, value or help text comes back empty.
        return t == QAccessible::Name ? dialog_->access->names[static_cast<std::size_t>(index_)] : QString();
    }
    QRect rect() const override {
        return ScreenRect(dialog_, dialog_->access->rects[static_cast<std::size_t>(index_)]);
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        // Needs both the keyboard focus on the dialog's own widget and the frame on this cell.
        // While a button has the focus, no cell is focused, though focusCell keeps its value.
        state.focused = dialog_->widget->hasFocus() && dialog_->access->focusCell == index_;
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override {
        // The cast must be to the exact base class: the caller gets a void pointer and reads it as
        // that interface, and with two base classes its address differs from the object's.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    // Reading order gives the place: with 12 columns, index 14 is column 14 % 12 = 2 and row 14 /
    // 12 = 1, both counted from 0. Since the columns are read afresh, cells can be kept when the
    // shape changes but their number does not.
    int columnIndex() const override { return index_ % dialog_->access->columns; }
    int rowIndex() const override { return index_ / dialog_->access->columns; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

  private:
    int index_;
};

// The board as one table whose children are the cells in reading order. Child indexes, cellAt and
// focusCell all use the same numbering, row * columns + column, so any one can be used as the
// other.
class BoardTable : public VirtualPart, public QAccessibleTableInterface {
  public:
    using VirtualPart::VirtualPart;
    QAccessibleInterface *parent() const override { return DialogInterface(dialog_); }
    // Turns an index into the interface registered for it; outside the range it gives null, as
    // also for -1.
    QAccessibleInterface *child(int index) const override {
        const auto &ids = dialog_->access->cellIds;
        return index >= 0 && index < static_cast<int>(ids.size())
                   ? QAccessible::accessibleInterface(ids[static_cast<std::size_t>(index)])
                   : nullptr;
    }
    int childCount() const override { return static_cast<int>(dialog_->access->cellIds.size()); }
    int indexOfChild(const QAccessibleInterface *child) const override {
        // Compares ids, the form in which the cells are kept. uniqueId takes a non-const pointer,
        // hence the cast.
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
        const auto &ids = dialog_->access->cellIds;
        const auto found = std::find(ids.begin(), ids.end(), id);
        return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        // The point is in screen coordinates, as are the cells' rect() results. The first cell
        // that contains it wins, and a point between cells or outside the board finds nothing.
        for (int i = 0; i < childCount(); ++i)
            if (child(i)->rect().contains(x, y)) return child(i);
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override {
        const int focus = dialog_->access->focusCell;
        // Null when a control has the focus or the frame is on no cell.
        // DialogAccessible::focusChild then falls back to the table itself.
        return dialog_->widget->hasFocus() && focus >= 0 ? child(focus) : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? dialog_->access->tableName : QString();
    }
    QRect rect() const override {
        QRect all;
        // Uniting with a null rectangle gives the other one, so the loop needs no special first
        // step. The union is built in client coordinates and moved to the screen once at the end.
        for (const QRect &cell : dialog_->access->rects) all = all.united(cell);
        return ScreenRect(dialog_, all);
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.focused = dialog_->widget->hasFocus();
        state.readOnly = true;
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override {
        // As in BoardCell, the pointer must be to the table base itself, not to the object as a
        // whole.
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface *>(this) : nullptr;
    }
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override {
        const PlatformAccess &data = *dialog_->access;
        // Each of the two is checked on its own: with 12 columns, row 0 and column 12 would
        // otherwise give index 12, which is the first cell of row 1.
        if (row < 0 || row >= data.rows || column < 0 || column >= data.columns) return nullptr;
        return child(row * data.columns + column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    // Columns are told by letter and rows by number from 1: column 2 and row 0 are "C" and "1".
    QString columnDescription(int column) const override { return QString(QChar(u'A' + column)); }
    QString rowDescription(int row) const override { return QString::number(row + 1); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return dialog_->access->columns; }
    int rowCount() const override { return dialog_->access->rows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}
};

// Looked up by id at each call, so a cell holds no pointer to its table.
QAccessibleInterface *BoardCell::parent() const { return QAccessible::accessibleInterface(dialog_->access->tableId); }

// Speaks the program's announcements: a notification whose name is the text, shown anew for each.
class Announcer : public VirtualPart {
  public:
    using VirtualPart::VirtualPart;
    QAccessibleInterface *parent() const override { return DialogInterface(dialog_); }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? dialog_->access->announcement : QString();
    }
    QRect rect() const override { return QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        // Hidden until the first announcement. AnnounceText refuses empty text, so once shown it
        // stays visible to the reader.
        state.invisible = dialog_->access->announcement.isEmpty();
        return state;
    }
};

// The dialog window: its controls (less the folded units), the board's table and the announcer.
class DialogAccessible : public QAccessibleWidget {
  public:
    // Keeps the widget's standard behaviour under the Dialog role and replaces the list of
    // children and the focus. childCount, child and indexOfChild all go through Parts, so their
    // indexes agree as long as the controls stay the same.
    DialogAccessible(QWidget *widget, PlatformDialog *dialog)
        : QAccessibleWidget(widget, QAccessible::Dialog), dialog_(dialog) {}

    int childCount() const override { return static_cast<int>(Parts().size()); }
    QAccessibleInterface *child(int index) const override {
        const std::vector<QAccessibleInterface *> parts = Parts();
        return index >= 0 && index < static_cast<int>(parts.size()) ? parts[static_cast<std::size_t>(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        const std::vector<QAccessibleInterface *> parts = Parts();
        // Compares pointers, which works because Qt hands out the same interface again for the
        // same widget or id.
        const auto found = std::find(parts.begin(), parts.end(), child);
        return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
    }
    QAccessibleInterface *focusChild() const override {
        // Focus on the dialog's own widget means focus on the board: the answer is the cell with
        // the frame, or the table when there is none. With the focus on a control, Qt's own search
        // finds it.
        if (dialog_->widget->hasFocus() && dialog_->access) {
            QAccessibleInterface *table = QAccessible::accessibleInterface(dialog_->access->tableId);
            if (QAccessibleInterface *cell = table ? table->focusChild() : nullptr) return cell;
            return table;
        }
        return QAccessibleWidget::focusChild();
    }

  private:
    std::vector<QAccessibleInterface *> Parts() const {
        std::vector<QAccessibleInterface *> parts;
        // The order here is the reader's order: the board first, then the controls in template
        // order, the announcer last. Before CreateDialogAccess and after DestroyDialogAccess there
        // are the controls alone.
        if (dialog_->access) parts.push_back(QAccessible::accessibleInterface(dialog_->access->tableId));
        for (int id : dialog_->controlOrder) {
            QWidget *control = FindControl(dialog_, id);
            // A folded unit has been told with its counter, so it is left out here, which also
            // takes it out of the count and the indexes.
            if (!control || control->property(FOLDED_UNIT_PROPERTY).toBool()) continue;
            if (QAccessibleInterface *part = QAccessible::queryAccessibleInterface(control)) parts.push_back(part);
        }
        if (dialog_->access) parts.push_back(QAccessible::accessibleInterface(dialog_->access->announcerId));
        return parts;
    }

    PlatformDialog *dialog_;
};

// Qt offers each object to the factory and goes on to other factories after a null, so only a
// DialogWidget is claimed here. The new interface belongs to Qt from then on.
QAccessibleInterface *DialogFactory(const QString &, QObject *object) {
    auto *widget = qobject_cast<DialogWidget *>(object);
    return widget ? new DialogAccessible(widget, widget->Dialog()) : nullptr;
}

AccessibilityObserver accessibilityObserver = nullptr;   // tests' view of the events; window thread

// Sends one event for a registered part, on the window thread. An id that no longer has an
// interface sends nothing. The observer is called first and gets a pointer to an event on the
// stack, so it must not keep it.
void Notify(QAccessible::Id id, QAccessible::Event type) {
    if (QAccessibleInterface *part = QAccessible::accessibleInterface(id)) {
        QAccessibleEvent event(part, type);
        if (accessibilityObserver) accessibilityObserver(&event);
        QAccessible::updateAccessibility(&event);
    }
}

// ---- Names of the controls, from the template's layout ------------------------------------

QString Caption(QWidget *control) {
    // Each cast gives null for another class, and for a null control too, so such a control ends
    // with an empty caption.
    if (auto *label = qobject_cast<QLabel *>(control)) return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(control)) return button->text();
    if (auto *box = qobject_cast<QGroupBox *>(control)) return box->title();
    return QString();
}

// The static label on the control's row, left of it, nearest first.
QWidget *RowLabel(PlatformDialog *dialog, QWidget *control) {
    QWidget *best = nullptr;
    for (auto &[id, other] : dialog->controls) {
        // A row means exactly the same top edge; a label set one unit higher or lower is not
        // found.
        if (dialog->kinds[id] != Static || other->geometry().top() != control->geometry().top()) continue;
        // The label must end before the control begins; one that overlaps it does not count.
        if (other->geometry().right() >= control->geometry().left()) continue;
        // The largest right edge is the nearest: for a radio at 120, a label that ends at 90 beats
        // one that ends at 40.
        if (!best || other->geometry().right() > best->geometry().right()) best = other;
    }
    return best;
}

// The group box whose frame holds the control, or null.
QGroupBox *EnclosingGroup(PlatformDialog *dialog, QWidget *control) {
    // The controls' rectangles are compared as they are, so boxes and buttons must share one
    // parent's coordinates. The whole control must lie inside, and the first box that fits in the
    // map's order is taken.
    for (auto &[id, other] : dialog->controls)
        if (auto *box = qobject_cast<QGroupBox *>(other))
            if (box->geometry().contains(control->geometry())) return box;
    return nullptr;
}

// True if another button of whatever kind, check boxes and radios included, has the same caption.
// The control itself is skipped, as it would otherwise match at once.
bool CaptionShared(PlatformDialog *dialog, QWidget *control) {
    for (auto &[id, other] : dialog->controls)
        if (other != control && qobject_cast<QAbstractButton *>(other) && Caption(other) == Caption(control))
            return true;
    return false;
}

// Takes a place in controlOrder rather than an id because the counter's rule needs the control
// that follows. An empty result means that no rule applies, and Qt then uses the control's own
// caption. The control at this place must exist; NameControlsForAccess checks that first.
QString ComposedName(PlatformDialog *dialog, std::size_t at) {
    const int id = dialog->controlOrder[at];
    QWidget *control = FindControl(dialog, id);
    const ControlKind kind = dialog->kinds[id];
    const QString caption = Caption(control);
    // A radio with no label on its row falls through the other rules to the empty name.
    if (kind == RadioButton)
        if (QWidget *label = RowLabel(dialog, control)) return Caption(label) + QStringLiteral(": ") + caption;
    // The unit must be the next control in template order and on the same row. CreateDialogAccess
    // applies the same test when it folds the unit; if the two differed, a unit could be told
    // twice or not at all.
    if (kind == StaticRight && at + 1 < dialog->controlOrder.size()) {
        const int next = dialog->controlOrder[at + 1];
        QWidget *unit = FindControl(dialog, next);
        if (unit && dialog->kinds[next] == Static && unit->geometry().top() == control->geometry().top())
            return caption + QLatin1Char(' ') + Caption(unit);
    }
    // Both conditions are needed: a caption that no other button has is clear by itself, and a
    // shared one outside a group has no title to add.
    if ((kind == PushButton || kind == PushLikeRadio) && CaptionShared(dialog, control))
        if (QGroupBox *group = EnclosingGroup(dialog, control)) return group->title() + QStringLiteral(": ") + caption;
    return QString();
}

}   // namespace

void InstallDialogAccessFactory() { QAccessible::installFactory(DialogFactory); }   // a second time: no-op

// Expects the controls to be in place already, since units and names are worked out from
// controlOrder and the geometry. The table starts without cells; SetBoardAccessibleCells brings
// them.
void CreateDialogAccess(PlatformDialog *dialog) {
    // Set before the two registrations, because their ids are stored in it.
    dialog->access = new PlatformAccess;
    dialog->access->tableId = QAccessible::registerAccessibleInterface(new BoardTable(dialog));
    dialog->access->announcerId = QAccessible::registerAccessibleInterface(new Announcer(dialog));
    // A counter's unit is told with the counter; its own label would say it twice.
    for (std::size_t at = 0; at + 1 < dialog->controlOrder.size(); ++at) {
        const int id = dialog->controlOrder[at], next = dialog->controlOrder[at + 1];
        QWidget *control = FindControl(dialog, id), *unit = FindControl(dialog, next);
        // The mark stays on the label's widget, where Parts reads it. The label remains visible on
        // screen and is dropped for the reader alone.
        if (control && unit && dialog->kinds[id] == StaticRight && dialog->kinds[next] == Static &&
            unit->geometry().top() == control->geometry().top())
            unit->setProperty(FOLDED_UNIT_PROPERTY, true);
    }
    NameControlsForAccess(dialog);
}

// Does nothing the second time, as the pointer is null by then.
void DestroyDialogAccess(PlatformDialog *dialog) {
    if (!dialog->access) return;
    // The interfaces go before the data, because their methods read it through dialog_->access.
    // deleteAccessibleInterface also frees the objects made with new.
    for (QAccessible::Id id : dialog->access->cellIds) QAccessible::deleteAccessibleInterface(id);
    QAccessible::deleteAccessibleInterface(dialog->access->tableId);
    QAccessible::deleteAccessibleInterface(dialog->access->announcerId);
    delete dialog->access;
    dialog->access = nullptr;
}

// Works out every name afresh, as one changed text can alter the names of other controls: a row
// label renames its radios, and a new button caption can make another one shared. SetControlText
// therefore calls this after each change.
void NameControlsForAccess(PlatformDialog *dialog) {
    if (!dialog->access) return;
    for (std::size_t at = 0; at < dialog->controlOrder.size(); ++at) {
        QWidget *control = FindControl(dialog, dialog->controlOrder[at]);
        if (!control || control->property(OWN_NAME_PROPERTY).toBool()) continue;
        const QString name = ComposedName(dialog, at);
        // Set only on a difference, so that a text change does not set names that stayed the same.
        if (control->accessibleName() != name) control->setAccessibleName(name);
    }
}

// Tells the reader that the focus is on the frame's cell. It does not check the keyboard focus, so
// the caller must; with no cell framed it sends nothing.
void NotifyBoardFocus(PlatformDialog *dialog) {
    if (!dialog->access) return;
    const int focus = dialog->access->focusCell;
    if (focus >= 0 && focus < static_cast<int>(dialog->access->cellIds.size()))
        Notify(dialog->access->cellIds[static_cast<std::size_t>(focus)], QAccessible::Focus);
}

// Runs on the dialog's thread; the callers see to the switch. There is no comparison with the last
// text, so the same hint given twice is sent twice.
void AnnounceText(PlatformDialog *dialog, const QString &text) {
    if (!dialog || !dialog->access || text.isEmpty()) return;
    // Stored before the events, since a reader answers them by asking the announcer for its name.
    dialog->access->announcement = text;
    Notify(dialog->access->announcerId, QAccessible::NameChanged);
    Notify(dialog->access->announcerId, QAccessible::ObjectShow);
}

void SetBoardAccessibleCells(DialogHandle dialog, const char *ansiTableName, const AccessibleCell *cells, int rows,
                             int columns, int focusCell) {
    // With no cells or an empty shape the call is dropped and the reader keeps the board it had.
    // Otherwise cells must hold rows * columns entries.
    if (!dialog || !cells || rows <= 0 || columns <= 0) return;
    const QString tableName = DecodeAnsi(ansiTableName);
    std::vector<QString> names;
    std::vector<QRect> rects;
    for (int i = 0; i < rows * columns; ++i) {
        const Rect &r = cells[i].rect;
        names.push_back(DecodeAnsi(cells[i].ansiName));
        // The program's right and bottom edges lie just outside the cell, so the width is the
        // plain difference: 10 to 40 is 30 wide.
        rects.emplace_back(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    // The names and rectangles were copied on the calling thread, so the caller's array is not
    // read on the dialog's thread.
    RunOnDialogThread([dialog, tableName, names, rects, rows, columns, focusCell] {
        PlatformAccess *access = dialog->access;
        if (!access) return;
        const std::size_t count = names.size();
        // Only the number of cells matters here: going from 3 by 4 to 2 by 6 keeps the 12
        // interfaces, and their rows and columns follow from the new column count.
        if (access->cellIds.size() != count) {   // a new shape: new cells
            for (QAccessible::Id id : access->cellIds) QAccessible::deleteAccessibleInterface(id);
            access->cellIds.clear();
            // Emptied so that the comparison below finds each non-empty name changed and reports
            // it for the new cell.
            access->names.assign(count, QString());
            for (std::size_t i = 0; i < count; ++i)
                access->cellIds.push_back(
                    QAccessible::registerAccessibleInterface(new BoardCell(dialog, static_cast<int>(i))));
        }
        access->rows = rows;
        access->columns = columns;
        access->rects = rects;
        if (access->tableName != tableName) {
            access->tableName = tableName;
            Notify(access->tableId, QAccessible::NameChanged);
        }
        for (std::size_t i = 0; i < count; ++i)
            if (access->names[i] != names[i]) {
                // Stored before the event, because the reader may ask the cell for its name at
                // once. Cells whose names are unchanged send nothing, so a move is told by the few
                // cells it touched.
                access->names[i] = names[i];
                Notify(access->cellIds[i], QAccessible::NameChanged);
            }
        // An index outside the board counts as no frame: with 108 cells, 108 becomes -1.
        const int focus = focusCell >= 0 && focusCell < static_cast<int>(count) ? focusCell : -1;
        if (focus != access->focusCell) {
            // Must come before the call below, which reads the cell from here. Without the
            // keyboard focus the new cell is still kept for later questions.
            access->focusCell = focus;
            if (dialog->widget->hasFocus()) NotifyBoardFocus(dialog);
        }
    });
}

// The text is decoded before the switch of threads, so the lambda carries its own copy.
void AnnounceToScreenReader(DialogHandle dialog, const char *ansiText) {
    const QString text = DecodeAnsi(ansiText);
    RunOnDialogThread([dialog, text] { AnnounceText(dialog, text); });
}

// Gives a control a fixed name. From then on NameControlsForAccess passes it by, even if the name
// is empty, and nothing here clears the mark again.
void SetControlAccessibleName(DialogHandle dialog, int id, const char *ansiName) {
    const QString name = DecodeAnsi(ansiName);
    RunOnDialogThread([dialog, id, name] {
        QWidget *control = FindControl(dialog, id);
        if (!control) return;
        control->setProperty(OWN_NAME_PROPERTY, true);
        if (control->accessibleName() != name) control->setAccessibleName(name);
    });
}

// Null ends the observing, as Notify tests the pointer before each call.
void SetAccessibilityObserverForTest(AccessibilityObserver observer) { accessibilityObserver = observer; }
