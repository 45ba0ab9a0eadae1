#include "editing/DiscardTyping.h"

#include <QEvent>
#include <QKeyEvent>

DiscardTyping::DiscardTyping(QObject* parent, bool passEnter) : QObject(parent), m_passEnter(passEnter) {}

bool DiscardTyping::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        const int key = k->key();
        const bool passes = key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape ||
                            (m_passEnter && (key == Qt::Key_Return || key == Qt::Key_Enter));
        if (!k->text().isEmpty() && !passes) return true;
    }
    return QObject::eventFilter(watched, event);
}
