// Pointer confinement by clamping the positions delivered, and placement with its move message.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "dialog_fixture.h"
#include "platform/qt/qt_test_access.h"

namespace {

// The positions used lie in a part of the test dialog that no control covers, where pointer
// events reach the dialog itself.
class PointerTest : public DialogTest {
  protected:
    // The base class has to be set up before Open, and the widget can be fetched only once the
    // dialog exists.
    void SetUp() override {
        DialogTest::SetUp();
        Open();
        window = DialogWidgetForTest(dialog);
    }
    // A real pointer move at a client position.
    void MoveTo(QPoint client, Qt::MouseButtons buttons = Qt::NoButton) {
        QMouseEvent event(QEvent::MouseMove, QPointF(client), QPointF(window->mapToGlobal(client)), Qt::NoButton,
                          buttons, Qt::NoModifier);
        // sendEvent delivers before it returns, so the event may live on the stack and the message
        // can be checked at once.
        QApplication::sendEvent(window, &event);
    }
    QPoint LastMove() const {
        std::vector<Received> moves = Messages(MSG_MOUSEMOVE);
        // (-1, -1) stands for no move at all; the tests expect no such position.
        if (moves.empty()) return QPoint(-1, -1);
        return QPoint(PointX(moves.back().lParam), PointY(moves.back().lParam));
    }
    Rect ScreenRect(QRect client) const {
        QPoint topLeft = window->mapToGlobal(client.topLeft());
        // Adds width and height to the corner because Rect excludes its right and bottom edges,
        // while QRect::right() names the last column inside.
        return Rect{topLeft.x(), topLeft.y(), topLeft.x() + client.width(), topLeft.y() + client.height()};
    }
    static QPoint Position() {
        Point p = PointerPositionForTest();
        return QPoint(p.x, p.y);
    }
    QWidget *window = nullptr;
};

TEST_F(PointerTest, MovesArriveInClientCoordinatesWithoutAButton) {
    MoveTo(QPoint(130, 140));
    EXPECT_EQ(LastMove(), QPoint(130, 140));
}

TEST_F(PointerTest, ConfinementClampsDeliveredPositionsAndPutsThePointerBack) {
    Rect area = ScreenRect(QRect(110, 105, 100, 50));   // right and bottom exclusive
    ConfinePointer(&area);
    struct Case {
        QPoint sent, delivered;
    };
    // Drops earlier messages so that the count below matches the number of cases.
    received.clear();
    const Case cases[] = {
        {{150, 120}, {150, 120}}, {{110, 105}, {110, 105}}, {{209, 154}, {209, 154}},
        {{210, 155}, {209, 154}}, {{5, 130}, {110, 130}},   {{300, 2}, {209, 105}},
    };
    for (const Case &c : cases) {
        // The area spans x 110 to 209 and y 105 to 154. Each axis is clamped by itself: (300, 2)
        // becomes (209, 105), and (5, 130) becomes (110, 130).
        MoveTo(c.sent, Qt::LeftButton);
        EXPECT_EQ(LastMove(), c.delivered) << c.sent.x() << "," << c.sent.y();
        EXPECT_EQ(Position(), window->mapToGlobal(c.delivered));
    }
    // Lets queued events arrive first, so a move caused by putting the pointer back would be
    // counted.
    Pump();
    EXPECT_EQ(Messages(MSG_MOUSEMOVE).size(), std::size(cases)) << "a put-back makes no move of its own";
    ConfinePointer(nullptr);
    MoveTo(QPoint(300, 2));
    EXPECT_EQ(LastMove(), QPoint(300, 2));
}

TEST_F(PointerTest, PlacementIsFollowedByOneMoveAtThatPlace) {
    // Starts away from the target, so that the placement is a real change of position.
    MoveTo(QPoint(105, 105));
    received.clear();
    QPoint target = window->mapToGlobal(QPoint(160, 145));
    PlacePointer(target.x(), target.y());
    EXPECT_TRUE(Messages(MSG_MOUSEMOVE).empty()) << "the move comes after the caller returns";
    Pump();
    ASSERT_EQ(Messages(MSG_MOUSEMOVE).size(), 1u);
    EXPECT_EQ(LastMove(), QPoint(160, 145));
    EXPECT_EQ(Position(), target);

    PlacePointer(target.x(), target.y());   // where it already is: no move
    Pump();
    EXPECT_EQ(Messages(MSG_MOUSEMOVE).size(), 1u);

    // The area covers x and y from 100 to 149, so a placement at (180, 120) ends at (149, 120):
    // confinement binds placed positions too.
    Rect area = ScreenRect(QRect(100, 100, 50, 50));
    ConfinePointer(&area);
    QPoint outside = window->mapToGlobal(QPoint(180, 120));
    PlacePointer(outside.x(), outside.y());
    Pump();
    EXPECT_EQ(LastMove(), QPoint(149, 120));
}

TEST_F(PointerTest, PlacingFromTheMoveHandlerSettles) {
    // A drag places the pointer from its move handler, often where it already is.
    QPoint snapped = window->mapToGlobal(QPoint(170, 140));
    // Each move answers with another placement, which would go on forever if placing the pointer
    // where it already is sent a move.
    onMessage = [&](DialogHandle, unsigned message, std::uintptr_t, std::intptr_t) -> std::intptr_t {
        if (message == MSG_MOUSEMOVE) PlacePointer(snapped.x(), snapped.y());
        return 1;
    };
    MoveTo(QPoint(175, 142));
    Pump(20);
    std::vector<Received> moves = Messages(MSG_MOUSEMOVE);
    // The first move is the one sent to (175, 142). Its handler places the pointer at (170, 140),
    // causing the second. That one places it at the same spot, and nothing follows.
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(LastMove(), QPoint(170, 140));
}

}   // namespace
