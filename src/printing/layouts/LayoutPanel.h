#pragma once
// The main window's layout panel (picProperties): the layout list cboLabelLayout, the
// eight read-only boxes txtLabLayout with their captions and the button cmdDesLabel. The
// handlers are members of frmMain, defined in LayoutPanel.cpp.
#include <QString>

// The captions of the eight boxes, in box order.
inline constexpr const char* kLayoutBoxCaptions[8] = {
    "No. Across", "No. Down", "Width", "Height", "Left Margin", "Top Margin", "Horiz. Gutter", "Vert. Gutter"};

// A number as the boxes show it with the picture "0.00": two decimals, the locale's
// decimal separator, no thousands separator; a value exactly halfway between two
// hundredths goes away from zero.
QString FormatTwoDecimals(double value);
