#pragma once
// The window's board pass, for callers that do not hold the board: it hands the pass to the
// window's board (board/DesignBoard.h). The labels of a print run are painted by the run
// (printing/PrintTargets.h); a call with ToPrinter true paints nothing. Defined with the
// window, in src/app/RenderLabel.cpp.
void RenderLabel(double XOffset, double YOffset, bool ToPrinter);
