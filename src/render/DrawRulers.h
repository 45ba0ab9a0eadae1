#pragma once
// The two rulers of the design board: a strip along the top and one along the left edge,
// with ticks one ruler step apart counted from the label's edges and numbers every ten
// steps. Drawn on the board only, while Options > Show Rulers is checked.
void DrawRulers();

// Whether Options > Show Rulers is checked (the menu item named "mnuFileRulers").
bool RulersShown();
