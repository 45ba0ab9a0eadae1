// STAND-IN: see StandInMergeFields.h.
#include "render/StandInMergeFields.h"

std::array<QString, 101> gMergeFields;
int16_t gMergeFieldUpper = -1;
