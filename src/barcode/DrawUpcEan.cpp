// UPC-A, UPC-E, EAN-13 and EAN-8 on the drawing surface.
#include "barcode/BarcodeState.h"
#include "barcode/BarcodeType.h"
#include "barcode/UpcEanPatterns.h"
#include "barcode/modBarCode.h"
#include "platform/DrawSurface.h"

void DrawUpcEan(QString& Data, int16_t BarType, float X, float Y, double h, double Width,
                bool PrintChars, double FontSize)
{
    DrawSurface* s = gDrawTarget;
    s->setFontSize(FontSize == 0 ? 6.0 : FontSize);
    gPrintSymbolChars = PrintChars;
    gBarX = X;
    gBarY = Y;

    auto symbol = BuildUpcEan(BarType, Data);
    if (!symbol)
        return;
    Data = symbol->data;
    const qsizetype L = Data.size();

    // Digits printed outside the bars: EAN-13's first digit (counted whether printed or
    // not, as the layout has always reserved it) and UPC-E's number system.
    const double t = symbol->leftText.isEmpty() ? 0.0 : s->textWidth(symbol->leftText);
    if (Width == -1)
        gModuleWidth = 3.0;
    else if (BarType == BarcodeEan13)
        gModuleWidth = Width / (7.0 * L + 14 + 2 * t);
    else
        gModuleWidth = Width / (7.0 * L + 12);
    gBarHeight = h - 1.5;
    const double textY = gBarY + gBarHeight + 0.25;

    if (PrintChars && !symbol->leftText.isEmpty()) {
        s->setCurrentX(gBarX);
        s->setCurrentY(textY);
        s->print(symbol->leftText);
        gBarX = float(gBarX + t + 0.5);
    }
    gBarPattern = symbol->pattern();
    gPatternModules = SumPatternModules(gBarPattern);
    for (const BarPiece& piece : symbol->pieces) {
        if (piece.guard >= 0)
            DrawGuardBars(piece.guard);
        else
            DrawBarPattern(piece.widths, piece.caption);
    }
    if (PrintChars && !symbol->rightText.isEmpty()) {
        const double gap = BarType == BarcodeEan13 ? 2 * gModuleWidth : gModuleWidth;
        s->setCurrentX(gBarX + gap);
        s->setCurrentY(textY);
        s->print(symbol->rightText);
    }
}
