#pragma once
// Layout records of "label.dta" packed by hand at their offsets, never through the program's
// own packing, for the tests that compare the file byte by byte.
#include <QByteArray>
#include <QtEndian>
#include <bit>
#include <cstdint>
#include <cstring>

// One layout, as decimals: each length is stored as the float nearest to it.
struct LayoutRow {
    const char* title;
    int16_t paper;
    double w, h, left, top;
    int16_t across, down;
    double hgutter;
    double vgutter = 0;
    int16_t isDefault = 0;
};

// The built-in sheet layouts; "A4 14 per sheet" is the default.
inline const LayoutRow kBuiltInRows[14] = {
    {"A4 1 per sheet", 0, 199, 289, 5.5, 4, 1, 1, 0},
    {"A4 2 per sheet", 0, 199, 143, 5.5, 5.5, 1, 2, 0},
    {"A4 4 per sheet", 0, 99, 139, 5.5, 9.5, 2, 2, 2.5},
    {"A4 14 per sheet", 0, 99, 38, 4.5, 15, 2, 7, 2.5, 0, -1},
    {"A4 16 per sheet", 0, 99, 34, 4.5, 12.5, 2, 8, 2.5},
    {"A4 21 per sheet", 0, 63, 38, 8, 15.5, 3, 7, 2.5},
    {"A4 24 per sheet", 0, 63, 35, 8, 8.5, 3, 8, 2.5},
    {"US 1 per Sheet", 1, 215.9, 279.4, 0, 0, 1, 1, 0},
    {"US 6 per Sheet", 1, 101.6, 84.582, 3.9624, 12.7, 2, 3, 4.7752},
    {"US 10 per Sheet", 1, 101.6, 50.8, 3.9624, 12.7, 2, 5, 4.7752},
    {"US 14 per Sheet", 1, 101.6, 34.036, 3.9624, 21.1582, 2, 7, 4.7752},
    {"US 20 per Sheet", 1, 101.6, 25.4, 3.9624, 12.7, 2, 10, 4.7752},
    {"US 30 per Sheet", 1, 66.675, 25.4, 4.7752, 12.7, 3, 10, 3.175},
    {"US 80 per Sheet", 1, 44.45, 12.7, 7.112, 12.7, 4, 20, 7.9502},
};

inline QByteArray LayoutRecordByHand(const LayoutRow& row)
{
    QByteArray record(61, '\0');
    char* r = record.data();
    auto put16 = [&](int off, int16_t v) { qToLittleEndian<int16_t>(v, r + off); };
    auto putF = [&](int off, double v) {
        qToLittleEndian<uint32_t>(std::bit_cast<uint32_t>(static_cast<float>(v)), r + off);
    };
    std::memset(r, ' ', 25);
    std::memcpy(r, row.title, std::min<size_t>(25, std::strlen(row.title)));
    put16(25, row.paper);
    put16(27, -1);
    putF(29, row.w);
    putF(33, row.h);
    putF(37, row.left);
    putF(41, row.top);
    put16(45, row.across);
    put16(47, row.down);
    putF(49, row.hgutter);
    putF(53, row.vgutter);
    put16(57, row.isDefault);
    put16(59, 0);
    return record;
}

// The file the program writes when it has none: the fourteen built-in records in order.
inline QByteArray BuiltInFileByHand()
{
    QByteArray file;
    for (const LayoutRow& row : kBuiltInRows) file += LayoutRecordByHand(row);
    return file;
}
