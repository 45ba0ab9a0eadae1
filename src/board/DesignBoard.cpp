#include "board/DesignBoard.h"

#include "app/frmMain.h"
#include "board/BoardControls.h"
#include "render/LabelPainter.h"

#include <QGridLayout>
#include <QScrollBar>

DesignBoard::DesignBoard(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DesignBoard"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    m_board = new BoardPicture(this);
    m_h = new QScrollBar(Qt::Horizontal, this);
    m_v = new QScrollBar(Qt::Vertical, this);
    m_h->setObjectName(QStringLiteral("hS1"));
    m_v->setObjectName(QStringLiteral("vS1"));
    for (QScrollBar* bar : {m_h, m_v}) {
        bar->setRange(0, kScrollMaximum);
        bar->setValue(kScrollMiddle);
    }
    grid->addWidget(m_board, 0, 0);
    grid->addWidget(m_v, 0, 1);
    grid->addWidget(m_h, 1, 0);

    m_frame = new BoardShape(m_board);
    m_frame->setObjectName(QStringLiteral("shpBox"));
    m_frame->setBorderStyle(BoardShape::BorderDot);
    m_frame->hide();

    for (int i = 0; i < 4; ++i) {
        auto* h = new BoardLabel(m_board, true);
        h->setObjectName(QStringLiteral("lblHandle"));
        h->setIndex(i);
        const double side = i == 0 ? kHandle0Twips : kHandleTwips;
        h->setFixedTwips(side, side);
        h->hide();
        m_handles[i] = h;
    }

    m_guideX = new BoardLine(m_board);
    m_guideX->setObjectName(QStringLiteral("lnMX"));
    m_guideX->hide();
    m_guideY = new BoardLine(m_board);
    m_guideY->setObjectName(QStringLiteral("lnMY"));
    m_guideY->hide();
}

BoardControls DesignBoard::controls(HitLabelArray& hitLabels) const
{
    BoardControls b;
    b.picBoard = m_board;
    b.lblHold = &hitLabels;
    b.shpBox = m_frame;
    b.lblHandle = m_handles;
    b.lnMX = m_guideX;
    b.lnMY = m_guideY;
    return b;
}

void frmMain::CreateDesignBoard()
{
    if (BoardArea) return;
    BoardArea = new DesignBoard(this);
    picBoard = BoardArea->board();
    hS1 = BoardArea->horizontalBar();
    vS1 = BoardArea->verticalBar();
    lblHold.setBoard(picBoard);

    shpBox = BoardArea->frame();
    lblHandle = BoardArea->handles();
    lnMX = BoardArea->guideX();
    lnMY = BoardArea->guideY();
    shpLine = new BoardLine(picBoard);
    shpLine->setObjectName(QStringLiteral("shpLine"));
    shpLine->setLineColor(0x000000);
    shpLine->hide();

    if (!centralWidget()) setCentralWidget(BoardArea);
}
