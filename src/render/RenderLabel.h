#pragma once
// The main window's painter pass: on the design board (ToPrinter false) or, for one label of
// a sheet, on the printer or the preview page (ToPrinter true). It gathers the design, the
// view and the options from the window, paints with PaintLabel (render/LabelPainter.h) on the
// board or on gDrawTarget, and shows what the pass could not draw. It is defined with the
// window, in src/app/RenderLabel.cpp.
struct PaintReport;
class PictureRun;

// `pictures`: a print run's pictures, each file looked up once a run (null: every pass).
void RenderLabel(double XOffset, double YOffset, bool ToPrinter, PictureRun* pictures = nullptr);

// The report of the last pass of RenderLabel that painted.
const PaintReport& LastRenderReport();

// The messages "The file: ... has been removed" and "Invalid Picture Format" come once per
// board pass, and once per print or preview run: a run lasts from its first printing pass
// to the board pass that ends it.
void ResetPictureMessages();

// Test hook: the number of passes that painted (calls that returned at once, before the
// window's first activation or while redrawing is held back, are not counted).
inline int gRenderLabelPasses = 0;
