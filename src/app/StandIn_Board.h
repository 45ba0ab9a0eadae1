#pragma once
// STAND-IN, deleted when the design board lands on main: a plain board that shows the label
// face, two scroll bars, four handles and the cross-hair lines.
#include <QWidget>

class StandInBoard : public QWidget {
    Q_OBJECT
public:
    explicit StandInBoard(QWidget* parent);
    // The board's user scale: its size in millimetres divided by the zoom.
    void applyZoomScale(double zoom);
    double scaleWidth() const { return m_scaleWidth; }
    double scaleHeight() const { return m_scaleHeight; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double m_scaleWidth = 0;
    double m_scaleHeight = 0;
};

class StandInLine : public QWidget {
    Q_OBJECT
public:
    explicit StandInLine(QWidget* parent) : QWidget(parent) { resize(0, 0); }
    void setLine(float x1, float y1, float x2, float y2) { X1 = x1; Y1 = y1; X2 = x2; Y2 = y2; }
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
