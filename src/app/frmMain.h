#pragma once
// The main window. Its controls and form-level state are named as the rest of the program
// refers to them; each subsystem implements its part of the window in its own source files
// (the board in src/render and src/board, the panels in src/editing and src/printing, the
// shell in src/app). Add members in the section of your subsystem.
#include "app/RecentFiles.h"
#include "model/ObjectRecord.h"
#include "printing/PrintLoop.h"
#include "platform/StdPicture.h"
#include "render/BoardControls.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class DesignBoard;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class DrawSurface;
class frmPreview;
class QPrinter;
class QScrollBar;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    void Form_Load();

    // ---- the label's object table and selection ------------------------------------------
    ObjectTable Objects;                              // paint order; index 0 first
    int ObjectUpper() const { return static_cast<int>(Objects.size()) - 1; }
    int16_t SelectedIndex = -1;                       // single selection, -1 none
    std::array<int16_t, kGroupListSize> GroupList{};  // group members in entries 0..GroupUpper
    int16_t GroupUpper = -1;                          // -1 no group

    // ---- view state ------------------------------------------------------------------------
    double Zoom = 1.0;
    double OriginX = 0;
    double OriginY = 0;
    int16_t SkipDrawIndex = -1;
    double UnitDivisor = 1.0;
    double MagLineX = -1.0;
    double MagLineY = -1.0;
    double ZoomBoxLeft = -1.0;
    double ZoomBoxTop = -1.0;

    // ---- flags -----------------------------------------------------------------------------
    bool FormActivated = false;
    bool RedrawSuspended = false;
    bool LoadingProps = false;
    bool PreviewMode = false;
    bool SerialUsedOnLabel = false;
    bool CtrlDown = false;
    bool ModifierDown = false;
    bool TextEntryActive = false;
    bool TypedSinceFocus = false;
    int16_t ActiveTool = ToolSelect;
    int16_t ToolPointer = 0;

    // ---- design board (src/render) ---------------------------------------------------------
    // The board group, created by CreateDesignBoard(): the board with its persistent image,
    // its scroll bars and the controls that lie on it, placed in board units.
    void CreateDesignBoard();
    DesignBoard* BoardArea = nullptr;
    BoardPicture* picBoard = nullptr;
    QScrollBar* hS1 = nullptr;                       // 0..500, middle 250
    QScrollBar* vS1 = nullptr;
    HitLabelArray lblHold;                           // one per object, created on demand
    BoardShape* shpBox = nullptr;                    // selection frame and rubber band
    std::array<BoardLabel*, 4> lblHandle{};          // 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right
    BoardLine* lnMX = nullptr;                       // vertical magnetic guide line
    BoardLine* lnMY = nullptr;                       // horizontal magnetic guide line
    StdPicture picTemp;                              // the picture loaded for painting

    // ---- recent-file list (src/app/RecentFiles.cpp) ----------------------------------------
    // The separator and the six File-menu entries live in RecentMenu (mnuFileBar4,
    // mnuFileOld[0..5]); the File menu adds them with RecentMenu->AddToMenu(...) and handles
    // RecentMenu's mnuFileOld_Click signal, opening RecentMenu->EntryPath(Index).
    RecentFilesMenu* RecentMenu = new RecentFilesMenu(this);
    void LoadRecentFiles() { RecentMenu->LoadRecentFiles(); }
    void AddRecentFile(const QString& Path) { RecentMenu->AddRecentFile(Path); }

    // ---- label layout panel (src/printing/LayoutPanel.cpp) ---------------------------------
    // Builds the layout panel picProperties on the panel strip picFunctions and its controls.
    void CreateLabelLayoutPanel(QWidget* picFunctions);
    QWidget* picProperties = nullptr;
    QComboBox* cboLabelLayout = nullptr;
    std::array<QLineEdit*, 8> txtLabLayout{};   // 0 across, 1 down, 2 width .. 7 vertical gutter
    std::array<QLabel*, 8> lblLabDet{};         // the captions beside the eight boxes
    QPushButton* cmdDesLabel = nullptr;
    void FillLabelLayoutList();
    void ShowLabelLayout();
    void cboLabelLayout_Click();
    void cmdDesLabel_Click();
    void txtLabLayout_GotFocus(int Index);

    // ---- print panel (src/printing/PrintPanel.cpp, PrintLabels.cpp, PrintPreview.cpp) -----
    // Builds the print panel picPrint on the panel strip when it does not exist yet, then
    // connects its handlers (once).
    void CreatePrintPanel(QWidget* picFunctions);
    void ConnectPrintPanel();
    QWidget* picPrint = nullptr;
    QComboBox* cboPrinter = nullptr;
    QLineEdit* txtPrintFrom = nullptr;
    QLineEdit* txtPrintTo = nullptr;
    QLineEdit* txtNoCopies = nullptr;
    QCheckBox* chkMailshot = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdPreview = nullptr;
    QPushButton* cmdSerNo = nullptr;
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
    // The print run over gDrawTarget (the printer, or the preview page with PreviewMode).
    void PrintLabels();
    QString CurrentPrinterName;                 // the printer chosen in cboPrinter
    QPointer<frmPreview> PreviewWindow;         // the open preview, if any
    DrawSurface* PrintBoardTarget = nullptr;    // the surface to return to after a run
    PrintRunResult LastPrintRun;                // what the last run of PrintLabels did
    // The per-label paint step and the page break of a run. Empty: RenderLabel(x, y, true)
    // on gDrawTarget, and the printer's page break. Tests put recording steps here.
    std::function<LabelPaintResult(double x, double y)> PrintLabelPainter;
    std::function<bool()> PrintPageBreaker;
    // The merge source of a run (the merge panel's source once it is imported). Empty: no
    // merge data, the first read gives false.
    std::function<void()> PrintMergeOpen;
    std::function<bool()> PrintMergeRead;
    std::function<void()> PrintMergeClose;
};

// The one main window of the program (null before start-up and after shutdown).
extern frmMain* gMainForm;
