#pragma once
// The options of a painter pass that come from the program's settings: the printer's
// offsets, the label of the chosen layout and the ruler step. The caller adds what its own
// controls hold (the font lists, the rulers' menu item, the scroll bars).
#include "render/LabelPainter.h"

PaintOptions SettingsPaintOptions(double XOffset, double YOffset, bool ToPrinter, bool Preview);
