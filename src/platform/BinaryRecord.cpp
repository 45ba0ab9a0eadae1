#include "platform/BinaryRecord.h"

#include "platform/AnsiText.h"

#include <bit>
#include <cstring>

namespace {
template <typename U>
void putLE(QByteArray& out, U v)
{
    for (size_t i = 0; i < sizeof(U); ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}
template <typename U>
U getLE(const char* p)
{
    U v = 0;
    for (size_t i = 0; i < sizeof(U); ++i) v |= static_cast<U>(static_cast<unsigned char>(p[i])) << (8 * i);
    return v;
}
} // namespace

void RecordWriter::i16(int16_t v) { putLE(m_bytes, static_cast<uint16_t>(v)); }
void RecordWriter::i32(int32_t v) { putLE(m_bytes, static_cast<uint32_t>(v)); }
void RecordWriter::u32(uint32_t v) { putLE(m_bytes, v); }
void RecordWriter::f32(float v) { putLE(m_bytes, std::bit_cast<uint32_t>(v)); }
void RecordWriter::f64(double v) { putLE(m_bytes, std::bit_cast<uint64_t>(v)); }
void RecordWriter::text(const QString& v, int length) { m_bytes.append(FixedAnsi(v, length)); }

bool RecordReader::take(int n, const char*& p)
{
    if (n < 0 || m_pos > m_size - n) {
        m_ok = false;
        m_pos = m_size;
        return false;
    }
    p = m_data + m_pos;
    m_pos += n;
    return true;
}

int16_t RecordReader::i16()
{
    const char* p;
    return take(2, p) ? static_cast<int16_t>(getLE<uint16_t>(p)) : 0;
}
int32_t RecordReader::i32()
{
    const char* p;
    return take(4, p) ? static_cast<int32_t>(getLE<uint32_t>(p)) : 0;
}
uint32_t RecordReader::u32()
{
    const char* p;
    return take(4, p) ? getLE<uint32_t>(p) : 0;
}
float RecordReader::f32()
{
    const char* p;
    return take(4, p) ? std::bit_cast<float>(getLE<uint32_t>(p)) : 0.0f;
}
double RecordReader::f64()
{
    const char* p;
    return take(8, p) ? std::bit_cast<double>(getLE<uint64_t>(p)) : 0.0;
}
QString RecordReader::rawText(int length)
{
    const char* p;
    return take(length, p) ? FromAnsi(p, length) : QString();
}
QString RecordReader::text(int length) { return TrimBlanks(rawText(length)); }
QByteArray RecordReader::raw(int length)
{
    const char* p;
    return take(length, p) ? QByteArray(p, length) : QByteArray();
}
void RecordReader::skip(int length)
{
    const char* p;
    take(length, p);
}
