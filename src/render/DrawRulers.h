#pragma once
// The two rulers of the design board: a strip along the top and one along the left edge,
// with ticks one ruler step apart counted from the label's edges (originX, originY) and
// numbers every ten steps. Drawn on the board only, while Options > Show Rulers is checked.
class ImageSurface;

void DrawRulers(ImageSurface& s, double originX, double originY, double zoom, double rulerStep);
