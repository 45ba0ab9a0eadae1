#pragma once
// What the encoders and the bar drawing share while one symbol is drawn: DrawBarcode makes
// one for its call and hands it down, so that two symbols may be drawn at once on two
// surfaces. Each encoder sets what it uses at its start.
#include <string>

class DrawSurface;

struct BarcodeState {
    explicit BarcodeState(DrawSurface& s) : surface(s) {}

    DrawSurface& surface;           // where the symbol is drawn
    double ModuleWidth = 0;         // one module (PostNet and Royal Mail CBC: one bar), surface units
    double BarHeight = 0;           // height of the bars being drawn
    double SpaceWidth = 0;          // gap after each postal bar
    float BarX = 0;                 // left edge of the next element
    float BarY = 0;                 // top edge of the bars
    bool PrintSymbolChars = false;  // DrawBarPattern prints each caption under its first bar
    std::string BarPattern;         // the width string of the whole symbol
    int PatternModules = 0;         // module sum of BarPattern
};
