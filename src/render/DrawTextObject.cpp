#include "render/DrawTextObject.h"

#include "barcode/modBarCode.h"
#include "model/LabelDocument.h"
#include "model/LabelView.h"
#include "platform/AnsiText.h"
#include "platform/DrawSurface.h"
#include "render/LabelPainter.h"
#include "render/PaintObject.h"
#include "render/TextTags.h"

namespace {

constexpr uint32_t kMarkBlue = 0xFF0000;   // red 0, green 0, blue 255

// Left edge of a line on the surface for the object's alignment.
double LineLeft(const LabelView& f, const ObjectRecord& o, DrawSurface& s, const QString& line)
{
    if (o.Kind == KindText) {
        if (o.Style == 1) return f.OriginX + (o.X + o.Width) - s.textWidth(line);
        if (o.Style == 2) return f.OriginX + o.X + (o.Width - s.textWidth(line)) / 2;
    }
    return f.OriginX + o.X;
}

// A data field printed as a barcode at (x, top of the line). False when the barcode refused
// the value; a label edge that leaves no room draws nothing but refuses nothing.
bool DrawFieldBarcode(PaintContext& ctx, const ObjectRecord& o, const QString& value, double x, double y)
{
    const LabelView& f = ctx.view;
    const double labelWidth = ctx.options.LabelWidth, labelHeight = ctx.options.LabelHeight;
    double bw = o.Width == 0 ? 20.0 : o.Width;
    double bh = o.Height == 0 ? 12.0 : o.Height;
    if (y + bh > labelHeight) bh = (labelHeight - y) * 0.9;
    if (o.X + bw > labelWidth) bw = (labelWidth - o.X) * 0.9;
    if (!(bh > 0) || !(bw > 0)) return true;   // no room left at the label's edge
    QString data = value;                      // a copy: the check digit stays out of the merge value
    return DrawBarcode(ctx.surface, data, FieldBarcodeType(o.Extra), static_cast<float>(x),
                       static_cast<float>(f.OriginY + y), bh, bw, o.Flag2, 6.0 * f.Zoom, QString());
}

}  // namespace

void DrawTextObject(int16_t Index, PaintContext& ctx)
{
    const LabelView* f = &ctx.view;
    DrawSurface* s = &ctx.surface;
    const bool ToPrinter = ctx.toPrinter;
    const SerialSettings& serial = ctx.doc.Serial;
    if (Index < 0 || Index >= static_cast<int>(ctx.doc.Objects.size())) return;
    const ObjectRecord& o = ctx.doc.Objects[Index];
    if (o.Kind != KindText && o.Kind != KindDataField) return;

    const double lineStep = s->textHeight(QStringLiteral("Ag"));
    double y = o.Y;
    s->setDrawMode(vbCopyPen);
    s->setDrawStyle(vbDash);
    s->setFontTransparent(true);

    const QStringList lines = SplitTextLines(TrimBlanks(o.Text));
    for (const QString& typed : lines) {
        if (ToPrinter && o.Kind == KindText) {
            QString line = typed;
            bool serialBarcode = false;
            const QString serialTag = QString::fromLatin1(kSerialTag);
            if (line.contains(serialTag)) {
                ctx.report.SerialUsed = true;
                if (serial.BarcodeType == -1)
                    line.replace(serialTag, SerialNumberText(serial.Prefix, serial.Number));
                else
                    serialBarcode = true;
            }
            if (serialBarcode) {
                // The serial number as a barcode ends the object; its number stands under the
                // bars when "Print Serial Number on Barcode" is ticked.
                QString data = SerialNumberText(serial.Prefix, serial.Number);
                const double x = LineLeft(*f, o, *s, QString(line).replace(serialTag, data));
                if (!DrawBarcode(*s, data, serial.BarcodeType, static_cast<float>(x), static_cast<float>(f->OriginY + y),
                                 serial.BarcodeHeight, serial.BarcodeWidth, serial.PrintText, 6.0 * f->Zoom, QString()))
                    ctx.report.SerialRefused = true;
                return;
            }
            line = ExpandDateTags(line);
            s->setCurrentX(LineLeft(*f, o, *s, line));
            s->setCurrentY(f->OriginY + y);
            s->printInline(line);
        } else if (ToPrinter) {
            // A data field prints its entry of the merge fields (the current record's value, or
            // the field's name when nothing has been read); the caption itself is not printed.
            if (const QString* value = ctx.merge.At(o.Style)) {
                const double x = f->OriginX + o.X;
                if (IsFieldBarcodeFormat(o.Extra)) {
                    if (!DrawFieldBarcode(ctx, o, *value, x, y)) ++ctx.report.FieldBarcodesRefused;
                } else {
                    const QString out = FormatFieldValue(*value, o.Extra);
                    if (!out.isEmpty()) {
                        s->setCurrentX(x);
                        s->setCurrentY(f->OriginY + y);
                        s->printInline(out);
                    }
                }
            }
        } else {
            // On the board: the line as typed; a data field adds its format mark.
            const double x = LineLeft(*f, o, *s, typed);
            s->setCurrentX(x);
            s->setCurrentY(f->OriginY + y);
            s->printInline(typed);
            if (o.Kind == KindDataField) {
                const QString mark = FieldFormatMark(o.Extra);
                if (!mark.isEmpty()) {
                    const uint32_t color = s->foreColor();
                    const double size = s->fontSize();
                    s->setCurrentX(x + s->textWidth(typed));
                    s->setCurrentY(f->OriginY + y);
                    s->setFontSize(size / 2);
                    s->setForeColor(kMarkBlue);
                    s->printInline(mark);
                    s->setForeColor(color);
                    s->setFontSize(size);
                }
            }
        }
        y += lineStep;
    }
}
