#include "printing/PrintPanel.h"

#include "app/frmMain.h"
#include "app/modPublicFunctions.h"
#include "model/LabelLayout.h"
#include "platform/Controls.h"
#include "platform/DialogService.h"
#include "platform/DrawSurface.h"
#include "printing/frmSerialNumber.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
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
    return (labels == 1 ? QStringLiteral("1 label was") : QString::number(labels) + QStringLiteral(" labels were")) +
           QStringLiteral(" printed without a barcode, because its data cannot be encoded in the chosen barcode type.");
}

namespace {

int Tw(int twips) { return twips / 15; }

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

void frmMain::CreatePrintPanel(QWidget* picFunctions)
{
    if (!picPrint) {
        auto* panel = new QGroupBox(QStringLiteral("Print"), picFunctions);
        panel->setObjectName(QStringLiteral("picPrint"));
        panel->setGeometry(Tw(50), 0, 744, 84);
        picPrint = panel;
        auto caption = [panel](const QString& text, int left, int top, int width) {
            auto* l = new QLabel(text, panel);
            l->setGeometry(Tw(left), Tw(top), Tw(width), 24);
        };
        caption(QStringLiteral("Printer"), 150, 300, 900);
        cboPrinter = new QComboBox(panel);
        cboPrinter->setObjectName(QStringLiteral("cboPrinter"));
        cboPrinter->setGeometry(Tw(1050), Tw(300), Tw(4200), 24);
        caption(QStringLiteral("From page"), 150, 780, 900);
        txtPrintFrom = new QLineEdit(panel);
        txtPrintFrom->setObjectName(QStringLiteral("txtPrintFrom"));
        txtPrintFrom->setGeometry(Tw(1050), Tw(780), Tw(700), 24);
        caption(QStringLiteral("To Page"), 1900, 780, 800);
        txtPrintTo = new QLineEdit(panel);
        txtPrintTo->setObjectName(QStringLiteral("txtPrintTo"));
        txtPrintTo->setGeometry(Tw(2700), Tw(780), Tw(700), 24);
        caption(QStringLiteral("No. Copies"), 3550, 780, 1000);
        txtNoCopies = new QLineEdit(QStringLiteral("1"), panel);
        txtNoCopies->setObjectName(QStringLiteral("txtNoCopies"));
        txtNoCopies->setGeometry(Tw(4550), Tw(780), Tw(700), 24);
        chkMailshot = new QCheckBox(QStringLiteral("Include Mailshot Data"), panel);
        chkMailshot->setObjectName(QStringLiteral("chkMailshot"));
        chkMailshot->setGeometry(Tw(5450), Tw(780), Tw(2600), 24);
        chkMailshot->hide();
        cmdPrint = new QPushButton(QStringLiteral("Print"), panel);
        cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
        cmdPrint->setGeometry(Tw(5450), Tw(300), Tw(1200), 24);
        cmdPreview = new QPushButton(QStringLiteral("Preview"), panel);
        cmdPreview->setObjectName(QStringLiteral("cmdPreview"));
        cmdPreview->setGeometry(Tw(6750), Tw(300), Tw(1200), 24);
        cmdSerNo = new QPushButton(QStringLiteral("Serial Numbers"), panel);
        cmdSerNo->setObjectName(QStringLiteral("cmdSerNo"));
        cmdSerNo->setGeometry(Tw(8050), Tw(300), Tw(1700), 24);
        FillPrinterChoices();
    }
    ConnectPrintPanel();
}

void frmMain::ConnectPrintPanel()
{
    if (!picPrint) return;
    if (!picPrint->property("pelmoraConnected").toBool()) {
        picPrint->setProperty("pelmoraConnected", true);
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
    cmdPrint->setEnabled(cboPrinter->count() > 0);
}

void frmMain::FillPrinterChoices()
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
    if (cmdPrint) cmdPrint->setEnabled(!names.isEmpty());
}

void frmMain::cboPrinter_Click()
{
    if (!cboPrinter || cboPrinter->currentIndex() < 0) return;
    CurrentPrinterName = cboPrinter->currentText();
    cboPrinter->setToolTip(CurrentPrinterName);
}

void frmMain::cmdSerNo_Click() { ShowSerialNumberDialog(this); }

void frmMain::cmdPrint_Click()
{
    if (CurrentPrinterName.isEmpty() && cboPrinter) CurrentPrinterName = cboPrinter->currentText();
    const QPrinterInfo info = CurrentPrinterName.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(CurrentPrinterName);
    if (info.isNull()) {
        MsgBox(NoPrinterMessage(), vbExclamation);
        return;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    if (!PrintOnPrinter(printer)) {
        MsgBox(PrinterRefusedMessage(CurrentPrinterName), vbExclamation);
        return;
    }
    if (LastPrintRun.labelsLackingTag > 0) MsgBox(LabelsLackingTagMessage(LastPrintRun.labelsLackingTag), vbExclamation);
}

bool frmMain::PrintOnPrinter(QPrinter& printer)
{
    LastPrintRun = PrintRunResult{};
    const LabelLayout* layout = cboLabelLayout ? LabelLayoutAt(cboLabelLayout->currentIndex()) : nullptr;
    printer.setDocName(gAppTitle);
    printer.setFullPage(true);
    // Every layout is measured on an upright sheet.
    printer.setPageOrientation(QPageLayout::Portrait);
    const bool a4 = !layout || layout->PaperSize == PaperA4;
    printer.setPageSize(QPageSize(a4 ? QPageSize::A4 : QPageSize::Letter));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    if (!printer.isValid()) return false;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool printed = true;
    {
        PrinterSurface surface(&printer);
        surface.setScaleMode(vbMillimeters);
        PrintBoardTarget = gDrawTarget;
        gDrawTarget = &surface;
        PrintLabels();
        gDrawTarget = PrintBoardTarget;
        if (!surface.endDoc()) printed = false;
    }
    QApplication::restoreOverrideCursor();
    return printed && !LastPrintRun.failed;
}
