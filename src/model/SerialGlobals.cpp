#include "model/SerialGlobals.h"

#include "model/LabelDocument.h"

// The serial globals are the fields of the edited design's settings.
void ResetSerialSettings() { ApplySerialSettings(SerialSettings{}); }

SerialSettings CurrentSerialSettings() { return MainDesign().Serial; }

void ApplySerialSettings(const SerialSettings& s) { MainDesign().Serial = s; }
