#pragma once
// The walk over the sheets of a print run: copies, sheets, columns from the left, each
// column from the top, a merge record before each label, the serial number after each label
// that showed it, and a page break after each printed sheet.
//
// The merge source never gives the line of field names as a record, so a ticked "First Row
// contains Field Names" drops no record here: every data record is printed.
//
// The loop knows nothing of the window or the printer: it reads its settings from a
// PrintRunOptions and does its work through a PrintRunTarget. The print panel's PrintLabels
// fills the options from the panel and the chosen layout and gives a DesignPrintTarget on the
// printer or the preview page; the tests give a recording target.
#include <cstdint>

struct SerialSettings;

// The sheet of the chosen layout, in millimetres from the paper's corner.
struct SheetGeometry {
    int across = 0;             // labels across (columns)
    int down = 0;               // labels down (rows)
    double labelWidth = 0;
    double labelHeight = 0;
    double leftMargin = 0;
    double topMargin = 0;
    double horizGutter = 0;
    double vertGutter = 0;
};

// Limits of the numbers a run takes from the print panel (and from a layout file).
inline constexpr int32_t kMaxPrintSheet = 1000000;
inline constexpr int32_t kMaxPrintCopies = 10000;
inline constexpr int kMaxLabelsAcrossOrDown = 200;

struct PrintRunOptions {
    SheetGeometry sheet;
    // Subtracted from every label position: the distance of the surface's origin from the
    // paper's corner (0 on a full-page printer and on the preview page).
    double originOffsetX = 0;
    double originOffsetY = 0;
    int32_t fromSheet = 1;
    int32_t toSheet = 1;
    int32_t copies = 1;
    bool mailshot = false;      // "Include Mailshot Data": a merge record before each label
    bool preview = false;       // first sheet of the first copy only, no page breaks
};

// What painting one label reported.
struct LabelPaintResult {
    bool serialUsed = false;    // a text showed the serial number
    bool tagMissing = false;    // a serial or field barcode could not be drawn (refused data)
    bool failed = false;        // the label could not be drawn at all (the page could not start)
};

class PrintRunTarget {
public:
    virtual ~PrintRunTarget() = default;
    virtual void openMergeSource() = 0;
    // False at the end of the data (or when the source fails).
    virtual bool readNextMergeRecord() = 0;
    virtual void closeMergeSource() = 0;
    // Paints the label with its top-left corner at (x, y) millimetres on the surface.
    virtual LabelPaintResult paintLabel(double x, double y) = 0;
    // Ends the current sheet. False when the printer refused it.
    virtual bool pageBreak() = 0;
};

struct PrintRunResult {
    int64_t labelsDrawn = 0;
    int64_t sheetsEnded = 0;       // page breaks issued
    int64_t labelsLackingTag = 0;  // labels on which a serial or field barcode was refused
    bool serialAdvanced = false;
    bool failed = false;           // a label or a page break failed; the run stopped there
};

// The sheet numbers and copies as typed: ParseNumber, rounded half to even, bounded. A
// text that holds no number gives 0.
int32_t SheetNumberFromText(double parsed);
int32_t CopiesFromText(double parsed);

// The sheets that `records` merge records fill, the last one part-filled (File > Print's
// "To Page"); 0 when a sheet holds no label.
int32_t SheetsForRecords(int32_t records, int across, int down);

// Label position (column c, row r) on the sheet, in millimetres from the paper's corner.
double LabelLeft(const SheetGeometry& g, int column);
double LabelTop(const SheetGeometry& g, int row);

// Runs the loop. Advances the serial number by its increment (at least 1) after each drawn
// label that showed it, never past the largest 32-bit number: those of `serial`, or of the
// design the program edits (gSerialNumber, gSerialIncrement).
PrintRunResult RunPrintLoop(const PrintRunOptions& options, PrintRunTarget& target, SerialSettings& serial);
PrintRunResult RunPrintLoop(const PrintRunOptions& options, PrintRunTarget& target);
