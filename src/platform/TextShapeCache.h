#pragma once
// Shaped text lines, kept between passes: a label repaints the same texts in the same fonts
// again and again, and shaping is the dear part of drawing a line of text.
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>

class QPaintDevice;

struct ShapedLine {
    double advance = 0;        // device pixels
    QList<QGlyphRun> runs;     // positions relative to the line's top-left corner
};

class TextShapeCache {
public:
    // The line shaped in the font for the device (fontKey identifies font and device). A
    // copy: the cache may be cleared while it is in use (its glyphs are shared, not copied).
    ShapedLine shape(const QString& fontKey, const QFont& font, QPaintDevice* device, const QString& line);
    void clear() { m_lines.clear(); }

private:
    QHash<QString, ShapedLine> m_lines;
};
