#pragma once
// The selection on the design board: the dotted frame `shpBox` and the four resize handles
// `lblHandle` (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right). These routines
// only place controls; they draw nothing and change no record.
#include <cstdint>

class BoardItem;
struct BoardControls;
struct LabelDocument;
struct LabelView;

// Frames `Target` (the selected object's hit label) and puts the handles 1 mm of screen
// outside its corners, in front of every other control.
void ShowSelectionHandles(BoardItem* Target, const BoardControls& board);

// Frames the members of the view's group selection; the handles stand 1 board unit outside.
void ShowGroupSelection(const LabelDocument& doc, const LabelView& view, const BoardControls& board);

// The main window's ways in: its board, its design and its view.
void ShowSelectionHandles(BoardItem* Target);
void ShowGroupSelection(int16_t Unused);
