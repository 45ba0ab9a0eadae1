#pragma once
// The main window. Its controls and form-level state are named as the rest of the program
// refers to them; each subsystem implements its part of the window in its own source files
// (the board in src/render and src/board, the panels in src/editing and src/printing, the
// shell in src/app). Add members in the section of your subsystem.
#include "barcode/BarcodeType.h"
#include "model/DesignNames.h"
#include "model/ObjectRecord.h"
#include "printing/PrintLoop.h"
#include "merge/MergeSource.h"
#include "board/BoardControls.h"
#include "editing/EditingHost.h"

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
class frmPreview;
class QPrinter;
class QScrollBar;
class QTimer;
class QToolButton;
struct MergeSourceDescription;
class KeyPreview;
class StatusBar;
class DesignBoard;
struct BoardControls;
struct PaintOptions;
class BarcodePanel;
class PicturePanel;
class TextPanel;
class DrawingPanel;
class GroupPanel;
class MergePanelWidget;
class PrintPanelWidget;
class LayoutPanelWidget;
class ToolPalette;
class EditingCommands;

class frmMain : public QMainWindow, public DesignNames, public EditingHost {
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
    bool PreviewMode = false;
    bool SerialUsedOnLabel = false;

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
    QPushButton* cmdXC = nullptr;        // the corner button between the scroll bars
    QWidget* picMag = nullptr;           // the zoom fly-out
    std::array<QPushButton*, 5> cmdMagnify{};
    QWidget* txtSetFocus0 = nullptr;     // the focus sink txtSetFocus(0)

    // The shared font lists, shown over the barcode, text and merge panels.
    QComboBox* cboFont = nullptr;
    QComboBox* cboSize = nullptr;
    // The zoom list, the position and size boxes and the cross-hair box of the strip.
    QComboBox* cboZoom = nullptr;
    std::array<QLineEdit*, 4> txtDSize{};
    QCheckBox* chkXHair = nullptr;

    // Barcode panel.
    BarcodePanel* PanelBarcode = nullptr;   // the panel's widget, picBCode
    QWidget* picBCode = nullptr;
    QComboBox* cboBCode = nullptr;
    QLineEdit* txtBCodeData = nullptr;
    QCheckBox* chkPriCharacter = nullptr;
    // Picture panel.
    PicturePanel* PanelPicture = nullptr;
    QWidget* picPicture = nullptr;
    // Text panel.
    TextPanel* PanelText = nullptr;
    QWidget* picText = nullptr;
    QCheckBox* chkBold = nullptr;
    QCheckBox* chkItalic = nullptr;
    QLabel* lblTextColor = nullptr;
    QLineEdit* txtTool = nullptr;
    // Drawing panel.
    DrawingPanel* PanelDrawing = nullptr;
    QWidget* picDrawing = nullptr;
    QComboBox* cboWeight = nullptr;
    QCheckBox* chkTransparent = nullptr;
    std::array<QLabel*, 7> lblFCol{};
    std::array<QLabel*, 7> lblBCol{};
    // Merge data panel.
    MergePanelWidget* PanelMerge = nullptr;
    QWidget* picFields = nullptr;
    QComboBox* cboImportType = nullptr;
    QPushButton* cmdBrowse = nullptr;
    std::array<QLabel*, 2> lblFName{};
    QLabel* lblFileName = nullptr;
    QComboBox* cboRSet = nullptr;
    QCheckBox* chkFirstRow = nullptr;
    QCheckBox* chkQuote = nullptr;
    QListWidget* lstFields = nullptr;
    QLabel* lblRCount = nullptr;
    // Print panel: its controls are declared in the print panel section below.
    // Group panel.
    GroupPanel* PanelGroup = nullptr;
    QWidget* picSellAll = nullptr;

    // Brings a property panel to the common place in the strip, in front of the others.
    void ShowPanel(QWidget* panel) override;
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
    // What RenderLabel hands to the painter: the board and its controls, and the options of
    // a pass gathered from the window (src/app/RenderLabel.cpp).
    BoardControls DesignBoardControls();
    PaintOptions PaintOptionsFor(double XOffset, double YOffset, bool ToPrinter) const;

    // The cross-hair lines on the board (created with the window's regions).
    BoardLine* HairX = nullptr;
    BoardLine* HairY = nullptr;

    // ---- tool palette (src/editing) --------------------------------------------------------
    // The palette's handlers, its hold timer tmrButtons and the fly-out (ToolPalette.cpp); the
    // panels' handlers are members of the panel widgets above.
    ToolPalette* Palette = nullptr;

    // ---- the mouse pointer (src/app) -------------------------------------------------------
    // The window's pointer in the run time's codes: 0 arrow, 2 cross, 3 I-beam, 5 four arrows, 6 and 8 the
    // diagonal sizing pointers, 99 the tool's own icon MouseIcon (MousePointer.cpp).
    int16_t MousePointer = 0;
    QCursor MouseIcon;
    void SetMousePointer(int16_t Code) override;

    // ---- design board: gestures, creation, zoom, guides, read-outs, text (src/board) --------
    // Connects the board's mouse, scroll bars, zoom list, fly-out, Options menu and typing box
    // to their handlers (BoardWiring.cpp). Called once the window's controls exist.
    void ConnectDesignBoard();
    BoardLine* shpLine = nullptr;                    // the rubber line of the line tool
    // Gesture state: a press sets one flag and its anchor; the release clears it.
    bool Dragging = false;
    bool DrawingBox = false;
    bool DrawingLine = false;
    bool DraggingMagX = false;
    bool DraggingMagY = false;
    bool Snapped = false;
    double GrabX = 0, GrabY = 0, GrabRight = 0, GrabBottom = 0;
    double HandleGrabX = 0, HandleGrabY = 0;
    double DragStartLeft = 0, DragStartTop = 0, BoxStartLeft = 0, BoxStartTop = 0;
    bool FieldPressPending = false;                  // a plain left press with the data-field tool

    // The board's events (BoardPress.cpp, PointerTracking.cpp; X, Y board units).
    void picBoard_MouseDown(int Button, int Shift, float X, float Y);
    void PressOnBoard(int Button, int Shift, float X, float Y);
    void picBoard_MouseMove(int Button, int Shift, float X, float Y);
    void picBoard_MouseUp(int Button, int Shift, float X, float Y);
    // A plain left press on the board or over an object: the selection ends and the active
    // tool starts at the press point.
    void StartActiveTool(float X, float Y);
    // A hit label's and a handle's events (X, Y twips inside the control): the press on an
    // object (ObjectPress.cpp), moving objects (ObjectDrag.cpp) and resizing them by their
    // handles (ResizeHandles.cpp).
    void lblHold_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void lblHold_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void lblHold_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void lblHandle_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void lblHandle_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void lblHandle_MouseUp(int Index, int Button, int Shift, float X, float Y);
    // Overlays that follow the pointer (PointerTracking.cpp).
    void SizeBoxFromAnchor(float X, float Y, int Corner);
    void TrackLineEnd(float X, float Y);
    // Read-outs over a hit label or handle (Readouts.cpp); X, Y twips inside Ctl.
    void ShowPointerPosition(const BoardItem* Ctl, float X, float Y);
    // Magnetic guide lines (MagneticGuides.cpp).
    double SnapToMagneticX(double v);
    double SnapToMagneticY(double v);
    // Snaps the frame shpBox to the guide lines: left, right, centre; then top, bottom, middle.
    void SnapFrameToGuides();
    QString MagneticZoneText() const;
    // A press that grabs a guide line (its ruler strip, or the shown line with the select
    // tool): sets DraggingMagX / DraggingMagY and shows the zone. True when one was grabbed.
    bool GrabGuideLines(int Button, float X, float Y);
    // The release of a guide-line drag: the line stays where it was dropped, or goes when
    // dropped on its ruler strip.
    void DropGuideLines(float X, float Y);
    // Creation (ObjectCreation.cpp) and the blank slot (BlankSlot.cpp).
    void CompleteToolAction();
    void ClearObjectRecord(int Index);
    // Zoom tools (ZoomTools.cpp): the branches of CompleteToolAction for tools 30 and 31.
    void ZoomInAction(bool click);
    void ZoomOutAction();
    // Picks the largest step of cboZoom not above Zoom and applies it; false when none.
    bool SelectZoomStep();
    // Zoom and scrolling (ZoomAndScroll.cpp).
    static double ZoomTextToFactor(const QString& Text);
    void cboZoom_Click();
    void ApplyZoomIndex(int index);
    void ZoomToFit(int Mode);
    void cmdMagnify_Click(int Index);
    void cmdXC_Click();
    void hS1_Change();
    void vS1_Change();
    void hS1_GotFocus();
    void vS1_GotFocus();
    // Text start and deselection (TextStart.cpp, Deselection.cpp).
    void BeginTextObject();
    // The text tool's press at a board point: a new text object whose first line ends there.
    void StartTextObjectAt(float X, float Y);
    // The height of "Ag" in the text panel's font at the zoom, in board units.
    double PanelTextLineHeight() const;
    // The text panel's font and size as typed, the size zoomed for the board.
    QString PanelFontName() const;
    double PanelFontSize() const;
    void DeselectObject(bool Flag = true);
    // In-place text editing (InPlaceText.cpp).
    void txtTool_Change();
    // A change the user made to the typing box's text (not one made by code).
    void TypedIntoTextBox();
    void txtTool_LostFocus();
    void CommitTextEdit();
    static constexpr int kMaxTextLength = 250;      // a line break counts as two
    // View options and units (ViewOptions.cpp).
    void mnuFileRulers_Click();
    void mnuOptXHair_Click();
    void mnuMagRule_Click(int Index);
    void mnuUnitIn_Click();
    void mnuUnitMM_Click();
    // One length in the display unit, "0.00".
    QString DisplayLength(double mm) const;

    // ---- editing commands (src/editing) ----------------------------------------------------
    // The editing commands, the object popups and the loading of properties, made with the
    // property panels. The window connects the Edit and Arrange menus and the palette's arrange
    // buttons to them, and routes the Edit menu's keys (frmMain_EditMenu.cpp; called by the
    // constructor).
    EditingCommands* Editing = nullptr;
    void ConnectEditingCommands();
    // The board's ways to the editing commands.
    void ShowObjectProperties();
    void ShowSelectionCommands();
    void EndPendingUndo();
    void SaveUndoMove();
    void SealUndoSnapshot();
    void CommitPendingEdits();
    void ToggleGroupMember(int Index);
    void PrepareFieldsMenu();
    void RemoveObjects(const std::vector<char>& dead);
    // What the editing commands ask of the window (EditingHost).
    void SetStatusText(int panel, const QString& text) override;
    QWidget* FocusSink() override { return txtSetFocus0; }
    QComboBox* FontList() override { return cboFont; }
    QComboBox* SizeList() override { return cboSize; }
    void SetMouseIcon(const QCursor& icon) override { MouseIcon = icon; }

    // ---- the selected object's typed position and size (src/board) ------------------------
    // The typed position and size boxes (TypedSize.cpp).
    void ConnectSizeBoxes();
    void txtDSize_GotFocus(int Index);
    void txtDSize_KeyPress(int Index, int16_t& KeyAscii);
    void txtDSize_LostFocus(int Index);
    void txtDSize_MouseMove(int Index);
    // Shows X, Y, Width and Height of a record in the four boxes.
    void ShowSizeBoxes(const ObjectRecord& o);
    std::array<QString, 4> SizeBoxTyped;   // what the user last typed in each box
    std::array<bool, 4> SizeBoxEdited{};   // typed since the boxes were last applied
    // The selected hit label's width when a handle was pressed (ResizeHandles.cpp).
    double PressWidth = 0;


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

    // ---- label layout panel (src/printing/LayoutPanel.cpp) ---------------------------------
    // Builds the layout panel picProperties on the panel strip picFunctions and its controls.
    void CreateLabelLayoutPanel(QWidget* picFunctions);
    LayoutPanelWidget* PanelLayout = nullptr;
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
    // The panel's widget (PrintPanelWidget.cpp) is built with the other property panels.
    // Connects their handlers (once) and offers Print only when the list holds a printer;
    // start-up calls it after filling the printer list.
    void ConnectPrintPanel();
    PrintPanelWidget* PanelPrint = nullptr;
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
    // The print run over gDrawTarget (the printer, or the preview page with PreviewMode):
    // the window's steps (FormPrintTarget), or those of a target given.
    void PrintLabels();
    void PrintLabels(PrintRunTarget& target);
    QString CurrentPrinterName;                 // the printer chosen in cboPrinter
    QPointer<frmPreview> PreviewWindow;         // the open preview, if any
    DrawSurface* PrintBoardTarget = nullptr;    // the surface to return to after a run
    PrintRunResult LastPrintRun;                // what the last run of PrintLabels did

    // ---- merge data panel handlers (src/printing/MergePanel.cpp) ---------------------------
    // The merge source chosen in the panel picFields: ImportDatabase, ImportRecordset,
    // ImportSeparator, ImportRecordCount and what the panel shows. Every handler below ends
    // by showing what it holds, so a command that fails leaves the panel as it was.
    MergeState MergeSource;
    // Connects the panel's handlers; called once, when its controls exist.
    void ConnectMergePanel();
    void cboImportType_Click();
    void cboImportType_KeyPress(int16_t& KeyAscii);
    void cmdBrowse_Click();
    void cboRSet_Click();
    void cboRSet_KeyPress(int16_t& KeyAscii);
    void chkFirstRow_Click();
    // lstFields: gMergeFields from 0 to gMergeFieldUpper.
    void FillFieldList();
    // Puts what MergeSource holds into the panel's controls, raising no handler.
    void ShowMergeSource();
    int32_t ImportRecordCount() const { return MergeSource.importRecordCount; }
    // The project loader's way in: restores a saved source without a file dialog.
    void RestoreMergeSource(int ImportType, const QString& Path, const QString& StoredPassword, int TableIndex);
};

// The one main window of the program (null before start-up and after shutdown).
extern frmMain* gMainForm;
