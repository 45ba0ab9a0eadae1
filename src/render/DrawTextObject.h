#pragma once
// Draws one text object (kind 3) or data field (kind 20) of the pass, line by line, in the
// font and colour that the object painting has set. On the board texts show as typed and a
// data field shows its caption with a mark of its format; when printing, the tags of texts
// are filled in and data fields print the merge value of the record.
#include <cstdint>

struct PaintContext;

void DrawTextObject(int16_t Index, PaintContext& ctx);
