#include "platform/TextShapeCache.h"

#include <QTextLayout>
#include <array>
#include <bitset>
#include <functional>
#include <map>
#include <vector>

namespace {

constexpr qsizetype kMaxLinesPerFont = 2048;   // a few hundred kilobytes of glyphs at most
constexpr qsizetype kMaxFonts = 64;

// The printable ASCII characters that lines may be put together from.
constexpr char16_t kFirst = 0x20, kLast = 0x7E;
constexpr int kChars = kLast - kFirst + 1;

bool IsPlain(char16_t c) { return c >= kFirst && c <= kLast; }

// Every ordered pair of the characters once, in one text (a de Bruijn sequence).
QString EveryPair()
{
    QString out;
    out.reserve(kChars * kChars + 1);
    std::vector<int> a(3 * kChars, 0);
    // The standard recursive construction, unrolled for pairs.
    std::vector<int> seq;
    std::function<void(int, int)> db = [&](int t, int p) {
        if (t > 2) {
            if (2 % p == 0)
                for (int j = 1; j <= p; ++j)
                    seq.push_back(a[size_t(j)]);
            return;
        }
        a[size_t(t)] = a[size_t(t - p)];
        db(t + 1, p);
        for (int j = a[size_t(t - p)] + 1; j < kChars; ++j) {
            a[size_t(t)] = j;
            db(t + 1, t);
        }
    };
    db(1, 1);
    for (int v : seq)
        out += QChar(char16_t(kFirst + v));
    out += QChar(char16_t(kFirst + seq.front()));   // the pair that wraps around
    return out;
}

struct LaidOut {
    double advance = 0;
    QList<QGlyphRun> runs;
};

LaidOut LayOut(const QFont& font, QPaintDevice* device, const QString& line)
{
    LaidOut out;
    QTextLayout layout(line, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    if (textLine.isValid()) {
        textLine.setLineWidth(1.0e7);   // one line, never wrapped
        textLine.setPosition(QPointF(0, 0));
        out.advance = textLine.naturalTextWidth();
    }
    layout.endLayout();
    out.runs = layout.glyphRuns();
    return out;
}

} // namespace

struct TextShapeCache::PlainGlyphs {
    bool usable = false;
    QGlyphRun pattern;                     // the font and flags of a run
    double baseline = 0;                   // the glyphs' vertical position
    double top = 0, height = 0;            // of a run's box (a box is not computed glyph by glyph when drawn)
    std::array<quint32, kChars> glyph{};
    std::array<double, kChars> advance{};
    std::array<double, kChars> lastWidth{};   // what a character adds to a line's width when it ends it
    std::bitset<kChars> single;            // characters always shaped as the same one glyph
    std::bitset<kChars * kChars> kerned;   // pairs set closer or wider than the first's advance

    void learn(const QFont& font, QPaintDevice* device)
    {
        static const QString text = EveryPair();
        const LaidOut laid = LayOut(font, device, text);
        if (laid.runs.size() != 1)
            return;
        const QGlyphRun& run = laid.runs.front();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        if (glyphs.size() != text.size() || positions.size() != text.size())
            return;   // ligatures or split characters: no putting together
        baseline = positions.front().y();
        for (const QPointF& p : positions)
            if (p.y() != baseline)
                return;
        // A character's glyph, and its advance: the spacing it most often has to the next.
        std::array<std::map<double, int>, kChars> spacings;
        std::bitset<kChars> seen, mixed;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const int c = text[i].unicode() - kFirst;
            if (!seen[size_t(c)]) {
                seen[size_t(c)] = true;
                glyph[size_t(c)] = glyphs[i];
            } else if (glyph[size_t(c)] != glyphs[i]) {
                mixed[size_t(c)] = true;
            }
            if (i + 1 < text.size())
                ++spacings[size_t(c)][positions[i + 1].x() - positions[i].x()];
        }
        for (int c = 0; c < kChars; ++c) {
            int best = 0;
            for (const auto& [value, count] : spacings[size_t(c)])
                if (count > best)
                    best = count, advance[size_t(c)] = value;
            single[size_t(c)] = seen[size_t(c)] && !mixed[size_t(c)] && best > 0;
            if (single[size_t(c)])
                lastWidth[size_t(c)] = LayOut(font, device, QString(QChar(char16_t(kFirst + c)))).advance;
        }
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            const int a = text[i].unicode() - kFirst, b = text[i + 1].unicode() - kFirst;
            if (positions[i + 1].x() - positions[i].x() != advance[size_t(a)])
                kerned[size_t(a * kChars + b)] = true;
        }
        pattern = run;
        top = run.boundingRect().top();
        height = run.boundingRect().height();
        usable = true;
    }

    // The line put together, when every character and neighbouring pair allows it.
    bool compose(const QString& line, ShapedLine& out) const
    {
        if (!usable || line.isEmpty() || line.back() == QLatin1Char(' '))
            return false;   // a trailing space does not count in a line's width
        QList<quint32> glyphs;
        QList<QPointF> positions;
        glyphs.reserve(line.size());
        positions.reserve(line.size());
        double x = 0, width = 0;
        int previous = -1;
        for (const QChar ch : line) {
            if (!IsPlain(ch.unicode()))
                return false;
            const int c = ch.unicode() - kFirst;
            if (!single[size_t(c)] || (previous >= 0 && kerned[size_t(previous * kChars + c)]))
                return false;
            glyphs.push_back(glyph[size_t(c)]);
            positions.push_back(QPointF(x, baseline));
            width = x + lastWidth[size_t(c)];
            x += advance[size_t(c)];
            previous = c;
        }
        QGlyphRun run = pattern;
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        run.setBoundingRect(QRectF(0, top, x, height));
        out.advance = width;
        out.runs = {run};
        return true;
    }
};

struct TextShapeCache::FontLines {
    QHash<QString, ShapedLine> lines;
    // Learnt at the second line not seen before: a font that only ever shows one text
    // (a fixed caption) never pays for learning its characters.
    std::unique_ptr<PlainGlyphs> plain;
    int unseen = 0;
};

TextShapeCache::TextShapeCache() = default;
TextShapeCache::~TextShapeCache() = default;

void TextShapeCache::clear()
{
    m_fonts.clear();
}

ShapedLine TextShapeCache::shapeWhole(const QFont& font, QPaintDevice* device, const QString& line)
{
    LaidOut laid = LayOut(font, device, line);
    ShapedLine shaped;
    shaped.advance = laid.advance;
    shaped.runs = std::move(laid.runs);
    return shaped;
}

std::shared_ptr<TextShapeCache::FontLines> TextShapeCache::fontLines(const QString& fontKey)
{
    auto it = m_fonts.find(fontKey);
    if (it != m_fonts.end())
        return *it;
    if (m_fonts.size() >= kMaxFonts)
        m_fonts.clear();
    return *m_fonts.insert(fontKey, std::make_shared<FontLines>());
}

ShapedLine TextShapeCache::shape(FontLines& f, const QFont& font, QPaintDevice* device, const QString& line)
{
    auto it = f.lines.constFind(line);
    if (it != f.lines.constEnd())
        return *it;
    if (f.lines.size() >= kMaxLinesPerFont)
        f.lines.clear();
    if (!f.plain && ++f.unseen >= 2) {
        f.plain = std::make_unique<PlainGlyphs>();
        f.plain->learn(font, device);
    }
    ShapedLine shaped;
    if (!f.plain || !f.plain->compose(line, shaped))
        shaped = shapeWhole(font, device, line);
    f.lines.insert(line, shaped);
    return shaped;
}

ShapedLine TextShapeCache::shape(const QString& fontKey, const QFont& font, QPaintDevice* device, const QString& line)
{
    return shape(*fontLines(fontKey), font, device, line);
}
