#pragma once
// Width strings: a text of decimal digits, each the width of one element in modules, the
// elements alternating bar, space, bar ... from a bar at the first digit. "0" is an element
// of no width that still takes its turn, so "0..." begins, visibly, with a space.
#include <QString>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

// Module sum of a width string (the sum of its digits).
int SumPatternModules(std::string_view pattern);

// One piece of a linear symbol: a width string drawn on its own (its first digit a bar).
struct BarPiece {
    BarPiece(std::string w, QString cap = {}, int guardKind = -1, int gap = 0)
        : widths(std::move(w)), caption(std::move(cap)), guard(guardKind), gapAfter(gap) {}

    std::string widths;
    QString caption;       // printed under its first bar (UPC and EAN digits only)
    int guard = -1;        // UPC/EAN guard kind (drawn longer than the data bars), or -1
    int gapAfter = 0;      // modules of space left after the piece, outside its width string
};

// A linear symbol as its encoder builds it, before anything is drawn.
struct LinearSymbol {
    std::vector<BarPiece> pieces;
    QString data;          // the data as the symbol carries them (check digit or padding added)

    // The width strings of every piece, joined (the gaps outside them not included).
    std::string pattern() const;
    // Module count of the whole symbol, gaps included.
    int moduleCount() const;
    // One character per module, "1" dark and "0" light, from the first module to the last.
    std::string moduleBits() const;
};
