#include "render/RenderLabel.h"

// Placeholder until the label painter lands.
void RenderLabel(double, double, bool) {}
