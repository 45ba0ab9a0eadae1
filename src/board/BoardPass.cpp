// The board pass: what RenderLabel gathers for PaintLabel from the board and the window's
// lists, the board's controls laid around the painter, and the messages of the pictures the
// pass could not draw.
#include "board/DesignBoard.h"

#include "model/MergeGlobals.h"
#include "platform/DrawSurface.h"
#include "platform/ParseNumber.h"
#include "render/LabelPainter.h"
#include "render/PassOptions.h"

#include <QAction>
#include <QComboBox>
#include <QScrollBar>

namespace {

PaintReport g_lastReport;

int ScrollValue(const QScrollBar* bar) { return bar ? bar->value() : 250; }

// Empties a hit label's caption and stops it sizing itself.
void ResetHitLabel(BoardLabel* l)
{
    if (!l) return;
    if (l->AutoSize()) l->setAutoSize(false);
    if (!l->Caption().isEmpty()) l->setCaption(QString());
}

}  // namespace

const PaintReport& LastRenderReport() { return g_lastReport; }

void RecordRenderReport(const PaintReport& report) { g_lastReport = report; }

PaintReport DesignBoard::PaintOnBoard(const MergeValues& merge, const PaintOptions& options)
{
    // The frame is hidden while the board is painted and shown again as it was.
    const bool savedBoxVisible = shpBox && shpBox->Visible();
    if (shpBox) shpBox->setVisibleFlag(false);
    picBoard->setAutoRedraw(true);
    const int skipped = SkipDrawIndex;

    const PaintReport report = PaintLabel(Document, View, picBoard->surface(), merge, options);

    // The hit labels, in paint order: each loses its caption, except that of a selected
    // text, which shows the text while it is edited in place; each lies over its object, but
    // for the object left out of the pass.
    const int upper = ObjectUpper();
    const int selected = SelectedIndex;
    const bool keepSelectedCaption = selected >= 0 && selected <= upper && Objects[selected].Kind == KindText;
    for (int i = 0; i <= upper; ++i) {
        if (!(keepSelectedCaption && i == selected)) ResetHitLabel(lblHold(i));
        if (i == skipped) continue;
        const ObjectRecord& o = Objects[i];
        if (BoardLabel* l = lblHold(i))
            l->Move(static_cast<float>(OriginX + o.X), static_cast<float>(OriginY + o.Y), static_cast<float>(o.Width),
                    static_cast<float>(o.Height));
    }

    // The magnetic guide lines follow the label.
    if (lnMX && lnMX->Visible()) {
        const float x = static_cast<float>(MagLineX + OriginX);
        lnMX->setLine(x, lnMX->Y1(), x, lnMX->Y2());
    }
    if (lnMY && lnMY->Visible()) {
        const float y = static_cast<float>(MagLineY + OriginY);
        lnMY->setLine(lnMY->X1(), y, lnMY->X2(), y);
    }

    // The selection as the table now stores it: the boxes, the frame's place, the handles
    // and the read-outs. The frame keeps the visibility it had before the pass.
    ShowStoredSelection();
    if (shpBox) shpBox->setVisibleFlag(savedBoxVisible);
    picBoard->setAutoRedraw(false);
    picBoard->refresh();
    return report;
}

PaintOptions DesignBoard::BoardPaintOptions(double XOffset, double YOffset) const
{
    PaintOptions o = SettingsPaintOptions(XOffset, YOffset, false, false);
    const QComboBox* cboFont = Host.FontList();
    const QComboBox* cboSize = Host.SizeList();
    if (cboFont && !cboFont->currentText().trimmed().isEmpty()) o.ListFontName = cboFont->currentText().trimmed();
    if (cboSize) o.ListFontSize = ParseNumber(cboSize->currentText());
    const QAction* rulers = Host.OptionsItems().mnuFileRulers;
    o.Rulers = rulers && rulers->isChecked();
    o.ScrollX = ScrollValue(hS1);
    o.ScrollY = ScrollValue(vS1);
    return o;
}

void DesignBoard::RenderLabel(double XOffset, double YOffset, bool ToPrinter)
{
    m_lastReport = PaintReport{};
    g_lastReport = m_lastReport;
    if (ToPrinter) return;
    if (!FormActivated || RedrawSuspended) return;
    ++gRenderLabelPasses;
    if (!picBoard) return;
    // A board pass reports afresh.
    m_pictureMessages.reset();
    const MergeValues merge{gMergeFields.data(), static_cast<int>(gMergeFields.size())};
    m_lastReport = PaintOnBoard(merge, BoardPaintOptions(XOffset, YOffset));
    g_lastReport = m_lastReport;
    m_pictureMessages.show(m_lastReport);
}
