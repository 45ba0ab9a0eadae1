// The window's side of the print and layout panels: the board pass after a run or a change of
// layout, and the shared font lists for the texts of a printing pass.
#include "app/frmMain.h"

#include "platform/ParseNumber.h"
#include "render/LabelPainter.h"

#include <QComboBox>

void frmMain::RepaintBoard() { Board->RenderLabel(0, 0, false); }

void frmMain::TakeListFonts(PaintOptions& options) const
{
    if (cboFont && !cboFont->currentText().trimmed().isEmpty()) options.ListFontName = cboFont->currentText().trimmed();
    if (cboSize) options.ListFontSize = ParseNumber(cboSize->currentText());
}
