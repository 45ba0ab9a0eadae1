#pragma once
// A number formatted with a fixed number of decimals and read back, as the read-outs and the
// zoom steps round their values.
double FormattedAndReadBack(double value, int decimals);
