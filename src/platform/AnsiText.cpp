#include "platform/AnsiText.h"

#include <array>

namespace {
// Code points of bytes 0x80..0x9F in code page 1252; unassigned bytes keep their own value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int ansiByte(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[static_cast<size_t>(i)] == u) return 0x80 + i;
    return -1;
}
} // namespace

QChar FromAnsiChar(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0) return QChar(kHigh[byte - 0x80]);
    return QChar(static_cast<char16_t>(byte));
}

bool IsAnsiRepresentable(QChar c) { return ansiByte(c.unicode()) >= 0; }

char ToAnsiChar(QChar c)
{
    const int b = ansiByte(c.unicode());
    return static_cast<char>(b < 0 ? '?' : b);
}

QByteArray ToAnsi(const QString& text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char* dst = out.data();
    for (QChar c : text) *dst++ = ToAnsiChar(c);
    return out;
}

QString FromAnsi(const char* bytes, int length)
{
    if (length <= 0) return QString();
    QString out(length, Qt::Uninitialized);
    QChar* dst = out.data();
    for (int i = 0; i < length; ++i) dst[i] = FromAnsiChar(static_cast<unsigned char>(bytes[i]));
    return out;
}

QString FromAnsi(const QByteArray& bytes) { return FromAnsi(bytes.constData(), static_cast<int>(bytes.size())); }

QByteArray FixedAnsi(const QString& text, int length)
{
    QByteArray out = ToAnsi(text.left(length));
    if (out.size() < length) out.append(QByteArray(length - out.size(), ' '));
    return out;
}

QString TrimBlanks(const QString& text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' ')) ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' ')) --end;
    return text.mid(start, end - start);
}
