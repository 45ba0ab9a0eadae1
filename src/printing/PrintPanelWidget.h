#pragma once
// The print panel picPrint: the printer list, the page range, the copies, "Include Mailshot
// Data" and the Print, Preview and Serial Numbers buttons. Its handlers are in PrintPanel.cpp,
// PrintLabels.cpp and PrintPreview.cpp. Without a printer the panel says why Print is not
// offered.
#include "platform/PanelBuilder.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class PrintPanelWidget : public PropertyPanel {
    Q_OBJECT
public:
    explicit PrintPanelWidget(QWidget* strip);

    // Offers Print when there is a printer; otherwise greys it and shows the reason, on the
    // panel and as the button's tool tip.
    void OfferPrint(bool havePrinter);

    QComboBox* cboPrinter = nullptr;
    QLineEdit* txtPrintFrom = nullptr;
    QLineEdit* txtPrintTo = nullptr;
    QLineEdit* txtNoCopies = nullptr;
    QCheckBox* chkMailshot = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdPreview = nullptr;
    QPushButton* cmdSerNo = nullptr;
    QLabel* lblNoPrinter = nullptr;   // the reason Print is greyed, shown only then
};

// The hint of the panel without a printer, and the longer tool tip of the greyed button.
QString NoPrinterHint();
QString NoPrinterTip();
