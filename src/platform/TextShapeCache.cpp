#include "platform/TextShapeCache.h"

#include <QTextLayout>
#include <array>
#include <bitset>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace {

constexpr qsizetype kMaxLinesPerFont = 2048;   // a few hundred kilobytes of glyphs at most
constexpr qsizetype kMaxFonts = 64;
constexpr qsizetype kMaxLearntFonts = 256;   // some 40 kilobytes each at most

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

// What a font at one device resolution shapes character by character: found once in the
// program's life (every surface and every print run of the same font and resolution shares
// it) and kept as plain numbers, so it holds no font object of any thread.
//
// First all printable characters are laid out at once, every ordered pair of them in one
// sample. Where the sample disagrees with the characters one by one (a font with ligatures
// gives fewer glyphs than characters), each character is learnt on its own when a line first
// needs it, from a sample of it beside every character on either side: a character that
// forms a ligature or a contextual form with any neighbour is never put together; the others
// (digits first, in these fonts) are.
struct TextShapeCache::PlainGlyphs {
    std::mutex lock;
    bool byCharacter = false;              // the whole sample disagreed: learn each character alone
    bool metricsKnown = false;
    double baseline = 0;                   // the glyphs' vertical position
    double top = 0, height = 0;            // of a run's box (a box is not computed glyph by glyph when drawn)
    std::array<quint32, kChars> glyph{};
    std::array<double, kChars> advance{};
    std::array<double, kChars> lastWidth{};   // what a character adds to a line's width when it ends it
    std::bitset<kChars> learnt;            // asked of the font (learnt or refused)
    std::bitset<kChars> single;            // characters always shaped as the same one glyph
    std::bitset<kChars * kChars> plainPair;   // (a, b): b follows a at a's advance
    // (a, b): the glyph b has after a, from a's own sample (learning by character only): b is
    // put after a only when it is b's own glyph.
    std::vector<quint32> glyphAfter;

    // Takes the box and baseline of the first run learnt; false when a run disagrees.
    bool sameMetrics(const QGlyphRun& run, double y)
    {
        const QRectF box = run.boundingRect();
        if (!metricsKnown) {
            metricsKnown = true;
            baseline = y;
            top = box.top();
            height = box.height();
            return true;
        }
        return y == baseline && box.top() == top && box.height() == height;
    }

    void learnWhole(const QFont& font, QPaintDevice* device)
    {
        learnt.set();
        static const QString text = EveryPair();
        const LaidOut laid = LayOut(font, device, text);
        if (laid.runs.size() != 1)
            return;   // a character from another font: none is put together
        const QGlyphRun& run = laid.runs.front();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        if (glyphs.size() != text.size() || positions.size() != text.size()) {
            // Ligatures or split characters: each character on its own.
            learnt.reset();
            byCharacter = true;
            glyphAfter.assign(size_t(kChars) * kChars, 0);
            return;
        }
        for (const QPointF& p : positions)
            if (p.y() != positions.front().y())
                return;
        sameMetrics(run, positions.front().y());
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
        plainPair.set();
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            const int a = text[i].unicode() - kFirst, b = text[i + 1].unicode() - kFirst;
            if (positions[i + 1].x() - positions[i].x() != advance[size_t(a)])
                plainPair[size_t(a * kChars + b)] = false;
        }
    }

    // The character c beside every character: c x0 c x1 ... c x94 c.
    void learnCharacter(int c, const QFont& font, QPaintDevice* device)
    {
        learnt[size_t(c)] = true;
        const QChar own(char16_t(kFirst + c));
        QString text;
        text.reserve(2 * kChars + 1);
        for (int x = 0; x < kChars; ++x)
            text += own, text += QChar(char16_t(kFirst + x));
        text += own;
        const LaidOut laid = LayOut(font, device, text);
        if (laid.runs.size() != 1)
            return;
        const QGlyphRun& run = laid.runs.front();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        if (glyphs.size() != text.size() || positions.size() != text.size())
            return;   // it forms a ligature with a neighbour (or one of them does with it)
        for (qsizetype i = 0; i < text.size(); i += 2)
            if (glyphs[i] != glyphs.front())
                return;   // a contextual form
        for (const QPointF& p : positions)
            if (p.y() != positions.front().y())
                return;
        if (!sameMetrics(run, positions.front().y()))
            return;
        std::map<double, int> spacings;
        for (qsizetype i = 0; i + 1 < text.size(); i += 2)
            ++spacings[positions[i + 1].x() - positions[i].x()];
        int best = 0;
        for (const auto& [value, count] : spacings)
            if (count > best)
                best = count, advance[size_t(c)] = value;
        glyph[size_t(c)] = glyphs.front();
        for (int x = 0; x < kChars; ++x) {
            const qsizetype i = 2 * x;
            plainPair[size_t(c * kChars + x)] = positions[i + 1].x() - positions[i].x() == advance[size_t(c)];
            glyphAfter[size_t(c * kChars + x)] = glyphs[i + 1];
        }
        lastWidth[size_t(c)] = LayOut(font, device, QString(own)).advance;
        single[size_t(c)] = true;
    }

    bool usable(int c, const QFont& font, QPaintDevice* device)
    {
        if (!learnt[size_t(c)] && byCharacter)
            learnCharacter(c, font, device);
        return single[size_t(c)];
    }

    // The glyphs and places of the line put together, when every character and neighbouring
    // pair allows it.
    bool compose(const QString& line, const QFont& font, QPaintDevice* device, QList<quint32>& glyphs,
                 QList<QPointF>& positions, double& width, double& extent)
    {
        if (line.isEmpty() || line.back() == QLatin1Char(' '))
            return false;   // a trailing space does not count in a line's width
        glyphs.reserve(line.size());
        positions.reserve(line.size());
        double x = 0;
        width = 0;
        int previous = -1;
        for (const QChar ch : line) {
            if (!IsPlain(ch.unicode()))
                return false;
            const int c = ch.unicode() - kFirst;
            if (!usable(c, font, device))
                return false;
            if (previous >= 0) {
                const size_t pair = size_t(previous * kChars + c);
                if (!plainPair[pair] || (byCharacter && glyphAfter[pair] != glyph[size_t(c)]))
                    return false;
            }
            glyphs.push_back(glyph[size_t(c)]);
            positions.push_back(QPointF(x, baseline));
            width = x + lastWidth[size_t(c)];
            x += advance[size_t(c)];
            previous = c;
        }
        extent = x;
        return true;
    }
};

namespace {

// Every font's learnt characters, by font and device resolution.
struct LearntFonts {
    std::mutex lock;
    QHash<QString, std::shared_ptr<TextShapeCache::PlainGlyphs>> fonts;
};

LearntFonts& Learnt()
{
    static LearntFonts* learnt = new LearntFonts;   // numbers only; never torn down
    return *learnt;
}

QString LearntKey(const QFont& font, QPaintDevice* device)
{
    return font.key() + QChar(0x1F) + QString::number(device ? device->logicalDpiX() : 0) + QChar(0x1F)
        + QString::number(device ? device->logicalDpiY() : 0) + QChar(0x1F)
        + QString::number(device ? device->devType() : 0);
}

} // namespace

std::shared_ptr<TextShapeCache::PlainGlyphs> TextShapeCache::learntGlyphs(const QFont& font, QPaintDevice* device,
                                                                           bool learn)
{
    const QString key = LearntKey(font, device);
    LearntFonts& all = Learnt();
    std::shared_ptr<PlainGlyphs> plain;
    {
        std::lock_guard<std::mutex> hold(all.lock);
        auto it = all.fonts.constFind(key);
        if (it != all.fonts.constEnd())
            return *it;
        if (!learn)
            return nullptr;
        if (all.fonts.size() >= kMaxLearntFonts)
            all.fonts.clear();   // surfaces keep what they hold
        plain = std::make_shared<PlainGlyphs>();
        std::lock_guard<std::mutex> own(plain->lock);   // others wait for the learning
        all.fonts.insert(key, plain);
        plain->learnWhole(font, device);
    }
    return plain;
}

struct TextShapeCache::FontLines {
    QHash<QString, ShapedLine> lines;
    // Learnt at the second line not seen before, unless the font was learnt already: a font
    // that only ever shows one text (a fixed caption) never pays for learning its characters.
    std::shared_ptr<PlainGlyphs> plain;
    int unseen = 0;
    QGlyphRun pattern;                     // the font and flags of a run, from this device
    bool patterned = false;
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

bool TextShapeCache::compose(FontLines& f, const QFont& font, QPaintDevice* device, const QString& line,
                             ShapedLine& out)
{
    if (!f.plain)
        return false;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    double width = 0, extent = 0;
    {
        std::lock_guard<std::mutex> hold(f.plain->lock);
        if (!f.plain->compose(line, font, device, glyphs, positions, width, extent))
            return false;
    }
    if (!f.patterned) {
        // A run of this font from this device: a character that is put together is one glyph
        // of the font itself.
        const LaidOut laid = LayOut(font, device, line.left(1));
        if (laid.runs.size() != 1)
            return false;
        f.pattern = laid.runs.front();
        f.patterned = true;
    }
    std::lock_guard<std::mutex> hold(f.plain->lock);
    QGlyphRun run = f.pattern;
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    run.setBoundingRect(QRectF(0, f.plain->top, extent, f.plain->height));
    out.advance = width;
    out.runs = {run};
    return true;
}

ShapedLine TextShapeCache::shape(FontLines& f, const QFont& font, QPaintDevice* device, const QString& line)
{
    auto it = f.lines.constFind(line);
    if (it != f.lines.constEnd())
        return *it;
    if (f.lines.size() >= kMaxLinesPerFont)
        f.lines.clear();
    if (!f.plain)
        f.plain = learntGlyphs(font, device, ++f.unseen >= 2);
    ShapedLine shaped;
    if (!compose(f, font, device, line, shaped))
        shaped = shapeWhole(font, device, line);
    f.lines.insert(line, shaped);
    return shaped;
}

bool TextShapeCache::putTogether(const QString& fontKey, const QFont& font, QPaintDevice* device, const QString& line)
{
    FontLines& f = *fontLines(fontKey);
    if (!f.plain)
        f.plain = learntGlyphs(font, device, true);
    ShapedLine unused;
    return compose(f, font, device, line, unused);
}

ShapedLine TextShapeCache::shape(const QString& fontKey, const QFont& font, QPaintDevice* device, const QString& line)
{
    return shape(*fontLines(fontKey), font, device, line);
}
