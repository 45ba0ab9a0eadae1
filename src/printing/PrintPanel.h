#pragma once
// The print panel picPrint: the printer list, the page range, the copies, "Include Mailshot
// Data" and the Print, Preview and Serial Numbers buttons, with their handlers and the run they
// start. The controls are built in PrintPanelControls.cpp; the handlers are in PrintPanel.cpp,
// PrintLabels.cpp and PrintPreview.cpp. Without a printer the panel says why Print is not
// offered.
#include "model/DesignNames.h"
#include "platform/PanelBuilder.h"
#include "printing/PrintLoop.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class DrawSurface;
class LabelLayoutPanel;
class MergePanel;
class PrintHost;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class frmPreview;
struct PaintOptions;

// The installed printers, in the print system's order, and the default one (empty when
// there is none).
QStringList InstalledPrinterNames();
QString DefaultPrinterName();

// The messages of a run that could not print.
QString NoPrinterMessage();
QString PrinterRefusedMessage(const QString& printer);
QString LabelsLackingTagMessage(long long labels);

// The hint of the panel without a printer, and the longer tool tip of the greyed button.
QString NoPrinterHint();
QString NoPrinterTip();

class PrintPanel : public PropertyPanel, public DesignNames {
    Q_OBJECT
public:
    // The run reads the merge panel's source and measures the sheet of the layout panel's
    // chosen layout.
    PrintPanel(QWidget* strip, const DesignNames& names, PrintHost& host, MergePanel& merge, LabelLayoutPanel& layout);

    // Offers Print when there is a printer; otherwise greys it and shows the reason, on the
    // panel and as the button's tool tip.
    void OfferPrint(bool havePrinter);

    // Connects the handlers (once) and offers Print only when the list holds a printer;
    // start-up calls it after filling the printer list.
    void ConnectPrintPanel();
    // Fills cboPrinter with the installed printers and shows the default one; Print is
    // offered only when there is a printer.
    void FillPrinterChoices();
    void cboPrinter_Click();
    void cmdPrint_Click();
    // Prints the run on a printer that is set up already (cmdPrint_Click's printer, or a
    // PDF file): paper of the chosen layout, upright, full page. False when it failed.
    bool PrintOnPrinter(QPrinter& printer);
    void cmdPreview_Click();
    void cmdSerNo_Click();
    // The print run on `surface` (the printer, or the preview page with PreviewMode): the
    // design painted by a DesignPrintTarget with the options of RunPaintOptions, the merge
    // panel's source read before each label. Or the run's steps given by `target`.
    void PrintLabels(DrawSurface* surface);
    void PrintLabels(PrintRunTarget& target);
    // The options of the run's printing passes: the program's settings, the preview flag and
    // the shared font lists.
    PaintOptions RunPaintOptions() const;

    QComboBox* cboPrinter = nullptr;
    QLineEdit* txtPrintFrom = nullptr;
    QLineEdit* txtPrintTo = nullptr;
    QLineEdit* txtNoCopies = nullptr;
    QCheckBox* chkMailshot = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdPreview = nullptr;
    QPushButton* cmdSerNo = nullptr;
    QLabel* lblNoPrinter = nullptr;   // the reason Print is greyed, shown only then

    QString CurrentPrinterName;           // the printer chosen in cboPrinter
    QPointer<frmPreview> PreviewWindow;   // the open preview, if any
    PrintRunResult LastPrintRun;          // what the last run of PrintLabels did
    // Set by the preview before it starts PrintLabels; PrintLabels clears it at its end.
    bool PreviewMode = false;

private:
    PrintHost& Host;
    MergePanel& Merge;
    LabelLayoutPanel& Layout;
};
