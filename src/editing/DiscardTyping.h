// An event filter for a list that takes no typing: a key press that would type a character
// is dropped, while Tab, Backtab and Escape still move on or cancel as usual.
#pragma once

#include <QObject>

class DiscardTyping final : public QObject {
public:
    // With `passEnter`, Return and Enter get through as well (the list acts on them).
    explicit DiscardTyping(QObject* parent, bool passEnter = false);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_passEnter;
};
