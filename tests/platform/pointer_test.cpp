// Pointer confinement by clamping the positions delivered, and placement with its move message.
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

#include "dialog_fixture.h"
#include "platform/qt/qt_test_access.h"

namespace {

class PointerTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Open();
        window = DialogWidgetForTest(dialog);
    }
    // A real pointer move at a client position.
    void MoveTo(QPoint client, Qt::MouseButtons buttons = Qt::NoButton) {
        QMouseEvent event(QEvent::MouseMove, QPointF(client), QPointF(window->mapToGlobal(client)),
                          Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(window, &event);
    }
    QPoint LastMove() const {
        std::vector<Received> moves = Messages(MSG_MOUSEMOVE);
        if (moves.empty()) return QPoint(-1, -1);
        return QPoint(PointX(moves.back().lParam), PointY(moves.back().lParam));
    }
    Rect ScreenRect(QRect client) const {
        QPoint topLeft = window->mapToGlobal(client.topLeft());
        return Rect{topLeft.x(), topLeft.y(), topLeft.x() + client.width(), topLeft.y() + client.height()};
    }
    QWidget *window = nullptr;
};

TEST_F(PointerTest, MovesArriveInClientCoordinatesWithoutAButton) {
    MoveTo(QPoint(30, 40));
    EXPECT_EQ(LastMove(), QPoint(30, 40));
}

TEST_F(PointerTest, ConfinementClampsDeliveredPositionsAndPutsThePointerBack) {
    Rect area = ScreenRect(QRect(20, 30, 100, 50));   // right and bottom exclusive
    ConfinePointer(&area);
    struct Case { QPoint sent, delivered; bool putBack; };
    const Case cases[] = {
        {{50, 40}, {50, 40}, false},
        {{20, 30}, {20, 30}, false},
        {{119, 79}, {119, 79}, false},
        {{120, 80}, {119, 79}, true},
        {{5, 60}, {20, 60}, true},
        {{300, 2}, {119, 30}, true},
    };
    for (const Case &c : cases) {
        QCursor::setPos(window->mapToGlobal(QPoint(200, 100)));
        MoveTo(c.sent, Qt::LeftButton);
        EXPECT_EQ(LastMove(), c.delivered) << c.sent.x() << "," << c.sent.y();
        if (c.putBack) {
            EXPECT_EQ(QCursor::pos(), window->mapToGlobal(c.delivered));
        }
    }
    ConfinePointer(nullptr);
    MoveTo(QPoint(300, 2));
    EXPECT_EQ(LastMove(), QPoint(300, 2));
}

TEST_F(PointerTest, PlacementIsFollowedByOneMoveAtThatPlace) {
    MoveTo(QPoint(10, 10));
    received.clear();
    QPoint target = window->mapToGlobal(QPoint(60, 45));
    PlacePointer(target.x(), target.y());
    EXPECT_TRUE(Messages(MSG_MOUSEMOVE).empty()) << "the move comes after the caller returns";
    Pump();
    ASSERT_EQ(Messages(MSG_MOUSEMOVE).size(), 1u);
    EXPECT_EQ(LastMove(), QPoint(60, 45));
    EXPECT_EQ(QCursor::pos(), target);

    PlacePointer(target.x(), target.y());   // where it already is: no move
    Pump();
    EXPECT_EQ(Messages(MSG_MOUSEMOVE).size(), 1u);

    Rect area = ScreenRect(QRect(0, 0, 50, 50));
    ConfinePointer(&area);
    QPoint outside = window->mapToGlobal(QPoint(80, 20));
    PlacePointer(outside.x(), outside.y());
    Pump();
    EXPECT_EQ(LastMove(), QPoint(49, 20));
}

TEST_F(PointerTest, PlacingFromTheMoveHandlerSettles) {
    // A drag places the pointer from its move handler, often where it already is.
    QPoint snapped = window->mapToGlobal(QPoint(70, 40));
    onMessage = [&](DialogHandle, unsigned message, std::uintptr_t, std::intptr_t) -> std::intptr_t {
        if (message == MSG_MOUSEMOVE) PlacePointer(snapped.x(), snapped.y());
        return 1;
    };
    MoveTo(QPoint(75, 42));
    Pump(20);
    std::vector<Received> moves = Messages(MSG_MOUSEMOVE);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(LastMove(), QPoint(70, 40));
}

}  // namespace
