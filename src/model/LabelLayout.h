#pragma once
// One sheet layout (paper, label size, margins, labels across and down, gutters) and the
// table of layouts, with the layout's stored 61-byte form.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

inline constexpr int kLabelLayoutSize = 61;
inline constexpr int kLayoutTitleLength = 25;
// Layout indexes are 16-bit: at most this many layouts.
inline constexpr int kMaxLabelLayouts = 32768;

enum PaperSizeCode : int16_t { PaperA4 = 0, PaperLetter = 1 };

struct LabelLayout {
    QString Title;              // held as read (25 characters); shown trimmed
    int16_t PaperSize = PaperA4;
    int16_t Reserved1 = -1;     // always written as -1
    float LabelWidth = 0;       // millimetres
    float LabelHeight = 0;
    float LeftMargin = 0;
    float TopMargin = 0;
    int16_t NumAcross = 0;
    int16_t NumDown = 0;
    float HorizGutter = 0;
    float VertGutter = 0;
    int16_t IsDefault = 0;      // -1 true, 0 false; any non-zero value reads as true
    int16_t Reserved2 = 0;

    bool isDefault() const { return IsDefault != 0; }
    bool operator==(const LabelLayout&) const = default;
};

// Packs one layout into its stored form (exactly 61 bytes). Reserved1 is written as -1.
QByteArray PackLabelLayout(const LabelLayout& l);
// Reads one layout from 61 bytes; false (and `out` unchanged) when fewer are given.
bool UnpackLabelLayout(const char* data, int size, LabelLayout& out);

// The fourteen layouts the program starts with when it has no layout file.
std::vector<LabelLayout> BuiltInLabelLayouts();

// The fields of a layout that no version of the program could have written: a length that
// is not a finite number, a label width or height not above 0, a negative margin or gutter,
// fewer than one label across or down, a paper code other than A4 and Letter. One bit per
// field, in record order; 0 for a sound layout.
enum LayoutFieldBit : unsigned {
    FieldPaperSize = 1u << 0,
    FieldLabelWidth = 1u << 1,
    FieldLabelHeight = 1u << 2,
    FieldLeftMargin = 1u << 3,
    FieldTopMargin = 1u << 4,
    FieldNumAcross = 1u << 5,
    FieldNumDown = 1u << 6,
    FieldHorizGutter = 1u << 7,
    FieldVertGutter = 1u << 8,
};
unsigned DamagedLayoutFields(const LabelLayout& l);

// The layout whose values stand in for the damaged fields of the layout at `index`: the
// built-in layout of the same index, since a layout file begins with the fourteen built-in
// layouts in order and its layouts are only ever updated in place or appended; past them,
// the first built-in layout ("A4 1 per sheet").
LabelLayout DefaultLabelLayoutFor(int index);

// Replaces every damaged field of the layout at `index` by that field of
// DefaultLabelLayoutFor(index) and keeps the others. Returns the fields replaced.
unsigned RepairLabelLayout(LabelLayout& l, int index);

// The layouts; an index is a layout's place in the file, in the layout list and the number
// a project file stores for its layout.
extern std::vector<LabelLayout> gLabelLayouts;
inline int gLabelLayoutUpper() { return static_cast<int>(gLabelLayouts.size()) - 1; }
// The layout at an index, or null when the index names no layout.
const LabelLayout* LabelLayoutAt(int index);

// Set to "Update" by the layout editor when it has saved a change.
extern QString gLabelDesignResult;
