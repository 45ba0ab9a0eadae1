#pragma once
// The main window. Its controls and form-level state are named as the rest of the program
// refers to them; each subsystem implements its part of the window in its own source files
// (the board in src/render and src/board, the panels in src/editing and src/printing, the
// shell in src/app). Add members in the section of your subsystem.
#include "app/RecentFiles.h"
#include "model/ObjectRecord.h"

#include <QMainWindow>
#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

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
};

// The one main window of the program (null before start-up and after shutdown).
extern frmMain* gMainForm;
