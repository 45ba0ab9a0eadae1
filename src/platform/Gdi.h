#pragma once
// The GDI calls of the label painter, on a surface's device context, in device pixels,
// with GDI's rules:
// - Rectangle, RoundRect and Ellipse exclude the right and bottom edges;
// - LineTo does not draw its last pixel;
// - a pen's width is in device pixels (0 or 1 is one pixel; PS_NULL draws nothing);
// - the stock hollow brush fills nothing.
// Every pen and brush created must be deleted once it is no longer selected.
#include <cstdint>

struct DeviceContext;
using HDC = DeviceContext*;
struct GdiObject;
using HGDIOBJ = GdiObject*;
using HPEN = GdiObject*;
using HBRUSH = GdiObject*;

struct POINT { int32_t x = 0; int32_t y = 0; };

inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_NULL = 5;
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

HPEN CreatePen(int style, int width, uint32_t bgr);
HBRUSH CreateSolidBrush(uint32_t bgr);
HGDIOBJ GetStockObject(int which);
// Selects a pen or brush; returns the one it replaces (null on failure).
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Deletes a pen or brush; stock objects and objects still selected are not deleted.
bool DeleteObject(HGDIOBJ object);
bool MoveToEx(HDC dc, int x, int y, POINT* previous);
bool LineTo(HDC dc, int x, int y);
bool Rectangle(HDC dc, int left, int top, int right, int bottom);
bool RoundRect(HDC dc, int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
bool Ellipse(HDC dc, int left, int top, int right, int bottom);
int SetBkMode(HDC dc, int mode);

// Number of pens and brushes created and not yet deleted (for tests of the clean-up).
int LiveGdiObjectCount();
