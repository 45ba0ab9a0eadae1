#include "model/ObjectRecord.h"

#include "platform/BinaryRecord.h"

bool IsDrawnKind(int kind)
{
    switch (kind) {
    case KindBarcode: case KindPicture: case KindText: case KindLine: case KindRectangle:
    case KindRoundedRectangle: case KindEllipse: case KindDataField:
        return true;
    default:
        return false;
    }
}

QByteArray PackObjectRecord(const ObjectRecord& r)
{
    RecordWriter w(kObjectRecordSize);
    w.f32(r.X);
    w.f32(r.Y);
    w.f64(r.Width);
    w.f64(r.Height);
    w.i16(r.Kind);
    w.text(r.Text, kObjectTextLength);
    w.i16(r.Style);
    w.text(r.FontName, kObjectFontNameLength);
    w.f64(r.FontSize);
    w.boolean(r.Flag1);
    w.boolean(r.Flag2);
    w.u32(r.Color);
    w.i32(r.Extra);
    return w.bytes();
}

bool UnpackObjectRecord(const char* data, int size, ObjectRecord& out)
{
    if (size < kObjectRecordSize) return false;
    RecordReader rd(data, kObjectRecordSize);
    ObjectRecord r;
    r.X = rd.f32();
    r.Y = rd.f32();
    r.Width = rd.f64();
    r.Height = rd.f64();
    r.Kind = rd.i16();
    r.Text = rd.text(kObjectTextLength);
    r.Style = rd.i16();
    r.FontName = rd.text(kObjectFontNameLength);
    r.FontSize = rd.f64();
    r.Flag1 = rd.boolean();
    r.Flag2 = rd.boolean();
    r.Color = rd.u32();
    r.Extra = rd.i32();
    if (!rd.ok()) return false;
    out = r;
    return true;
}
