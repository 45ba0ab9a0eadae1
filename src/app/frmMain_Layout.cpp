// The main window's regions and controls, and their layout at every size change.
// Everything is placed in twips (1440 to the inch) at the screen's logical dpi.
#include "app/frmMain.h"

#include "app/modPublicFunctions.h"
#include "platform/Twips.h"
#include "app/StatusBar.h"
#include "platform/Controls.h"
#include "app/ToolIcons.h"
#include "board/DesignBoard.h"
#include "render/RenderLabel.h"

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

// Panel rows inside a property panel, twips.
constexpr double kRow1 = 290;
constexpr double kRow2 = 650;
constexpr double kRowHeight = 330;
constexpr double kPanelWidth = 13950;
constexpr double kPanelHeight = 1290;
constexpr double kToolButton = 495;

int Px(double twips) { return TwipsToPixelsRounded(twips); }

void Place(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

QLabel* Caption(QWidget* parent, const QString& text, double left, double top, double width,
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(align);
    Place(l, left, top, width, kRowHeight);
    return l;
}

// A label that shows a value: sunken, like a read-only box.
QLabel* ValueLabel(QWidget* parent, const QString& name, double left, double top, double width)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    Place(l, left, top, width, kRowHeight);
    return l;
}

template <class W, class... A>
W* Make(QWidget* parent, const QString& name, A&&... args)
{
    auto* w = new W(std::forward<A>(args)..., parent);
    w->setObjectName(name);
    return w;
}

QFrame* Panel(QWidget* strip, const QString& name, const QString& heading)
{
    auto* p = Make<QFrame>(strip, name);
    p->setFrameShape(QFrame::StyledPanel);
    p->setFrameShadow(QFrame::Raised);
    // The panel's heading, small, above its first row.
    auto* h = new QLabel(heading, p);
    QFont f = h->font();
    f.setPointSizeF(f.pointSizeF() * 0.85);
    f.setBold(true);
    h->setFont(f);
    h->setForegroundRole(QPalette::PlaceholderText);
    h->setGeometry(Px(120), 1, Px(4000), Px(270));
    p->setAutoFillBackground(true);   // the panel in front hides the others
    Place(p, 50, 0, kPanelWidth, kPanelHeight);
    return p;
}

QToolButton* PictureButton(QWidget* parent, const QString& name, ToolIcon icon, const QString& tip)
{
    auto* b = Make<QToolButton>(parent, name);
    b->setIcon(MakeToolIcon(icon));
    b->setIconSize(QSize(Px(360), Px(360)));
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
}

// A colour swatch of a palette.
QLabel* Swatch(QWidget* parent, const QString& name, double left, double top)
{
    auto* l = Make<QLabel>(parent, name);
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Box);
    l->setCursor(Qt::PointingHandCursor);
    Place(l, left, top + 45, 270, 270);
    return l;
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
    if (BoardArea) BoardArea->hide();   // its controls move onto the client area
    picBoard->setParent(picClient);
    picBoard->setObjectName(QStringLiteral("picBoard"));
    picBoard->show();
    for (QScrollBar* bar : {hS1, vS1}) {
        bar->setParent(picBoard);
        bar->show();
    }
    HairX = new BoardLine(picBoard);
    HairX->setObjectName(QStringLiteral("HairX"));
    HairY = new BoardLine(picBoard);
    HairY->setObjectName(QStringLiteral("HairY"));
    cmdXC = Make<QPushButton>(picBoard, QStringLiteral("cmdXC"), QStringLiteral("+"));
    cmdXC->setFocusPolicy(Qt::NoFocus);
    cmdXC->setToolTip(QStringLiteral("Centre the label"));
    Place(cmdXC, 0, 0, 255, 255);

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
        cmdMagnify[i] = Make<QPushButton>(mag, QStringLiteral("cmdMagnify%1").arg(i), QString::fromLatin1(magCaptions[i]));
        Place(cmdMagnify[i], 45, 45 + i * 375, 2100, 360);
    }
    Place(mag, 555, 1575, 2190, 45 + 5 * 375 + 45);
    mag->hide();
    picMag = mag;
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
    CreateLabelLayoutPanel(strip);
    if (picProperties) {
        picProperties->setAutoFillBackground(true);
        Place(picProperties, 50, 0, kPanelWidth, kPanelHeight);   // the common size of the panels
    }

    // Barcode panel.
    picBCode = Panel(strip, QStringLiteral("picBCode"), QStringLiteral("Barcode"));
    Caption(picBCode, QStringLiteral("Barcode Type"), 150, kRow1, 1300);
    cboBCode = Make<QComboBox>(picBCode, QStringLiteral("cboBCode"));
    Place(cboBCode, 1450, kRow1, 2400, kRowHeight);
    Caption(picBCode, QStringLiteral("Barcode Data"), 150, kRow2, 1300);
    txtBCodeData = Make<QLineEdit>(picBCode, QStringLiteral("txtBCodeData"));
    Place(txtBCodeData, 1450, kRow2, 3900, kRowHeight);
    chkPriCharacter = Make<QCheckBox>(picBCode, QStringLiteral("chkPriCharacter"), QStringLiteral("Print Characters on Barcode"));
    Place(chkPriCharacter, 4000, kRow1, 3150, kRowHeight);
    cmdBCode = Make<QPushButton>(picBCode, QStringLiteral("cmdBCode"), QStringLiteral("Create Barcode"));
    cmdBCode->setToolTip(QStringLiteral("Draw the barcode on the label"));
    cmdBCode->setEnabled(false);
    Place(cmdBCode, 5450, kRow2, 1700, kRowHeight);

    // Picture panel.
    picPicture = Panel(strip, QStringLiteral("picPicture"), QStringLiteral("Picture"));
    Caption(picPicture, QStringLiteral("File"), 150, kRow1, 900);
    lblGraphicFName = ValueLabel(picPicture, QStringLiteral("lblGraphicFName"), 1050, kRow1, 8000);
    Caption(picPicture, QStringLiteral("Width"), 150, kRow2, 900);
    lblGraphicX = ValueLabel(picPicture, QStringLiteral("lblGraphicX"), 1050, kRow2, 1200);
    Caption(picPicture, QStringLiteral("Height"), 2400, kRow2, 900);
    lblGraphicY = ValueLabel(picPicture, QStringLiteral("lblGraphicY"), 3300, kRow2, 1200);

    // Text panel; the font lists sit at its right.
    picText = Panel(strip, QStringLiteral("picText"), QStringLiteral("Text"));
    chkBold = Make<QCheckBox>(picText, QStringLiteral("chkBold"), QStringLiteral("Bold"));
    Place(chkBold, 150, kRow1, 1000, kRowHeight);
    chkItalic = Make<QCheckBox>(picText, QStringLiteral("chkItalic"), QStringLiteral("Italic"));
    Place(chkItalic, 1250, kRow1, 1000, kRowHeight);
    const char* const alignCaptions[3] = {"Left", "Right", "Centre"};
    for (int i = 0; i < 3; ++i) {
        cmdAlign[i] = Make<QPushButton>(picText, QStringLiteral("cmdAlign%1").arg(i), QString::fromLatin1(alignCaptions[i]));
        Place(cmdAlign[i], 150 + i * 1100, kRow2, 1050, kRowHeight);
    }
    cmdTextColor = Make<QPushButton>(picText, QStringLiteral("cmdTextColor"), QStringLiteral("Text Color"));
    Place(cmdTextColor, 3600, kRow1, 1500, kRowHeight);
    lblTextColor = Swatch(picText, QStringLiteral("lblTextColor"), 5200, kRow1);
    {
        QPalette pal = lblTextColor->palette();
        pal.setColor(QPalette::Window, Qt::black);
        lblTextColor->setPalette(pal);
    }
    Caption(picText, QStringLiteral("Font"), 7850, kRow1, 1000, Qt::AlignRight | Qt::AlignVCenter);
    Caption(picText, QStringLiteral("Size"), 7850, kRow2, 1000, Qt::AlignRight | Qt::AlignVCenter);
    // The typing box of the in-place editor: shown (so that it takes the focus) but without size.
    txtTool = Make<QLineEdit>(picText, QStringLiteral("txtTool"));
    txtTool->setGeometry(0, 0, 0, 0);

    // Drawing panel.
    picDrawing = Panel(strip, QStringLiteral("picDrawing"), QStringLiteral("Drawing"));
    Caption(picDrawing, QStringLiteral("Line Weight"), 150, kRow1, 1200);
    cboWeight = Make<QComboBox>(picDrawing, QStringLiteral("cboWeight"));
    Place(cboWeight, 1350, kRow1, 900, kRowHeight);
    chkTransparent = Make<QCheckBox>(picDrawing, QStringLiteral("chkTransparent"), QStringLiteral("Make Transparent"));
    Place(chkTransparent, 150, kRow2, 2200, kRowHeight);
    cmdLine = PictureButton(picDrawing, QStringLiteral("cmdLine"), ToolIcon::Line, QStringLiteral("Line"));
    cmdRect = PictureButton(picDrawing, QStringLiteral("cmdRect"), ToolIcon::Rectangle, QStringLiteral("Rectangle"));
    cmdRoundRect = PictureButton(picDrawing, QStringLiteral("cmdRoundRect"), ToolIcon::RoundedRectangle,
                                 QStringLiteral("Rounded Rectangle"));
    cmdEllipse = PictureButton(picDrawing, QStringLiteral("cmdEllipse"), ToolIcon::Ellipse, QStringLiteral("Ellipse"));
    {
        int i = 0;
        for (QToolButton* b : {cmdLine, cmdRect, cmdRoundRect, cmdEllipse}) {
            Place(b, 2550 + (i % 2) * 480, i < 2 ? kRow1 : kRow2, 450, kRowHeight + 30);
            ++i;
        }
    }
    cmdFColor = Make<QPushButton>(picDrawing, QStringLiteral("cmdFColor"), QStringLiteral("Outline Colour"));
    Place(cmdFColor, 3700, kRow1, 1650, kRowHeight);
    cmdColor = Make<QPushButton>(picDrawing, QStringLiteral("cmdColor"), QStringLiteral("Fill Colour"));
    Place(cmdColor, 3700, kRow2, 1650, kRowHeight);
    for (int i = 0; i < 7; ++i) {
        const double left = 5450 + i * 300 + (i == 6 ? 150 : 0);
        lblFCol[i] = Swatch(picDrawing, QStringLiteral("lblFCol%1").arg(i), left, kRow1);
        lblBCol[i] = Swatch(picDrawing, QStringLiteral("lblBCol%1").arg(i), left, kRow2);
    }

    // Merge data panel; the font lists for new data fields sit at its right.
    picFields = Panel(strip, QStringLiteral("picFields"), QStringLiteral("Merge Data"));
    Caption(picFields, QStringLiteral("Import File Type"), 150, kRow1, 1500);
    cboImportType = Make<QComboBox>(picFields, QStringLiteral("cboImportType"));
    Place(cboImportType, 1650, kRow1, 3400, kRowHeight);
    cmdBrowse = Make<QPushButton>(picFields, QStringLiteral("cmdBrowse"), QStringLiteral("Load File"));
    Place(cmdBrowse, 5150, kRow1, 1300, kRowHeight);
    lblFName[0] = Make<QLabel>(picFields, QStringLiteral("lblFName0"), QStringLiteral("Filename"));
    Place(lblFName[0], 150, kRow2, 1500, kRowHeight);
    lblFileName = ValueLabel(picFields, QStringLiteral("lblFileName"), 1650, kRow2, 3400);
    lblRCount = Make<QLabel>(picFields, QStringLiteral("lblRCount"));
    Place(lblRCount, 5150, kRow2, 1300, kRowHeight);
    // The right column shows the table list of a database, or the two boxes of a text file.
    lblFName[1] = Make<QLabel>(picFields, QStringLiteral("lblFName1"), QStringLiteral("Recordset"));
    Place(lblFName[1], 6550, kRow1, 1000, kRowHeight);
    cboRSet = Make<QComboBox>(picFields, QStringLiteral("cboRSet"));
    Place(cboRSet, 7550, kRow1, 2050, kRowHeight);
    chkQuote = Make<QCheckBox>(picFields, QStringLiteral("chkQuote"), QStringLiteral("Remove Quote Marks"));
    Place(chkQuote, 6550, kRow1, 3100, kRowHeight);
    chkFirstRow = Make<QCheckBox>(picFields, QStringLiteral("chkFirstRow"), QStringLiteral("First Row contains Field Names"));
    Place(chkFirstRow, 6550, kRow2, 3100, kRowHeight);
    for (QWidget* w : {static_cast<QWidget*>(lblFName[1]), static_cast<QWidget*>(cboRSet),
                       static_cast<QWidget*>(chkFirstRow), static_cast<QWidget*>(chkQuote)})
        w->hide();
    Caption(picFields, QStringLiteral("Fields"), 11900, 0, 1950);
    lstFields = Make<QListWidget>(picFields, QStringLiteral("lstFields"));
    lstFields->setToolTip(QStringLiteral("Double-click a field to place it on the label"));
    Place(lstFields, 11900, kRow1, 1950, kPanelHeight - kRow1 - 90);
    ConnectMergePanel();   // src/printing/MergePanel.cpp

    // Print panel.
    picPrint = Panel(strip, QStringLiteral("picPrint"), QStringLiteral("Print"));
    Caption(picPrint, QStringLiteral("Printer"), 150, kRow1, 1100);
    cboPrinter = Make<QComboBox>(picPrint, QStringLiteral("cboPrinter"));
    Place(cboPrinter, 1250, kRow1, 4250, kRowHeight);
    Caption(picPrint, QStringLiteral("From page"), 150, kRow2, 1100);
    txtPrintFrom = Make<QLineEdit>(picPrint, QStringLiteral("txtPrintFrom"));
    Place(txtPrintFrom, 1250, kRow2, 650, kRowHeight);
    Caption(picPrint, QStringLiteral("To Page"), 2050, kRow2, 850);
    txtPrintTo = Make<QLineEdit>(picPrint, QStringLiteral("txtPrintTo"));
    Place(txtPrintTo, 2900, kRow2, 650, kRowHeight);
    Caption(picPrint, QStringLiteral("No. Copies"), 3700, kRow2, 1150);
    txtNoCopies = Make<QLineEdit>(picPrint, QStringLiteral("txtNoCopies"));
    txtNoCopies->setText(QStringLiteral("1"));
    Place(txtNoCopies, 4850, kRow2, 650, kRowHeight);
    chkMailshot = Make<QCheckBox>(picPrint, QStringLiteral("chkMailshot"), QStringLiteral("Include Mailshot Data"));
    Place(chkMailshot, 5650, kRow2, 2600, kRowHeight);
    cmdPrint = Make<QPushButton>(picPrint, QStringLiteral("cmdPrint"), QStringLiteral("Print"));
    Place(cmdPrint, 5650, kRow1, 1200, kRowHeight);
    cmdPreview = Make<QPushButton>(picPrint, QStringLiteral("cmdPreview"), QStringLiteral("Preview"));
    Place(cmdPreview, 6950, kRow1, 1200, kRowHeight);
    cmdSerNo = Make<QPushButton>(picPrint, QStringLiteral("cmdSerNo"), QStringLiteral("Serial Numbers"));
    Place(cmdSerNo, 8250, kRow1, 1700, kRowHeight);

    // Group panel: the arrange buttons.
    picSellAll = Panel(strip, QStringLiteral("picSellAll"), QStringLiteral("Group"));
    const ToolIcon alignIcons[6] = {ToolIcon::AlignLeft, ToolIcon::AlignCentre, ToolIcon::AlignRight,
                                    ToolIcon::AlignTop, ToolIcon::AlignMiddle, ToolIcon::AlignBottom};
    const char* const alignTips[6] = {"Align Left", "Align Centre", "Align Right", "Align Top", "Align Middle",
                                      "Align Bottom"};
    double x = 150;
    for (int i = 0; i < 6; ++i, x += 510) {
        cmdSAllAlign[i] = PictureButton(picSellAll, QStringLiteral("cmdSAllAlign%1").arg(i), alignIcons[i],
                                        QString::fromLatin1(alignTips[i]));
        Place(cmdSAllAlign[i], x, kRow1 + 60, 480, 480);
    }
    x += 240;
    const ToolIcon sizeIcons[3] = {ToolIcon::SameHeight, ToolIcon::SameWidth, ToolIcon::SameSize};
    const char* const sizeTips[3] = {"Make Same Height", "Make Same Width", "Make Same Size"};
    for (int i = 0; i < 3; ++i, x += 510) {
        cmdSS[i] = PictureButton(picSellAll, QStringLiteral("cmdSS%1").arg(i), sizeIcons[i], QString::fromLatin1(sizeTips[i]));
        Place(cmdSS[i], x, kRow1 + 60, 480, 480);
    }
    x += 240;
    cmdSpcVert = PictureButton(picSellAll, QStringLiteral("cmdSpcVert"), ToolIcon::SpaceVertical,
                               QStringLiteral("Space Evenly Down"));
    Place(cmdSpcVert, x, kRow1 + 60, 480, 480);
    cmdSpcHor = PictureButton(picSellAll, QStringLiteral("cmdSpcHor"), ToolIcon::SpaceHorizontal,
                              QStringLiteral("Space Evenly Across"));
    Place(cmdSpcHor, x + 510, kRow1 + 60, 480, 480);

    // The shared font lists, hidden until a panel places them.
    cboFont = Make<QComboBox>(strip, QStringLiteral("cboFont"));
    cboFont->setEditable(true);
    cboFont->setInsertPolicy(QComboBox::NoInsert);
    Place(cboFont, 8950, 290, 2000, kRowHeight);
    cboSize = Make<QComboBox>(strip, QStringLiteral("cboSize"));
    Place(cboSize, 8950, 650, 900, kRowHeight);
    cboFont->hide();
    cboSize->hide();

    // Zoom list and the selection's position and size, at the right of the strip.
    const double zx = 14100;
    Caption(strip, QStringLiteral("Zoom"), zx, kRow1, 1000);
    cboZoom = Make<QComboBox>(strip, QStringLiteral("cboZoom"));
    cboZoom->setEditable(true);
    cboZoom->setInsertPolicy(QComboBox::NoInsert);
    cboZoom->setEditText(QStringLiteral("100%"));
    Place(cboZoom, zx, kRow2, 1000, kRowHeight);
    const char* const sizeCaptions[4] = {"X", "Y", "W", "H"};
    const char* const sizeTipsBoxes[4] = {"Left edge", "Top edge", "Width", "Height"};
    for (int i = 0; i < 4; ++i) {
        const double left = zx + 1100 + (i % 2) * 1150;
        const double top = i < 2 ? kRow1 : kRow2;
        Caption(strip, QString::fromLatin1(sizeCaptions[i]), left, top, 220);
        txtDSize[i] = Make<QLineEdit>(strip, QStringLiteral("txtDSize%1").arg(i));
        txtDSize[i]->setToolTip(QString::fromLatin1(sizeTipsBoxes[i]));
        Place(txtDSize[i], left + 220, top, 850, kRowHeight);
    }
    // The cross-hair box is kept for its value only.
    chkXHair = Make<QCheckBox>(strip, QStringLiteral("chkXHair"), QStringLiteral("Check1"));
    chkXHair->hide();

    connect(chkXHair, &QCheckBox::toggled, this, [this](bool) { chkXHair_Click(); });
    connect(cboZoom, &QComboBox::currentIndexChanged, this, [this](int) { cboZoom_Click(); });
}

void frmMain::ShowPanel(QWidget* panel)
{
    if (!panel) return;
    panel->move(Px(50), 0);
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
    move(picBoard, 60 + tW + 120, 120 + fH + 120, cw - 240 - tW, ch - 240 - fH - sbH);
    sB1->setGeometry(0, picClient->height() - sB1->height(), picClient->width(), sB1->height());

    // Inside the board, in twips.
    const double W = picBoard->width() * tpp;
    const double H = picBoard->height() * tpp;
    move(vS1, W - 260, 20, 255, H - 260);
    move(hS1, 20, H - 260, W - 260, 255);
    cmdXC->move(Px(W - 260), Px(H - 260));

    // The board's user scale from the zoom list: one board unit is one label millimetre.
    QString zoomText = cboZoom->currentText();
    zoomText.chop(1);
    const double z = ParseNumber(zoomText) / 100.0;
    if (z > 0) Zoom = z;
    picBoard->applyZoomScale(Zoom);

    RenderLabel(0, 0, false);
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
    const QMargins m = frameGeometry().isValid() && frameGeometry() != geometry()
                           ? QMargins(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                                      frameGeometry().right() - geometry().right(),
                                      frameGeometry().bottom() - geometry().bottom())
                           : QMargins();
    move(frame.topLeft());
    resize(frame.width() - m.left() - m.right(), frame.height() - m.top() - m.bottom());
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
