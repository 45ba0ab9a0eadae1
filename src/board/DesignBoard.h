#pragma once
// The design board: the board `picBoard` with its scroll bars `hS1` and `vS1` (0 to 500,
// middle value 250) and the controls that lie on it (the frame `shpBox`, the four handles
// `lblHandle`, the magnetic guide lines `lnMX` and `lnMY`, the rubber line `shpLine`, the
// cross hairs and the hit labels `lblHold`, created on demand), the zoom list and its
// fly-out, the position and size boxes and the typing box of the in-place editor; the state
// of a gesture, and every handler of these controls. It paints the label on itself and
// frames the selection. Whatever else it needs it asks of the window through BoardHost.
#include "board/BoardControls.h"
#include "board/BoardHost.h"
#include "model/DesignNames.h"
#include "model/ObjectRecord.h"
#include "render/PictureMessages.h"
#include "render/LabelPainter.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollBar;

class DesignBoard : public QWidget, public DesignNames {
    Q_OBJECT
public:
    DesignBoard(BoardHost& host, const DesignNames& names, QWidget* parent = nullptr);

    BoardHost& Host;

    // ---- the board's controls ----------------------------------------------------------------
    BoardPicture* picBoard = nullptr;
    QScrollBar* hS1 = nullptr;                       // 0..500, middle 250
    QScrollBar* vS1 = nullptr;
    HitLabelArray lblHold;                           // one per object, created on demand
    BoardShape* shpBox = nullptr;                    // selection frame and rubber band
    std::array<BoardLabel*, 4> lblHandle{};          // 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right
    BoardLine* lnMX = nullptr;                       // vertical magnetic guide line
    BoardLine* lnMY = nullptr;                       // horizontal magnetic guide line
    BoardLine* shpLine = nullptr;                    // the rubber line of the line tool
    // The cross-hair lines, the centre button, the zoom list, the zoom fly-out with its
    // buttons, the position and size boxes and the typing box: made and placed by the
    // window's layout, handled here.
    BoardLine* HairX = nullptr;
    BoardLine* HairY = nullptr;
    QPushButton* cmdXC = nullptr;                    // the corner button between the scroll bars
    QComboBox* cboZoom = nullptr;
    QWidget* picMag = nullptr;                       // the zoom fly-out
    std::array<QPushButton*, 5> cmdMagnify{};
    std::array<QLineEdit*, 4> txtDSize{};
    QLineEdit* txtTool = nullptr;                    // the typing box, on the text panel
    // Makes the typing box on `panel`: shown (so that it takes the focus) but without size.
    void PlaceTypingBox(QWidget* panel);

    // Connects the board's mouse, scroll bars, zoom fly-out, centre button and typing box to
    // their handlers (BoardWiring.cpp), and the size boxes to theirs (TypedSize.cpp). Called
    // once the window's controls exist.
    void ConnectDesignBoard();
    void ConnectSizeBoxes();

    // ---- the board pass and the selection frame (BoardPass.cpp, SelectionFrame.cpp) --------
    // Paints the label on the board and lays the hit labels, the handles and the guide lines
    // over it. Returns at once before the window's first activation or while redrawing is
    // held back. `ToPrinter` must be false: the board paints only itself.
    void RenderLabel(double XOffset = 0, double YOffset = 0, bool ToPrinter = false);
    // The report of the last board pass that painted.
    const PaintReport& LastBoardReport() const { return m_lastReport; }
    // One pass of the painter on the board, with the board's controls laid around it: the
    // frame hidden while it paints, then the hit labels over their objects, the guide lines
    // where the label now lies, and the selection as stored (ShowStoredSelection).
    PaintReport PaintOnBoard(const MergeValues& merge, const PaintOptions& options);
    // The options of a board pass: the program's settings, the font lists, the rulers' item
    // and the scroll bars.
    PaintOptions BoardPaintOptions(double XOffset, double YOffset) const;
    // Frames `Target` (the selected object's hit label) and puts the handles 1 mm of screen
    // outside its corners, in front of every other control.
    void ShowSelectionHandles(BoardItem* Target);
    // Frames the members of the group selection; the handles stand 1 board unit outside.
    void ShowGroupSelection(int16_t Unused);

    // ---- gesture state ---------------------------------------------------------------------
    // A press sets one flag and its anchor; the release clears it.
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
    // The selected hit label's width when a handle was pressed (ResizeHandles.cpp).
    double PressWidth = 0;

    // A gesture that lost its release (a menu, a message or another window took the mouse)
    // ends here and changes nothing: the band and the line go, a moved object, frame or
    // handle goes back onto its record, a guide line back where it stood (BoardGesture.cpp).
    void AbandonGesture();
    // Ends the gesture a press is handling, when a menu or message it opened took the mouse.
    void EndGestureHere();
    // Another button pressed while a gesture's button is held (X, Y board units): a rubber
    // band or line starts again at that point; any other gesture takes no notice.
    void ExtraButtonPress(float X, float Y);
    // The rubber band and the rubber line of a tool just started start at the snapped point.
    void StartRubberBand(float X, float Y);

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
    // Shows the selection as the table stores it: the position and size boxes, the frame
    // and the handles, the size read-out (status panel 2) and the selection count (panel 3).
    // The board pass ends with it, and so does every mouse event on the board; a gesture in
    // progress keeps its own read-outs, and a box being typed into keeps what is typed.
    void ShowStoredSelection();
    // The cross hairs through the pointer's last place on the board, across the whole
    // board: after a zoom, where the pointer stands has other board units.
    void PlaceCrossHairsAtPointer();
    // The pointer's last place on the board, in widget pixels (set by its moves).
    void NotePointerAt(double x, double y);
    // Magnetic guide lines (MagneticGuides.cpp): a coordinate within the zone of a shown
    // line snaps to it (and sets Snapped), across the board for lnMX, down it for lnMY.
    double SnapToMagneticX(double v);
    double SnapToMagneticY(double v);
    // One axis: `line` the guide, `magLine` its place on the label and `origin` the label's
    // corner on the board, along that axis.
    double SnapToMagnetic(double v, const BoardLine* line, double magLine, double origin);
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
    // Ends the typing of the selected text, as a deselection does: the text is committed and
    // painted, or dropped when it holds only blanks; the keyboard goes back to the board and
    // the text is no longer the single selection. Returns the new index of every object
    // (-1 for the dropped text); empty when nothing was renumbered.
    std::vector<int> EndTextInPlace();
    // In-place text editing (InPlaceText.cpp).
    void txtTool_Change();
    // A change the user made to the typing box's text (not one made by code).
    void TypedIntoTextBox();
    void txtTool_LostFocus();
    void CommitTextEdit();
    // Commits the typing when the typing box still holds the keyboard (a window that is not
    // active moves no focus, so the box's focus-lost handler has not run).
    void CommitTyping();
    static constexpr int kMaxTextLength = 250;      // a line break counts as two
    // View options and units (ViewOptions.cpp).
    void mnuFileRulers_Click();
    void mnuOptXHair_Click();
    void mnuMagRule_Click(int Index);
    void mnuUnitIn_Click();
    void mnuUnitMM_Click();
    // One length in the display unit, "0.00".
    QString DisplayLength(double mm) const;

    // The typed position and size boxes (TypedSize.cpp).
    void txtDSize_GotFocus(int Index);
    void txtDSize_KeyPress(int Index, int16_t& KeyAscii);
    void txtDSize_LostFocus(int Index);
    void txtDSize_MouseMove(int Index);
    // Shows X, Y, Width and Height of a record in the four boxes.
    void ShowSizeBoxes(const ObjectRecord& o);
    std::array<QString, 4> SizeBoxTyped;   // what the user last typed in each box
    std::array<bool, 4> SizeBoxEdited{};   // typed since the boxes were last applied

private:
    // The guide lines as they stood when a press grabbed them.
    struct GuideLinePlace {
        bool shown = false;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    GuideLinePlace m_grabbedMX, m_grabbedMY;
    static GuideLinePlace PlaceOf(const BoardLine* line);
    static void PutBack(BoardLine* line, const GuideLinePlace& place);

    // The hit label of the selected text while it is typed in place, or null.
    BoardLabel* EditedTextLabel();

    PictureMessages m_pictureMessages;   // shown once a board pass
    bool m_pointerKnown = false;         // the pointer has moved over the board
    double m_pointerPixelX = 0, m_pointerPixelY = 0;
    PaintReport m_lastReport;
};

inline constexpr int kScrollMiddle = 250;
inline constexpr int kScrollMaximum = 500;
// Handle sizes in twips (element 0 is a little smaller).
inline constexpr double kHandleTwips = 90;
inline constexpr double kHandle0Twips = 85;

// Test hook: the number of passes that painted (calls that returned at once, before the
// window's first activation or while redrawing is held back, are not counted).
inline int gRenderLabelPasses = 0;

// The report of the last pass that painted, on the board or for a print run.
const PaintReport& LastRenderReport();
// The window's print pass records its report here.
void RecordRenderReport(const PaintReport& report);
