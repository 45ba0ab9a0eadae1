#include "printing/PrintPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace panelkit;

QString NoPrinterHint() { return QStringLiteral("No printer is installed, so Print is unavailable."); }

QString NoPrinterTip()
{
    return QStringLiteral("Print is unavailable because no printer is installed. Add a printer in the system's "
                          "printer settings and start the program again. Preview works without a printer.");
}

PrintPanel::PrintPanel(QWidget* strip, const DesignNames& names, PrintHost& host, MergePanel& merge, LabelLayoutPanel& layout)
    : PropertyPanel(strip, QStringLiteral("picPrint"), QStringLiteral("Print")), DesignNames(names), Host(host), Merge(merge),
      Layout(layout)
{
    Caption(this, QStringLiteral("Printer"), 150, kRow1, 1100);
    cboPrinter = Make<QComboBox>(this, QStringLiteral("cboPrinter"));
    Place(cboPrinter, 1250, kRow1, 4250, kRowHeight);
    Caption(this, QStringLiteral("From page"), 150, kRow2, 1100);
    txtPrintFrom = Make<QLineEdit>(this, QStringLiteral("txtPrintFrom"));
    Place(txtPrintFrom, 1250, kRow2, 650, kRowHeight);
    Caption(this, QStringLiteral("To Page"), 2050, kRow2, 850);
    txtPrintTo = Make<QLineEdit>(this, QStringLiteral("txtPrintTo"));
    Place(txtPrintTo, 2900, kRow2, 650, kRowHeight);
    Caption(this, QStringLiteral("No. Copies"), 3700, kRow2, 1150);
    txtNoCopies = Make<QLineEdit>(this, QStringLiteral("txtNoCopies"));
    txtNoCopies->setText(QStringLiteral("1"));
    Place(txtNoCopies, 4850, kRow2, 650, kRowHeight);
    chkMailshot = Make<QCheckBox>(this, QStringLiteral("chkMailshot"), QStringLiteral("Include Mailshot Data"));
    Place(chkMailshot, 5650, kRow2, 2600, kRowHeight);
    cmdPrint = Make<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("Print"));
    Place(cmdPrint, 5650, kRow1, 1200, kRowHeight);
    cmdPreview = Make<QPushButton>(this, QStringLiteral("cmdPreview"), QStringLiteral("Preview"));
    Place(cmdPreview, 6950, kRow1, 1200, kRowHeight);
    cmdSerNo = Make<QPushButton>(this, QStringLiteral("cmdSerNo"), QStringLiteral("Serial Numbers"));
    Place(cmdSerNo, 8250, kRow1, 1700, kRowHeight);

    lblNoPrinter = Make<QLabel>(this, QStringLiteral("lblNoPrinter"), NoPrinterHint());
    lblNoPrinter->setWordWrap(true);
    lblNoPrinter->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblNoPrinter->setToolTip(NoPrinterTip());
    Place(lblNoPrinter, 10100, kRow1 + 30, 3700, kRow2 + kRowHeight - kRow1);
    lblNoPrinter->hide();

    // The keyboard goes through the panel as it reads: the printer, the page range and the
    // copies, the mailshot box, then the buttons.
    QWidget* const order[] = {cboPrinter, txtPrintFrom, txtPrintTo, txtNoCopies, chkMailshot, cmdPrint, cmdPreview, cmdSerNo};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void PrintPanel::OfferPrint(bool havePrinter)
{
    cmdPrint->setEnabled(havePrinter);
    cmdPrint->setToolTip(havePrinter ? QString() : NoPrinterTip());
    lblNoPrinter->setVisible(!havePrinter);
}
