// The File menu's commands: New, Open, Save, Save As, the recent entries, Print, Import
// Data, Serial Number Setup and Design Label Layouts, with the save prompt and the caption.
#include "app/frmMain.h"
#include "editing/BarcodePanel.h"
#include "editing/EditingCommands.h"
#include "editing/PicturePanel.h"
#include "printing/PreparedPrinter.h"
#include "app/RecentFiles.h"

#include "platform/modPublicFunctions.h"
#include "model/Globals.h"
#include "model/MergeGlobals.h"
#include "model/ProgramSettings.h"
#include "platform/AnsiText.h"
#include "platform/AtomicFile.h"
#include "platform/Controls.h"
#include "platform/DialogService.h"
#include "platform/LocaleServices.h"
#include "platform/Rounding.h"
#include "platform/Twips.h"
#include "printing/frmSerialNumber.h"
#include "printing/layouts/LabelLayoutPanel.h"
#include "merge/MergePanel.h"
#include "printing/PrintPanel.h"


#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

const QString kProjectFilter = QStringLiteral("Pelmora Project (*.pmp)|*.pmp");

}  // namespace

void frmMain::ConnectFileCommands()
{
    connect(mnuFileNew, &QAction::triggered, this, [this] { mnuFileNew_Click(); });
    connect(mnuFileOpen, &QAction::triggered, this, [this] { mnuFileOpen_Click(); });
    connect(mnuFileSave, &QAction::triggered, this, [this] { mnuFileSave_Click(); });
    connect(mnuFileSaveAs, &QAction::triggered, this, [this] { mnuFileSaveAs_Click(); });
    connect(mnuFilePrint, &QAction::triggered, this, [this] { mnuFilePrint_Click(); });
    connect(mnuFileImport, &QAction::triggered, this, [this] { mnuFileImport_Click(); });
    connect(mnuFileSerial, &QAction::triggered, this, [this] { mnuFileSerial_Click(); });
    connect(mnuFileDesign, &QAction::triggered, this, [this] { mnuFileDesign_Click(); });
    connect(mnuFileExit, &QAction::triggered, this, [this] { mnuFileExit_Click(); });
    connect(RecentMenu, &RecentFilesMenu::mnuFileOld_Click, this, [this](int i) { mnuFileOld_Click(i); });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1->start();
}

void frmMain::SetProjectCaption(const QString& name)
{
    setWindowTitle(gAppTitle + QStringLiteral(" [") + name + QStringLiteral("]"));
}

bool frmMain::AskToSaveChanges()
{
    // A box or a text typed in place that still holds its edit gives it to the design first.
    CommitPendingEdits();
    if (!gModified) return true;
    const int answer =
        MsgBox(QStringLiteral("Do you want to save the changes you have made to this label?"), vbYesNoCancel);
    if (answer == vbCancel) return false;
    if (answer == vbYes) {
        SaveProject(false);
        return !gModified;   // a cancelled dialog or a failed save stops the command
    }
    return true;
}

void frmMain::mnuFileNew_Click()
{
    if (!AskToSaveChanges()) return;

    for (int i = 0; i <= ObjectUpper(); ++i)
        if (BoardLabel* l = Board->lblHold.existing(i)) l->setVisibleFlag(false);
    if (Board->shpBox) Board->shpBox->setVisibleFlag(false);

    Objects.clear();
    SelectedIndex = -1;
    GroupUpper = -1;
    SkipDrawIndex = -1;
    Editing->Undo.UndoUpper = -1;
    if (mnuUndo) mnuUndo->setEnabled(false);

    Board->RenderLabel(0, 0, false);

    for (BoardLabel* h : Board->lblHandle)
        if (h) h->setVisibleFlag(false);

    if (PanelPicture->lblGraphicFName) PanelPicture->lblGraphicFName->clear();
    if (PanelPicture->lblGraphicX) PanelPicture->lblGraphicX->clear();
    if (PanelPicture->lblGraphicY) PanelPicture->lblGraphicY->clear();

    if (PanelBarcode->txtBCodeData) SetText(PanelBarcode->txtBCodeData, QString(), ChangeEvent::Raise);
    if (Board->txtTool) SetText(Board->txtTool, QString(), ChangeEvent::Raise);

    ProjectPath.clear();
    gImportPassword.clear();
    gImportTable.clear();
    gImportFile.clear();
    gMergeFieldUpper = -1;
    gModified = false;
    Document.MergeSource = CurrentMergeSourceDescription();

    // The select tool, as its palette button chooses it.
    ActiveTool = ToolSelect;
    ToolPointer = 0;
    ShowPanel(PanelLayout);
    if (cboFont) cboFont->hide();
    if (cmdTools[0]) cmdTools[0]->click();

    mnuFileSaveAs->setEnabled(false);
    SetProjectCaption(QStringLiteral("untitled"));
}

void frmMain::mnuFileOpen_Click()
{
    if (!AskToSaveChanges()) return;
    FileDialogRequest request;
    request.filter = kProjectFilter;
    request.initialPath = cd1FileName;
    const auto chosen = Dialogs().openFile(request);
    if (!chosen || chosen->fileTitle.isEmpty() || chosen->fileName.isEmpty()) return;
    cd1FileName = chosen->fileName;
    if (LoadProject(chosen->fileName)) gModified = false;
}

void frmMain::mnuFileSave_Click() { SaveProject(false); }

void frmMain::mnuFileSaveAs_Click() { SaveProject(true); }

void frmMain::mnuFileOld_Click(int Index)
{
    const QString path = RecentMenu->EntryPath(Index);
    if (path.isEmpty() || !IsRegularFile(path)) return;
    if (!AskToSaveChanges()) return;
    if (LoadProject(path)) gModified = false;
}

void frmMain::mnuFilePrint_Click()
{
    CommitPendingEdits();
    if (PanelPrint->txtPrintFrom && PanelPrint->txtPrintFrom->text().isEmpty()) PanelPrint->txtPrintFrom->setText(QStringLiteral("1"));
    const bool hasMergeFile = PanelMerge->lblFileName && !PanelMerge->lblFileName->text().isEmpty();
    if (hasMergeFile) {
        int16_t perSheet = 0;
        const double across = ParseNumber(PanelLayout->txtLabLayout[0] ? PanelLayout->txtLabLayout[0]->text() : QString());
        const double down = ParseNumber(PanelLayout->txtLabLayout[1] ? PanelLayout->txtLabLayout[1]->text() : QString());
        if (!TryCInt(down * across, perSheet)) perSheet = 0;
        QString to = QStringLiteral("1");
        if (perSheet > 0) {
            const int64_t records = std::max<int64_t>(0, PanelMerge->ImportRecordCount());
            to = QString::number((records + perSheet - 1) / perSheet);
        }
        if (PanelPrint->txtPrintTo) PanelPrint->txtPrintTo->setText(to);
    } else {
        if (PanelPrint->txtPrintTo) PanelPrint->txtPrintTo->setText(QStringLiteral("1"));
        if (PanelPrint->txtPrintFrom) PanelPrint->txtPrintFrom->setText(QStringLiteral("1"));
    }
    ShowPanel(PanelPrint);
    PreparePrinterSoon(PanelPrint->CurrentPrinterName);
    if (PanelPrint->chkMailshot) {
        PanelPrint->chkMailshot->setVisible(hasMergeFile);
        if (hasMergeFile) PanelPrint->chkMailshot->setChecked(true);
    }
    if (cboFont) cboFont->hide();
    if (cboSize) cboSize->hide();
    // The keyboard starts on the panel's first box, with its focus shown.
    if (PanelPrint->cboPrinter) {
        setAttribute(Qt::WA_KeyboardFocusChange);
        PanelPrint->cboPrinter->setFocus(Qt::TabFocusReason);
    }
}

void frmMain::mnuFileImport_Click()
{
    ActiveTool = ToolSelect;
    ToolPointer = 0;
    SetMousePointer(0);
    ShowPanel(PanelMerge);

    // New data fields take the font of the field painted last, else the default font.
    QString name = TrimBlanks(gSettings.DefFontName);
    double size = gSettings.DefFontSize;
    for (int i = ObjectUpper(); i >= 0; --i) {
        const ObjectRecord& o = Objects[static_cast<size_t>(i)];
        if (o.Kind == KindDataField) {
            name = TrimBlanks(o.FontName);
            size = o.FontSize;
            break;
        }
    }
    // Preset without the lists' handlers: that must not restyle the selected objects or mark
    // the design modified.
    ChooseListEntry(cboFont, name, ChangeEvent::Silent);
    if (!ChooseListEntry(cboSize, FormatGeneral(size), ChangeEvent::Silent))
        SetComboText(cboSize, FormatGeneral(size), ChangeEvent::Silent);

    // The lists lie over the merge panel, placed in the window's client area.
    if (cboFont && picClient) {
        const QPoint at = cboFont->parentWidget()->mapFrom(
            picClient, QPoint(TwipsToPixelsRounded(9840), TwipsToPixelsRounded(600)));
        cboFont->move(at);
        cboFont->show();
        cboFont->raise();
        if (cboSize) {
            cboSize->move(at.x(), at.y() + TwipsToPixelsRounded(360));
            cboSize->setVisible(cboFont->isVisible());
            if (cboSize->isVisible()) cboSize->raise();
        }
    }
}

void frmMain::mnuFileSerial_Click()
{
    ShowSerialNumberDialog(this);
}

void frmMain::mnuFileDesign_Click()
{
    if (PanelLayout->cmdDesLabel) PanelLayout->cmdDesLabel->click();
}
