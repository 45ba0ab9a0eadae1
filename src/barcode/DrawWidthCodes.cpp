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

bool DrawWidthSymbol(BarcodeState& st, const std::optional<LinearSymbol>& symbol, float X, float Y, double h,
                     double Width, bool PrintChars, double FontSize)
{
    st.PrintSymbolChars = false;
    st.BarX = X;
    st.BarY = Y;
    st.BarHeight = h;
    st.BarPattern.clear();
    if (!symbol)
        return false;
    st.BarPattern = symbol->pattern();
    st.PatternModules = SumPatternModules(st.BarPattern);
    st.ModuleWidth = Width / symbol->moduleCount();
    for (const BarPiece& piece : symbol->pieces) {
        DrawBarPattern(st, piece.widths, QString());
        if (piece.gapAfter)
            st.BarX = float(st.BarX + piece.gapAfter * st.ModuleWidth);
    }
    if (PrintChars) {
        DrawSurface* s = &st.surface;
        s->setFontSize(FontSize);
        s->setCurrentX(X + Width / 2 - s->textWidth(symbol->data) / 2);
        s->setCurrentY(Y + st.BarHeight);
        s->print(symbol->data);
    }
    return true;
}

}  // namespace

bool DrawCode2of5(BarcodeState& st, const QString& Data, float X, float Y, double h, double Width, bool PrintChars, double FontSize)
{
    return DrawWidthSymbol(st, BuildCode2of5(Data), X, Y, h, Width, PrintChars, FontSize);
}

bool DrawInterleaved2of5(BarcodeState& st, QString& Data, float X, float Y, double h, double Width, bool PrintChars, double FontSize)
{
    const auto symbol = BuildInterleaved2of5(Data);
    if (symbol)
        Data = symbol->data;
    return DrawWidthSymbol(st, symbol, X, Y, h, Width, PrintChars, FontSize);
}

bool DrawCode39(BarcodeState& st, const QString& Data, float X, float Y, double h, double Width, bool PrintChars, double FontSize)
{
    return DrawWidthSymbol(st, BuildCode39(Data), X, Y, h, Width, PrintChars, FontSize);
}

bool DrawCode39Extended(BarcodeState& st, const QString& Data, float X, float Y, double h, double Width, bool PrintChars, double FontSize)
{
    return DrawWidthSymbol(st, BuildCode39Extended(Data), X, Y, h, Width, PrintChars, FontSize);
}

bool DrawCodabar(BarcodeState& st, const QString& Data, float X, float Y, double h, double Width, bool PrintChars, double FontSize)
{
    return DrawWidthSymbol(st, BuildCodabar(Data), X, Y, h, Width, PrintChars, FontSize);
}

bool DrawCode128(BarcodeState& st, const QString& Data, int16_t Subtype, float X, float Y, double h, double Width,
                 bool PrintChars, double FontSize)
{
    return DrawWidthSymbol(st, BuildCode128(Data, Subtype), X, Y, h, Width, PrintChars, FontSize);
}
