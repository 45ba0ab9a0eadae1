#include "printing/PrintLoop.h"

#include "model/LabelDocument.h"
#include "platform/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int32_t BoundedWhole(double parsed, int32_t low, int32_t high)
{
    if (!std::isfinite(parsed)) return 0;
    const double r = RoundHalfEven(parsed);
    if (r <= low) return low;
    if (r >= high) return high;
    return static_cast<int32_t>(r);
}

double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

// The serial number after a label that showed it.
void AdvanceSerialNumber(SerialSettings& serial)
{
    const int64_t step = serial.Increment >= 1 ? serial.Increment : 1;
    const int64_t next = static_cast<int64_t>(serial.Number) + step;
    serial.Number = next > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                                : static_cast<int32_t>(next);
}

}  // namespace

int32_t SheetNumberFromText(double parsed) { return BoundedWhole(parsed, -kMaxPrintSheet, kMaxPrintSheet); }

int32_t CopiesFromText(double parsed) { return BoundedWhole(parsed, 0, kMaxPrintCopies); }

int32_t SheetsForRecords(int32_t records, int across, int down)
{
    const int64_t perSheet = int64_t(std::clamp(across, 0, kMaxLabelsAcrossOrDown)) * std::clamp(down, 0, kMaxLabelsAcrossOrDown);
    if (perSheet <= 0 || records <= 0) return 0;
    return static_cast<int32_t>((int64_t(records) + perSheet - 1) / perSheet);
}

double LabelLeft(const SheetGeometry& g, int column)
{
    return Finite(g.leftMargin) + (Finite(g.labelWidth) + Finite(g.horizGutter)) * column;
}

double LabelTop(const SheetGeometry& g, int row)
{
    return Finite(g.topMargin) + (Finite(g.labelHeight) + Finite(g.vertGutter)) * row;
}

PrintRunResult RunPrintLoop(const PrintRunOptions& options, PrintRunTarget& target)
{
    return RunPrintLoop(options, target, MainDesign().Serial);
}

PrintRunResult RunPrintLoop(const PrintRunOptions& options, PrintRunTarget& target, SerialSettings& serial)
{
    PrintRunResult result;
    const int across = std::clamp(options.sheet.across, 0, kMaxLabelsAcrossOrDown);
    const int down = std::clamp(options.sheet.down, 0, kMaxLabelsAcrossOrDown);
    const int32_t from = options.fromSheet;
    const int32_t to = options.toSheet;
    const int32_t copies = options.preview ? std::min<int32_t>(options.copies, 1) : options.copies;
    const double offsetX = Finite(options.originOffsetX);
    const double offsetY = Finite(options.originOffsetY);

    for (int32_t copy = 1; copy <= copies && !result.failed; ++copy) {
        int32_t sheet = 1;
        if (options.mailshot) target.openMergeSource();
        bool dataEnded = false;
        for (;;) {
            const bool inRange = from <= sheet && sheet <= to;
            int position = 0;
            for (int c = 0; c < across && !dataEnded && !result.failed; ++c) {
                for (int r = 0; r < down; ++r, ++position) {
                    if (options.mailshot && !target.readNextMergeRecord()) {
                        dataEnded = true;
                        break;
                    }
                    if (!inRange) continue;
                    const double x = LabelLeft(options.sheet, c) - offsetX;
                    const double y = LabelTop(options.sheet, r) - offsetY;
                    const LabelPaintResult painted = target.paintLabel(x, y);
                    if (painted.failed) {
                        result.failed = true;
                        break;
                    }
                    ++result.labelsDrawn;
                    if (painted.tagMissing) ++result.labelsLackingTag;
                    if (painted.serialUsed) {
                        AdvanceSerialNumber(serial);
                        result.serialAdvanced = true;
                    }
                }
            }
            if (result.failed) break;
            if (dataEnded) {
                // Labels stand on this sheet: it is ended before the copy ends.
                if (inRange && position > 0 && !options.preview) {
                    if (!target.pageBreak()) result.failed = true;
                    else ++result.sheetsEnded;
                }
                break;
            }
            if (options.preview) break;
            if (inRange) {
                if (!target.pageBreak()) {
                    result.failed = true;
                    break;
                }
                ++result.sheetsEnded;
            }
            if (sheet >= to) break;
            ++sheet;
        }
        if (options.mailshot) target.closeMergeSource();
        if (options.preview) break;
    }
    return result;
}
