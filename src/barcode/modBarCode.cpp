#include "barcode/modBarCode.h"
#include "barcode/BarcodeState.h"
#include "barcode/BarcodeType.h"
#include "barcode/UpcEanPatterns.h"
#include "platform/DrawSurface.h"
#include <cmath>

double gModuleWidth = 0;
double gBarHeight = 0;
double gSpaceWidth = 0;
float gBarX = 0;
float gBarY = 0;
bool gPrintSymbolChars = false;
std::string gBarPattern;
int gPatternModules = 0;

namespace {

bool IsBlankOnly(const QString& s)
{
    for (QChar c : s)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

}  // namespace

void DrawBarcode(QString& Data, int16_t BarType, float X, float Y, double Height, double Width,
                 bool PrintChars, double FontSize, const QString& FontName)
{
    if (!std::isfinite(FontSize))
        FontSize = 0;   // keeps the surface's size, as a size of 0 does
    DrawSurface* s = gDrawTarget;
    if (!s || IsBlankOnly(Data))
        return;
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
    if (finite && BarcodeCharactersAllowed(BarType, Data)) {
        switch (encoder) {
        case BarcodeEncoder::UpcEan: DrawUpcEan(Data, BarType, X, Y, h, Width, PrintChars, FontSize); break;
        case BarcodeEncoder::Code2of5: DrawCode2of5(Data, X, Y, h, Width, PrintChars, FontSize); break;
        case BarcodeEncoder::Interleaved2of5: DrawInterleaved2of5(Data, X, Y, h, Width, PrintChars, FontSize); break;
        case BarcodeEncoder::Code128: DrawCode128(Data, type->subtype, X, Y, h, Width, PrintChars, FontSize); break;
        case BarcodeEncoder::Code39: DrawCode39(Data, X, Y, h, Width, PrintChars, FontSize); break;
        case BarcodeEncoder::Code39Extended: DrawCode39Extended(Data, X, Y, h, Width, PrintChars, FontSize); break;
        case BarcodeEncoder::Codabar: DrawCodabar(Data, X, Y, h, Width, PrintChars, FontSize); break;
        case BarcodeEncoder::PostNet: DrawPostNet(Data, X, Y); break;
        case BarcodeEncoder::RoyalMail: DrawRoyalMail(Data, X, Y); break;
        case BarcodeEncoder::None: break;
        }
    }

    s->setDrawMode(savedMode);
    s->setDrawStyle(vbSolid);
}

void DrawBarPattern(std::string_view Pattern, const QString& Caption)
{
    DrawSurface* s = gDrawTarget;
    if (!s)
        return;
    const float captionX = (!Pattern.empty() && Pattern.front() == '0') ? float(gBarX + gModuleWidth) : gBarX;
    bool bar = true;
    bool captionDone = false;
    for (char c : Pattern) {
        const int d = (c >= '0' && c <= '9') ? c - '0' : 0;
        const double w = d * gModuleWidth;
        if (w > 0) {
            if (bar) {
                s->box(gBarX, gBarY, gBarX + w, gBarY + gBarHeight, kBlack, true);
                if (!captionDone && gPrintSymbolChars) {
                    s->setCurrentX(captionX);
                    s->setCurrentY(gBarY + gBarHeight + 0.25);
                    s->print(Caption);
                }
                captionDone = true;
            }
            gBarX = float(gBarX + w);
        }
        bar = !bar;
    }
}

void DrawGuardBars(int kind)
{
    const double saved = gBarHeight;
    gBarHeight += 1.25;
    DrawBarPattern(GuardPattern(kind), QString());
    gBarHeight = saved;
}
