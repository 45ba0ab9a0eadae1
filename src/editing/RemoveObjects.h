#pragma once
// Removes every object whose entry in `dead` is set, in one pass: the others keep their
// order, each hit label follows its record, and the selection ends (nothing selected, no
// frame or handles, the selection commands off). Takes no snapshot and does not repaint.
#include <vector>

class frmMain;

void RemoveObjects(frmMain& f, const std::vector<char>& dead);
