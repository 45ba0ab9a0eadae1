// The GDI calls on a surface's device context: pixel edges, pens, brushes and clean-up.
#include "platform/DrawSurface.h"
#include "platform/Gdi.h"
#include "platform/SurfaceProbe.h"

#include <gtest/gtest.h>

using probe::InkRect;
using probe::IsWhite;

namespace {

constexpr uint32_t kRed = 0x0000FF;

struct GdiFixture {
    ImageSurface s;
    HDC dc;
    HGDIOBJ oldPen = nullptr, oldBrush = nullptr;
    std::vector<HGDIOBJ> created;

    GdiFixture()
    {
        s.resizePixels(200, 120, 96.0);
        s.setScale(0, 0, 200, 120);
        dc = s.hDC();
    }
    ~GdiFixture()
    {
        if (oldPen)
            SelectObject(dc, oldPen);
        if (oldBrush)
            SelectObject(dc, oldBrush);
        for (HGDIOBJ o : created)
            DeleteObject(o);
    }
    void pen(int style, int width, uint32_t bgr)
    {
        HPEN p = CreatePen(style, width, bgr);
        created.push_back(p);
        HGDIOBJ prev = SelectObject(dc, p);
        if (!oldPen)
            oldPen = prev;
    }
    void brush(HBRUSH b, bool own)
    {
        if (own)
            created.push_back(b);
        HGDIOBJ prev = SelectObject(dc, b);
        if (!oldBrush)
            oldBrush = prev;
    }
    const QImage& image()
    {
        s.flush();
        return s.image();
    }
    QColor at(int x, int y) { return QColor(image().pixel(x, y)); }
};

} // namespace

TEST(GdiShapes, RectangleOutlineOnTheOuterPixelsAndBrushInside)
{
    GdiFixture f;
    f.pen(PS_SOLID, 1, kBlack);
    f.brush(CreateSolidBrush(kRed), true);
    ASSERT_TRUE(Rectangle(f.dc, 10, 10, 30, 20));
    EXPECT_EQ(InkRect(f.image()), QRect(QPoint(10, 10), QPoint(29, 19)));
    EXPECT_EQ(f.at(10, 15), QColor(0, 0, 0));
    EXPECT_EQ(f.at(29, 15), QColor(0, 0, 0));
    EXPECT_EQ(f.at(20, 19), QColor(0, 0, 0));
    EXPECT_EQ(f.at(11, 11), QColor(255, 0, 0));
    EXPECT_EQ(f.at(28, 18), QColor(255, 0, 0));
}

TEST(GdiShapes, PenWidthsStylesAndTheHollowBrush)
{
    {   // width 0 is one pixel, as GDI draws it
        GdiFixture f;
        f.pen(PS_SOLID, 0, kBlack);
        f.brush(static_cast<HBRUSH>(GetStockObject(HOLLOW_BRUSH)), false);
        Rectangle(f.dc, 10, 10, 30, 20);
        EXPECT_EQ(InkRect(f.image()), QRect(QPoint(10, 10), QPoint(29, 19)));
        EXPECT_TRUE(IsWhite(f.image().pixel(11, 11)));      // hollow: nothing filled
        EXPECT_TRUE(IsWhite(f.image().pixel(20, 15)));
    }
    {   // 3 pixels: centred on the outer pixels, the same at every scale
        GdiFixture f;
        f.pen(PS_SOLID, 3, kBlack);
        f.brush(static_cast<HBRUSH>(GetStockObject(HOLLOW_BRUSH)), false);
        Rectangle(f.dc, 10, 10, 30, 20);
        EXPECT_EQ(InkRect(f.image()), QRect(QPoint(9, 9), QPoint(30, 20)));
        EXPECT_FALSE(IsWhite(f.image().pixel(11, 15)));
        EXPECT_TRUE(IsWhite(f.image().pixel(12, 15)));
    }
    {   // null pen: the brush fills exactly [left, right) x [top, bottom)
        GdiFixture f;
        f.pen(PS_NULL, 1, kBlack);
        f.brush(CreateSolidBrush(kBlack), true);
        Rectangle(f.dc, 10, 10, 30, 20);
        EXPECT_EQ(InkRect(f.image()), QRect(QPoint(10, 10), QPoint(29, 19)));
        EXPECT_EQ(probe::CountInk(f.image(), f.image().rect()), 20 * 10);
    }
    {   // null pen and hollow brush: nothing at all
        GdiFixture f;
        f.pen(PS_NULL, 1, kBlack);
        f.brush(static_cast<HBRUSH>(GetStockObject(HOLLOW_BRUSH)), false);
        Rectangle(f.dc, 10, 10, 30, 20);
        RoundRect(f.dc, 40, 10, 80, 40, 12, 12);
        Ellipse(f.dc, 90, 10, 120, 40);
        MoveToEx(f.dc, 0, 50, nullptr);
        LineTo(f.dc, 100, 50);
        EXPECT_TRUE(InkRect(f.image()).isNull());
    }
}

TEST(GdiShapes, RoundRectAndEllipseKeepInsideTheirBox)
{
    for (bool ellipse : {false, true}) {
        GdiFixture f;
        f.pen(PS_SOLID, 1, kBlack);
        f.brush(CreateSolidBrush(kRed), true);
        if (ellipse)
            Ellipse(f.dc, 20, 10, 80, 50);
        else
            RoundRect(f.dc, 20, 10, 80, 50, 12, 12);
        const QImage& img = f.image();
        EXPECT_EQ(InkRect(img), QRect(QPoint(20, 10), QPoint(79, 49))) << (ellipse ? "ellipse" : "round rect");
        EXPECT_TRUE(IsWhite(img.pixel(20, 10)));           // corners are cut
        EXPECT_TRUE(IsWhite(img.pixel(79, 49)));
        EXPECT_FALSE(IsWhite(img.pixel(20, 30)));          // middle of the left edge
        EXPECT_FALSE(IsWhite(img.pixel(79, 30)));
        EXPECT_FALSE(IsWhite(img.pixel(50, 49)));
        EXPECT_EQ(QColor(img.pixel(50, 30)), QColor(255, 0, 0));
        if (!ellipse) {
            EXPECT_FALSE(IsWhite(img.pixel(30, 10)));      // straight part of the top edge
            EXPECT_FALSE(IsWhite(img.pixel(70, 49)));
        }
    }
}

TEST(GdiLines, LineToLeavesOutTheLastPixelAndMovesTheCurrentPosition)
{
    GdiFixture f;
    f.pen(PS_SOLID, 1, kBlack);
    POINT prev;
    MoveToEx(f.dc, 10, 20, nullptr);
    MoveToEx(f.dc, 15, 20, &prev);
    EXPECT_EQ(prev.x, 10);
    EXPECT_EQ(prev.y, 20);
    LineTo(f.dc, 60, 20);               // horizontal: x 15 .. 59
    LineTo(f.dc, 60, 70);               // then vertical from where it ended: y 20 .. 69
    const QImage& img = f.image();
    EXPECT_EQ(InkRect(img), QRect(QPoint(15, 20), QPoint(60, 69)));
    EXPECT_FALSE(IsWhite(img.pixel(59, 20)));
    EXPECT_FALSE(IsWhite(img.pixel(60, 20)));   // first pixel of the second line
    EXPECT_TRUE(IsWhite(img.pixel(60, 70)));
    MoveToEx(f.dc, 0, 0, &prev);
    EXPECT_EQ(prev.x, 60);
    EXPECT_EQ(prev.y, 70);

    GdiFixture w;
    w.pen(PS_SOLID, 4, kRed);
    MoveToEx(w.dc, 100, 10, nullptr);
    LineTo(w.dc, 100, 40);
    const QRect ink = InkRect(w.image());
    EXPECT_EQ(ink.width(), 4);
    EXPECT_EQ(ink.top(), 10);
    EXPECT_EQ(ink.bottom(), 39);
}

TEST(GdiLines, MaskPenAppliesToGdiFills)
{
    GdiFixture f;
    f.s.setDrawStyle(vbInvisible);
    f.s.box(0, 0, 200, 120, 0x00FFFF, true);   // yellow
    f.s.setDrawMode(vbMaskPen);
    f.pen(PS_NULL, 1, kBlack);
    f.brush(CreateSolidBrush(0xFFFF00), true);   // cyan
    Rectangle(f.dc, 10, 10, 20, 20);
    EXPECT_EQ(f.at(15, 15), QColor(0, 255, 0));
}

TEST(GdiObjects, SelectDeleteAndStockObjects)
{
    ImageSurface s;
    s.resizePixels(10, 10);
    HDC dc = s.hDC();
    EXPECT_EQ(s.hDC(), dc);
    const int before = LiveGdiObjectCount();

    HPEN pen = CreatePen(PS_SOLID, 2, kRed);
    HBRUSH brush = CreateSolidBrush(kRed);
    EXPECT_EQ(LiveGdiObjectCount(), before + 2);

    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    ASSERT_NE(oldPen, nullptr);
    ASSERT_NE(oldBrush, nullptr);
    EXPECT_FALSE(DeleteObject(pen));             // still selected
    EXPECT_EQ(SelectObject(dc, oldPen), pen);    // the replaced one comes back
    EXPECT_EQ(SelectObject(dc, oldBrush), brush);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_FALSE(DeleteObject(pen));             // a stale handle is refused, not freed twice
    EXPECT_EQ(SelectObject(dc, pen), nullptr);
    EXPECT_EQ(LiveGdiObjectCount(), before);

    HGDIOBJ hollow = GetStockObject(HOLLOW_BRUSH);
    ASSERT_NE(hollow, nullptr);
    EXPECT_EQ(GetStockObject(NULL_BRUSH), hollow);
    EXPECT_TRUE(DeleteObject(hollow));           // stock objects are never really deleted
    EXPECT_EQ(GetStockObject(HOLLOW_BRUSH), hollow);
    EXPECT_EQ(LiveGdiObjectCount(), before);
    EXPECT_EQ(GetStockObject(999), nullptr);
    EXPECT_EQ(SelectObject(nullptr, hollow), nullptr);
}

TEST(GdiObjects, BackgroundModeIsTheSurfacesTransparentText)
{
    ImageSurface s;
    s.resizePixels(10, 10);
    s.setFontTransparent(false);
    EXPECT_EQ(SetBkMode(s.hDC(), TRANSPARENT), OPAQUE);
    EXPECT_TRUE(s.fontTransparent());
    EXPECT_EQ(SetBkMode(s.hDC(), OPAQUE), TRANSPARENT);
    EXPECT_FALSE(s.fontTransparent());
    EXPECT_EQ(SetBkMode(s.hDC(), 77), 0);
    EXPECT_FALSE(s.fontTransparent());
}
