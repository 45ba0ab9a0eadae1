#pragma once
// The print panel picPrint of the main window: the printer list, the page range, the
// copies, "Include Mailshot Data" and the Print, Preview and Serial Numbers buttons. The
// handlers are members of frmMain (PrintPanel.cpp, PrintLabels.cpp, PrintPreview.cpp).
#include <QString>
#include <QStringList>

// The installed printers, in the print system's order, and the default one (empty when
// there is none).
QStringList InstalledPrinterNames();
QString DefaultPrinterName();

// The messages of a run that could not print.
QString NoPrinterMessage();
QString PrinterRefusedMessage(const QString& printer);
QString LabelsLackingTagMessage(long long labels);
