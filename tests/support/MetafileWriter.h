#pragma once
// Writes small Windows metafiles for the picture tests and benchmarks: records one by one,
// then the plain header (and, when asked, the placeable one with its box and checksum).
#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace metafile {

inline void PutWord(QByteArray& b, int v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

inline void PutDword(QByteArray& b, uint32_t v)
{
    PutWord(b, int(v & 0xFFFF));
    PutWord(b, int(v >> 16));
}

class Writer {
public:
    // One record: its size in words, its function and its parameter words. The file ends
    // with the record of function 0.
    void record(int function, std::initializer_list<int> words)
    {
        m_largest = std::max<uint32_t>(m_largest, uint32_t(3 + words.size()));
        PutDword(m_records, uint32_t(3 + words.size()));
        PutWord(m_records, function);
        for (int w : words) PutWord(m_records, w);
    }

    // The plain file: its header (in memory, version 3, `objects` objects, the largest
    // record as written) and the records.
    QByteArray plain(int objects) const
    {
        QByteArray header;
        PutWord(header, 1);
        PutWord(header, 9);
        PutWord(header, 0x0300);
        PutDword(header, uint32_t((18 + m_records.size()) / 2));
        PutWord(header, objects);
        PutDword(header, m_largest);
        PutWord(header, 0);
        return header + m_records;
    }

    // The file behind a placeable header whose box is (0, 0)-(w, h) at `inch` units an inch.
    QByteArray placeable(int objects, int w, int h, int inch) const
    {
        QByteArray head;
        PutDword(head, 0x9AC6CDD7);
        PutWord(head, 0);
        for (int v : {0, 0, w, h}) PutWord(head, v);
        PutWord(head, inch);
        PutDword(head, 0);
        uint16_t sum = 0;
        for (int i = 0; i < 20; i += 2) sum ^= uint16_t(uint8_t(head[i]) | (uint8_t(head[i + 1]) << 8));
        PutWord(head, sum);
        return head + plain(objects);
    }

private:
    QByteArray m_records;
    uint32_t m_largest = 3;
};

}  // namespace metafile
