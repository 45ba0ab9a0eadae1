#include "model/LabelLayout.h"

#include "platform/BinaryRecord.h"

#include <cmath>

std::vector<LabelLayout> gLabelLayouts;
QString gLabelDesignResult;

const LabelLayout* LabelLayoutAt(int index)
{
    if (index < 0 || index >= static_cast<int>(gLabelLayouts.size())) return nullptr;
    return &gLabelLayouts[static_cast<size_t>(index)];
}

QByteArray PackLabelLayout(const LabelLayout& l)
{
    RecordWriter w(kLabelLayoutSize);
    w.text(l.Title, kLayoutTitleLength);
    w.i16(l.PaperSize);
    w.i16(-1);
    w.f32(l.LabelWidth);
    w.f32(l.LabelHeight);
    w.f32(l.LeftMargin);
    w.f32(l.TopMargin);
    w.i16(l.NumAcross);
    w.i16(l.NumDown);
    w.f32(l.HorizGutter);
    w.f32(l.VertGutter);
    w.i16(l.IsDefault);
    w.i16(l.Reserved2);
    return w.bytes();
}

bool UnpackLabelLayout(const char* data, int size, LabelLayout& out)
{
    if (size < kLabelLayoutSize) return false;
    RecordReader rd(data, kLabelLayoutSize);
    LabelLayout l;
    l.Title = rd.rawText(kLayoutTitleLength);
    l.PaperSize = rd.i16();
    l.Reserved1 = rd.i16();
    l.LabelWidth = rd.f32();
    l.LabelHeight = rd.f32();
    l.LeftMargin = rd.f32();
    l.TopMargin = rd.f32();
    l.NumAcross = rd.i16();
    l.NumDown = rd.i16();
    l.HorizGutter = rd.f32();
    l.VertGutter = rd.f32();
    l.IsDefault = rd.i16();
    l.Reserved2 = rd.i16();
    if (!rd.ok()) return false;
    out = l;
    return true;
}

namespace {
LabelLayout builtIn(const char* title, int16_t paper, float width, float height, float left, float top,
                    int16_t across, int16_t down, float gutter, bool isDefault = false)
{
    LabelLayout l;
    l.Title = QString::fromLatin1(title).leftJustified(kLayoutTitleLength, QLatin1Char(' '));
    l.PaperSize = paper;
    l.Reserved1 = -1;
    l.LabelWidth = width;
    l.LabelHeight = height;
    l.LeftMargin = left;
    l.TopMargin = top;
    l.NumAcross = across;
    l.NumDown = down;
    l.HorizGutter = gutter;
    l.VertGutter = 0;
    l.IsDefault = isDefault ? -1 : 0;
    l.Reserved2 = 0;
    return l;
}
} // namespace

std::vector<LabelLayout> BuiltInLabelLayouts()
{
    return {
        builtIn("A4 1 per sheet", PaperA4, 199.0f, 289.0f, 5.5f, 4.0f, 1, 1, 0.0f),
        builtIn("A4 2 per sheet", PaperA4, 199.0f, 143.0f, 5.5f, 5.5f, 1, 2, 0.0f),
        builtIn("A4 4 per sheet", PaperA4, 99.0f, 139.0f, 5.5f, 9.5f, 2, 2, 2.5f),
        builtIn("A4 14 per sheet", PaperA4, 99.0f, 38.0f, 4.5f, 15.0f, 2, 7, 2.5f, true),
        builtIn("A4 16 per sheet", PaperA4, 99.0f, 34.0f, 4.5f, 12.5f, 2, 8, 2.5f),
        builtIn("A4 21 per sheet", PaperA4, 63.0f, 38.0f, 8.0f, 15.5f, 3, 7, 2.5f),
        builtIn("A4 24 per sheet", PaperA4, 63.0f, 35.0f, 8.0f, 8.5f, 3, 8, 2.5f),
        builtIn("US 1 per Sheet", PaperLetter, 215.9f, 279.4f, 0.0f, 0.0f, 1, 1, 0.0f),
        builtIn("US 6 per Sheet", PaperLetter, 101.6f, 84.582f, 3.9624f, 12.7f, 2, 3, 4.7752f),
        builtIn("US 10 per Sheet", PaperLetter, 101.6f, 50.8f, 3.9624f, 12.7f, 2, 5, 4.7752f),
        builtIn("US 14 per Sheet", PaperLetter, 101.6f, 34.036f, 3.9624f, 21.1582f, 2, 7, 4.7752f),
        builtIn("US 20 per Sheet", PaperLetter, 101.6f, 25.4f, 3.9624f, 12.7f, 2, 10, 4.7752f),
        builtIn("US 30 per Sheet", PaperLetter, 66.675f, 25.4f, 4.7752f, 12.7f, 3, 10, 3.175f),
        builtIn("US 80 per Sheet", PaperLetter, 44.45f, 12.7f, 7.112f, 12.7f, 4, 20, 7.9502f),
    };
}

namespace {
bool SizeOk(float v) { return std::isfinite(v) && v > 0.0f; }
bool OffsetOk(float v) { return std::isfinite(v) && v >= 0.0f; }
} // namespace

unsigned DamagedLayoutFields(const LabelLayout& l)
{
    unsigned bad = 0;
    if (l.PaperSize != PaperA4 && l.PaperSize != PaperLetter) bad |= FieldPaperSize;
    if (!SizeOk(l.LabelWidth)) bad |= FieldLabelWidth;
    if (!SizeOk(l.LabelHeight)) bad |= FieldLabelHeight;
    if (!OffsetOk(l.LeftMargin)) bad |= FieldLeftMargin;
    if (!OffsetOk(l.TopMargin)) bad |= FieldTopMargin;
    if (l.NumAcross < 1) bad |= FieldNumAcross;
    if (l.NumDown < 1) bad |= FieldNumDown;
    if (!OffsetOk(l.HorizGutter)) bad |= FieldHorizGutter;
    if (!OffsetOk(l.VertGutter)) bad |= FieldVertGutter;
    return bad;
}

LabelLayout DefaultLabelLayoutFor(int index)
{
    const std::vector<LabelLayout> builtIns = BuiltInLabelLayouts();
    const bool own = index >= 0 && index < static_cast<int>(builtIns.size());
    return builtIns[own ? static_cast<size_t>(index) : 0];
}

unsigned RepairLabelLayout(LabelLayout& l, int index)
{
    const unsigned bad = DamagedLayoutFields(l);
    if (bad == 0) return 0;
    const LabelLayout d = DefaultLabelLayoutFor(index);
    if (bad & FieldPaperSize) l.PaperSize = d.PaperSize;
    if (bad & FieldLabelWidth) l.LabelWidth = d.LabelWidth;
    if (bad & FieldLabelHeight) l.LabelHeight = d.LabelHeight;
    if (bad & FieldLeftMargin) l.LeftMargin = d.LeftMargin;
    if (bad & FieldTopMargin) l.TopMargin = d.TopMargin;
    if (bad & FieldNumAcross) l.NumAcross = d.NumAcross;
    if (bad & FieldNumDown) l.NumDown = d.NumDown;
    if (bad & FieldHorizGutter) l.HorizGutter = d.HorizGutter;
    if (bad & FieldVertGutter) l.VertGutter = d.VertGutter;
    return bad;
}
