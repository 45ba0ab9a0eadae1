#pragma once
// The project file (".pmp"): a headerless run of 333-byte stored object records. A saved
// project holds the design's objects in paint order, then one serial-settings record
// (Kind -2) and last one merge-source record (Kind -1). The count of records is the file
// length divided by 333.
//
// This file builds and parses the bytes and reads and writes the file; applying a loaded
// project to the main window (lists, check boxes, database, hit labels, messages) is the
// window's work.
#include "barcode/BarcodeType.h"
#include "model/MergeGlobals.h"   // kMergeFieldCount: merge field indexes 0 to 100
#include "model/LabelDocument.h"
#include "model/ObjectRecord.h"
#include "model/SerialGlobals.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The object table's upper index is a signed 16-bit number, so a design holds at most 32768
// objects; a project file holds at most those and its two settings records.
inline constexpr int kMaxProjectObjects = kMaxDesignObjects;
inline constexpr int kMaxProjectRecords = kMaxProjectObjects + 2;
inline constexpr qint64 kMaxProjectFileSize = qint64(kMaxProjectRecords) * kObjectRecordSize;

// Ranges of the stored codes that the program itself fixes.
// The barcode types (0 to 13) and the data-field formats come from the barcode table
// (barcode/BarcodeType.h, model/FieldFormat.h).
inline constexpr int kPenWidthCount = 11;           // line weights 0 to 10
inline constexpr int kImportTypeCount = 3;          // import types 0 to 2, -1 none chosen
inline constexpr int kCheckBoxValueCount = 3;       // 0 unchecked, 1 checked, 2 greyed


// Limits of lists that the program builds at run time.
struct ProjectLimits {
    int LayoutCount = 0;         // entries of cboLabelLayout
};

// The serial-settings record of a loaded file.
struct LoadedSerialRecord {
    SerialSettings Settings;
    int16_t FirstRow = 0;        // for chkFirstRow
    int16_t Quote = 0;           // for chkQuote
};

// The merge-source record of a loaded file.
struct LoadedMergeRecord {
    QString Path;                // trimmed; empty = no merge source
    int16_t ImportType = -1;     // -1 to 2
    QString Password;            // from older files only; use it for this session, never save it
    // The layout to choose; empty when the stored index is not an entry of the layout list
    // (the list's selection then stays as it is).
    std::optional<int> LayoutIndex;
    int32_t StoredTableIndex = -1;   // as stored; -1 none
    // Set by ReadProjectFile: the path is not empty and names no regular file.
    bool DataFileMissing = false;

    // The table to choose once the database's tables are listed: empty for none, or when the
    // stored index is not one of the tableCount entries.
    std::optional<int> TableIndexIn(int tableCount) const;
};

struct LoadedProject {
    ObjectTable Objects;                       // paint order, settings records removed
    std::optional<LoadedSerialRecord> Serial;  // when the file carries serial settings
    std::optional<LoadedMergeRecord> Merge;    // when the file carries a merge source
    int DroppedRecords = 0;                    // records of kinds that are never objects
    // Set by ReadProjectFile: indexes into Objects, ascending, of the pictures whose file is
    // missing (or is no regular file). The window removes them one by one with its message.
    std::vector<int> MissingPictures;
};

struct ProjectReadResult {
    std::optional<LoadedProject> Project;      // empty when the file was refused
    QString Error;                             // why it was refused, for the user
    bool ok() const { return Project.has_value(); }
};

// The bytes of a project file: the objects, the serial record, the merge-source record.
// The password of `merge` is not written: the field stays blank.
QByteArray BuildProjectBytes(const ObjectTable& objects, const SerialSettings& serial,
                             const MergeSourceDescription& merge);

// Parses and checks a project file's bytes. Refuses, with a reason in Error, a file that is
// empty, too large, not a whole number of records, holds nothing of a project, or holds a
// record with a non-finite number or a code outside its range. Records of kinds that are
// never objects (blank, deleted, unknown, settings records out of place) are dropped.
ProjectReadResult ParseProjectBytes(const QByteArray& bytes, const ProjectLimits& limits);

// Reads and parses the project file at `path`, and marks the missing pictures and a missing
// data file. A refused file comes back with a message naming it.
ProjectReadResult ReadProjectFile(const QString& path, const ProjectLimits& limits);

// Writes a project file through the atomic replace: the old file stays whole until the new
// one is complete. Returns false with a message naming the file when it could not be saved.
bool WriteProjectFile(const QString& path, const ObjectTable& objects, const SerialSettings& serial,
                      const MergeSourceDescription& merge, QString* error = nullptr);

// A picture object whose file does not exist or is no regular file (a device, a pipe).
bool IsMissingPicture(const ObjectRecord& object);
