// Timers of the dialog by id, delivering MSG_TIMER; callable from the solver thread.
#include <QTimer>

#include "platform/qt/qt_internal.h"

void StartTimer(DialogHandle dialog, int id, int milliseconds) {
    if (!dialog) return;
    RunOnDialogThread([dialog, id, milliseconds] {
        if (dialog->ended) return;
        QTimer *&timer = dialog->timers[id];
        if (!timer) {
            timer = new QTimer(dialog->widget);
            // Coarse timers may fire 5 % early: a seconds counter would then run ahead of the clock.
            timer->setTimerType(Qt::PreciseTimer);
            QObject::connect(timer, &QTimer::timeout, dialog->widget,
                             [dialog, id] { DeliverMessage(dialog, MSG_TIMER, static_cast<std::uintptr_t>(id), 0); });
        }
        timer->start(std::max(0, milliseconds));   // restarts a running timer
    });
}

void StopTimer(DialogHandle dialog, int id) {
    if (!dialog) return;
    RunOnDialogThread([dialog, id] {
        auto found = dialog->timers.find(id);
        if (found != dialog->timers.end() && found->second) found->second->stop();
    });
}
