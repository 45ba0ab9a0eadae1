#pragma once
// What the editing commands and the panels reach outside their own folder.
//
// EditingHost is the window's part: the panel strip, the status bar, the focus sink, the
// shared font lists and the mouse pointer. The window implements it.
// The design board is reached as itself (board/DesignBoard.h), `Board->...`.
#include "model/ObjectRecord.h"

#include <array>
#include <cstdint>
#include <functional>

class QComboBox;
class QCursor;
class QLineEdit;
class QString;
class QWidget;

class EditingHost {
public:
    // Brings a property panel to the common place in the strip, in front of the others.
    virtual void ShowPanel(QWidget* panel) = 0;
    // Status bar panel 1 to 3.
    virtual void SetStatusText(int panel, const QString& text) = 0;
    // The focus sink txtSetFocus(0), where the keyboard sits after a click on the board.
    virtual QWidget* FocusSink() const = 0;
    // The shared font lists cboFont and cboSize, shown over the barcode, text and merge panels.
    virtual QComboBox* FontList() const = 0;
    virtual QComboBox* SizeList() const = 0;
    // The window's pointer in the run time's codes (99: the tool's own icon, SetMouseIcon).
    virtual void SetMousePointer(int16_t Code) = 0;
    virtual void SetMouseIcon(const QCursor& icon) = 0;
    // File > Import Data, which the palette's last button runs.
    virtual void mnuFileImport_Click() = 0;

protected:
    ~EditingHost() = default;
};

