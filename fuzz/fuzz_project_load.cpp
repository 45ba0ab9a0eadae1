// libFuzzer target for the project file parser: any bytes must either be refused with a
// reason or give a design that saves and parses back to the same thing.
#include "app/ProjectFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
void Check(bool condition)
{
    if (!condition) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ProjectLimits limits{14};
    const ProjectReadResult first = ParseProjectBytes(bytes, limits);
    if (!first.ok()) {
        Check(!first.Error.isEmpty());
        return 0;
    }
    const LoadedProject& p = *first.Project;
    Check(p.Objects.size() <= static_cast<size_t>(kMaxProjectObjects));
    for (const ObjectRecord& o : p.Objects) {
        Check(IsDrawnKind(o.Kind));
        (void)IsMissingPicture(o);
    }

    // Save what was loaded and load it again.
    SerialSettings serial = p.Serial ? p.Serial->Settings : SerialSettings{};
    MergeSourceDescription merge;
    if (p.Serial) {
        merge.FirstRow = p.Serial->FirstRow;
        merge.Quote = p.Serial->Quote;
    }
    if (p.Merge) {
        merge.Path = p.Merge->Path;
        merge.ImportType = p.Merge->ImportType;
        merge.TableIndex = p.Merge->StoredTableIndex;
        merge.LayoutIndex = p.Merge->LayoutIndex.value_or(0);
        merge.Password = p.Merge->Password;
    }
    const QByteArray saved = BuildProjectBytes(p.Objects, serial, merge);
    Check(saved.size() == static_cast<qsizetype>(p.Objects.size() + 2) * kObjectRecordSize);
    const ProjectReadResult second = ParseProjectBytes(saved, limits);
    Check(second.ok());
    const LoadedProject& q = *second.Project;
    Check(q.Objects == p.Objects);
    Check(q.DroppedRecords == 0);
    Check(q.Serial && q.Merge);
    Check(q.Merge->Password.isEmpty());
    if (p.Serial) {
        Check(q.Serial->Settings == p.Serial->Settings);
        Check(q.Serial->FirstRow == p.Serial->FirstRow && q.Serial->Quote == p.Serial->Quote);
    }
    if (p.Merge) {
        Check(q.Merge->Path == p.Merge->Path);
        Check(q.Merge->ImportType == p.Merge->ImportType);
        Check(q.Merge->StoredTableIndex == p.Merge->StoredTableIndex);
        if (p.Merge->LayoutIndex) Check(q.Merge->LayoutIndex == p.Merge->LayoutIndex);
    }
    return 0;
}
