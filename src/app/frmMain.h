#pragma once
// The main window frmMain. It keeps what is the window's own: the menu bar and its wiring to
// the handlers of the classes that own the controls, the regions of the client area and
// their layout, the keys and the focus, start-up and shutdown, the file commands, help and
// the recent list, and one pointer per part.
//
// A handler is a member of the class that owns its control, in that subsystem's folder,
// under its own name. A part reaches the window only through the interface it names
// (BoardHost, EditingHost, PrintHost), which the window implements; the window reaches the
// parts through their pointers.
//
//   controls                                             owner (folder)
//   mnu* of the menu bar, picClient, picFunctions,       frmMain (app)
//     picTools, cmdTools, sB1, txtSetFocus0, cboFont,
//     cboSize, chkXHair, Timer1
//   picBoard, hS1, vS1, lblHold, lblHandle, shpBox,      Board: DesignBoard (board)
//     shpLine, lnMX, lnMY, HairX, HairY, cboZoom,
//     txtDSize, picMag, cmdMagnify, cmdXC, txtTool
//   the object popups mnuFields .. mnuText, mnuUndo's    Editing: EditingCommands (editing)
//     command, cmdCenterLab / cmdToFront / cmdToBack's
//   picBCode: cboBCode, txtBCodeData, cmdBCode ...       PanelBarcode: BarcodePanel (editing)
//   picPicture, picText, picDrawing, picSellAll          PanelPicture, PanelText, PanelDrawing,
//                                                        PanelGroup (editing)
//   cmdTools' handlers, tmrButtons                       Palette: ToolPalette (editing)
//   picFields: cboImportType, lstFields, chkFirstRow ... PanelMerge: MergePanel (merge)
//   picPrint: cboPrinter, txtPrintFrom, cmdPrint ...     PanelPrint: PrintPanel (printing)
//   picProperties: cboLabelLayout, txtLabLayout ...      PanelLayout: LabelLayoutPanel (layouts)
#include "board/BoardHost.h"
#include "board/DesignBoard.h"
#include "editing/EditingHost.h"
#include "model/DesignNames.h"
#include "printing/PrintHost.h"

#include <QMainWindow>
#include <QRect>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class BarcodePanel;
class DrawingPanel;
class EditingCommands;
class GroupPanel;
class KeyPreview;
class LabelLayoutPanel;
class MergePanel;
class PicturePanel;
class PrintPanel;
class QAction;
class QCheckBox;
class QComboBox;
class QMenu;
class QTimer;
class QToolButton;
class RecentFilesMenu;
class StatusBar;
class TextPanel;
class ToolPalette;
struct MergeSourceDescription;
struct PaintOptions;

class frmMain : public QMainWindow, public DesignNames, public BoardHost, public EditingHost, public PrintHost {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    void Form_Load();

    // The design, the board's view of it and the editor's tool and flags are named as the
    // handlers name them (Objects, SelectedIndex, Zoom, ActiveTool ...: DesignNames).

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

    // The property panels, each with its controls and handlers.
    BarcodePanel* PanelBarcode = nullptr;
    PicturePanel* PanelPicture = nullptr;
    TextPanel* PanelText = nullptr;
    DrawingPanel* PanelDrawing = nullptr;
    GroupPanel* PanelGroup = nullptr;
    MergePanel* PanelMerge = nullptr;         // with the merge source, MergeSource
    PrintPanel* PanelPrint = nullptr;         // with the printer, the preview and the last run
    LabelLayoutPanel* PanelLayout = nullptr;  // the layout list and the chosen layout's boxes

    // Brings a property panel to the common place in the strip, in front of the others.
    void ShowPanel(QWidget* panel) override;
    // What the print and layout panels ask of the window (frmMain_PrintHost.cpp).
    void RepaintBoard() override;
    void TakeListFonts(PaintOptions& options) const override;
    // Ends a pending edit of a box or of the typing (Editing->CommitPendingEdits): the file
    // commands, the print panel and closing the window take it first.
    void CommitPendingEdits() override;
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
    // What the board asks of the window (BoardHost, frmMain_BoardHost.cpp); the editing
    // commands' calls among them go on to Editing.
    void ShowGroupPanel() override;
    int16_t CurrentMousePointer() const override { return MousePointer; }
    void SetStatusText(int Panel, const QString& Text) override;
    QString StatusText(int Panel) const override;
    QWidget* FocusSink() const override { return txtSetFocus0; }
    QComboBox* FontList() const override { return cboFont; }
    QComboBox* SizeList() const override { return cboSize; }
    void PresetFontLists(const ObjectRecord& o) override;
    void ShowObjectProperties() override;
    void ShowSelectionCommands() override;
    void ToggleGroupMember(int Index) override;
    void RemoveMarkedObjects(const std::vector<char>& dead) override;
    void EndPendingUndo() override;
    void ShowObjectPopup(int Kind, const QPoint& At) override;
    NewObjectStyle NewObjectStyleFromPanels() const override;
    void GiveNewLineAPen() override;
    BoardOptionsItems OptionsItems() const override;
    void DisplayUnitChanged() override;

    // ---- tool palette, editing commands and panels (src/editing) --------------------------
    // The palette's handlers, its hold timer tmrButtons and the fly-out (ToolPalette.cpp).
    ToolPalette* Palette = nullptr;
    // The editing commands, the object popups and the loading of properties, made with the
    // property panels. The window connects the Edit and Arrange menus and the palette's
    // arrange buttons to them and routes the Edit menu's keys (frmMain_EditMenu.cpp).
    EditingCommands* Editing = nullptr;
    void ConnectEditingCommands();
    // The window's pointer in the run time's codes: 0 arrow, 2 cross, 3 I-beam, 5 four
    // arrows, 6 and 8 the diagonal sizing pointers, 99 the tool's own icon MouseIcon
    // (MousePointer.cpp); the board and the panels set it through their hosts.
    int16_t MousePointer = 0;
    QCursor MouseIcon;
    void SetMousePointer(int16_t Code) override;
    void SetMouseIcon(const QCursor& icon) override { MouseIcon = icon; }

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
    void mnuFileImport_Click() override;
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
};

// The one main window of the program (null before start-up and after shutdown).
extern frmMain* gMainForm;
