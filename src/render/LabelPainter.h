#pragma once
// The label painter: paints a design, as a view shows it, on a surface. It takes everything
// it paints from its arguments and returns what it could not draw; it shows no message and
// reads no window and places no control: the board lays its own controls around a board pass.
#include "model/LabelDocument.h"
#include "model/LabelView.h"

#include <QString>
#include <array>
#include <vector>

class DrawSurface;
class PictureRun;

// The merge values of the record being printed: the entries of the merge fields (a field
// that no record has filled holds its name, or nothing).
struct MergeValues {
    const QString* Fields = nullptr;
    int Count = 0;

    // The value of a field, or null when there is no such field.
    const QString* At(int index) const { return Fields && index >= 0 && index < Count ? &Fields[index] : nullptr; }
};

struct PaintOptions {
    bool ToPrinter = false;     // a printing pass (the printer, the preview page, a picture)
    bool Preview = false;       // the printing pass paints the preview's page picture
    double XOffset = 0;         // printing: the label's top-left corner on the page, mm
    double YOffset = 0;
    double PrintOffsetX = 0;    // printing: the printer's own offset, mm
    double PrintOffsetY = 0;
    double LabelWidth = 0;      // the label of the chosen layout, mm
    double LabelHeight = 0;
    // The text panel's lists, for texts without a font name or size of their own.
    QString ListFontName = QStringLiteral("Arial");
    double ListFontSize = 12.0;
    // Board passes: the rulers, and the scroll bars' values (250 is the middle).
    bool Rulers = false;
    double RulerStep = 1.0;
    int ScrollX = 250;
    int ScrollY = 250;
    // A print run's pictures, each file looked up once a run (null: looked up every pass).
    PictureRun* Pictures = nullptr;
};

// A picture the pass could not draw.
struct PictureProblem {
    QString Path;             // as the object names it, trimmed
    bool Unreadable = false;  // false: the file is missing; true: it holds no picture we read

    bool operator==(const PictureProblem&) const = default;
};

struct PaintReport {
    bool Painted = false;             // false: the pass had nothing to paint on
    bool SerialUsed = false;          // a text showed the serial number
    bool SerialRefused = false;       // the serial number's barcode refused the number
    int FieldBarcodesRefused = 0;     // data fields whose barcode refused the merge value
    std::vector<PictureProblem> Pictures;   // in paint order

    // A serial or field barcode of the label could not be drawn.
    bool BarcodeRefused() const { return SerialRefused || FieldBarcodesRefused > 0; }
};

// Paints the label on `surface`. A board pass (options.ToPrinter false) paints on the board's
// image and sets view.OriginX/OriginY from the surface's scale and the scroll values. A
// printing pass puts the label's corner at the offsets. The view's zoom comes back as it was
// and its skip index as -1.
PaintReport PaintLabel(const LabelDocument& doc, LabelView& view, DrawSurface& surface, const MergeValues& merge,
                       const PaintOptions& options);
