#include "printing/PrintPanel.h"
#include "printing/PrintHost.h"
#include "printing/PrintTargets.h"

#include "platform/modPublicFunctions.h"
#include "model/LabelLayout.h"
#include "platform/Controls.h"
#include "platform/DialogService.h"
#include "platform/DrawSurface.h"
#include "printing/PreparedPrinter.h"
#include "printing/frmSerialNumber.h"
#include "printing/layouts/LabelLayoutPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSignalBlocker>

QStringList InstalledPrinterNames() { return QPrinterInfo::availablePrinterNames(); }

QString DefaultPrinterName() { return QPrinterInfo::defaultPrinterName(); }

QString NoPrinterMessage() { return QStringLiteral("No printer is installed, so the labels cannot be printed."); }

QString PrinterRefusedMessage(const QString& printer)
{
    return QStringLiteral("The printer \"") + printer +
           QStringLiteral("\" could not print the labels. Check that it is ready and try again.");
}

QString LabelsLackingTagMessage(long long labels)
{
    const QString which = labels == 1 ? QStringLiteral("1 label was printed without a barcode, because its data cannot")
                                      : QString::number(labels) +
                                            QStringLiteral(" labels were printed without a barcode, because their data cannot");
    return which + QStringLiteral(" be encoded in the chosen barcode type.");
}

namespace {

// The printer list cannot be typed into; the mouse chooses from the open list.
class NoTypingFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Tab && key != Qt::Key_Backtab) return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void PrintPanel::ConnectPrintPanel()
{
    if (!property("pelmoraConnected").toBool()) {
        setProperty("pelmoraConnected", true);
        cboPrinter->installEventFilter(new NoTypingFilter(cboPrinter));
        connect(cboPrinter, &QComboBox::currentIndexChanged, this, [this](int) { cboPrinter_Click(); });
        for (QLineEdit* box : {txtPrintFrom, txtPrintTo, txtNoCopies}) {
            box->setMaxLength(7);   // the run takes at most a million sheets
            OnKeyPress(box, [this, box](int16_t& key) {
                key = FilterKey(key, false, false, false, true, false, box);
                TextEntryActive = true;
            });
        }
        connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
        connect(cmdPreview, &QPushButton::clicked, this, [this] { cmdPreview_Click(); });
        connect(cmdSerNo, &QPushButton::clicked, this, [this] { cmdSerNo_Click(); });
    }
    // The list may have been filled before: take its printer, and offer Print only with one.
    if (CurrentPrinterName.isEmpty()) CurrentPrinterName = cboPrinter->currentText();
    OfferPrint(cboPrinter->count() > 0);
}

void PrintPanel::FillPrinterChoices()
{
    if (!cboPrinter) return;
    const QStringList names = InstalledPrinterNames();
    const QString current = DefaultPrinterName();
    {
        const QSignalBlocker quiet(cboPrinter);
        cboPrinter->clear();
        cboPrinter->addItems(names);
        cboPrinter->setCurrentIndex(names.isEmpty() ? -1 : std::max<qsizetype>(0, names.indexOf(current)));
    }
    CurrentPrinterName = cboPrinter->currentText();
    cboPrinter->setToolTip(CurrentPrinterName);
    OfferPrint(!names.isEmpty());
}

void PrintPanel::cboPrinter_Click()
{
    if (!cboPrinter || cboPrinter->currentIndex() < 0) return;
    CurrentPrinterName = cboPrinter->currentText();
    cboPrinter->setToolTip(CurrentPrinterName);
    PreparePrinterSoon(CurrentPrinterName);
}

void PrintPanel::cmdSerNo_Click() { ShowSerialNumberDialog(window()); }

void PrintPanel::cmdPrint_Click()
{
    Host.CommitPendingEdits();
    if (CurrentPrinterName.isEmpty() && cboPrinter) CurrentPrinterName = cboPrinter->currentText();
    PrinterJob job(CurrentPrinterName);   // made ready when the panel was shown
    if (job.isNull()) {
        MsgBox(NoPrinterMessage(), vbExclamation);
        return;
    }
    if (!PrintOnPrinter(job.printer()) || !job.handOver()) {
        MsgBox(PrinterRefusedMessage(CurrentPrinterName), vbExclamation);
        return;
    }
    if (LastPrintRun.labelsLackingTag > 0) MsgBox(LabelsLackingTagMessage(LastPrintRun.labelsLackingTag), vbExclamation);
}

bool PrintPanel::PrintOnPrinter(QPrinter& printer)
{
    LastPrintRun = PrintRunResult{};
    const LabelLayout* layout = Layout.cboLabelLayout ? LabelLayoutAt(Layout.cboLabelLayout->currentIndex()) : nullptr;
    if (!SetUpPrinterForSheet(printer, layout, gAppTitle)) return false;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool printed = true;
    {
        PrinterSurface surface(&printer);
        surface.setScaleMode(vbMillimeters);
        PrintLabels(&surface);
        if (!surface.endDoc()) printed = false;
    }
    QApplication::restoreOverrideCursor();
    return printed && !LastPrintRun.failed;
}
