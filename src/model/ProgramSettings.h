#pragma once
// The program settings record and its stored form: one packed 1190-byte record in
// "progsettings.bpd". The reserved and spare areas are never interpreted; they keep the
// bytes that were read and are written back unchanged.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

inline constexpr int kProgramSettingsSize = 1190;
inline constexpr int kSettingsFontNameLength = 50;
inline constexpr int kRecentFileFieldLength = 150;
inline constexpr int kRecentFileFieldCount = 6;
inline constexpr int kSettingsReservedTextLength = 50;   // ReservedArea1, ReservedArea2
inline constexpr int kSettingsSpareTextLength = 50;
inline constexpr int kSettingsEightByteLength = 8;       // SpareValue, ReservedArea3

// The no-placement values of WindowLeft and WindowTop, as bit patterns; they are compared
// exactly, never with a tolerance.
inline constexpr uint64_t kNoPlacementLeftBits = 0xC08F404395810625ull;   // -1000.033
inline constexpr uint64_t kNoPlacementTopBits = 0x40AE780000000000ull;    // 3900.0
double NoPlacementLeft();
double NoPlacementTop();

struct ProgramSettings {
    // Fixed texts are held exactly as stored (full width, not trimmed), so that a record
    // that was read is written back byte for byte; readers trim blanks before use.
    QString DefFontName = QString(kSettingsFontNameLength, QChar(0));
    double DefFontSize = 0;
    int16_t DefNumericBarcode = 0;
    int16_t DefAlphaBarcode = 0;
    double DefBarcodeFontSize = 0;
    int16_t PrintOffsetX = 0;        // whole millimetres
    int16_t PrintOffsetY = 0;
    bool ShowRulers = false;
    bool UnitsMM = false;
    bool ShowCrossHairs = false;
    std::array<QString, kRecentFileFieldCount> RecentFile{   // RecentFile1 .. RecentFile6
        QString(kRecentFileFieldLength, QChar(0)), QString(kRecentFileFieldLength, QChar(0)),
        QString(kRecentFileFieldLength, QChar(0)), QString(kRecentFileFieldLength, QChar(0)),
        QString(kRecentFileFieldLength, QChar(0)), QString(kRecentFileFieldLength, QChar(0))};
    QByteArray ReservedArea1 = QByteArray(kSettingsReservedTextLength, '\0');
    QByteArray ReservedArea2 = QByteArray(kSettingsReservedTextLength, '\0');
    double WindowLeft = 0;           // twips
    double WindowTop = 0;
    double WindowWidth = 0;
    double WindowHeight = 0;
    double MagneticZone = 0;         // millimetres
    int16_t SpareInteger1 = 0;
    QByteArray SpareValue = QByteArray(kSettingsEightByteLength, '\0');
    QByteArray SpareText = QByteArray(kSettingsSpareTextLength, '\0');
    int16_t SpareInteger2 = 0;
    QByteArray ReservedArea3 = QByteArray(kSettingsEightByteLength, '\0');

    // A placement is stored unless WindowLeft or WindowTop holds its no-placement value.
    bool HasStoredPlacement() const;

    bool operator==(const ProgramSettings&) const = default;
};

// The record as the program holds it before the settings are loaded: every byte zero.
// The built-in defaults, applied when no usable settings file exists.
ProgramSettings DefaultProgramSettings();

// The fields of a settings record that no version of the program could have written: a
// number that is not finite, a font size not above 0, a default barcode type that is no
// barcode type (outside 0 to 13), a printing offset beyond the paper, a magnetic zone not
// above 0, a default font name that is blank or holds control characters, a window placement
// that is no number. (A zone outside the menu's 0.5 to 3.5 mm is kept: it checks no item.) One bit per field (the placement's four values are
// one field); 0 for a sound record.
enum SettingsFieldBit : unsigned {
    SettingDefFontName = 1u << 0,
    SettingDefFontSize = 1u << 1,
    SettingDefNumericBarcode = 1u << 2,
    SettingDefAlphaBarcode = 1u << 3,
    SettingDefBarcodeFontSize = 1u << 4,
    SettingPrintOffsetX = 1u << 5,
    SettingPrintOffsetY = 1u << 6,
    SettingWindowPlacement = 1u << 7,
    SettingMagneticZone = 1u << 8,
};
unsigned DamagedSettingsFields(const ProgramSettings& s);

// A printing offset moves every label on the sheet; one beyond the paper itself (the widest
// paper, Letter, is 215.9 mm wide, the tallest, A4, 297 mm high) puts every label off the page.
inline constexpr int kMaxPrintOffsetX = 215;
inline constexpr int kMaxPrintOffsetY = 297;

// Replaces every damaged field by its built-in default and keeps the others as they are (the
// reserved and spare areas are never looked at). Returns the fields replaced.
unsigned RepairProgramSettings(ProgramSettings& s);

// Packs the record into its stored form, exactly 1190 bytes.
QByteArray PackProgramSettings(const ProgramSettings& s);
// Reads a record from its stored form. Returns false, leaving `out` unchanged, unless
// exactly 1190 bytes are given.
bool UnpackProgramSettings(const QByteArray& bytes, ProgramSettings& out);

// The one settings record of the program.
extern ProgramSettings gSettings;
