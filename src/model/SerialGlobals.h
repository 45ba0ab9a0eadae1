#pragma once
// The serial-number settings: module-level names that every start resets to their defaults,
// that the Serial Number Setup dialog edits, that a project file stores and restores, and that
// the print run advances. They name the fields of the design's settings (MainDesign().Serial).
#include <QString>
#include <cstdint>

extern QString& gSerialPrefix;        // printed directly before the number
extern int32_t& gSerialNumber;        // the number the next label prints
extern int16_t& gSerialIncrement;     // the "Incrementation" chosen in the dialog
extern int16_t& gSerialBarcodeType;   // barcode type index; -1 prints the number as text
extern double& gSerialBarcodeWidth;   // millimetres
extern double& gSerialBarcodeHeight;  // millimetres
extern bool& gSerialPrintText;        // "Print Serial Number on Barcode"

inline constexpr int32_t kDefaultSerialNumber = 1001;
inline constexpr int16_t kDefaultSerialIncrement = 1;
inline constexpr int16_t kDefaultSerialBarcodeType = 6;   // Code 128-A
inline constexpr double kDefaultSerialBarcodeWidth = 35.0;
inline constexpr double kDefaultSerialBarcodeHeight = 15.0;

// The settings as one value, for saving, loading and restoring them in one step.
struct SerialSettings {
    QString Prefix;
    int32_t Number = kDefaultSerialNumber;
    int16_t Increment = kDefaultSerialIncrement;
    int16_t BarcodeType = kDefaultSerialBarcodeType;
    double BarcodeWidth = kDefaultSerialBarcodeWidth;
    double BarcodeHeight = kDefaultSerialBarcodeHeight;
    bool PrintText = true;

    bool operator==(const SerialSettings&) const = default;
};

// Sets the settings to the defaults every start begins with.
void ResetSerialSettings();
// The settings as they stand, and all of them set at once.
SerialSettings CurrentSerialSettings();
void ApplySerialSettings(const SerialSettings& s);
