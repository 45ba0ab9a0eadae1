// The width-string symbologies: Code 2 of 5, Interleaved 2 of 5, Code 39, Code 39
// Extended, Codabar and Code 128. Each is built as pieces first and then drawn left to
// right in the same frame.
#include "barcode/BarcodeState.h"
#include "barcode/CodabarPatterns.h"
#include "barcode/Code128Patterns.h"
#include "barcode/Code39Patterns.h"
#include "barcode/TwoOfFivePatterns.h"
#include "barcode/modBarCode.h"
#include "platform/DrawSurface.h"

namespace {

void DrawWidthSymbol(const std::optional<LinearSymbol>& symbol, float X, float Y, double h,
                     double Width, bool PrintChars, double FontSize)
{
    gPrintSymbolChars = false;
    gBarX = X;
    gBarY = Y;
    gBarHeight = h;
    gBarPattern.clear();
    if (!symbol)
        return;
    gBarPattern = symbol->pattern();
    gPatternModules = SumPatternModules(gBarPattern);
    gModuleWidth = Width / symbol->moduleCount();
    for (const BarPiece& piece : symbol->pieces) {
        DrawBarPattern(piece.widths, QString());
        if (piece.gapAfter)
            gBarX = float(gBarX + piece.gapAfter * gModuleWidth);
    }
    if (PrintChars) {
        DrawSurface* s = gDrawTarget;
        s->setFontSize(FontSize);
        s->setCurrentX(X + Width / 2 - s->textWidth(symbol->data) / 2);
        s->setCurrentY(Y + gBarHeight);
        s->print(symbol->data);
    }
}

}  // namespace

void DrawCode2of5(const QString& Data, float X, float Y, double h, double Width, bool PrintChars, double FontSize)
{
    DrawWidthSymbol(BuildCode2of5(Data), X, Y, h, Width, PrintChars, FontSize);
}

void DrawInterleaved2of5(QString& Data, float X, float Y, double h, double Width, bool PrintChars, double FontSize)
{
    const auto symbol = BuildInterleaved2of5(Data);
    if (symbol)
        Data = symbol->data;
    DrawWidthSymbol(symbol, X, Y, h, Width, PrintChars, FontSize);
}

void DrawCode39(const QString& Data, float X, float Y, double h, double Width, bool PrintChars, double FontSize)
{
    DrawWidthSymbol(BuildCode39(Data), X, Y, h, Width, PrintChars, FontSize);
}

void DrawCode39Extended(const QString& Data, float X, float Y, double h, double Width, bool PrintChars, double FontSize)
{
    DrawWidthSymbol(BuildCode39Extended(Data), X, Y, h, Width, PrintChars, FontSize);
}

void DrawCodabar(const QString& Data, float X, float Y, double h, double Width, bool PrintChars, double FontSize)
{
    DrawWidthSymbol(BuildCodabar(Data), X, Y, h, Width, PrintChars, FontSize);
}

void DrawCode128(const QString& Data, int16_t Subtype, float X, float Y, double h, double Width,
                 bool PrintChars, double FontSize)
{
    DrawWidthSymbol(BuildCode128(Data, Subtype), X, Y, h, Width, PrintChars, FontSize);
}
