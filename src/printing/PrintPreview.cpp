// The print panel's Preview: the first sheet, drawn by the print run on the preview window's
// page picture, with the serial number given back afterwards.
#include "printing/PrintPanel.h"
#include "printing/PrintHost.h"

#include "model/LabelLayout.h"
#include "model/SerialGlobals.h"
#include "printing/PrintTargets.h"
#include "printing/frmPreview.h"
#include "printing/layouts/LabelLayoutPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QPageSize>

void PrintPanel::cmdPreview_Click()
{
    Host.CommitPendingEdits();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // An earlier preview goes first.
    if (PreviewWindow) {
        PreviewWindow->close();
        delete PreviewWindow.data();
    }
    const int32_t savedSerial = gSerialNumber;
    auto* preview = new frmPreview();
    PreviewWindow = preview;

    // The page of the chosen layout's own paper.
    const LabelLayout* layout = Layout.cboLabelLayout ? LabelLayoutAt(Layout.cboLabelLayout->currentIndex()) : nullptr;
    const QSizeF page = SheetPageSize(layout).size(QPageSize::Millimeter);
    preview->PreparePage(page.width(), page.height());

    PreviewMode = true;
    PrintLabels(&preview->picPaper);

    preview->ShowPage();
    QApplication::restoreOverrideCursor();
    gSerialNumber = savedSerial;
    preview->show();
}
