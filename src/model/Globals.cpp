#include "model/Globals.h"

double gLabelWidth = 0;
double gLabelHeight = 0;
double gRulerStep = 1.0;
bool gLoadingProject = false;
