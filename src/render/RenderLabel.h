#pragma once
// The one routine that paints the label: on the design board (ToPrinter false) or, for one
// label of a sheet, on the printer or the preview page (ToPrinter true).
void RenderLabel(double XOffset, double YOffset, bool ToPrinter);
