#pragma once
// Little-endian, field-by-field packing of the program's fixed binary records.
// Never memcpy a struct: the stored layouts have no padding and odd offsets.
#include <QByteArray>
#include <QString>
#include <cstdint>

class RecordWriter {
public:
    explicit RecordWriter(int reserve = 0) { m_bytes.reserve(reserve); }
    void i16(int16_t v);
    void i32(int32_t v);
    void u32(uint32_t v);
    void f32(float v);
    void f64(double v);
    void boolean(bool v) { i16(v ? -1 : 0); }          // true is stored as -1
    void text(const QString& v, int length);            // ANSI, cut and space-padded
    void raw(const QByteArray& v) { m_bytes.append(v); }
    void zeros(int count) { m_bytes.append(QByteArray(count, '\0')); }
    const QByteArray& bytes() const { return m_bytes; }
    int size() const { return static_cast<int>(m_bytes.size()); }

private:
    QByteArray m_bytes;
};

// Reads fields in order from a byte range. Reading past the end yields zeros/blank text
// and marks the reader as failed; callers check ok() once at the end of a record.
class RecordReader {
public:
    RecordReader(const char* data, int size) : m_data(data), m_size(size) {}
    explicit RecordReader(const QByteArray& bytes)
        : m_data(bytes.constData()), m_size(static_cast<int>(bytes.size())) {}
    int16_t i16();
    int32_t i32();
    uint32_t u32();
    float f32();
    double f64();
    bool boolean() { return i16() != 0; }               // any non-zero value is true
    QString text(int length);                           // trimmed of blanks at both ends
    QString rawText(int length);                        // not trimmed
    QByteArray raw(int length);
    void skip(int length);
    int position() const { return m_pos; }
    bool ok() const { return m_ok; }

private:
    bool take(int n, const char*& p);
    const char* m_data;
    int m_size;
    int m_pos = 0;
    bool m_ok = true;
};
