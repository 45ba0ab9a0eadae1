#pragma once
// The barcode type codes and the one table of what each code is: its caption in the barcode
// lists, the characters and the length it takes, the encoder that draws it, and whether it
// draws at all. The lists, menus, loaders and checks of the program take their types from
// this table and from nowhere else.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <string_view>

enum BarcodeType : int16_t {
    BarcodeUpcA = 0,
    BarcodeUpcE = 1,
    BarcodeEan13 = 2,
    BarcodeEan8 = 3,
    BarcodeCode2of5 = 4,
    BarcodeInterleaved2of5 = 5,
    BarcodeCode128A = 6,
    BarcodeCode128B = 7,
    BarcodeCode128C = 8,
    BarcodeCode39 = 9,
    BarcodeCode39Extended = 10,
    BarcodeCodabar = 11,
    BarcodePostNet = 12,
    BarcodeRoyalMail = 13,
    BarcodeBooklandPlus2 = 14,   // known to data fields only; draws nothing
    BarcodeBooklandPlus5 = 15,   // known to data fields only; draws nothing
};

enum class BarcodeEncoder : int8_t {
    None,   // draws nothing
    UpcEan,
    Code2of5,
    Interleaved2of5,
    Code128,
    Code39,
    Code39Extended,
    Codabar,
    PostNet,
    RoyalMail,
};

struct Symbology {
    std::string_view caption;      // the entry of the barcode lists
    std::string_view characters;   // the characters taken, compared exactly (letter case counts)
    int maxLength;                 // the longest data taken; 0 for no limit
    BarcodeEncoder encoder;
    int8_t subtype;                // Code 128: 0 for A, 1 for B, 2 for C
    bool draws;
};

namespace symbology_detail {
inline constexpr std::string_view kDigits = "0123456789";
// Code 128-A: from the blank (32) to "_" (95), the comma left out.
inline constexpr std::string_view kCode128A = " !\"#$%&'()*+-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_";
// Code 128-B: from the blank (32) to "~" (126), the comma left out.
inline constexpr std::string_view kCode128B =
    " !\"#$%&'()*+-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
// Code 39 Extended: every character from the blank (32) to "~" (126).
inline constexpr std::string_view kCode39Extended =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
}  // namespace symbology_detail

// Indexed by the type code. The codes that draw come first and without a gap: they are the
// barcode types of barcode objects, settings, serial numbers and the barcode lists. The codes
// after them are only ever reached through a data field's format (100 + code).
inline constexpr std::array<Symbology, 16> kSymbologies = {{
    {"UPC-A", symbology_detail::kDigits, 12, BarcodeEncoder::UpcEan, 0, true},
    {"UPC-E", symbology_detail::kDigits, 8, BarcodeEncoder::UpcEan, 0, true},
    {"EAN-13", symbology_detail::kDigits, 13, BarcodeEncoder::UpcEan, 0, true},
    {"EAN-8", symbology_detail::kDigits, 8, BarcodeEncoder::UpcEan, 0, true},
    {"Code 2 of 5", symbology_detail::kDigits, 0, BarcodeEncoder::Code2of5, 0, true},
    {"Interleaved 2 of 5", symbology_detail::kDigits, 0, BarcodeEncoder::Interleaved2of5, 0, true},
    {"Code 128-A", symbology_detail::kCode128A, 0, BarcodeEncoder::Code128, 0, true},
    {"Code 128-B", symbology_detail::kCode128B, 0, BarcodeEncoder::Code128, 1, true},
    {"Code 128-C", symbology_detail::kDigits, 0, BarcodeEncoder::Code128, 2, true},
    {"Code 39", " -.*$/+%0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0, BarcodeEncoder::Code39, 0, true},
    {"Code 39 Extended", symbology_detail::kCode39Extended, 0, BarcodeEncoder::Code39Extended, 0, true},
    {"Codabar", "0123456789-$:/.+abcdtn*e", 0, BarcodeEncoder::Codabar, 0, true},
    {"PostNet", symbology_detail::kDigits, 0, BarcodeEncoder::PostNet, 0, true},
    {"Royal Mail CBC", "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ()", 0, BarcodeEncoder::RoyalMail, 0, true},
    {"Bookland + 2", {}, 0, BarcodeEncoder::None, 0, false},
    {"Bookland + 5", {}, 0, BarcodeEncoder::None, 0, false},
}};

// Every code of the table: 0 to 15.
inline constexpr int kSymbologyCount = static_cast<int>(kSymbologies.size());

namespace symbology_detail {
constexpr int LeadingDrawnCount()
{
    int n = 0;
    while (n < kSymbologyCount && kSymbologies[static_cast<size_t>(n)].draws) ++n;
    return n;
}
constexpr bool NoneDrawsAfter(int first)
{
    for (int i = first; i < kSymbologyCount; ++i)
        if (kSymbologies[static_cast<size_t>(i)].draws) return false;
    return true;
}
}  // namespace symbology_detail

// The barcode types that draw, 0 to 13: the codes a barcode object, the settings and the
// serial numbers hold, and the entries of every barcode list and menu, in code order.
inline constexpr int kBarcodeTypeCount = symbology_detail::LeadingDrawnCount();
static_assert(symbology_detail::NoneDrawsAfter(kBarcodeTypeCount), "the drawn codes come first, without a gap");

// The table's entry for a code, or nullptr for a code outside it.
const Symbology* FindSymbology(int type);

// True for a code that draws (0 to 13).
bool BarcodeTypeDraws(int type);

// True for the postal codes (PostNet, Royal Mail CBC), whose bars have a size of their own.
bool IsPostalBarcode(int type);

// The size in millimetres a postal code takes for data of `length` characters (0 x 0 for
// the other codes).
struct BarcodeSizeMm { double width = 0, height = 0; };
BarcodeSizeMm PostalBarcodeSize(int type, int length);

// The caption of a code of the table ("UPC-A" ... "Royal Mail CBC", "Bookland + 2",
// "Bookland + 5"); empty for a code outside it.
QString BarcodeTypeCaption(int type);
// The entries of the barcode lists and menus: the captions of the codes that draw, in code
// order (the entry's index is the type code).
QStringList BarcodeTypeCaptions();
// The entry of a barcode list or menu that stands for a code, or -1 when the lists have
// none (a code that draws nothing, or one outside the table).
int BarcodeListIndex(int type);

// The characters a code takes; empty for a code that draws nothing.
QString BarcodeAllowedCharacters(int type);
// The longest data a code takes, or 0 when it has no limit.
int BarcodeMaxLength(int type);

// True when every character of `data` (blanks included) is one the type takes and the data
// are not longer than its limit. This is the character and length check; a symbology may
// still refuse data whose characters are all allowed (for instance a UPC-E that cannot be
// expanded, or a Codabar start/stop letter in mid-data): see BuildBarcode. A code that
// draws nothing takes nothing.
bool BarcodeCharactersAllowed(int type, const QString& data);
