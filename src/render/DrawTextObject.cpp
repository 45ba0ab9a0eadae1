#include "render/DrawTextObject.h"

#include "app/frmMain.h"
#include "barcode/modBarCode.h"
#include "model/Globals.h"
#include "platform/AnsiText.h"
#include "platform/DrawSurface.h"
#include "model/SerialGlobals.h"
#include "model/MergeGlobals.h"
#include "render/TextTags.h"

namespace {

constexpr uint32_t kMarkBlue = 0xFF0000;   // red 0, green 0, blue 255

// Left edge of a line on the surface for the object's alignment.
double LineLeft(const frmMain& f, const ObjectRecord& o, DrawSurface& s, const QString& line)
{
    if (o.Kind == KindText) {
        if (o.Style == 1) return f.OriginX + (o.X + o.Width) - s.textWidth(line);
        if (o.Style == 2) return f.OriginX + o.X + (o.Width - s.textWidth(line)) / 2;
    }
    return f.OriginX + o.X;
}

// A data field printed as a barcode at (x, top of the line).
void DrawFieldBarcode(const frmMain& f, const ObjectRecord& o, const QString& value, double x, double y)
{
    double bw = o.Width == 0 ? 20.0 : o.Width;
    double bh = o.Height == 0 ? 12.0 : o.Height;
    if (y + bh > gLabelHeight) bh = (gLabelHeight - y) * 0.9;
    if (o.X + bw > gLabelWidth) bw = (gLabelWidth - o.X) * 0.9;
    if (!(bh > 0) || !(bw > 0)) return;    // no room left at the label's edge
    QString data = value;                  // a copy: the check digit stays out of the merge value
    DrawBarcode(data, FieldBarcodeType(o.Extra), static_cast<float>(x), static_cast<float>(f.OriginY + y), bh, bw,
                o.Flag2, 6.0 * f.Zoom, QString());
}

}  // namespace

void DrawTextObject(int16_t Index, bool ToPrinter)
{
    frmMain* f = gMainForm;
    DrawSurface* s = gDrawTarget;
    if (!f || !s || Index < 0 || Index >= static_cast<int>(f->Objects.size())) return;
    const ObjectRecord o = f->Objects[Index];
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
                f->SerialUsedOnLabel = true;
                const QString serial = SerialNumberText(gSerialPrefix, gSerialNumber);
                if (gSerialBarcodeType == -1)
                    line.replace(serialTag, serial);
                else
                    serialBarcode = true;
            }
            if (serialBarcode) {
                // The serial number as a barcode ends the object; its number stands under the
                // bars when "Print Serial Number on Barcode" is ticked.
                QString data = SerialNumberText(gSerialPrefix, gSerialNumber);
                const double x = LineLeft(*f, o, *s, QString(line).replace(serialTag, data));
                DrawBarcode(data, gSerialBarcodeType, static_cast<float>(x), static_cast<float>(f->OriginY + y),
                            gSerialBarcodeHeight, gSerialBarcodeWidth, gSerialPrintText, 6.0 * f->Zoom, QString());
                return;
            }
            line = ExpandDateTags(line);
            s->setCurrentX(LineLeft(*f, o, *s, line));
            s->setCurrentY(f->OriginY + y);
            s->printInline(line);
        } else if (ToPrinter) {
            // A data field prints its entry of the merge fields (the current record's value, or
            // the field's name when nothing has been read); the caption itself is not printed.
            if (o.Style >= 0 && o.Style <= 100) {
                const QString value = gMergeFields[o.Style];
                const double x = f->OriginX + o.X;
                if (IsFieldBarcodeFormat(o.Extra)) {
                    DrawFieldBarcode(*f, o, value, x, y);
                } else {
                    const QString out = FormatFieldValue(value, o.Extra);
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
