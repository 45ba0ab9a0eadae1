#pragma once
// The main window. Its controls and form-level state are named as the rest of the program
// refers to them; each subsystem implements its part of the window in its own source files
// (the panels in src/editing and src/printing, the shell in src/app). Add members in the
// section of your subsystem. The design board is a class of its own (board/DesignBoard.h),
// which the window holds as Board.
#include "barcode/BarcodeType.h"
#include "model/DesignNames.h"
#include "model/ObjectRecord.h"
#include "merge/MergeSource.h"
#include "board/BoardHost.h"
#include "board/DesignBoard.h"
#include "printing/PrintHost.h"

#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QAction;
class RecentFilesMenu;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class DrawSurface;
class QScrollBar;
class QTimer;
class QToolButton;
struct MergeSourceDescription;
class KeyPreview;
class StatusBar;
struct PaintOptions;
class BarcodePanel;
class PicturePanel;
class TextPanel;
class DrawingPanel;
class GroupPanel;
class MergePanel;
class PrintPanel;
class LabelLayoutPanel;
class ToolPalette;

class frmMain : public QMainWindow, public DesignNames, public BoardHost, public PrintHost {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    void Form_Load();

    // ---- the design and how it is looked at -----------------------------------------------
    // The design (MainDesign()) and the board's view of it, with the names the handlers give
    // their fields (Document, View, Objects, SelectedIndex, Zoom, OriginX ...: DesignNames).

    // ---- flags -----------------------------------------------------------------------------
    // The editor's tool and flags (ActiveTool, LoadingProps, RedrawSuspended ...) are named
    // by DesignNames too.

    // ---- main window shell: start-up, layout, menus, keys (src/app) ------------------------
    // Start-up (StartUp.cpp).
    void Form_Activate();
    bool CrossHairsChecked = false;
    // Layout (frmMain_Layout.cpp). Runs on every size or state change.
    void Form_Resize();
    // Keys (frmMain_Keys.cpp): the window previews every key of its controls.
    void Form_KeyDown(int16_t& KeyCode, int16_t Shift);
    void Form_KeyUp(int16_t& KeyCode, int16_t Shift);
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    // Whether a control that edits text has the keyboard (then Delete is the box's key).
    bool TextBoxHasKeyboard() const;
    // Window placement in twips (outer frame) at the screen's logical dpi. The stored
    // placement is moved onto the nearest screen when it lies off every screen.
    void ApplyPlacementTwips(double left, double top, double width, double height);
    // The placement to store at exit: the normal (not maximised or minimised) frame.
    QRectF PlacementTwips() const;
    // A stored placement applied before the window manager framed the window: its outer
    // frame in pixels, given again once the frame is known (first activation), so that the
    // window does not grow by its frame at every start.
    std::optional<QRect> PendingOuterPlacement;
    void ApplyPendingPlacement();
    // The smallest outer height of the window, twips.
    static constexpr double kMinWindowHeightTwips = 8250;

    // Menus (frmMain_Menus.cpp).
    QMenu* mnuFile = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuFileBar3 = nullptr;
    QAction* mnuFilePrint = nullptr;
    QAction* muFileBar1 = nullptr;
    QAction* mnuFileImport = nullptr;
    QAction* mnuFileSerial = nullptr;
    QAction* mnuFileDesign = nullptr;
    QAction* mnuFileDefault = nullptr;
    QAction* mnuFileBar2 = nullptr;
    QAction* mnuFileExit = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuUndo = nullptr;
    QAction* mnuEditBar1 = nullptr;
    QAction* mnuEditCut = nullptr;
    QAction* mnuEditCopy = nullptr;
    QAction* mnuEditPaste = nullptr;
    QAction* mnuEditBar2 = nullptr;
    QAction* mnuEditSelectAll = nullptr;
    QMenu* mnuArrange = nullptr;
    QMenu* mnuArrAlign = nullptr;
    std::array<QAction*, 6> mnuAAlign{};
    QMenu* mnuArrSize = nullptr;
    std::array<QAction*, 3> mnuASize{};
    QAction* mnuAHoriz = nullptr;
    QAction* mnuArrangeBTF = nullptr;
    QAction* mnuArrangeSTB = nullptr;
    QMenu* mnuFileOptions = nullptr;
    QAction* mnuFileRulers = nullptr;
    QAction* mnuOptXHair = nullptr;
    QMenu* mnuUnits = nullptr;
    QAction* mnuUnitMM = nullptr;
    QAction* mnuUnitIn = nullptr;
    QMenu* mnuMagRuleArea = nullptr;
    std::array<QAction*, 7> mnuMagRule{};
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpHelp = nullptr;
    QAction* mnuHelpWebsite = nullptr;
    QAction* mnuHelpAbout = nullptr;
    // The object popup menus, never on the menu bar.
    QMenu* mnuFields = nullptr;
    std::array<QAction*, 3> mnuField{};
    QMenu* mnuFieldBC = nullptr;
    std::array<QAction*, kBarcodeTypeCount> mnuFBC{};
    QMenu* mnuBCSettings = nullptr;
    QAction* mnuBCSetWid = nullptr;
    QAction* mnuBCSetHgt = nullptr;
    QAction* mnuBCSetChars = nullptr;
    QMenu* mnuDrawing = nullptr;
    QMenu* mnuDChange = nullptr;
    std::array<QAction*, 3> mnuDrawChange{};
    QMenu* mnuAspect = nullptr;
    std::array<QAction*, 2> mnuShpAspect{};
    QMenu* mnuGraphic = nullptr;
    QMenu* mnuGraphicRestore = nullptr;
    QAction* mnuGraphicWidth = nullptr;
    QAction* mnuGraphicHeight = nullptr;
    QMenu* mnuText = nullptr;

    // Commands of the shell.
    void mnuFileDefault_Click();
    void mnuHelpHelp_Click();
    void mnuHelpWebsite_Click();
    void mnuHelpAbout_Click();
    // The help key: opens the help file when it exists.
    void HelpKey();
    void chkXHair_Click();

    // Regions of the client area (frmMain_Layout.cpp).
    QWidget* picClient = nullptr;        // the client area: everything below the menu bar
    QWidget* picFunctions = nullptr;     // the strip of property panels across the top
    QWidget* picTools = nullptr;         // the tool palette down the left
    std::array<QToolButton*, 8> cmdTools{};
    QToolButton* cmdCenterLab = nullptr;
    QToolButton* cmdToFront = nullptr;
    QToolButton* cmdToBack = nullptr;
    StatusBar* sB1 = nullptr;
    QWidget* txtSetFocus0 = nullptr;     // the focus sink txtSetFocus(0)

    // The shared font lists, shown over the barcode, text and merge panels.
    QComboBox* cboFont = nullptr;
    QComboBox* cboSize = nullptr;
    // The cross-hair box of the strip (the zoom list and the size boxes are the board's).
    QCheckBox* chkXHair = nullptr;

    // Barcode panel.
    BarcodePanel* PanelBarcode = nullptr;   // the panel's widget, picBCode
    QWidget* picBCode = nullptr;
    QComboBox* cboBCode = nullptr;
    QLineEdit* txtBCodeData = nullptr;
    QCheckBox* chkPriCharacter = nullptr;
    QPushButton* cmdBCode = nullptr;
    // Picture panel.
    PicturePanel* PanelPicture = nullptr;
    QWidget* picPicture = nullptr;
    QLabel* lblGraphicFName = nullptr;
    QLabel* lblGraphicX = nullptr;
    QLabel* lblGraphicY = nullptr;
    // Text panel.
    TextPanel* PanelText = nullptr;
    QWidget* picText = nullptr;
    QCheckBox* chkBold = nullptr;
    QCheckBox* chkItalic = nullptr;
    std::array<QPushButton*, 3> cmdAlign{};
    QPushButton* cmdTextColor = nullptr;
    QLabel* lblTextColor = nullptr;
    // Drawing panel.
    DrawingPanel* PanelDrawing = nullptr;
    QWidget* picDrawing = nullptr;
    QComboBox* cboWeight = nullptr;
    QCheckBox* chkTransparent = nullptr;
    QPushButton* cmdColor = nullptr;
    QPushButton* cmdFColor = nullptr;
    std::array<QLabel*, 7> lblFCol{};
    std::array<QLabel*, 7> lblBCol{};
    QToolButton* cmdLine = nullptr;
    QToolButton* cmdRect = nullptr;
    QToolButton* cmdRoundRect = nullptr;
    QToolButton* cmdEllipse = nullptr;
    // Merge data panel picFields (src/merge): its controls, handlers and MergeSource.
    MergePanel* PanelMerge = nullptr;
    // Print panel: declared in the print panel section below.
    // Group panel.
    GroupPanel* PanelGroup = nullptr;
    QWidget* picSellAll = nullptr;
    std::array<QToolButton*, 6> cmdSAllAlign{};
    std::array<QToolButton*, 3> cmdSS{};
    QToolButton* cmdSpcVert = nullptr;
    QToolButton* cmdSpcHor = nullptr;

    // Brings a property panel to the common place in the strip, in front of the others.
    void ShowPanel(QWidget* panel);
    // What the print and layout panels ask of the window (frmMain_PrintHost.cpp).
    void RepaintBoard() override;
    void TakeListFonts(PaintOptions& options) const override;
    // The property panel in front of the strip (the one seen), null before the panels exist.
    QWidget* FrontPanel() const;

protected:
    bool event(QEvent* e) override;
    // Tab and Shift+Tab go only to controls that are seen (frmMain_Focus.cpp).
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void CreateMenus();
    void CreateClientArea();
    void CreatePropertyPanels();
    void CreateToolPalette();
    void FillFontList();
    void FillPrinterList();
    void ApplyDefaultFont();
    KeyPreview* m_keyPreview = nullptr;
    bool m_inResize = false;
    bool m_loaded = false;   // Form_Load has begun

public:
    // ---- design board (src/board) -----------------------------------------------------------
    // The board with its controls, gestures and handlers (board/DesignBoard.h); the window
    // makes it with its regions and serves it as its BoardHost (frmMain_BoardHost.cpp).
    void CreateDesignBoard();
    DesignBoard* Board = nullptr;
    // The Options menu wired to the board's handlers (frmMain_Menus.cpp).
    void ConnectOptionsMenu();
    // The board's calls on the window. ShowSelectionCommands, EndPendingUndo,
    // ShowObjectProperties, ToggleGroupMember and SetMousePointer are the window's own,
    // declared in their sections, and serve the board as they are.
    void ShowGroupPanel() override;
    int16_t CurrentMousePointer() const override { return MousePointer; }
    void SetStatusText(int Panel, const QString& Text) override;
    QString StatusText(int Panel) const override;
    QWidget* FocusSink() const override { return txtSetFocus0; }
    QComboBox* FontList() const override { return cboFont; }
    QComboBox* SizeList() const override { return cboSize; }
    void PresetFontLists(const ObjectRecord& o) override;
    void RemoveMarkedObjects(const std::vector<char>& dead) override;
    void ShowObjectPopup(int Kind, const QPoint& At) override;
    NewObjectStyle NewObjectStyleFromPanels() const override;
    void GiveNewLineAPen() override;
    BoardOptionsItems OptionsItems() const override;
    void DisplayUnitChanged() override;

    // ---- tool palette and property panels (src/editing) ------------------------------------
    // The palette's handlers, its hold timer tmrButtons and the fly-out (ToolPalette.cpp); the
    // panels' handlers are members of the panel widgets above.
    ToolPalette* Palette = nullptr;
    QString PictureFile;          // the picture chosen for the picture tool, placed by the board
    // The window's pointer in the run time's codes: 0 arrow, 2 cross, 3 I-beam, 5 four arrows, 6 and 8 the
    // diagonal sizing pointers, 99 the tool's own icon MouseIcon (MousePointer.cpp).
    int16_t MousePointer = 0;
    QCursor MouseIcon;
    void SetMousePointer(int16_t Code);


    // ---- editing commands (src/editing) ----------------------------------------------------
    // Connects the Edit and Arrange menus, the palette's arrange buttons and the group panel's
    // buttons, and routes the Edit menu's keys (EditingCommands.cpp). Called by the constructor.
    void ConnectEditingCommands();
    // Sets the enabled state of the selection menu items and of the group panel's buttons from
    // the selection: Cut, Copy, Horizontal Centre, Bring to Front and Send to Back with any
    // selection; Align, Make Same Size and the spacing buttons with a group of two or more.
    // Call it after changing SelectedIndex or the group.
    void ShowSelectionCommands();
    // Ends an in-place text edit and any pending box edit (the focus goes to the focus sink,
    // whose taking runs the boxes' focus-lost handlers) before a command changes the table or
    // the selection.
    void CommitPendingEdits();

    // The group list in ascending index order (GroupSelection.cpp).
    void SortGroupList();
    // Adds the object to the group or takes it out (a press with a modifier key); the single
    // selection joins first when the group was empty. Shows the count in status panel 3.
    void ToggleGroupMember(int Index);

    // One-level undo (UndoBuffer.cpp). A snapshot holds whole records and their indexes, and
    // the table as the command left it: Undo applies it only while the table is still exactly
    // that, so it never writes over an object that a later change moved, renumbered or edited.
    enum UndoKindCode : int16_t { UndoDelete = 0, UndoMove = 1 };
    std::vector<ObjectRecord> UndoRecords;   // entries 0..UndoUpper
    std::vector<int32_t> UndoIndexes;        // the index each record came from
    int32_t UndoUpper = -1;                  // -1 nothing to undo
    int16_t UndoKind = UndoDelete;
    void SaveUndoDelete();
    // Snapshot of the selected records (the group when there is one, else the single object),
    // taken in the handler that changes them, just before it changes them: a drag calls it at
    // the release, not at the press. The table the handler leaves is taken by SealUndoSnapshot,
    // or, for a caller that does not call it, when control next returns to the event loop.
    void SaveUndoMove();
    void SealUndoSnapshot();
    // Ends a pending snapshot (UndoUpper -1, mnuUndo disabled, its caption kept). Every change
    // of the design that the snapshot does not cover calls it.
    void EndPendingUndo();
    // Whether the pending snapshot still applies to the table as it stands.
    bool UndoIsCurrent() const;
    void mnuUndo_Click();

    // Delete (DeleteCommands.cpp).
    void DeleteSelection();
    void DeleteGroupSelection();
    // Removes Objects(SelectedIndex) without a snapshot and ends the selection.
    void DeleteObject();

    // The internal clipboard and Select All (Clipboard.cpp); the system clipboard is not used.
    std::vector<ObjectRecord> ClipboardRecords;   // entries 0..ClipboardUpper
    int32_t ClipboardUpper = -1;
    void CopySelectionToClipboard();
    void mnuEditCopy_Click();
    void mnuEditCut_Click();
    void mnuEditPaste_Click();
    void mnuEditSelectAll_Click();

    // Paint order (FrontBack.cpp).
    void BringObjectToFront();
    void SendObjectToBack();
    void cmdToFront_Click() { BringObjectToFront(); }
    void cmdToBack_Click() { SendObjectToBack(); }
    void mnuArrangeBTF_Click() { BringObjectToFront(); }
    void mnuArrangeSTB_Click() { SendObjectToBack(); }

    // Arrange (ArrangeCommands.cpp). The menu items press the buttons of the same index.
    void cmdSAllAlign_Click(int Index);
    void cmdSS_Click(int Index);
    void cmdSpcVert_Click();
    void cmdSpcHor_Click();
    void cmdCenterLab_Click();
    void mnuAAlign_Click(int Index) { cmdSAllAlign_Click(Index); }
    void mnuASize_Click(int Index) { cmdSS_Click(Index); }
    void mnuAHoriz_Click() { cmdCenterLab_Click(); }

    // ---- the selected objects: properties and popups (src/editing) -------------------------
    // Loads the selected object's panel, the font lists and the size boxes from its record
    // (ShowObjectProperties.cpp). Writes no record and leaves gModified as it was.
    void ShowObjectProperties();
    // The object popup menus (ObjectPopups.cpp): their connections, the preparation of the
    // data-field menu, and the items.
    void ConnectObjectPopups();
    void PrepareFieldsMenu();
    void mnuField_Click(int Index);
    void mnuFBC_Click(int Index);
    void mnuBCSetWid_Click();
    void mnuBCSetHgt_Click();
    void mnuBCSetChars_Click();
    void mnuDrawChange_Click(int Index);
    void mnuShpAspect_Click(int Index);
    void mnuGraphicWidth_Click();
    void mnuGraphicHeight_Click();
    // Shows a popup at a global position and returns once it has closed (its item's
    // handler has run). Tests replace it to choose an item.
    std::function<void(QMenu* menu, const QPoint& at)> PopupMenu;

private:
    ObjectTable m_undoTableAfter;   // the table as the snapshot's command left it
    bool m_undoSealed = false;
    bool m_undoSealQueued = false;
    void QueueUndoSeal();

public:

    // ---- file commands: project files, the File menu, shutdown (src/app) -------------------
    // SaveProject.cpp, LoadProject.cpp, FileCommands.cpp, Shutdown.cpp.
    // Connects the File menu's commands and starts Timer1 (called by the constructor).
    void ConnectFileCommands();
    // Saves the design (through the save dialog when SaveAs is set or the design is
    // untitled). A completed save clears gModified; callers judge success by it.
    void SaveProject(bool SaveAs);
    // Replaces the design by the project at Path. Returns false when the file was refused
    // (the message has been shown and nothing was changed).
    bool LoadProject(const QString& Path);
    // What the merge panel and the layout list hold, as a project stores it.
    MergeSourceDescription CurrentMergeSourceDescription() const;
    // The save prompt of New, Open and the recent entries: true to go on with the command.
    bool AskToSaveChanges();
    void SetProjectCaption(const QString& name);   // gAppTitle + " [" + name + "]"
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileOld_Click(int Index);
    void mnuFilePrint_Click();
    void mnuFileImport_Click();
    void mnuFileSerial_Click();
    void mnuFileDesign_Click();
    void mnuFileExit_Click();
    // The unload handler of closing the window; Cancel keeps it open.
    void Form_Unload(bool& Cancel);
    void Timer1_Timer();
    QTimer* Timer1 = nullptr;   // 1000 ms, from start-up on
    QString cd1FileName;        // the file name the last open or save dialog returned

protected:
    void closeEvent(QCloseEvent* e) override;

public:

    // ---- recent-file list (src/app/RecentFiles.cpp) ----------------------------------------
    // The separator and the six File-menu entries live in RecentMenu (mnuFileBar4,
    // mnuFileOld[0..5]); the File menu adds them with RecentMenu->AddToMenu(...) and handles
    // RecentMenu's mnuFileOld_Click signal, opening RecentMenu->EntryPath(Index).
    RecentFilesMenu* RecentMenu = nullptr;   // made first by the constructor
    void LoadRecentFiles();
    void AddRecentFile(const QString& Path);

    // ---- label layout panel (src/printing/layouts) ------------------------------------------
    // The panel picProperties: the layout list, the eight boxes and Design new Label, with
    // their handlers.
    LabelLayoutPanel* PanelLayout = nullptr;

    // ---- print panel (src/printing) -----------------------------------------------------
    // The panel picPrint: the printer list, the page range, the copies and the Print, Preview
    // and Serial Numbers buttons, with their handlers, the printer chosen, the open preview and
    // the last run.
    PrintPanel* PanelPrint = nullptr;
};

// The one main window of the program (null before start-up and after shutdown).
extern frmMain* gMainForm;
