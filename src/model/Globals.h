#pragma once
// Module-level globals shared by the subsystems.

extern double gLabelWidth;    // millimetres, one label of the chosen layout
extern double gLabelHeight;
extern double gRulerStep;     // 1.0 millimetres, 2.54 tenths of an inch
extern bool& gModified;       // the design has unsaved changes (MainDesign().Modified)
extern bool gLoadingProject;  // a project's merge source and settings are being restored
