#pragma once
// The pictures of the tool palette and the panel buttons, drawn in code.
#include <QCursor>
#include <QIcon>

enum class ToolIcon {
    Select, Barcode, Picture, Text, Drawing, ZoomIn, ZoomOut, ImportData,
    CentreOnLabel, ToFront, ToBack,
    Line, Rectangle, RoundedRectangle, Ellipse,
    AlignLeft, AlignCentre, AlignRight, AlignTop, AlignMiddle, AlignBottom,
    SameHeight, SameWidth, SameSize, SpaceVertical, SpaceHorizontal,
    Program,
};

QIcon MakeToolIcon(ToolIcon which, int size = 24);

// A tool's own mouse pointer: its palette picture, with the hot spot in the middle.
QCursor MakeToolCursor(ToolIcon which);
