#pragma once
// The one routine that paints the label: on the design board (ToPrinter false) or, for one
// label of a sheet, on the printer or the preview page (ToPrinter true).
void RenderLabel(double XOffset, double YOffset, bool ToPrinter);

// Test hook: the number of passes that painted (calls that returned at once, before the
// window's first activation or while redrawing is held back, are not counted).
inline int gRenderLabelPasses = 0;
