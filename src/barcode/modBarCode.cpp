#include "barcode/modBarCode.h"
#include "barcode/BarcodeState.h"
#include "barcode/BarcodeType.h"
#include "barcode/UpcEanPatterns.h"
#include "platform/DrawSurface.h"
#include <cmath>

namespace {

bool IsBlankOnly(const QString& s)
{
    for (QChar c : s)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

}  // namespace

bool DrawBarcode(DrawSurface& Surface, QString& Data, int16_t BarType, float X, float Y, double Height, double Width,
                 bool PrintChars, double FontSize, const QString& FontName)
{
    if (!std::isfinite(FontSize))
        FontSize = 0;   // keeps the surface's size, as a size of 0 does
    DrawSurface* s = &Surface;
    if (IsBlankOnly(Data))
        return false;
    if (!FontName.isEmpty())
        s->setFontName(FontName);
    const int savedMode = s->drawMode();
    s->setDrawStyle(vbInvisible);
    s->setDrawMode(vbMaskPen);
    s->setFontSize(FontSize);
    s->setFontBold(false);
    s->setFontItalic(false);
    s->setForeColor(kBlack);

    const Symbology* type = FindSymbology(BarType);
    const BarcodeEncoder encoder = type ? type->encoder : BarcodeEncoder::None;
    double h = Height;
    if (PrintChars)
        h = Height - (encoder == BarcodeEncoder::UpcEan ? 0.65 : 0.85) * s->textHeight(QStringLiteral("1"));

    // A box that is no number (from a damaged file or a division by zero) draws nothing.
    const bool finite = std::isfinite(X) && std::isfinite(Y) && std::isfinite(h) && std::isfinite(Width);
    BarcodeState st(*s);
    bool drawn = false;
    if (finite && BarcodeCharactersAllowed(BarType, Data)) {
        switch (encoder) {
        case BarcodeEncoder::UpcEan: drawn = DrawUpcEan(st, Data, BarType, X, Y, h, Width, PrintChars, FontSize); break;
        case BarcodeEncoder::Code2of5: drawn = DrawCode2of5(st, Data, X, Y, h, Width, PrintChars, FontSize); break;
        case BarcodeEncoder::Interleaved2of5: drawn = DrawInterleaved2of5(st, Data, X, Y, h, Width, PrintChars, FontSize); break;
        case BarcodeEncoder::Code128: drawn = DrawCode128(st, Data, type->subtype, X, Y, h, Width, PrintChars, FontSize); break;
        case BarcodeEncoder::Code39: drawn = DrawCode39(st, Data, X, Y, h, Width, PrintChars, FontSize); break;
        case BarcodeEncoder::Code39Extended: drawn = DrawCode39Extended(st, Data, X, Y, h, Width, PrintChars, FontSize); break;
        case BarcodeEncoder::Codabar: drawn = DrawCodabar(st, Data, X, Y, h, Width, PrintChars, FontSize); break;
        case BarcodeEncoder::PostNet: drawn = DrawPostNet(st, Data, X, Y); break;
        case BarcodeEncoder::RoyalMail: drawn = DrawRoyalMail(st, Data, X, Y); break;
        case BarcodeEncoder::None: break;
        }
    }

    s->setDrawMode(savedMode);
    s->setDrawStyle(vbSolid);
    return drawn;
}

void DrawBarPattern(BarcodeState& st, std::string_view Pattern, const QString& Caption)
{
    DrawSurface* s = &st.surface;
    const float captionX = (!Pattern.empty() && Pattern.front() == '0') ? float(st.BarX + st.ModuleWidth) : st.BarX;
    bool bar = true;
    bool captionDone = false;
    for (char c : Pattern) {
        const int d = (c >= '0' && c <= '9') ? c - '0' : 0;
        const double w = d * st.ModuleWidth;
        if (w > 0) {
            if (bar) {
                s->box(st.BarX, st.BarY, st.BarX + w, st.BarY + st.BarHeight, kBlack, true);
                if (!captionDone && st.PrintSymbolChars) {
                    s->setCurrentX(captionX);
                    s->setCurrentY(st.BarY + st.BarHeight + 0.25);
                    s->print(Caption);
                }
                captionDone = true;
            }
            st.BarX = float(st.BarX + w);
        }
        bar = !bar;
    }
}

void DrawGuardBars(BarcodeState& st, int kind)
{
    const double saved = st.BarHeight;
    st.BarHeight += 1.25;
    DrawBarPattern(st, GuardPattern(kind), QString());
    st.BarHeight = saved;
}
