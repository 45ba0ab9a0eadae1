// STAND-IN: see StandInDrawBarcode.h. Draws Code 39 (types 9 and 10) and nothing else.
#include "render/StandInDrawBarcode.h"

#include "platform/DrawSurface.h"

#include <QHash>

namespace {

const QHash<QChar, const char*>& Code39Table()
{
    static const QHash<QChar, const char*> table = {
        {'0', "nnnwwnwnn"}, {'1', "wnnwnnnnw"}, {'2', "nnwwnnnnw"}, {'3', "wnwwnnnnn"}, {'4', "nnnwwnnnw"},
        {'5', "wnnwwnnnn"}, {'6', "nnwwwnnnn"}, {'7', "nnnwnnwnw"}, {'8', "wnnwnnwnn"}, {'9', "nnwwnnwnn"},
        {'A', "wnnnnwnnw"}, {'B', "nnwnnwnnw"}, {'C', "wnwnnwnnn"}, {'D', "nnnnwwnnw"}, {'E', "wnnnwwnnn"},
        {'F', "nnwnwwnnn"}, {'G', "nnnnnwwnw"}, {'H', "wnnnnwwnn"}, {'I', "nnwnnwwnn"}, {'J', "nnnnwwwnn"},
        {'K', "wnnnnnnww"}, {'L', "nnwnnnnww"}, {'M', "wnwnnnnwn"}, {'N', "nnnnwnnww"}, {'O', "wnnnwnnwn"},
        {'P', "nnwnwnnwn"}, {'Q', "nnnnnnwww"}, {'R', "wnnnnnwwn"}, {'S', "nnwnnnwwn"}, {'T', "nnnnwnwwn"},
        {'U', "wwnnnnnnw"}, {'V', "nwwnnnnnw"}, {'W', "wwwnnnnnn"}, {'X', "nwnnwnnnw"}, {'Y', "wwnnwnnnn"},
        {'Z', "nwwnwnnnn"}, {'-', "nwnnnnwnw"}, {'.', "wwnnnnwnn"}, {' ', "nwwnnnwnn"}, {'*', "nwnnwnwnn"},
    };
    return table;
}

}  // namespace

void DrawBarcode(QString& Data, int16_t BarType, float X, float Y, double Height, double Width, bool PrintChars,
                 double FontSize, const QString& FontName)
{
    DrawSurface* s = gDrawTarget;
    if (!s || Data.trimmed().isEmpty()) return;
    if (!FontName.isEmpty()) s->setFontName(FontName);
    const int mode = s->drawMode();
    s->setDrawStyle(vbInvisible);
    s->setDrawMode(vbMaskPen);
    s->setFontSize(FontSize);
    s->setFontBold(false);
    s->setFontItalic(false);
    s->setForeColor(kBlack);
    double h = Height;
    if (PrintChars) h = Height - 0.85 * s->textHeight(QStringLiteral("1"));

    QString pattern;
    bool ok = BarType == 9 || BarType == 10;
    const QString full = QStringLiteral("*") + Data + QStringLiteral("*");
    for (int i = 0; ok && i < full.size(); ++i) {
        if (i > 0 && i < full.size() - 1 && full[i] == QLatin1Char('*')) ok = false;
        auto it = Code39Table().find(full[i]);
        if (it == Code39Table().end()) {
            ok = false;
            break;
        }
        pattern += QString::fromLatin1(*it);
        if (i + 1 < full.size()) pattern += QLatin1Char('n');   // the gap between characters
    }
    if (ok) {
        int modules = 0;
        for (QChar c : pattern) modules += c == QLatin1Char('w') ? 2 : 1;
        const double mw = Width / modules;
        double x = X;
        for (int i = 0; i < pattern.size(); ++i) {
            const double w = (pattern[i] == QLatin1Char('w') ? 2 : 1) * mw;
            if (i % 2 == 0) s->box(x, Y, x + w, Y + h, kBlack, true);
            x += w;
        }
        if (PrintChars) {
            s->setFontSize(FontSize);
            s->setCurrentX(X + Width / 2 - s->textWidth(Data) / 2);
            s->setCurrentY(Y + h);
            s->printInline(Data);
        }
    }
    s->setDrawMode(mode);
    s->setDrawStyle(vbSolid);
}
