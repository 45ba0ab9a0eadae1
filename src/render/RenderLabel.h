#pragma once
// The main window's painter pass: for one label of a sheet on the printer or the preview page
// (ToPrinter true), or a board pass, which the window hands to its board. A printing pass
// gathers the design, the view and the options from the window, paints with PaintLabel
// (render/LabelPainter.h) on gDrawTarget, and shows what the run could not draw. It is
// defined with the window, in src/app/RenderLabel.cpp; its report is LastRenderReport()
// (board/DesignBoard.h).
class PictureRun;

// `pictures`: a print run's pictures, each file looked up once a run (null: every pass).
void RenderLabel(double XOffset, double YOffset, bool ToPrinter, PictureRun* pictures = nullptr);

// The messages "The file: ... has been removed" and "Invalid Picture Format" come once per
// board pass, and once per print or preview run: a run lasts from its first printing pass
// to the board pass that ends it.
void ResetPictureMessages();
