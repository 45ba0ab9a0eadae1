// STAND-IN, deleted when the design board lands on main.
#include "app/StandIn_Board.h"

#include "app/frmMain.h"
#include "app/modPublicFunctions.h"
#include "model/Globals.h"

#include <QComboBox>
#include <QPainter>
#include <QScrollBar>

StandInBoard::StandInBoard(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picBoard"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(p);
}

void StandInBoard::applyZoomScale(double zoom)
{
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    m_scaleWidth = width() / dpi * 25.4 / zoom;
    m_scaleHeight = height() / dpi * 25.4 / zoom;
}

void StandInBoard::paintEvent(QPaintEvent*)
{
    if (!gMainForm || !gMainForm->FormActivated || m_scaleWidth <= 0) return;
    QPainter p(this);
    const double k = width() / m_scaleWidth;
    const double w = gLabelWidth * k, h = gLabelHeight * k;
    p.fillRect(QRectF((width() - w) / 2, (height() - h) / 2, w, h), Qt::white);
}

void frmMain::CreateDesignBoard(QWidget* parent)
{
    picBoard = new StandInBoard(parent);
    hS1 = new QScrollBar(Qt::Horizontal, picBoard);
    vS1 = new QScrollBar(Qt::Vertical, picBoard);
    for (QScrollBar* s : {hS1, vS1}) {
        s->setRange(0, 500);
        s->setValue(250);
    }
    for (auto& h : lblHandle) {
        h = new QWidget(picBoard);
        h->hide();
    }
    HairX = new StandInLine(picBoard);
    HairY = new StandInLine(picBoard);
}

void frmMain::cboZoom_Click()
{
    QString t = cboZoom->currentText();
    t.chop(1);
    const double z = ParseNumber(t) / 100.0;
    if (z > 0) Zoom = z;
    picBoard->applyZoomScale(Zoom);
}

void frmMain::DeleteSelection()
{
    if (SelectedIndex >= 0 && SelectedIndex <= ObjectUpper()) Objects.erase(Objects.begin() + SelectedIndex);
    SelectedIndex = -1;
}

void frmMain::DeleteGroupSelection()
{
    for (int i = GroupUpper; i >= 0; --i) {
        const int k = GroupList[i];
        if (k >= 0 && k <= ObjectUpper()) Objects.erase(Objects.begin() + k);
    }
    GroupUpper = -1;
}
