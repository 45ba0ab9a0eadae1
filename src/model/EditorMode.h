#pragma once
// What the editor of a design is doing apart from the design and the view: the active tool
// and the pointer it asks for, and the flags the handlers test between events. None of it is
// saved with a project.
#include "model/ObjectRecord.h"

#include <cstdint>

struct EditorMode {
    int16_t ActiveTool = ToolSelect;
    int16_t ToolPointer = 0;            // the pointer code the active tool shows on the board
    bool FormActivated = false;         // the window has been shown and activated once
    bool RedrawSuspended = false;       // board passes are held back
    bool LoadingProps = false;          // the panels are being filled from a record
    bool TextEntryActive = false;       // a typing box has the keyboard
    bool TypedSinceFocus = false;       // the user typed into that box since it took the focus
    bool CtrlDown = false;
    bool ModifierDown = false;          // Ctrl or Shift held
};
