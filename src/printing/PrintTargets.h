#pragma once
// What a print run does on a surface: the sheets of a printer surface, the printer set up for
// a layout's sheet, and the run target that paints a design with the painter and reads the
// merge source before each label. The print panel's runs and the tools without a window take
// the same target.
#include "platform/PictureCache.h"
#include "printing/PrintLoop.h"
#include "render/LabelPainter.h"
#include "render/PictureMessages.h"

class DrawSurface;
class QPageSize;
class QPrinter;
struct LabelLayout;
struct MergeState;

// The sheet of a layout, in its own millimetres.
SheetGeometry SheetOf(const LabelLayout& l);

// The paper of `layout` (A4 when there is none).
QPageSize SheetPageSize(const LabelLayout* layout);

// Sets `printer` up for the sheets of `layout` (A4 when there is none): its paper, upright,
// full page with no margins, and the document name. False when the printer is not valid.
bool SetUpPrinterForSheet(QPrinter& printer, const LabelLayout* layout, const QString& docName);

// The sheets of a run on a surface. On a printer the sheet before ends only when the next
// label is drawn, so that the last sheet leaves no empty page, and the document begins with
// the first label drawn. Other surfaces have no sheets to end.
class SurfaceSheets {
public:
    explicit SurfaceSheets(DrawSurface* surface) : m_surface(surface) {}
    // Before each label: false when the page could not be begun (the run fails).
    bool beginLabel();
    // After each sheet.
    void endSheet();

private:
    DrawSurface* m_surface;
    bool m_breakPending = false;
};

// A run of a design on a surface (null: every label fails), with the merge source `merge`
// (null: no merge data) read before each label into the merge fields. Each label counts as
// showing the serial number, or lacking a barcode, as the painter's report says. The
// pictures the run could not draw are told once for the whole run ("The file: ... has been
// removed", "Invalid Picture Format").
class DesignPrintTarget : public PrintRunTarget {
public:
    // `options` gives the label size, offsets and fonts of every pass; its place is set per label.
    DesignPrintTarget(const LabelDocument& doc, LabelView& view, DrawSurface* surface, const PaintOptions& options,
                      MergeState* merge);

    void openMergeSource() override;
    bool readNextMergeRecord() override;
    void closeMergeSource() override;
    LabelPaintResult paintLabel(double x, double y) override;
    bool pageBreak() override;

    // The surface the run paints on.
    DrawSurface* surface() const { return m_surface; }
    // The painter's report of the label painted last.
    const PaintReport& LastReport() const { return m_lastReport; }
    // Cleared before each label; set when the label showed the serial number.
    bool SerialUsedOnLabel = false;

protected:
    // Paints the label with its top-left corner at (x, y) on the surface.
    virtual PaintReport paint(double x, double y);
    // The run's pictures: each file is looked up once for the whole run.
    PictureRun& runPictures() { return m_pictures; }

private:
    const LabelDocument& m_doc;
    LabelView& m_view;
    DrawSurface* m_surface;
    PaintOptions m_options;
    MergeState* m_merge;
    SurfaceSheets m_sheets;
    PictureRun m_pictures;
    PictureMessages m_pictureMessages;
    PaintReport m_lastReport;
};
