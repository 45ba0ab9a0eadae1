#pragma once
// Read-only access to Access 97 (Jet 3) databases on top of mdbtools' libmdb: the names of the
// tables, a table's field names and its rows as text, with a record set that moves as the
// classic database engine's does (MoveFirst, MoveLast, MoveNext, EOF, RecordCount).
//
// libmdb trusts the file it is given and does not check database passwords, so Open() checks
// the header itself first: a file that is not a Jet 3 database, or is too short to hold its
// system catalogue, is refused with an error before libmdb sees it, and a wrong password is
// refused with the engine's invalid-password error. The password is a value compared in
// memory; it is never put into a connection string, logged or shown.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

// The engine's error numbers, as the program's error reports show them.
enum DbErrorNumber : int {
    dbErrNone = 0,
    dbErrNoCurrentRecord = 3021,
    dbErrFileNotFound = 3024,
    dbErrInvalidPassword = 3031,
    dbErrCannotOpenFile = 3051,
    dbErrTableNotFound = 3078,
    dbErrCorrupt = 3049,
    dbErrUnrecognizedFormat = 3343,
};

struct DbError {
    int number = dbErrNone;
    QString description;
    explicit operator bool() const { return number != dbErrNone; }
    // "number - description", the form the error reports show.
    QString text() const;
};

class AccessRecordset;
struct AccessHandle;

class AccessDatabase {
public:
    // Opens `path` read-only. An empty password opens a database that has none; a database
    // with a password opens only with that password (compared case-sensitively, as the
    // engine does). A database without a password opens whatever password is given.
    // Returns nullptr and fills `error` on failure.
    static std::shared_ptr<AccessDatabase> Open(const QString& path, const QString& password, DbError* error);

    ~AccessDatabase();
    AccessDatabase(const AccessDatabase&) = delete;
    AccessDatabase& operator=(const AccessDatabase&) = delete;

    const QString& path() const { return m_path; }
    // Every table of the database, system tables included, sorted by name without regard to
    // case, as the engine lists its table definitions.
    const QStringList& tableNames() const { return m_tableNames; }
    // The field names of a table in their defined order; fails for an unknown table.
    bool fieldNames(const QString& table, QStringList* names, DbError* error) const;
    // A record set over all rows and columns of `table` (found by its exact name; the name
    // never passes through a query text). Stands on the first record.
    std::unique_ptr<AccessRecordset> openRecordset(const QString& table, DbError* error) const;

private:
    AccessDatabase() = default;
    QString m_path;
    QStringList m_tableNames;
    std::shared_ptr<AccessHandle> m_handle;
    friend class AccessRecordset;
};

class AccessRecordset {
public:
    ~AccessRecordset();
    AccessRecordset(const AccessRecordset&) = delete;
    AccessRecordset& operator=(const AccessRecordset&) = delete;

    int fieldCount() const { return int(m_fieldNames.size()); }
    const QStringList& fieldNames() const { return m_fieldNames; }
    // The value of field i of the current record as text; Null is the empty text.
    // Fails (3021) when there is no current record or i is out of range.
    bool value(int i, QString* text, DbError* error) const;

    // As the engine counts: the records visited so far (1 when the set is not empty and has
    // only been opened), every record after MoveLast. Never negative here.
    int32_t recordCount() const { return m_recordCount; }
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }

    // Each fails with 3021 (and changes nothing) on an empty record set; MoveNext fails at
    // EOF.
    bool moveFirst(DbError* error);
    bool moveLast(DbError* error);
    bool moveNext(DbError* error);

private:
    AccessRecordset() = default;
    bool fetch();            // next row into the bound buffers; false at the end
    void captureRow();       // bound buffers -> m_current
    bool rewindAndFetch();

    std::shared_ptr<AccessHandle> m_handle;
    void* m_table = nullptr;                 // MdbTableDef*
    QStringList m_fieldNames;
    std::vector<int> m_columnTypes;
    std::vector<std::vector<char>> m_buffers;
    std::vector<int> m_lengths;
    QStringList m_current;
    int64_t m_position = -1;                 // index of the current row, -1 before the first
    int32_t m_recordCount = 0;
    bool m_eof = true;
    bool m_bof = true;
    friend class AccessDatabase;
};

// The Jet 3 header layout that Open() checks (exposed for tests that build protected copies).
namespace jet3 {
inline constexpr int kPageSize = 2048;
inline constexpr int kPasswordOffset = 0x42;
inline constexpr int kPasswordLength = 20;
// What an empty password leaves in the header: the stored password is XOR-ed with it.
extern const unsigned char kPasswordMask[kPasswordLength];
}
