#pragma once
// The merge data globals: the field names after an import, the current record's values while
// printing, and the chosen source's file, table and password.
#include <QString>

#include <array>
#include <cstdint>

inline constexpr int kMergeFieldMax = 100;                 // highest field index
inline constexpr int kMergeFieldCount = kMergeFieldMax + 1;

extern std::array<QString, kMergeFieldCount> gMergeFields;
extern int16_t gMergeFieldUpper;   // index of the last field; -1 = no merge data
extern QString gImportFile;        // path chosen in the merge panel
extern QString gImportTable;       // chosen table of a database source
// Password of the database source: held in memory only, never written, logged or shown.
extern QString gImportPassword;
