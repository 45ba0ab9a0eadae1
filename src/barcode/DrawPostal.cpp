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
bool DrawPostal(BarcodeState& st, const std::optional<QString>& bars, float X, float Y, Draw draw)
{
    DrawSurface* s = &st.surface;
    st.BarX = X;
    st.BarY = Y;
    const int savedStyle = s->drawStyle();
    s->setDrawStyle(vbInvisible);
    if (bars)
        draw(st, *bars);
    s->setDrawStyle(savedStyle);
    return bars.has_value();
}

}  // namespace

void DrawPostNetPattern(BarcodeState& st, const QString& codes)
{
    DrawSurface* s = &st.surface;
    for (QChar c : codes) {
        st.ModuleWidth = kPostNetBar;
        double top = st.BarY;
        if (c == QLatin1Char('1')) {
            st.BarHeight = kPostNetShort;
            top = st.BarY + kPostNetShortTop;
        } else {
            st.BarHeight = kPostNetTall;
        }
        s->box(st.BarX, top, st.BarX + st.ModuleWidth, top + st.BarHeight, kBlack, true);
        st.SpaceWidth = kPostNetSpace;
        st.BarX = float(st.BarX + st.ModuleWidth + st.SpaceWidth);
    }
}

void DrawFourStatePattern(BarcodeState& st, const QString& codes)
{
    DrawSurface* s = &st.surface;
    for (QChar c : codes) {
        st.ModuleWidth = kFourStateBar;
        double top = st.BarY;
        switch (c.unicode()) {
        case '0': st.BarHeight = 5.0; break;                     // full bar
        case '1': st.BarHeight = 3.25; top = st.BarY + 1.75; break; // descender
        case '2': st.BarHeight = 3.25; break;                    // ascender
        default: st.BarHeight = 1.5; top = st.BarY + 1.75; break;   // tracker
        }
        s->box(st.BarX, top, st.BarX + kFourStateBar, top + st.BarHeight, kBlack, true);
        st.SpaceWidth = kFourStateBar;
        st.BarX = float(st.BarX + kFourStatePitch);
    }
}

bool DrawPostNet(BarcodeState& st, const QString& Data, float X, float Y)
{
    return DrawPostal(st, BuildPostNetBars(Data), X, Y, DrawPostNetPattern);
}

bool DrawRoyalMail(BarcodeState& st, const QString& Data, float X, float Y)
{
    return DrawPostal(st, BuildRoyalMailBars(Data), X, Y, DrawFourStatePattern);
}
