#pragma once
// STAND-IN until the program settings record lands: only the fields the painter reads.
// Delete this file (and StandInSettings.cpp) when the real gSettings arrives.
#include <cstdint>

struct ProgramSettings {
    int16_t PrintOffsetX = 0;   // whole millimetres
    int16_t PrintOffsetY = 0;
};
extern ProgramSettings gSettings;
