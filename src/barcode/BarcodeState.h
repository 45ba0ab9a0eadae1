#pragma once
// State shared by the barcode encoders and the bar drawing; each encoder sets what it uses
// at its start.
#include <string>

extern double gModuleWidth;      // one module (PostNet and Royal Mail CBC: one bar), surface units
extern double gBarHeight;        // height of the bars being drawn
extern double gSpaceWidth;       // gap after each postal bar
extern float gBarX;              // left edge of the next element
extern float gBarY;              // top edge of the bars
extern bool gPrintSymbolChars;   // DrawBarPattern prints each caption under its first bar
extern std::string gBarPattern;  // the width string of the whole symbol
extern int gPatternModules;      // module sum of gBarPattern
