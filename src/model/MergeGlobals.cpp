#include "model/MergeGlobals.h"

std::array<QString, kMergeFieldCount> gMergeFields;
int16_t gMergeFieldUpper = -1;
QString gImportFile;
QString gImportTable;
QString gImportPassword;
