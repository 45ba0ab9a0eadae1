#include "render/PassOptions.h"

#include "model/Globals.h"
#include "model/ProgramSettings.h"

PaintOptions SettingsPaintOptions(double XOffset, double YOffset, bool ToPrinter, bool Preview)
{
    PaintOptions o;
    o.ToPrinter = ToPrinter;
    o.Preview = ToPrinter && Preview;
    o.XOffset = XOffset;
    o.YOffset = YOffset;
    o.PrintOffsetX = gSettings.PrintOffsetX;
    o.PrintOffsetY = gSettings.PrintOffsetY;
    o.LabelWidth = gLabelWidth;
    o.LabelHeight = gLabelHeight;
    o.RulerStep = gRulerStep;
    return o;
}
