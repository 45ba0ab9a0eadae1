#pragma once
// The main window's board pass: it gathers the design, the view and the options from the
// window, paints with PaintLabel (render/LabelPainter.h) on the design board, and shows what
// the pass could not draw. It is defined with the window, in src/app/RenderLabel.cpp. The
// labels of a print run are painted by the run (printing/PrintTargets.h); a call with
// ToPrinter true paints nothing.
struct PaintReport;

void RenderLabel(double XOffset, double YOffset, bool ToPrinter);

// The report of the last pass of RenderLabel that painted.
const PaintReport& LastRenderReport();

// The messages "The file: ... has been removed" and "Invalid Picture Format" come once per
// board pass (a print or preview run tells its own once per run).
void ResetPictureMessages();

// Test hook: the number of passes that painted (calls that returned at once, before the
// window's first activation or while redrawing is held back, are not counted).
inline int gRenderLabelPasses = 0;
