// STAND-IN: see StandInSettings.h.
#include "render/StandInSettings.h"

ProgramSettings gSettings;
