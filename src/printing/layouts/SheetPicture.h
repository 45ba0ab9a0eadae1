#pragma once
// The layout editor's picture of one sheet (picPaper): the paper in its colour, scaled in
// millimetres both ways, with one outlined rectangle per label position (shpLabel).
#include <QColor>
#include <QRectF>
#include <QWidget>
#include <vector>

class SheetPicture : public QWidget {
    Q_OBJECT
public:
    explicit SheetPicture(QWidget* parent = nullptr);

    // The paper's size in millimetres: the width scale and the height scale.
    void SetPaperScale(double widthMM, double heightMM);
    double ScaleWidth() const { return m_scaleWidth; }
    double ScaleHeight() const { return m_scaleHeight; }

    void SetPaperColor(const QColor& colour);
    QColor PaperColor() const { return m_paper; }

    // The label rectangles in paper millimetres, column by column, each column from the top.
    void SetLabels(std::vector<QRectF> labels);
    const std::vector<QRectF>& Labels() const { return m_labels; }

    // A rectangle in paper millimetres as this widget's pixels.
    QRectF ToPixels(const QRectF& mm) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_scaleWidth = 210.0;
    double m_scaleHeight = 297.0;
    QColor m_paper{255, 255, 200};
    std::vector<QRectF> m_labels;
};
