#pragma once
// STAND-IN until the merge data globals land: the field table the data-field drawing reads.
// Delete this file (and its .cpp) when the real gMergeFields arrives.
#include <QString>
#include <array>
#include <cstdint>

extern std::array<QString, 101> gMergeFields;   // field names, or the current record's values
extern int16_t gMergeFieldUpper;                // -1 = no merge data
