#include "platform/TextShapeCache.h"

#include <QTextLayout>

namespace {
constexpr qsizetype kMaxLines = 8192;   // about a megabyte of glyphs at most
}

ShapedLine TextShapeCache::shape(const QString& fontKey, const QFont& font, QPaintDevice* device,
                                        const QString& line)
{
    QString key;
    key.reserve(fontKey.size() + 1 + line.size());
    key += fontKey;
    key += QChar(0x1F);
    key += line;
    auto it = m_lines.constFind(key);
    if (it != m_lines.constEnd())
        return *it;
    if (m_lines.size() >= kMaxLines)
        m_lines.clear();

    ShapedLine shaped;
    QTextLayout layout(line, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    if (textLine.isValid()) {
        textLine.setLineWidth(1.0e7);   // one line, never wrapped
        textLine.setPosition(QPointF(0, 0));
        shaped.advance = textLine.naturalTextWidth();
    }
    layout.endLayout();
    shaped.runs = layout.glyphRuns();
    m_lines.insert(key, shaped);
    return shaped;
}
