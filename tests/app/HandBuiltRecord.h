#pragma once
// Builds stored 333-byte records byte by byte at their offsets, independently of the
// program's own packing, so that tests can compare against them and write files by hand.
#include <QByteArray>
#include <QtEndian>
#include <bit>
#include <cstdint>
#include <cstring>

class HandRecord {
public:
    HandRecord() : m_bytes(333, '\0')
    {
        text(26, "", 250);    // fixed texts are blank-padded
        text(278, "", 35);
    }
    HandRecord& i16(int offset, int16_t v) { qToLittleEndian<int16_t>(v, m_bytes.data() + offset); return *this; }
    HandRecord& i32(int offset, int32_t v) { qToLittleEndian<int32_t>(v, m_bytes.data() + offset); return *this; }
    HandRecord& f32(int offset, float v) { qToLittleEndian<uint32_t>(std::bit_cast<uint32_t>(v), m_bytes.data() + offset); return *this; }
    HandRecord& f64(int offset, double v) { qToLittleEndian<uint64_t>(std::bit_cast<uint64_t>(v), m_bytes.data() + offset); return *this; }
    // `ansi` is already in code page 1252.
    HandRecord& text(int offset, const QByteArray& ansi, int length)
    {
        QByteArray t = ansi.left(length);
        t.append(QByteArray(length - t.size(), ' '));
        std::memcpy(m_bytes.data() + offset, t.constData(), static_cast<size_t>(length));
        return *this;
    }
    HandRecord& kind(int16_t k) { return i16(24, k); }
    const QByteArray& bytes() const { return m_bytes; }
    operator QByteArray() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// A serial-settings record as an older file holds it (the Height field unused, 0).
inline HandRecord HandSerialRecord(int16_t number, const QByteArray& checkBoxes = "00")
{
    HandRecord r;
    r.kind(-2).f64(8, 6.0).i16(276, number).text(26, "SN", 250).text(278, checkBoxes, 35)
        .f64(313, 1.0).i16(321, -1).i32(325, 35).i32(329, 15);
    return r;
}

inline HandRecord HandMergeRecord(const QByteArray& path, int16_t importType, int32_t layout, int32_t table,
                                  const QByteArray& password = "")
{
    HandRecord r;
    r.kind(-1).text(26, path, 250).i16(276, importType).text(278, password, 35).i32(325, layout).i32(329, table);
    return r;
}

inline HandRecord HandTextRecord(const QByteArray& text)
{
    HandRecord r;
    r.f32(0, 5.0f).f32(4, 6.0f).f64(8, 30.0).f64(16, 8.0).kind(3).text(26, text, 250)
        .text(278, "Liberation Sans", 35).f64(313, 12.0);
    return r;
}
