#include "editing/ToolPalette.h"

#include "app/ToolIcons.h"
#include "app/StatusBar.h"
#include "app/frmMain.h"
#include "editing/BarcodePanel.h"
#include "editing/PicturePanel.h"
#include "editing/TextPanel.h"
#include "model/ProgramSettings.h"
#include "platform/AnsiText.h"
#include "platform/PanelBuilder.h"
#include "platform/Rounding.h"

#include <QComboBox>
#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

using panelkit::Px;

namespace {

constexpr int16_t kZoomButtons = 101;

// The topmost object of a kind: the first found scanning down from the last.
const ObjectRecord* Topmost(const frmMain& f, int16_t kind)
{
    for (int i = f.ObjectUpper(); i >= 0; --i)
        if (f.Objects[static_cast<size_t>(i)].Kind == kind) return &f.Objects[static_cast<size_t>(i)];
    return nullptr;
}

// The font lists' place over a panel, twips of the strip.
void PlaceFontList(frmMain& f, double left, double top)
{
    f.cboFont->move(Px(left), Px(top));
    f.cboFont->show();
    f.cboFont->raise();
}

}  // namespace

ToolPalette::ToolPalette(frmMain& form) : QObject(&form), f(form)
{
    tmrButtons = new QTimer(this);
    tmrButtons->setObjectName(QStringLiteral("tmrButtons"));
    tmrButtons->setInterval(kTickMs);
    connect(tmrButtons, &QTimer::timeout, this, [this] { tmrButtons_Timer(); });
    for (int i = 0; i < static_cast<int>(f.cmdTools.size()); ++i) {
        QToolButton* b = f.cmdTools[static_cast<size_t>(i)];
        if (!b) continue;
        connect(b, &QToolButton::clicked, this, [this, i] { cmdTools_Click(static_cast<int16_t>(i)); });
        b->installEventFilter(this);
    }
    if (f.lstFields)
        connect(f.lstFields, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { lstFields_DblClick(); });
    // The palette, the panels and the status bar show the plain arrow whenever the mouse
    // passes over them (the picture and print panels keep the pointer they have).
    for (QWidget* w : std::initializer_list<QWidget*>{f.picBCode, f.picDrawing, f.picFields, f.picFunctions,
                                                      f.picProperties, f.picSellAll, f.picText, f.picTools, f.sB1}) {
        if (!w) continue;
        w->setMouseTracking(true);
        w->installEventFilter(this);
        m_arrowAreas.push_back(w);
    }
    for (QToolButton* b : f.cmdTools)
        if (b) b->setMouseTracking(true);
}

bool ToolPalette::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove &&
        std::find(m_arrowAreas.begin(), m_arrowAreas.end(), watched) != m_arrowAreas.end()) {
        f.SetMousePointer(0);
        return QObject::eventFilter(watched, event);
    }
    const auto it = std::find(f.cmdTools.begin(), f.cmdTools.end(), watched);
    if (it != f.cmdTools.end()) {
        const auto index = static_cast<int16_t>(it - f.cmdTools.begin());
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            cmdTools_MouseDown(index, static_cast<int>(static_cast<QMouseEvent*>(event)->button()));
            break;
        case QEvent::MouseButtonRelease:
            cmdTools_MouseUp(index, static_cast<int>(static_cast<QMouseEvent*>(event)->button()));
            // The click this release brings (if it ends over the button) follows at once,
            // inside the button's own handling; any later one is a click of its own.
            m_swallowClick = HoldTicks > 100 && HeldButton == kZoomButtons;
            QTimer::singleShot(0, this, [this] { m_swallowClick = false; });
            break;
        case QEvent::MouseMove:
            f.SetMousePointer(0);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ToolPalette::cmdTools_Click(int16_t Index)
{
    f.DeselectObject(true);
    switch (Index) {
    case 0:
        f.ShowPanel(f.picProperties);
        f.cboFont->hide();
        f.ActiveTool = ToolSelect;
        f.ToolPointer = 0;
        break;
    case 1: {
        f.ShowPanel(f.picBCode);
        PlaceFontList(f, 7250, 290);
        // The panel is prepared, never the selection: a barcode still selected (Shift held)
        // keeps its font, size and symbology.
        if (const ObjectRecord* top = Topmost(f, KindBarcode)) {
            f.PanelText->PresetFont(TrimBlanks(top->FontName));
            f.PanelText->PresetSize(QString::number(top->FontSize));
            f.PanelBarcode->PrepareType(top->Style);
        } else {
            f.PanelText->PresetFont(TrimBlanks(gSettings.DefFontName));
            f.PanelText->PresetSize(QString::number(gSettings.DefBarcodeFontSize));
            f.PanelBarcode->PrepareType(gSettings.DefAlphaBarcode);
        }
        break;
    }
    case 2:
        f.cboFont->hide();
        f.ActiveTool = ToolPicture;
        f.PanelPicture->ChoosePictureFile();
        break;
    case 3: {
        f.ShowPanel(f.picText);
        PlaceFontList(f, 8950, 290);
        if (const ObjectRecord* top = Topmost(f, KindText)) {
            f.PanelText->PresetFont(TrimBlanks(top->FontName));
            f.PanelText->PresetSize(QString::number(WholePartOr(top->FontSize, 0)));
        } else {
            f.PanelText->PresetFont(TrimBlanks(gSettings.DefFontName));
            f.PanelText->PresetSize(QString::number(gSettings.DefFontSize));
        }
        f.ActiveTool = ToolText;
        f.ToolPointer = 3;
        break;
    }
    case 4:
        f.ShowPanel(f.picDrawing);
        f.cboFont->hide();
        break;
    case 5:
    case 6:
        if (m_swallowClick) {
            m_swallowClick = false;
            return;
        }
        if (Index == 5) f.cboFont->hide();
        f.ActiveTool = Index == 5 ? ToolZoomIn : ToolZoomOut;
        f.MouseIcon = MakeToolCursor(Index == 5 ? ToolIcon::ZoomIn : ToolIcon::ZoomOut);
        f.SetMousePointer(99);
        f.ToolPointer = 99;
        break;
    case 7:
        f.mnuFileImport_Click();
        break;
    default:
        return;
    }
    if (Index != 7) PlaceSizeList();
    else if (f.picMag) f.picMag->hide();
}

void ToolPalette::PlaceSizeList()
{
    f.cboSize->move(f.cboFont->x(), f.cboFont->y() + Px(360));
    f.cboSize->setVisible(f.cboFont->isVisible());
    if (f.cboSize->isVisible()) f.cboSize->raise();
    if (f.picMag) f.picMag->hide();
}

void ToolPalette::cmdTools_MouseDown(int16_t Index, int)
{
    if (Index != 5 && Index != 6) return;
    HoldTicks = 0;
    tmrButtons->start();
    HeldButton = kZoomButtons;
}

void ToolPalette::cmdTools_MouseUp(int16_t, int) { tmrButtons->stop(); }

void ToolPalette::tmrButtons_Timer()
{
    ++HoldTicks;
    if (HoldTicks <= 2) return;
    f.ActiveTool = ToolSelect;
    f.SetMousePointer(0);
    f.ToolPointer = 0;
    if (HeldButton == kZoomButtons && f.picMag && f.picTools) {
        const QToolButton* zoomIn = f.cmdTools[5];
        f.picMag->move(f.picTools->x() + f.picTools->width(), f.picTools->y() + zoomIn->y() + zoomIn->height() / 2);
        f.picMag->show();
        f.picMag->raise();
    }
    HoldTicks = 1000;
    tmrButtons->stop();
}

void ToolPalette::lstFields_DblClick()
{
    f.MouseIcon = MakeToolCursor(ToolIcon::ImportData);
    f.SetMousePointer(99);
    f.ToolPointer = 99;
    f.ActiveTool = ToolDataField;
}
