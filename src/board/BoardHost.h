#pragma once
// What the design board asks of the window that holds it. The board owns its controls, its
// gestures and its passes; everything else it reaches through these calls: the panels, the
// window's mouse pointer and status bar, the focus sink, the shared font lists, the object
// popups, and the commands and the undo of the editing floor. The main window implements
// them with what it has.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QAction;
class QComboBox;
class QPoint;
class QWidget;
struct ObjectRecord;

// The style a new object takes from the panels when a creation tool completes.
struct NewObjectStyle {
    int Symbology = -1;             // the barcode panel's type list entry, -1 none
    QString BarcodeData;            // what the barcode panel's data box holds
    bool PrintCharacters = false;   // the barcode panel's "print characters" box ticked
    QString PictureFile;            // the picture chosen for the picture tool
    uint32_t LineColor = 0;         // the drawing panel's line and fill colours
    uint32_t FillColor = 0;
    bool Transparent = false;       // the drawing panel's transparent box ticked
    int LineWeight = 0;             // the drawing panel's weight list entry (0 none)
    bool Bold = false;              // the text panel's bold, italic and colour
    bool Italic = false;
    uint32_t TextColor = 0;
    int Field = -1;                 // the merge panel's chosen field, -1 none
    bool FieldListed = false;       // the field list holds an entry at Field
    QString FieldName;              // that entry's text
};

// The Options menu's items, whose checks the board's handlers read and set.
struct BoardOptionsItems {
    QAction* mnuFileRulers = nullptr;
    QAction* mnuOptXHair = nullptr;
    std::array<QAction*, 7> mnuMagRule{};
    QAction* mnuUnitIn = nullptr;
    QAction* mnuUnitMM = nullptr;
};

class BoardHost {
public:
    virtual ~BoardHost() = default;

    // The group panel in front of the strip.
    virtual void ShowGroupPanel() = 0;
    // The window's pointer, in the run time's codes (0 arrow, 2 cross, 3 I-beam, 5 four
    // arrows, 6 and 8 the diagonal sizing pointers, 99 the tool's own icon).
    virtual void SetMousePointer(int16_t Code) = 0;
    virtual int16_t CurrentMousePointer() const = 0;
    // One panel of the status bar.
    virtual void SetStatusText(int Panel, const QString& Text) = 0;
    virtual QString StatusText(int Panel) const = 0;
    // The control that takes the focus when a box is to give it up, or null.
    virtual QWidget* FocusSink() const = 0;
    // The shared font and size lists, or null before they exist; and the lists set from an
    // object without running their handlers.
    virtual QComboBox* FontList() const = 0;
    virtual QComboBox* SizeList() const = 0;
    virtual void PresetFontLists(const ObjectRecord& o) = 0;
    // The selected object's panel and read-outs.
    virtual void ShowObjectProperties() = 0;
    // The Edit and Arrange items and the group buttons, from the selection.
    virtual void ShowSelectionCommands() = 0;
    // The object joins the group or leaves it (a press with a modifier key).
    virtual void ToggleGroupMember(int Index) = 0;
    // Removes the objects marked in `dead` in one pass and ends the selection.
    virtual void RemoveMarkedObjects(const std::vector<char>& dead) = 0;
    // Ends a pending undo snapshot: the design changed in a way it does not cover.
    virtual void EndPendingUndo() = 0;
    // The popup menu of an object kind at a global position; returns once its item has run.
    virtual void ShowObjectPopup(int Kind, const QPoint& At) = 0;
    // The new object's style, read from the panels.
    virtual NewObjectStyle NewObjectStyleFromPanels() const = 0;
    // A new line always has a pen: a weight list that says none takes the thinnest, as if
    // the user had chosen it.
    virtual void GiveNewLineAPen() = 0;
    // The Options menu's items.
    virtual BoardOptionsItems OptionsItems() const = 0;
    // The display unit changed: the window's other read-outs (the layout boxes) follow it.
    virtual void DisplayUnitChanged() = 0;
};
