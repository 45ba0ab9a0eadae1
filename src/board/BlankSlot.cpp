// A slot of the object table made blank before it is filled again.
#include "board/DesignBoard.h"

void DesignBoard::ClearObjectRecord(int Index)
{
    if (Index < 0 || Index > ObjectUpper()) return;
    ObjectRecord blank;
    blank.X = 0;
    blank.Y = 0;
    blank.Width = 0;
    blank.Height = 0;
    blank.Kind = KindBlank;
    blank.Style = 0;
    blank.Flag1 = false;
    blank.Flag2 = false;
    blank.Color = 0;
    blank.Extra = 0;
    blank.FontSize = 0;
    blank.setText(QString(kObjectTextLength, QLatin1Char(' ')));
    blank.setFontName(QString(kObjectFontNameLength, QLatin1Char(' ')));
    Objects[static_cast<size_t>(Index)] = blank;
}
