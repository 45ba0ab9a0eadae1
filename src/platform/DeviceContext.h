#pragma once
// The objects behind the GDI handles of Gdi.h: pens, brushes and a surface's device context.
#include "platform/Gdi.h"
#include <cstdint>

class DrawSurface;

struct GdiObject {
    enum class Type { Pen, Brush };
    Type type = Type::Pen;
    int style = PS_SOLID;       // pens: PS_*; brushes: 0 solid, 1 hollow
    int width = 1;              // pens only, device pixels
    uint32_t color = 0;         // 0x00BBGGRR
    bool stock = false;
    int selected = 0;           // number of device contexts that have it selected

    bool isNullPen() const { return type == Type::Pen && style == PS_NULL; }
    bool isHollowBrush() const { return type == Type::Brush && style == 1; }
};

struct DeviceContext {
    explicit DeviceContext(DrawSurface* s);
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    DrawSurface* surface;
    GdiObject* pen;
    GdiObject* brush;
    int x = 0, y = 0;           // current position, device pixels
};
