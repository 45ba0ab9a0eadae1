// The selection on the design board: the dotted frame `shpBox` and the four resize handles
// `lblHandle` (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right). These routines
// only place controls; they draw nothing and change no record.
#include "board/DesignBoard.h"
#include "model/GroupSelection.h"

#include "model/LabelDocument.h"
#include "model/LabelView.h"

#include <algorithm>
#include <limits>

void DesignBoard::ShowSelectionHandles(BoardItem* Target)
{
    if (!Target || !shpBox || !picBoard) return;
    for (BoardLabel* h : lblHandle)
        if (!h) return;

    const float tl = Target->Left(), tt = Target->Top(), tw = Target->Width(), th = Target->Height();
    shpBox->Move(tl, tt, tw, th);
    shpBox->setVisibleFlag(true);
    shpBox->setBorderStyle(BoardShape::BorderDot);

    const ImageSurface& s = picBoard->surface();
    const double gx = s.ScaleX(1.0, vbMillimeters, vbUser);
    const double gy = s.ScaleY(1.0, vbMillimeters, vbUser);

    const auto& h = lblHandle;
    h[0]->Move(static_cast<float>(tl - h[0]->Width() - gx), static_cast<float>(tt - h[0]->Height() - gy));
    h[1]->Move(static_cast<float>(tl + tw + gx), h[0]->Top());
    h[2]->Move(h[0]->Left(), static_cast<float>(tt + th + gy));
    h[3]->Move(h[1]->Left(), h[2]->Top());
    for (BoardLabel* handle : h) {
        handle->setVisibleFlag(true);
        handle->ZOrderFront();
    }
}

void DesignBoard::ShowGroupSelection(int16_t)
{
    const LabelDocument& doc = Document;
    const LabelView& view = View;
    if (!shpBox) return;
    for (BoardLabel* h : lblHandle)
        if (!h) return;

    double left = 0, top = 0, right = 0, bottom = 0;
    bool first = true;
    for (int g = 0; g <= view.GroupUpper; ++g) {
        const int i = view.GroupMember(g);
        if (i < 0 || i >= static_cast<int>(doc.Objects.size())) continue;
        const ObjectRecord& o = doc.Objects[i];
        if (first) {
            left = o.X, top = o.Y, right = o.X + o.Width, bottom = o.Y + o.Height;
            first = false;
            continue;
        }
        left = std::min<double>(left, o.X);
        top = std::min<double>(top, o.Y);
        right = std::max<double>(right, o.X + o.Width);
        bottom = std::max<double>(bottom, o.Y + o.Height);
    }
    left += view.OriginX, right += view.OriginX;
    top += view.OriginY, bottom += view.OriginY;

    const auto& h = lblHandle;
    h[0]->Move(static_cast<float>(left - 1 - h[0]->Width()), static_cast<float>(top - 1 - h[0]->Height()));
    h[1]->Move(static_cast<float>(right + 1), h[0]->Top());
    h[2]->Move(h[0]->Left(), static_cast<float>(bottom + 1));
    h[3]->Move(h[1]->Left(), h[2]->Top());

    shpBox->Move(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
                    static_cast<float>(bottom - top));
    shpBox->setShape(BoardShape::ShapeRectangle);
    for (BoardLabel* handle : h) handle->setVisibleFlag(true);
}
