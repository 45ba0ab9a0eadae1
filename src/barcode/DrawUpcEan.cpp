// UPC-A, UPC-E, EAN-13 and EAN-8 on the drawing surface.
#include "barcode/BarcodeState.h"
#include "barcode/BarcodeType.h"
#include "barcode/UpcEanPatterns.h"
#include "barcode/modBarCode.h"
#include "platform/DrawSurface.h"

bool DrawUpcEan(BarcodeState& st, QString& Data, int16_t BarType, float X, float Y, double h, double Width,
                bool PrintChars, double FontSize)
{
    DrawSurface* s = &st.surface;
    s->setFontSize(FontSize == 0 ? 6.0 : FontSize);
    st.PrintSymbolChars = PrintChars;
    st.BarX = X;
    st.BarY = Y;

    auto symbol = BuildUpcEan(BarType, Data);
    if (!symbol)
        return false;
    Data = symbol->data;
    const qsizetype L = Data.size();

    // Digits printed outside the bars: EAN-13's first digit (counted whether printed or
    // not, as the layout has always reserved it) and UPC-E's number system.
    const double t = symbol->leftText.isEmpty() ? 0.0 : s->textWidth(symbol->leftText);
    if (Width == -1)
        st.ModuleWidth = 3.0;
    else if (BarType == BarcodeEan13)
        st.ModuleWidth = Width / (7.0 * L + 14 + 2 * t);
    else
        st.ModuleWidth = Width / (7.0 * L + 12);
    st.BarHeight = h - 1.5;
    const double textY = st.BarY + st.BarHeight + 0.25;

    if (PrintChars && !symbol->leftText.isEmpty()) {
        s->setCurrentX(st.BarX);
        s->setCurrentY(textY);
        s->print(symbol->leftText);
        st.BarX = float(st.BarX + t + 0.5);
    }
    st.BarPattern = symbol->pattern();
    st.PatternModules = SumPatternModules(st.BarPattern);
    for (const BarPiece& piece : symbol->pieces) {
        if (piece.guard >= 0)
            DrawGuardBars(st, piece.guard);
        else
            DrawBarPattern(st, piece.widths, piece.caption);
    }
    if (PrintChars && !symbol->rightText.isEmpty()) {
        const double gap = BarType == BarcodeEan13 ? 2 * st.ModuleWidth : st.ModuleWidth;
        s->setCurrentX(st.BarX + gap);
        s->setCurrentY(textY);
        s->print(symbol->rightText);
    }
    return true;
}
