#pragma once
// Shaped text lines, kept between passes: a label repaints the same texts in the same fonts
// again and again, and shaping is the dear part of drawing a line of text. Lines of plain
// printable ASCII that were not seen before (a merged value, a barcode's digits on every new
// label) are put together from the glyphs and advances of their characters, kept per font,
// where the font has been seen to shape those characters one by one: no ligatures, no
// contextual forms, and no kerning between the neighbours in the line. What a font shapes
// character by character is learnt once for the whole program (per font and resolution), so
// a new surface, such as the printer of each print run, does not learn it again.
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>

class QPaintDevice;

struct ShapedLine {
    double advance = 0;        // device pixels
    QList<QGlyphRun> runs;     // positions relative to the line's top-left corner
};

class TextShapeCache {
public:
    TextShapeCache();
    ~TextShapeCache();
    TextShapeCache(const TextShapeCache&) = delete;
    TextShapeCache& operator=(const TextShapeCache&) = delete;

    // The lines kept for one font on one device (fontKey identifies font and device); a
    // caller that keeps it finds its lines without the key. It stays valid after clear().
    struct FontLines;
    std::shared_ptr<FontLines> fontLines(const QString& fontKey);

    // The line shaped in the font for the device. A copy: the cache may be cleared while it
    // is in use (its glyphs are shared, not copied).
    ShapedLine shape(FontLines& lines, const QFont& font, QPaintDevice* device, const QString& line);
    ShapedLine shape(const QString& fontKey, const QFont& font, QPaintDevice* device, const QString& line);
    void clear();

    // The line shaped by the text layout, never put together from its characters.
    static ShapedLine shapeWhole(const QFont& font, QPaintDevice* device, const QString& line);
    // True when shape() puts the line together from its characters (learning them now if
    // need be) rather than shaping it whole.
    bool putTogether(const QString& fontKey, const QFont& font, QPaintDevice* device, const QString& line);

    struct PlainGlyphs;   // a font's characters as learnt, shared by every cache

private:
    // The font's learnt characters; with `learn`, learnt now when they were not yet.
    static std::shared_ptr<PlainGlyphs> learntGlyphs(const QFont& font, QPaintDevice* device, bool learn);
    static bool compose(FontLines& lines, const QFont& font, QPaintDevice* device, const QString& line,
                        ShapedLine& out);
    QHash<QString, std::shared_ptr<FontLines>> m_fonts;
};
