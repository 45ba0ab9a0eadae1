#include "board/DesignBoard.h"

#include "board/BoardControls.h"

#include <QGridLayout>
#include <QScrollBar>

DesignBoard::DesignBoard(BoardHost& host, const DesignNames& names, QWidget* parent)
    : QWidget(parent), DesignNames(names), Host(host)
{
    setObjectName(QStringLiteral("DesignBoard"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    picBoard = new BoardPicture(this);
    hS1 = new QScrollBar(Qt::Horizontal, this);
    vS1 = new QScrollBar(Qt::Vertical, this);
    hS1->setObjectName(QStringLiteral("hS1"));
    vS1->setObjectName(QStringLiteral("vS1"));
    for (QScrollBar* bar : {hS1, vS1}) {
        bar->setRange(0, kScrollMaximum);
        bar->setValue(kScrollMiddle);
    }
    grid->addWidget(picBoard, 0, 0);
    grid->addWidget(vS1, 0, 1);
    grid->addWidget(hS1, 1, 0);
    lblHold.setBoard(picBoard);

    shpBox = new BoardShape(picBoard);
    shpBox->setObjectName(QStringLiteral("shpBox"));
    shpBox->setBorderStyle(BoardShape::BorderDot);
    shpBox->hide();

    for (int i = 0; i < 4; ++i) {
        auto* h = new BoardLabel(picBoard, true);
        h->setObjectName(QStringLiteral("lblHandle"));
        h->setIndex(i);
        const double side = i == 0 ? kHandle0Twips : kHandleTwips;
        h->setFixedTwips(side, side);
        h->hide();
        lblHandle[i] = h;
    }

    lnMX = new BoardLine(picBoard);
    lnMX->setObjectName(QStringLiteral("lnMX"));
    lnMX->hide();
    lnMY = new BoardLine(picBoard);
    lnMY->setObjectName(QStringLiteral("lnMY"));
    lnMY->hide();

    shpLine = new BoardLine(picBoard);
    shpLine->setObjectName(QStringLiteral("shpLine"));
    shpLine->setLineColor(0x000000);
    shpLine->hide();
}
