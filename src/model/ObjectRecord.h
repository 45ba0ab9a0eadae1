#pragma once
// One label object and the label's object table, with their stored 333-byte form.
#include "model/FieldFormat.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

enum ObjectKind : int16_t {
    KindBlank = 0,
    KindBarcode = 1,
    KindPicture = 2,
    KindText = 3,
    KindLine = 10,
    KindRectangle = 11,
    KindRoundedRectangle = 12,
    KindEllipse = 13,
    KindDataField = 20,
    KindMergeSource = -1,
    KindSerialSettings = -2,
    KindDeleted = -100,
};

// Whether a kind is one of the kinds that are drawn on a label.
bool IsDrawnKind(int kind);
// Lines and the three shapes.
inline bool IsShapeKind(int kind) { return kind >= 10 && kind <= 19; }

enum ActiveToolCode : int16_t {
    ToolSelect = 0,
    ToolBarcode = 1,
    ToolPicture = 2,
    ToolText = 3,
    ToolLine = 10,
    ToolRectangle = 11,
    ToolRoundedRectangle = 12,
    ToolEllipse = 13,
    ToolDataField = 20,
    ToolZoomIn = 30,
    ToolZoomOut = 31,
};

inline constexpr int kObjectRecordSize = 333;
inline constexpr int kObjectTextLength = 250;
inline constexpr int kObjectFontNameLength = 35;

// The largest font size, in points, that the program writes: its size lists end at 48, the
// default settings take a typed size up to this, and a resize scales a text's size by the
// change of its width, which the pointer's reach over the board keeps far below it. An object
// may hold 0 (the size shown in the size list); a default size is above 0.
inline constexpr double kMaxFontSize = 1.0e6;

struct ObjectRecord {
    float X = 0;
    float Y = 0;
    double Width = 0;
    double Height = 0;
    int16_t Kind = KindBlank;
    QString Text;        // held cut to 250 characters; readers trim blanks at both ends
    int16_t Style = 0;
    QString FontName;    // held cut to 35 characters
    double FontSize = 0;
    bool Flag1 = false;
    bool Flag2 = false;
    uint32_t Color = 0;  // 0x00BBGGRR
    int32_t Extra = 0;

    // Stores a text as the fixed field would hold it: its first 250 (35) characters.
    void setText(const QString& t) { Text = t.left(kObjectTextLength); }
    void setFontName(const QString& f) { FontName = f.left(kObjectFontNameLength); }

    bool operator==(const ObjectRecord&) const = default;
};

// Packs one record into its stored form (exactly 333 bytes).
QByteArray PackObjectRecord(const ObjectRecord& r);
// Reads one record from 333 bytes. The texts come back trimmed of blanks at both ends.
// Returns false (and leaves `out` unchanged) when fewer than 333 bytes are given.
bool UnpackObjectRecord(const char* data, int size, ObjectRecord& out);

// The label's objects in paint order (index 0 first). ObjectUpper is size() - 1.
using ObjectTable = std::vector<ObjectRecord>;
