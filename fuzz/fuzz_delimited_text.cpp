// libFuzzer target for delimited merge files: the first byte picks comma or tab and quote
// removal, the rest is the file. The file is imported as Load File imports it and then read
// record by record as a print run reads it, twice; the reader is also driven line by line.
// Whatever the bytes: a failed import shows exactly one message and changes nothing; a read
// that ends without an error has read as many records as "Records:" counted; every record sets
// the last field index within 0 to 100.
#include "FuzzSupport.h"

#include "merge/DelimitedTextReader.h"
#include "merge/MergeSource.h"
#include "model/MergeGlobals.h"

#include <string>
#include <vector>

using fuzz::Check;

namespace {

void DriveReader(const QString& path, char separator, bool removeQuotes)
{
    DelimitedScan scan;
    QString error;
    if (!DelimitedTextReader::Scan(path, &scan, &error)) {
        Check(!error.isEmpty());
        return;
    }
    DelimitedTextReader reader;
    Check(reader.open(path, scan.encoding, &error));
    std::string_view line;
    std::vector<std::string_view> fields;
    std::string scratch;
    int64_t lines = 0;
    QString text;
    for (;;) {
        const DelimitedTextReader::Result r = reader.nextLine(&line);
        if (r == DelimitedTextReader::Result::End) break;
        Check(r == DelimitedTextReader::Result::Line);   // the scan accepted the whole file
        ++lines;
        Check(line.size() <= size_t(DelimitedTextReader::kMaxLineBytes));
        DelimitedTextReader::SplitLine(line, separator, removeQuotes, &fields, &scratch);
        Check(!fields.empty() && fields.size() <= size_t(DelimitedTextReader::kMaxFields));
        for (const auto& f : fields) {
            reader.decodeInto(f, &text);
            Check(text.size() <= qsizetype(f.size()));
        }
    }
    // Both passes see the same lines: the name line and one line per record.
    Check(lines == (scan.hasNameLine ? scan.records + 1 : 0));
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const bool comma = (data[0] & 1) == 0;
    const bool removeQuotes = (data[0] & 2) != 0;
    const QString path = fuzz::WriteInput("input.csv", data + 1, size - 1);

    DriveReader(path, comma ? ',' : '\t', removeQuotes);

    fuzz::QuietDialogs& dialogs = fuzz::Quiet();
    for (auto& f : gMergeFields) f = QStringLiteral("before");
    gMergeFieldUpper = -1;
    MergeState state;
    state.removeQuotes = removeQuotes;
    if (!ImportTextFile(state, path, comma)) {
        Check(dialogs.messages == 1);
        Check(state.importType == mitNone && state.fieldList.isEmpty() && gMergeFieldUpper == -1);
        for (const auto& f : gMergeFields) Check(f == QStringLiteral("before"));
        return 0;
    }
    Check(dialogs.messages == 0);
    Check(gMergeFieldUpper >= 0 && gMergeFieldUpper <= kMergeFieldMax);
    Check(state.fieldList.size() == gMergeFieldUpper + 1);
    Check(state.recordCountText == QStringLiteral("Records: ") + QString::number(state.importRecordCount));
    for (int pass = 0; pass < 2; ++pass) {
        Check(OpenMergeSource(state));
        int64_t read = 0;
        while (ReadNextMergeRecord(state)) {
            ++read;
            Check(gMergeFieldUpper >= 0 && gMergeFieldUpper <= kMergeFieldMax);
        }
        CloseMergeSource(state);
        Check(state.readError.isEmpty());
        Check(read == state.importRecordCount);
    }
    Check(dialogs.messages == 0);
    return 0;
}
