#pragma once
// The design as it is saved: the label's objects, the serial-number settings, the merge source
// and the chosen layout, with the project path and whether it has unsaved changes.
//
// The program edits one design, MainDesign(): the main window reaches it as its Document, and
// the module-level names of its settings (gSerialNumber ..., gModified) are its fields. The
// painter reads any design it is given, so a test or a print job may build one of its own.
#include "model/ObjectRecord.h"
#include "model/SerialGlobals.h"

#include <QString>
#include <cstdint>

// The object table's upper index is a signed 16-bit number: a design holds at most this many
// objects.
inline constexpr int kMaxDesignObjects = 32768;

// What the merge panel and the layout list hold, as a project stores it. The window fills it
// from its controls before a save.
struct MergeSourceDescription {
    QString Path;                // caption of lblFileName; empty = no merge source
    int16_t ImportType = -1;     // list index of cboImportType; -1 none chosen
    int32_t TableIndex = -1;     // list index of cboRSet; -1 none
    QString Password;            // the open database's password: never written to a file
    int32_t LayoutIndex = 0;     // list index of cboLabelLayout
    int16_t FirstRow = 0;        // value of chkFirstRow (0, 1, or 2 for greyed)
    int16_t Quote = 0;           // value of chkQuote

    bool operator==(const MergeSourceDescription&) const = default;
};

struct LabelDocument {
    ObjectTable Objects;                // paint order; index 0 first
    SerialSettings Serial;              // the Serial Number Setup settings
    // The merge source and, in LayoutIndex, the chosen layout, as last saved or loaded (the
    // window's panels hold them while they are edited and give them here for a save).
    MergeSourceDescription MergeSource;
    QString ProjectPath;                // empty while the design is untitled
    bool Modified = false;              // unsaved changes

    int ObjectUpper() const { return static_cast<int>(Objects.size()) - 1; }
    int32_t LayoutIndex() const { return MergeSource.LayoutIndex; }
};

// The design the program edits.
LabelDocument& MainDesign();
