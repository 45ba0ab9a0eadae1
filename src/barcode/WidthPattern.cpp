#include "barcode/WidthPattern.h"

int SumPatternModules(std::string_view pattern)
{
    int sum = 0;
    for (char c : pattern)
        if (c >= '0' && c <= '9')
            sum += c - '0';
    return sum;
}

std::string LinearSymbol::pattern() const
{
    std::string all;
    for (const BarPiece& p : pieces)
        all += p.widths;
    return all;
}

int LinearSymbol::moduleCount() const
{
    int n = 0;
    for (const BarPiece& p : pieces)
        n += SumPatternModules(p.widths) + p.gapAfter;
    return n;
}

std::string LinearSymbol::moduleBits() const
{
    std::string bits;
    for (const BarPiece& p : pieces) {
        bool bar = true;
        for (char c : p.widths) {
            if (c >= '0' && c <= '9')
                bits.append(size_t(c - '0'), bar ? '1' : '0');
            bar = !bar;
        }
        bits.append(size_t(p.gapAfter), '0');
    }
    return bits;
}
