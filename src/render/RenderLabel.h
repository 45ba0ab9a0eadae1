#pragma once
// The one routine that paints the label: on the design board (ToPrinter false) or, for one
// label of a sheet, on the printer or the preview page (ToPrinter true).
void RenderLabel(double XOffset, double YOffset, bool ToPrinter);

// The messages "The file: ... has been removed" and "Invalid Picture Format" come once per
// board pass, and once per print or preview run: a run lasts from its first printing pass
// to the board pass that ends it.
void ResetPictureMessages();

// Test hook: the number of passes that painted (calls that returned at once, before the
// window's first activation or while redrawing is held back, are not counted).
inline int gRenderLabelPasses = 0;
