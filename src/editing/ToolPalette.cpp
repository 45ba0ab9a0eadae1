#include "editing/ToolPalette.h"

#include "board/DesignBoard.h"
#include "editing/BarcodePanel.h"
#include "editing/DrawingPanel.h"
#include "editing/PicturePanel.h"
#include "editing/TextPanel.h"
#include "model/ProgramSettings.h"
#include "platform/AnsiText.h"
#include "platform/PanelBuilder.h"
#include "platform/ToolIcons.h"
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
const ObjectRecord* Topmost(const DesignNames& f, int16_t kind)
{
    for (int i = f.ObjectUpper(); i >= 0; --i)
        if (f.Objects[static_cast<size_t>(i)].Kind == kind) return &f.Objects[static_cast<size_t>(i)];
    return nullptr;
}

// The font lists' place over a panel, twips of the strip.
void PlaceFontList(QComboBox* cboFont, double left, double top)
{
    cboFont->move(Px(left), Px(top));
    cboFont->show();
    cboFont->raise();
}

}  // namespace

ToolPalette::ToolPalette(QObject* parent, EditingCommands& editing, PaletteControls controls)
    : QObject(parent),
      DesignNames(editing),
      Host(editing.Host),
      Board(editing.Board),
      Panels{editing.PanelBarcode, editing.PanelPicture, editing.PanelText, editing.PanelDrawing, editing.PanelGroup},
      Controls(std::move(controls))
{
    tmrButtons = new QTimer(this);
    tmrButtons->setObjectName(QStringLiteral("tmrButtons"));
    tmrButtons->setInterval(kTickMs);
    connect(tmrButtons, &QTimer::timeout, this, [this] { tmrButtons_Timer(); });
    for (int i = 0; i < static_cast<int>(Controls.cmdTools.size()); ++i) {
        QToolButton* b = Controls.cmdTools[static_cast<size_t>(i)];
        if (!b) continue;
        connect(b, &QToolButton::clicked, this, [this, i] { cmdTools_Click(static_cast<int16_t>(i)); });
        b->installEventFilter(this);
    }
    if (Controls.lstFields)
        connect(Controls.lstFields, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { lstFields_DblClick(); });
    // The areas where the mouse shows the plain arrow.
    for (QWidget* w : Controls.arrowAreas) {
        if (!w) continue;
        w->setMouseTracking(true);
        w->installEventFilter(this);
        m_arrowAreas.push_back(w);
    }
    for (QToolButton* b : Controls.cmdTools)
        if (b) b->setMouseTracking(true);
}

bool ToolPalette::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove &&
        std::find(m_arrowAreas.begin(), m_arrowAreas.end(), watched) != m_arrowAreas.end()) {
        Host.SetMousePointer(0);
        return QObject::eventFilter(watched, event);
    }
    const auto it = std::find(Controls.cmdTools.begin(), Controls.cmdTools.end(), watched);
    if (it != Controls.cmdTools.end()) {
        const auto index = static_cast<int16_t>(it - Controls.cmdTools.begin());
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
            Host.SetMousePointer(0);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ToolPalette::cmdTools_Click(int16_t Index)
{
    Board->DeselectObject(true);
    switch (Index) {
    case 0:
        Host.ShowPanel(Controls.picProperties);
        Host.FontList()->hide();
        ActiveTool = ToolSelect;
        ToolPointer = 0;
        break;
    case 1: {
        Host.ShowPanel(Panels.PanelBarcode);
        PlaceFontList(Host.FontList(), 7250, 290);
        // The panel is prepared, never the selection: a barcode still selected (Shift held)
        // keeps its font, size and symbology.
        if (const ObjectRecord* top = Topmost(*this, KindBarcode)) {
            Panels.PanelText->PresetFont(TrimBlanks(top->FontName));
            Panels.PanelText->PresetSize(QString::number(top->FontSize));
            Panels.PanelBarcode->PrepareType(top->Style);
        } else {
            Panels.PanelText->PresetFont(TrimBlanks(gSettings.DefFontName));
            Panels.PanelText->PresetSize(QString::number(gSettings.DefBarcodeFontSize));
            Panels.PanelBarcode->PrepareType(gSettings.DefAlphaBarcode);
        }
        break;
    }
    case 2:
        Host.FontList()->hide();
        ActiveTool = ToolPicture;
        Panels.PanelPicture->ChoosePictureFile();
        break;
    case 3: {
        Host.ShowPanel(Panels.PanelText);
        PlaceFontList(Host.FontList(), 8950, 290);
        if (const ObjectRecord* top = Topmost(*this, KindText)) {
            Panels.PanelText->PresetFont(TrimBlanks(top->FontName));
            Panels.PanelText->PresetSize(QString::number(WholePartOr(top->FontSize, 0)));
        } else {
            Panels.PanelText->PresetFont(TrimBlanks(gSettings.DefFontName));
            Panels.PanelText->PresetSize(QString::number(gSettings.DefFontSize));
        }
        ActiveTool = ToolText;
        ToolPointer = 3;
        break;
    }
    case 4:
        Host.ShowPanel(Panels.PanelDrawing);
        Host.FontList()->hide();
        break;
    case 5:
    case 6:
        if (m_swallowClick) {
            m_swallowClick = false;
            return;
        }
        if (Index == 5) Host.FontList()->hide();
        ActiveTool = Index == 5 ? ToolZoomIn : ToolZoomOut;
        Host.SetMouseIcon(MakeToolCursor(Index == 5 ? ToolIcon::ZoomIn : ToolIcon::ZoomOut));
        Host.SetMousePointer(99);
        ToolPointer = 99;
        break;
    case 7:
        Host.mnuFileImport_Click();
        break;
    default:
        return;
    }
    if (Index != 7) PlaceSizeList();
    else if (Board->picMag) Board->picMag->hide();
}

void ToolPalette::PlaceSizeList()
{
    Host.SizeList()->move(Host.FontList()->x(), Host.FontList()->y() + Px(360));
    Host.SizeList()->setVisible(Host.FontList()->isVisible());
    if (Host.SizeList()->isVisible()) Host.SizeList()->raise();
    if (Board->picMag) Board->picMag->hide();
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
    ActiveTool = ToolSelect;
    Host.SetMousePointer(0);
    ToolPointer = 0;
    if (HeldButton == kZoomButtons && Board->picMag && Controls.picTools) {
        const QToolButton* zoomIn = Controls.cmdTools[5];
        Board->picMag->move(Controls.picTools->x() + Controls.picTools->width(), Controls.picTools->y() + zoomIn->y() + zoomIn->height() / 2);
        Board->picMag->show();
        Board->picMag->raise();
    }
    HoldTicks = 1000;
    tmrButtons->stop();
}

void ToolPalette::lstFields_DblClick()
{
    Host.SetMouseIcon(MakeToolCursor(ToolIcon::ImportData));
    Host.SetMousePointer(99);
    ToolPointer = 99;
    ActiveTool = ToolDataField;
}
