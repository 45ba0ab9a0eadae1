// PostNet and Royal Mail CBC: bars of fixed size, from (X, Y), with no text.
#include "barcode/BarcodeState.h"
#include "barcode/PostalPatterns.h"
#include "barcode/modBarCode.h"
#include "platform/DrawSurface.h"

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kPostNetBar = 0.02 * kMmPerInch;      // 0.508
constexpr double kPostNetSpace = 0.026 * kMmPerInch;   // 0.6604
constexpr double kPostNetTall = 0.125 * kMmPerInch;    // 3.175
constexpr double kPostNetShort = 0.05 * kMmPerInch;    // 1.27
constexpr double kPostNetShortTop = 1.9;

constexpr double kFourStateBar = 0.55;
constexpr double kFourStatePitch = 1.1;

template <typename Draw>
void DrawPostal(const std::optional<QString>& bars, float X, float Y, Draw draw)
{
    DrawSurface* s = gDrawTarget;
    gBarX = X;
    gBarY = Y;
    const int savedStyle = s->drawStyle();
    s->setDrawStyle(vbInvisible);
    if (bars)
        draw(*bars);
    s->setDrawStyle(savedStyle);
}

}  // namespace

void DrawPostNetPattern(const QString& codes)
{
    DrawSurface* s = gDrawTarget;
    for (QChar c : codes) {
        gModuleWidth = kPostNetBar;
        double top = gBarY;
        if (c == QLatin1Char('1')) {
            gBarHeight = kPostNetShort;
            top = gBarY + kPostNetShortTop;
        } else {
            gBarHeight = kPostNetTall;
        }
        s->box(gBarX, top, gBarX + gModuleWidth, top + gBarHeight, kBlack, true);
        gSpaceWidth = kPostNetSpace;
        gBarX = float(gBarX + gModuleWidth + gSpaceWidth);
    }
}

void DrawFourStatePattern(const QString& codes)
{
    DrawSurface* s = gDrawTarget;
    for (QChar c : codes) {
        gModuleWidth = kFourStateBar;
        double top = gBarY;
        switch (c.unicode()) {
        case '0': gBarHeight = 5.0; break;                     // full bar
        case '1': gBarHeight = 3.25; top = gBarY + 1.75; break; // descender
        case '2': gBarHeight = 3.25; break;                    // ascender
        default: gBarHeight = 1.5; top = gBarY + 1.75; break;   // tracker
        }
        s->box(gBarX, top, gBarX + kFourStateBar, top + gBarHeight, kBlack, true);
        gSpaceWidth = kFourStateBar;
        gBarX = float(gBarX + kFourStatePitch);
    }
}

void DrawPostNet(const QString& Data, float X, float Y)
{
    DrawPostal(BuildPostNetBars(Data), X, Y, DrawPostNetPattern);
}

void DrawRoyalMail(const QString& Data, float X, float Y)
{
    DrawPostal(BuildRoyalMailBars(Data), X, Y, DrawFourStatePattern);
}
