#pragma once
// The status bar sB1 with its three text panels: 1 pointer position, 2 frame size,
// 3 selection count or magnetic rule zone. It is a control of the client area, docked
// along its bottom edge by the window's layout.
#include <QStatusBar>
#include <array>

class QLabel;

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent);
    // Panels are numbered 1 to 3; other numbers are ignored (empty text).
    QString PanelText(int panel) const;
    void SetPanelText(int panel, const QString& text);
    // The bar's height in pixels, fixed by the layout.
    static constexpr double kHeightTwips = 345;

private:
    std::array<QLabel*, 3> m_panels{};
};
