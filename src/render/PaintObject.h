#pragma once
// Paints one object of the label, by its kind: one step of a painter pass.
#include "platform/Gdi.h"

#include <cstdint>

struct LabelDocument;
struct LabelView;
struct MergeValues;
struct PaintOptions;
struct PaintReport;
class DrawSurface;

// What one pass hands to the object painting, and the pen and brush of the last shape.
struct PaintContext {
    const LabelDocument& doc;
    const LabelView& view;
    DrawSurface& surface;
    const MergeValues& merge;
    const PaintOptions& options;
    PaintReport& report;
    bool toPrinter = false;
    bool boardUserScale = true;   // a board pass with the board in its user scale
    HDC dc = nullptr;
    HPEN shapePen = nullptr;      // created by the last shape and still selected
    HBRUSH shapeBrush = nullptr;  // created by the last shape (not the stock hollow brush)
    HGDIOBJ originalPen = nullptr;    // what the surface had before the pass
    HGDIOBJ originalBrush = nullptr;
    bool originalPenKnown = false;
    bool originalBrushKnown = false;
};

void PaintObject(int Index, PaintContext& ctx);

// A pen width, given in pixels of a 96-dpi screen, in device pixels of the surface of the
// pass (board passes: the board's pixels; printing passes: scaled by the pass's zoom).
int PenPixels(double width96, double dpi, double zoom, bool toPrinter);
