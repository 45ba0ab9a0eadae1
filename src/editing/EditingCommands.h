#pragma once
// The editing commands: Edit > Undo, Cut, Copy, Paste and Select All, Delete, Bring to Front
// and Send to Back, the arrange commands of the Arrange menu, the palette and the group panel,
// the group selection's toggle and order, the object popup menus with their items, and the
// loading of the selected object's properties into its panel.
//
// The window owns the menu bar and connects its items to these handlers; the commands switch
// the items of the selection (SelectionMenuItems) and the group panel's buttons themselves.
#include "editing/EditingHost.h"
#include "editing/UndoBuffer.h"
#include "barcode/BarcodeType.h"
#include "model/DesignNames.h"

#include <QObject>
#include <array>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QPoint;
class QWidget;
class BarcodePanel;
class DesignBoard;
class DrawingPanel;
class GroupPanel;
class PicturePanel;
class TextPanel;

// The window's menu items that follow the selection and the undo buffer.
struct SelectionMenuItems {
    QAction* mnuUndo = nullptr;
    QAction* mnuEditCut = nullptr;
    QAction* mnuEditCopy = nullptr;
    QAction* mnuEditPaste = nullptr;
    QAction* mnuAHoriz = nullptr;
    QAction* mnuArrangeBTF = nullptr;
    QAction* mnuArrangeSTB = nullptr;
    QMenu* mnuArrAlign = nullptr;
    QMenu* mnuArrSize = nullptr;
};

// The property panels the commands load and switch.
struct EditingPanels {
    BarcodePanel* PanelBarcode = nullptr;
    PicturePanel* PanelPicture = nullptr;
    TextPanel* PanelText = nullptr;
    DrawingPanel* PanelDrawing = nullptr;
    GroupPanel* PanelGroup = nullptr;
};

// What Paste says when the clipboard's copies would take the design past its object limit.
QString PasteRefusedMessage(int copies, int room);

class EditingCommands : public QObject, public DesignNames {
    Q_OBJECT
public:
    // `window` holds the popup menus; the panels' controls and the menu items must exist.
    EditingCommands(QWidget* window, const DesignNames& names, EditingHost& host, DesignBoard& board,
                    const SelectionMenuItems& menu, const EditingPanels& panels);

    EditingHost& Host;
    DesignBoard* const Board;
    const SelectionMenuItems Menu;
    BarcodePanel* const PanelBarcode;
    PicturePanel* const PanelPicture;
    TextPanel* const PanelText;
    DrawingPanel* const PanelDrawing;
    GroupPanel* const PanelGroup;

    // ---- the selection's commands (EditingCommands.cpp) ------------------------------------
    // Sets the enabled state of the selection menu items and of the group panel's buttons from
    // the selection: Cut, Copy and Horizontal Centre with any selection; Bring to Front and
    // Send to Back with one object selected (alone or as a group of one); Align, Make Same
    // Size and the spacing buttons with a group of two or more. A pending undo whose objects
    // have left the table ends. Call it after changing SelectedIndex or the group.
    void ShowSelectionCommands();
    // Ends an in-place text edit and any pending box edit (the focus goes to the focus sink,
    // whose taking runs the boxes' focus-lost handlers) before a command changes the table or
    // the selection.
    void CommitPendingEdits();
    // What the Edit menu does as it opens: a pending undo that no longer applies ends, and the
    // items show the selection.
    void mnuEdit_Opening();

    // The group list in ascending index order (GroupToggle.cpp).
    void SortGroupList();
    // Adds the object to the group or takes it out (a press with a modifier key); the single
    // selection joins first when the group was empty. Shows the count in status panel 3.
    void ToggleGroupMember(int Index);

    // ---- one-level undo (UndoCommands.cpp; the buffer itself is UndoBuffer) ---------------
    UndoBuffer Undo;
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
    // The objects at indexes first..last moved to other indexes or left the table: a move
    // snapshot that holds one of them ends (a delete snapshot stays; Undo checks the objects
    // before its indexes).
    void ObjectsRenumbered(int first, int last);
    // Whether the pending snapshot still applies to the table as it stands.
    bool UndoIsCurrent() const;
    void mnuUndo_Click();

    // ---- delete (DeleteCommands.cpp) -------------------------------------------------------
    void DeleteSelection();
    void DeleteGroupSelection();
    // Removes Objects(SelectedIndex) without a snapshot and ends the selection.
    void DeleteObject();
    // Removes every object whose entry in `dead` is set, in one pass: the others keep their
    // order, each hit label follows its record, and the selection ends (nothing selected, no
    // frame or handles, the selection commands off). Takes no snapshot and does not repaint.
    void RemoveObjects(const std::vector<char>& dead);

    // ---- the internal clipboard and Select All (Clipboard.cpp) -----------------------------
    // The system clipboard is not used.
    std::vector<ObjectRecord> ClipboardRecords;   // entries 0..ClipboardUpper
    int32_t ClipboardUpper = -1;
    void CopySelectionToClipboard();
    void mnuEditCopy_Click();
    void mnuEditCut_Click();
    void mnuEditPaste_Click();
    void mnuEditSelectAll_Click();

    // ---- paint order (FrontBack.cpp) -------------------------------------------------------
    void BringObjectToFront();
    void SendObjectToBack();
    void cmdToFront_Click() { BringObjectToFront(); }
    void cmdToBack_Click() { SendObjectToBack(); }
    void mnuArrangeBTF_Click() { BringObjectToFront(); }
    void mnuArrangeSTB_Click() { SendObjectToBack(); }

    // ---- arrange (ArrangeCommands.cpp) -----------------------------------------------------
    // The menu items press the buttons of the same index.
    void cmdSAllAlign_Click(int Index);
    void cmdSS_Click(int Index);
    void cmdSpcVert_Click();
    void cmdSpcHor_Click();
    void cmdCenterLab_Click();
    void mnuAAlign_Click(int Index) { cmdSAllAlign_Click(Index); }
    void mnuASize_Click(int Index) { cmdSS_Click(Index); }
    void mnuAHoriz_Click() { cmdCenterLab_Click(); }

    // ---- the selected object's properties (ShowObjectProperties.cpp) -----------------------
    // Loads the selected object's panel, the font lists and the size boxes from its record.
    // Writes no record and leaves gModified as it was.
    void ShowObjectProperties();

    // ---- the object popup menus (ObjectPopups.cpp) -----------------------------------------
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
    void CreateObjectPopups(QWidget* window);
    void ConnectObjectPopups();
    void ConnectGroupPanel();
    void QueueUndoSeal();
    // Offers the snapshot just taken on Edit > Undo.
    void OfferUndo(const QString& caption);
    QWidget* const m_window;
    bool m_undoSealQueued = false;
};
