// The main window's regions and controls, and their layout at every size change.
// Everything is placed in twips (1440 to the inch) at the screen's logical dpi.
#include "app/frmMain.h"

#include "platform/modPublicFunctions.h"
#include "editing/BarcodePanel.h"
#include "editing/DrawingPanel.h"
#include "editing/EditingCommands.h"
#include "editing/GroupPanel.h"
#include "editing/PicturePanel.h"
#include "editing/TextPanel.h"
#include "editing/ToolPalette.h"
#include "merge/MergePanel.h"
#include "platform/PanelBuilder.h"
#include "printing/PrintPanel.h"
#include "printing/layouts/LabelLayoutPanel.h"
#include "platform/Twips.h"
#include "app/StatusBar.h"
#include "platform/Controls.h"
#include "platform/ToolIcons.h"
#include "board/DesignBoard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

using panelkit::Caption;
using panelkit::Make;
using panelkit::Place;
using panelkit::Px;
using panelkit::kRow1;
using panelkit::kRow2;
using panelkit::kRowHeight;
constexpr double kToolButton = 495;

QToolButton* PictureButton(QWidget* parent, const QString& name, ToolIcon icon, const QString& tip)
{
    return panelkit::PictureButton(parent, name, MakeToolIcon(icon), tip);
}

}  // namespace

void frmMain::CreateClientArea()
{
    picClient = new QWidget(this);
    picClient->setObjectName(QStringLiteral("picClient"));
    picClient->setMouseTracking(true);
    setCentralWidget(picClient);

    picFunctions = Make<QWidget>(picClient, QStringLiteral("picFunctions"));
    Place(picFunctions, 120, 120, 14000, 1335);

    picTools = Make<QFrame>(picClient, QStringLiteral("picTools"));
    static_cast<QFrame*>(picTools)->setFrameShape(QFrame::StyledPanel);
    Place(picTools, 60, 1575, 495, 5655);

    // The design board is a region of the client area; its scroll bars and the corner button
    // lie on it, placed by the layout.
    CreateDesignBoard();
    Board->hide();   // its controls move onto the client area
    Board->picBoard->setParent(picClient);
    Board->picBoard->setObjectName(QStringLiteral("picBoard"));
    Board->picBoard->show();
    for (QScrollBar* bar : {Board->hS1, Board->vS1}) {
        bar->setParent(Board->picBoard);
        bar->show();
    }
    Board->HairX = new BoardLine(Board->picBoard);
    Board->HairX->setObjectName(QStringLiteral("HairX"));
    Board->HairY = new BoardLine(Board->picBoard);
    Board->HairY->setObjectName(QStringLiteral("HairY"));
    Board->cmdXC = Make<QPushButton>(Board->picBoard, QStringLiteral("cmdXC"), QStringLiteral("+"));
    Board->cmdXC->setFocusPolicy(Qt::NoFocus);
    Board->cmdXC->setToolTip(QStringLiteral("Centre the label"));
    Place(Board->cmdXC, 0, 0, 255, 255);

    sB1 = new StatusBar(picClient);

    // The focus sink: shown, but without size, so that it can hold the focus.
    txtSetFocus0 = CreateFocusSink(picClient);
    txtSetFocus0->setObjectName(QStringLiteral("txtSetFocus"));

    CreateToolPalette();
    CreatePropertyPanels();

    // The zoom fly-out beside the palette, hidden until a zoom button is held.
    auto* mag = Make<QFrame>(picClient, QStringLiteral("picMag"));
    mag->setFrameShape(QFrame::Panel);
    mag->setFrameShadow(QFrame::Raised);
    mag->setAutoFillBackground(true);
    const char* const magCaptions[5] = {"Show All", "Zoom to Height", "Zoom to Width", "View Same Size",
                                        "View All Objects"};
    for (int i = 0; i < 5; ++i) {
        Board->cmdMagnify[i] = Make<QPushButton>(mag, QStringLiteral("cmdMagnify%1").arg(i), QString::fromLatin1(magCaptions[i]));
        Place(Board->cmdMagnify[i], 45, 45 + i * 375, 2100, 360);
    }
    Place(mag, 555, 1575, 2190, 45 + 5 * 375 + 45);
    mag->hide();
    Board->picMag = mag;

    // The palette, the panels and the status bar show the plain arrow whenever the mouse
    // passes over them (the picture and print panels keep the pointer they have).
    Palette = new ToolPalette(this, *Editing,
                              {cmdTools, picTools, PanelLayout, PanelMerge->lstFields,
                               {PanelBarcode, PanelDrawing, PanelMerge, picFunctions, PanelLayout, PanelGroup, PanelText, picTools,
                                sB1}});
}

void frmMain::CreateToolPalette()
{
    const ToolIcon icons[8] = {ToolIcon::Select, ToolIcon::Barcode, ToolIcon::Picture, ToolIcon::Text,
                               ToolIcon::Drawing, ToolIcon::ZoomIn, ToolIcon::ZoomOut, ToolIcon::ImportData};
    const char* const tips[8] = {"Select Tool", "Generate Barcode", "Insert Picture", "Text Tool",
                                 "Drawing Options", "Zoom In", "Zoom Out", "Import Data"};
    for (int i = 0; i < 8; ++i) {
        cmdTools[i] = PictureButton(picTools, QStringLiteral("cmdTools%1").arg(i), icons[i], QString::fromLatin1(tips[i]));
        Place(cmdTools[i], 0, i * kToolButton, kToolButton, kToolButton);
    }
    cmdCenterLab = PictureButton(picTools, QStringLiteral("cmdCenterLab"), ToolIcon::CentreOnLabel,
                                 QStringLiteral("Align to Centre of Label"));
    cmdToFront = PictureButton(picTools, QStringLiteral("cmdToFront"), ToolIcon::ToFront, QStringLiteral("Bring to Front"));
    cmdToBack = PictureButton(picTools, QStringLiteral("cmdToBack"), ToolIcon::ToBack, QStringLiteral("Send to Back"));
    const double below = 5655 - 3 * kToolButton - 30;
    Place(cmdCenterLab, 0, below, kToolButton, kToolButton);
    Place(cmdToFront, 0, below + kToolButton, kToolButton, kToolButton);
    Place(cmdToBack, 0, below + 2 * kToolButton, kToolButton, kToolButton);
}

void frmMain::CreatePropertyPanels()
{
    QWidget* strip = picFunctions;

    // Label layout panel (built by the layout code); it hides the panels behind it.
    PanelLayout = new LabelLayoutPanel(strip, *this, *this);
    PanelLayout->CreateLabelLayoutPanel(strip);
    PanelLayout->setAutoFillBackground(true);
    Place(PanelLayout, panelkit::kPanelLeft, 0, panelkit::kPanelWidth, panelkit::kPanelHeight);

    PanelBarcode = new BarcodePanel(strip, *this);

    PanelPicture = new PicturePanel(strip, *this);

    PanelText = new TextPanel(strip, *this);
    Board->PlaceTypingBox(PanelText);

    PanelDrawing = new DrawingPanel(strip, *this);

    PanelMerge = new MergePanel(strip);
    PanelMerge->ConnectMergePanel();

    PanelPrint = new PrintPanel(strip, *this, *this, *PanelMerge, *PanelLayout);

    PanelGroup = new GroupPanel(strip);

    // The shared font lists, hidden until a panel places them.
    cboFont = Make<QComboBox>(strip, QStringLiteral("cboFont"));
    cboFont->setEditable(true);
    cboFont->setInsertPolicy(QComboBox::NoInsert);
    Place(cboFont, 8950, 290, 2000, kRowHeight);
    cboSize = Make<QComboBox>(strip, QStringLiteral("cboSize"));
    // The size list shows a size that code wrote as well as its entries; it takes no typing.
    cboSize->setEditable(true);
    cboSize->setInsertPolicy(QComboBox::NoInsert);
    cboSize->lineEdit()->setReadOnly(true);
    Place(cboSize, 8950, 650, 900, kRowHeight);
    cboFont->hide();
    cboSize->hide();

    // Zoom list and the selection's position and size, at the right of the strip.
    const double zx = 14100;
    Caption(strip, QStringLiteral("Zoom"), zx, kRow1, 1000);
    // The zoom list: a step is chosen from it, nothing is typed into it.
    Board->cboZoom = Make<QComboBox>(strip, QStringLiteral("cboZoom"));
    Place(Board->cboZoom, zx, kRow2, 1000, kRowHeight);
    const char* const sizeCaptions[4] = {"X", "Y", "W", "H"};
    const char* const sizeTipsBoxes[4] = {"Left edge", "Top edge", "Width", "Height"};
    for (int i = 0; i < 4; ++i) {
        const double left = zx + 1100 + (i % 2) * 1150;
        const double top = i < 2 ? kRow1 : kRow2;
        Caption(strip, QString::fromLatin1(sizeCaptions[i]), left, top, 220);
        Board->txtDSize[i] = Make<QLineEdit>(strip, QStringLiteral("txtDSize%1").arg(i));
        Board->txtDSize[i]->setToolTip(QString::fromLatin1(sizeTipsBoxes[i]));
        Place(Board->txtDSize[i], left + 220, top, 850, kRowHeight);
    }
    // The cross-hair box is kept for its value only.
    chkXHair = Make<QCheckBox>(strip, QStringLiteral("chkXHair"), QStringLiteral("Check1"));
    chkXHair->hide();

    // The editing commands, with what they reach of the board and the window.
    const SelectionMenuItems menu{mnuUndo,       mnuEditCut,    mnuEditCopy, mnuEditPaste, mnuAHoriz,
                                  mnuArrangeBTF, mnuArrangeSTB, mnuArrAlign, mnuArrSize};
    Editing = new EditingCommands(this, *this, *this, *Board, menu,
                                  {PanelBarcode, PanelPicture, PanelText, PanelDrawing, PanelGroup});

    PanelBarcode->Connect(*this, *Board);
    PanelPicture->Connect(*this);
    PanelText->Connect(*this, *Board);
    PanelDrawing->Connect(*Board);

    connect(chkXHair, &QCheckBox::toggled, this, [this](bool) { chkXHair_Click(); });
    connect(Board->cboZoom, &QComboBox::currentIndexChanged, this, [this](int) { Board->cboZoom_Click(); });
}

void frmMain::ShowPanel(QWidget* panel)
{
    if (!panel) return;
    panel->move(Px(panelkit::kPanelLeft), 0);
    panel->raise();
    if (cboFont && cboFont->isVisible()) cboFont->raise();
    if (cboSize && cboSize->isVisible()) cboSize->raise();
}

// ---- Form_Resize ---------------------------------------------------------------------------

void frmMain::Form_Resize()
{
    if (isMinimized()) return;
    if (m_inResize) return;
    const double tpp = TwipsPerPixel();

    // The smallest outer height.
    const int frameExtra = frameGeometry().height() - height();
    const int minOuter = Px(kMinWindowHeightTwips);
    // Held as the window's minimum too, so that dragging the frame stops there.
    if (isVisible() && minimumHeight() != minOuter - frameExtra) setMinimumHeight(std::max(0, minOuter - frameExtra));
    if (frameGeometry().height() < minOuter && !isMaximized() && !isFullScreen()) {
        m_inResize = true;
        resize(width(), minOuter - frameExtra);
        m_inResize = false;
    }

    const double cw = picClient->width() * tpp;
    const double ch = picClient->height() * tpp;
    const double fH = picFunctions->height() * tpp;
    const double tW = picTools->width() * tpp;
    const double sbH = sB1->height() * tpp;

    // A width or height that comes out negative leaves that control where it was.
    auto move = [](QWidget* w, double l, double t, double wd, double h) {
        if (wd < 0 || h < 0) return;
        Place(w, l, t, wd, h);
    };
    move(picFunctions, 120, 120, cw - 240, fH);
    move(picTools, 60, 120 + fH + 120, tW, picTools->height() * tpp);
    move(Board->picBoard, 60 + tW + 120, 120 + fH + 120, cw - 240 - tW, ch - 240 - fH - sbH);
    sB1->setGeometry(0, picClient->height() - sB1->height(), picClient->width(), sB1->height());

    // Inside the board, in twips.
    const double W = Board->picBoard->width() * tpp;
    const double H = Board->picBoard->height() * tpp;
    move(Board->vS1, W - 260, 20, 255, H - 260);
    move(Board->hS1, 20, H - 260, W - 260, 255);
    Board->cmdXC->move(Px(W - 260), Px(H - 260));

    // The board's user scale from the zoom list: one board unit is one label millimetre.
    QString zoomText = Board->cboZoom->currentText();
    zoomText.chop(1);
    const double z = ParseNumber(zoomText) / 100.0;
    if (z > 0) Zoom = z;
    Board->picBoard->applyZoomScale(Zoom);

    Board->RenderLabel(0, 0, false);
}

// ---- placement -------------------------------------------------------------------------------

void frmMain::ApplyPlacementTwips(double left, double top, double width, double height)
{
    const double tpp = TwipsPerPixel();
    // Values from the settings file: anything that is not a sane screen length is ignored.
    constexpr double kLimit = 1.0e7;   // twips, about 7 metres
    for (double v : {left, top, width, height})
        if (!std::isfinite(v) || std::fabs(v) > kLimit) return;
    QRect frame(static_cast<int>(left / tpp), static_cast<int>(top / tpp), static_cast<int>(width / tpp),
                static_cast<int>(height / tpp));
    if (frame.width() <= 0 || frame.height() <= 0) return;

    // A placement off every screen (a screen since removed, a changed arrangement) comes
    // back onto the nearest screen.
    const QList<QScreen*> screens = QGuiApplication::screens();
    bool visible = false;
    for (const QScreen* s : screens)
        if (s->availableGeometry().intersected(frame).width() >= 50 &&
            s->availableGeometry().intersected(frame).height() >= 20)
            visible = true;
    // A window larger than every screen is brought down to the nearest one as well.
    bool fits = false;
    for (const QScreen* s : screens)
        if (frame.width() <= s->availableGeometry().width() && frame.height() <= s->availableGeometry().height())
            fits = true;
    if ((!visible || !fits) && !screens.isEmpty()) {
        const QScreen* nearest = screens.first();
        long long best = -1;
        for (const QScreen* s : screens) {
            const QPoint d = s->availableGeometry().center() - frame.center();
            const long long dist = 1LL * d.x() * d.x() + 1LL * d.y() * d.y();
            if (best < 0 || dist < best) { best = dist; nearest = s; }
        }
        const QRect area = nearest->availableGeometry();
        frame.setWidth(std::min(frame.width(), area.width()));
        frame.setHeight(std::min(frame.height(), area.height()));
        frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() - frame.width() + 1));
        frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() - frame.height() + 1));
    }
    const bool framed = frameGeometry().isValid() && frameGeometry() != geometry();
    const QMargins m = framed ? QMargins(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                                         frameGeometry().right() - geometry().right(),
                                         frameGeometry().bottom() - geometry().bottom())
                              : QMargins();
    move(frame.topLeft());
    resize(frame.width() - m.left() - m.right(), frame.height() - m.top() - m.bottom());
    // Before the window is shown its frame is not known yet: the size above is then the
    // client's, and the frame is taken off once the window manager has put it on.
    if (framed || isVisible()) PendingOuterPlacement.reset();
    else PendingOuterPlacement = frame;
}

void frmMain::ApplyPendingPlacement()
{
    if (!PendingOuterPlacement) return;
    const QRect frame = *PendingOuterPlacement;
    if (isMaximized() || isMinimized() || isFullScreen()) {
        PendingOuterPlacement.reset();
        return;
    }
    const QRect outer = frameGeometry(), inner = geometry();
    if (!outer.isValid() || outer == inner) return;   // still no frame: try at the next activation
    PendingOuterPlacement.reset();
    const QMargins m(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                     outer.bottom() - inner.bottom());
    resize(std::max(1, frame.width() - m.left() - m.right()), std::max(1, frame.height() - m.top() - m.bottom()));
    move(frame.topLeft());
}

QRectF frmMain::PlacementTwips() const
{
    const double tpp = TwipsPerPixel();
    // normalGeometry() is the client rectangle of the normal state; widen it by the frame.
    QRect normal = (isMaximized() || isMinimized() || isFullScreen()) ? normalGeometry() : geometry();
    if (!normal.isValid()) normal = geometry();
    const QMargins m(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                     frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    const QRect outer = normal.marginsAdded(m);
    return QRectF(outer.left() * tpp, outer.top() * tpp, outer.width() * tpp, outer.height() * tpp);
}
