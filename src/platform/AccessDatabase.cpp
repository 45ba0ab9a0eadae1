#include "platform/AccessDatabase.h"

#include "platform/AnsiText.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>
#include <mdbtools.h>

namespace jet3 {
const unsigned char kPasswordMask[kPasswordLength] = {
    0x86, 0xfb, 0xec, 0x37, 0x5d, 0x44, 0x9c, 0xfa, 0xc6, 0x5e,
    0x28, 0xe6, 0x13, 0xb6, 0x8a, 0x60, 0x54, 0x94, 0x7b, 0x36,
};
}

struct AccessHandle {
    MdbHandle* mdb = nullptr;
    QString path;
    int64_t pageCount = 0;    // whole pages in the file
    // The tables of the catalogue, in the catalogue's order. Read here rather than by libmdb's
    // catalogue reader, which also parses every object's property block and trusts it: a
    // damaged block makes it loop without end, allocating as it goes. The tables' definitions
    // point at these entries, so they live as long as the handle.
    std::vector<std::unique_ptr<MdbCatalogEntry>> tables;
    ~AccessHandle()
    {
        if (mdb) mdb_close(mdb);
    }
};

QString DbError::text() const
{
    return QString::number(number) + QStringLiteral(" - ") + description;
}

namespace {

// The smallest Jet 3 file: the header page, the first usage map and the catalogue's table
// definition on page 2.
constexpr qint64 kMinimumPages = 3;
constexpr int kCatalogPage = 2;
constexpr unsigned char kTableDefinitionPage = 0x02;
const char kJetMagic[] = "\x00\x01\x00\x00Standard Jet DB";   // 4 + 15 bytes, NUL after

bool IsAnsiRepresentableText(const QString& text)
{
    for (QChar c : text)
        if (!IsAnsiRepresentable(c)) return false;
    return true;
}

void Fail(DbError* error, int number, const QString& description)
{
    if (error) {
        error->number = number;
        error->description = description;
    }
}

QString Quoted(const QString& path)
{
    return QStringLiteral("'") + QFileInfo(path).fileName() + QStringLiteral("'");
}

// Checks that the file is a whole-looking Jet 3 database and that `password` matches the one
// in its header. libmdb is only given files that pass.
bool CheckHeader(const QString& path, const QString& password, DbError* error)
{
    QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        Fail(error, dbErrFileNotFound, QStringLiteral("Could not find file %1.").arg(Quoted(path)));
        return false;
    }
    if (!info.isFile()) {
        Fail(error, dbErrCannotOpenFile, QStringLiteral("%1 is not a file.").arg(Quoted(path)));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Fail(error, dbErrCannotOpenFile,
             QStringLiteral("Could not open file %1: %2.").arg(Quoted(path), file.errorString()));
        return false;
    }
    const qint64 size = file.size();
    QByteArray page0 = file.read(jet3::kPageSize);
    const QString notDatabase =
        QStringLiteral("Unrecognized database format %1: the file is not an Access 97 database.").arg(Quoted(path));
    if (page0.size() < 0x80 || std::memcmp(page0.constData(), kJetMagic, sizeof kJetMagic) != 0) {
        Fail(error, dbErrUnrecognizedFormat, notDatabase);
        return false;
    }
    const uint32_t version = uint32_t(uint8_t(page0[0x14])) | uint32_t(uint8_t(page0[0x15])) << 8 |
                             uint32_t(uint8_t(page0[0x16])) << 16 | uint32_t(uint8_t(page0[0x17])) << 24;
    if (version != MDB_VER_JET3) {
        Fail(error, dbErrUnrecognizedFormat,
             QStringLiteral("Unrecognized database format %1: only Access 97 databases can be opened; "
                            "save it in Access 97 format first.")
                 .arg(Quoted(path)));
        return false;
    }
    if (page0.size() < jet3::kPageSize || size / jet3::kPageSize < kMinimumPages) {
        Fail(error, dbErrCorrupt,
             QStringLiteral("Cannot open database %1: the file is incomplete or damaged.").arg(Quoted(path)));
        return false;
    }
    if (!file.seek(qint64(kCatalogPage) * jet3::kPageSize)) {
        Fail(error, dbErrCorrupt, QStringLiteral("Cannot open database %1: %2.").arg(Quoted(path), file.errorString()));
        return false;
    }
    const QByteArray catalog = file.read(16);
    if (catalog.size() < 16 || uint8_t(catalog[0]) != kTableDefinitionPage) {
        Fail(error, dbErrCorrupt,
             QStringLiteral("Cannot open database %1: its table catalogue is damaged.").arg(Quoted(path)));
        return false;
    }

    // The stored password: 20 bytes XOR-ed with the mask, padded with NUL bytes.
    QByteArray stored;
    for (int i = 0; i < jet3::kPasswordLength; ++i) {
        const char c = char(uint8_t(page0[jet3::kPasswordOffset + i]) ^ jet3::kPasswordMask[i]);
        if (c == 0) break;
        stored.append(c);
    }
    if (!stored.isEmpty()) {
        const QByteArray given = ToAnsi(password);
        // Compare every byte so that the time taken does not depend on where they differ.
        unsigned diff = unsigned(given.size() != stored.size());
        for (int i = 0; i < stored.size(); ++i) diff |= unsigned(uint8_t(stored[i]) ^ uint8_t(i < given.size() ? given[i] : 0));
        if (diff != 0 || !IsAnsiRepresentableText(password)) {
            Fail(error, dbErrInvalidPassword, QStringLiteral("Not a valid password."));
            return false;
        }
    }
    return true;
}

uint32_t Le32(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// libmdb follows a table's usage map (the list of its data pages) without checking it, and a
// damaged map makes it read past its buffers. Walk the map here first, as libmdb will, and
// accept it only when it is well formed and names pages that the file holds.
bool UsageMapValid(const AccessHandle& handle, const MdbTableDef* table)
{
    const auto* map = static_cast<const unsigned char*>(static_cast<const void*>(table->usage_map));
    const size_t size = table->map_sz;
    if (!map || size < 1) return false;
    if (table->entry && int64_t(table->entry->table_pg) >= handle.pageCount) return false;
    if (map[0] == 0) {
        if (size < 5) return false;
        const uint64_t start = Le32(map + 1);
        for (size_t i = 5; i < size; ++i)
            for (int bit = 0; bit < 8; ++bit)
                if (map[i] & (1u << bit))
                    if (start + (i - 5) * 8 + unsigned(bit) >= uint64_t(handle.pageCount)) return false;
        return true;
    }
    if (map[0] == 1) {
        const uint64_t bitsPerMapPage = uint64_t(jet3::kPageSize - 4) * 8;
        QFile file(handle.path);
        if (!file.open(QIODevice::ReadOnly)) return false;
        for (size_t ind = 0; ind < (size - 1) / 4; ++ind) {
            const uint32_t mapPage = Le32(map + 1 + ind * 4);
            if (mapPage == 0) continue;
            if (int64_t(mapPage) >= handle.pageCount) return false;
            if (!file.seek(int64_t(mapPage) * jet3::kPageSize)) return false;
            const QByteArray page = file.read(jet3::kPageSize);
            if (page.size() != jet3::kPageSize) return false;
            const auto* bits = reinterpret_cast<const unsigned char*>(page.constData());
            for (int i = 4; i < jet3::kPageSize; ++i)
                for (int bit = 0; bit < 8; ++bit)
                    if (bits[i] & (1u << bit))
                        if (ind * bitsPerMapPage + uint64_t(i - 4) * 8 + unsigned(bit) >= uint64_t(handle.pageCount))
                            return false;
        }
        return true;
    }
    return false;
}

// Reads a table definition and its columns, refusing damaged ones; nullptr when damaged.
MdbTableDef* ReadTableChecked(const AccessHandle& handle, MdbCatalogEntry* entry)
{
    if (int64_t(entry->table_pg) >= handle.pageCount || entry->table_pg < 1) return nullptr;
    MdbTableDef* def = mdb_read_table(entry);
    if (!def) return nullptr;
    if (!UsageMapValid(handle, def) || def->num_cols > MDB_MAX_COLS) {
        mdb_free_tabledef(def);
        return nullptr;
    }
    return def;
}

MdbCatalogEntry* FindTable(const AccessHandle& handle, const QString& name)
{
    const QByteArray utf8 = name.toUtf8();
    for (const auto& entry : handle.tables)
        if (utf8 == QByteArray(entry->object_name)) return entry.get();
    return nullptr;
}

// A bound text value: at most `length` bytes of `buffer`, up to its first NUL.
QByteArray BoundText(const std::vector<char>& buffer, int length)
{
    const size_t n = std::min<size_t>(size_t(std::max(0, length)), buffer.size() - 1);
    return QByteArray(buffer.data(), qsizetype(strnlen(buffer.data(), n)));
}

// The catalogue's rows that describe tables: their names and the pages of their definitions.
bool ReadCatalogRows(AccessHandle& handle, MdbTableDef* catalog)
{
    if (!mdb_read_columns(catalog) || !catalog->columns || catalog->columns->len != catalog->num_cols) return false;
    const size_t bindSize = handle.mdb->bind_size;
    std::vector<char> id(bindSize + 1, 0), name(bindSize + 1, 0), type(bindSize + 1, 0);
    int idLength = 0, nameLength = 0, typeLength = 0;
    char idColumn[] = "Id", nameColumn[] = "Name", typeColumn[] = "Type";
    if (mdb_bind_column_by_name(catalog, idColumn, id.data(), &idLength) < 0 ||
        mdb_bind_column_by_name(catalog, nameColumn, name.data(), &nameLength) < 0 ||
        mdb_bind_column_by_name(catalog, typeColumn, type.data(), &typeLength) < 0)
        return false;
    mdb_rewind_table(catalog);
    for (;;) {
        idLength = nameLength = typeLength = 0;
        if (!mdb_fetch_row(catalog)) break;
        bool typeOk = false, idOk = false;
        const long objectType = BoundText(type, typeLength).trimmed().toLong(&typeOk);
        const long long objectId = BoundText(id, idLength).trimmed().toLongLong(&idOk);
        if (!typeOk || !idOk || objectType != MDB_TABLE) continue;
        const QByteArray objectName = BoundText(name, nameLength).left(MDB_MAX_OBJ_NAME);
        if (objectName.isEmpty()) continue;
        auto entry = std::make_unique<MdbCatalogEntry>();
        std::memset(entry.get(), 0, sizeof(MdbCatalogEntry));
        entry->mdb = handle.mdb;
        std::memcpy(entry->object_name, objectName.constData(), size_t(objectName.size()));
        entry->object_type = MDB_TABLE;
        // The low three bytes of an object's id are the page of its definition.
        entry->table_pg = static_cast<unsigned long>(objectId & 0x00FFFFFF);
        handle.tables.push_back(std::move(entry));
    }
    return true;
}

}   // namespace

std::shared_ptr<AccessDatabase> AccessDatabase::Open(const QString& path, const QString& password, DbError* error)
{
    if (!CheckHeader(path, password, error)) return nullptr;

    auto handle = std::make_shared<AccessHandle>();
    handle->path = path;
    handle->pageCount = QFileInfo(path).size() / jet3::kPageSize;
    handle->mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!handle->mdb || handle->mdb->fmt->pg_size != jet3::kPageSize) {
        Fail(error, dbErrCorrupt, QStringLiteral("Cannot open database %1: the file is damaged.").arg(Quoted(path)));
        return nullptr;
    }
    mdb_set_boolean_fmt_numbers(handle->mdb);
    // The catalogue is itself a table (on page 2): check it before libmdb reads it.
    MdbCatalogEntry catalogEntry;
    std::memset(&catalogEntry, 0, sizeof catalogEntry);
    catalogEntry.mdb = handle->mdb;
    std::strcpy(catalogEntry.object_name, "MSysObjects");
    catalogEntry.object_type = MDB_TABLE;
    catalogEntry.table_pg = kCatalogPage;
    MdbTableDef* catalogDef = ReadTableChecked(*handle, &catalogEntry);
    const bool catalogRead = catalogDef && ReadCatalogRows(*handle, catalogDef);
    if (catalogDef) mdb_free_tabledef(catalogDef);
    if (!catalogRead) {
        Fail(error, dbErrCorrupt,
             QStringLiteral("Cannot open database %1: its table catalogue cannot be read.").arg(Quoted(path)));
        return nullptr;
    }
    std::shared_ptr<AccessDatabase> db(new AccessDatabase);
    db->m_path = path;
    db->m_handle = handle;
    for (const auto& entry : handle->tables)
        db->m_tableNames.append(QString::fromUtf8(entry->object_name, int(strnlen(entry->object_name, MDB_MAX_OBJ_NAME))));
    if (db->m_tableNames.isEmpty()) {
        // Every database holds its system tables: an empty list is a damaged catalogue.
        Fail(error, dbErrCorrupt,
             QStringLiteral("Cannot open database %1: its table catalogue is damaged.").arg(Quoted(path)));
        return nullptr;
    }
    // The engine lists table definitions by name, without regard to case.
    std::stable_sort(db->m_tableNames.begin(), db->m_tableNames.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    if (error) *error = DbError{};
    return db;
}

AccessDatabase::~AccessDatabase() = default;

bool AccessDatabase::fieldNames(const QString& table, QStringList* names, DbError* error) const
{
    auto rs = openRecordset(table, error);
    if (!rs) return false;
    if (names) *names = rs->fieldNames();
    return true;
}

std::unique_ptr<AccessRecordset> AccessDatabase::openRecordset(const QString& table, DbError* error) const
{
    MdbCatalogEntry* entry = FindTable(*m_handle, table);
    if (!entry) {
        Fail(error, dbErrTableNotFound, QStringLiteral("The table '%1' could not be found in the database.").arg(table));
        return nullptr;
    }
    MdbTableDef* def = ReadTableChecked(*m_handle, entry);
    if (!def) {
        Fail(error, dbErrCorrupt, QStringLiteral("The table '%1' is damaged and cannot be read.").arg(table));
        return nullptr;
    }
    if (!mdb_read_columns(def) || !def->columns || def->columns->len != def->num_cols) {
        mdb_free_tabledef(def);
        Fail(error, dbErrCorrupt, QStringLiteral("The fields of the table '%1' cannot be read.").arg(table));
        return nullptr;
    }
    std::unique_ptr<AccessRecordset> rs(new AccessRecordset);
    rs->m_handle = m_handle;
    rs->m_table = def;
    const size_t bindSize = m_handle->mdb->bind_size;
    const int count = int(def->num_cols);
    rs->m_buffers.resize(size_t(count));
    rs->m_lengths.assign(size_t(count), 0);
    for (int i = 0; i < count; ++i) {
        auto* col = static_cast<MdbColumn*>(g_ptr_array_index(def->columns, i));
        rs->m_fieldNames.append(QString::fromUtf8(col->name, int(strnlen(col->name, MDB_MAX_OBJ_NAME))));
        rs->m_columnTypes.push_back(col->col_type);
        rs->m_buffers[size_t(i)].assign(bindSize + 1, 0);
        mdb_bind_column(def, i + 1, rs->m_buffers[size_t(i)].data(), &rs->m_lengths[size_t(i)]);
    }
    rs->rewindAndFetch();
    if (error) *error = DbError{};
    return rs;
}

AccessRecordset::~AccessRecordset()
{
    if (m_table) mdb_free_tabledef(static_cast<MdbTableDef*>(m_table));
}

bool AccessRecordset::fetch()
{
    auto* def = static_cast<MdbTableDef*>(m_table);
    for (auto& len : m_lengths) len = 0;
    if (!mdb_fetch_row(def)) return false;
    captureRow();
    return true;
}

void AccessRecordset::captureRow()
{
    m_current.clear();
    for (size_t i = 0; i < m_buffers.size(); ++i) {
        const int type = m_columnTypes[i];
        if (type == MDB_OLE || type == MDB_BINARY) {
            // Pictures and raw bytes have no text form on a label.
            m_current.append(QString());
            continue;
        }
        QString text = QString::fromUtf8(BoundText(m_buffers[i], m_lengths[i]));
        if (type == MDB_BOOL) text = (text == QLatin1String("0") || text.isEmpty()) ? QStringLiteral("False") : QStringLiteral("True");
        m_current.append(text);
    }
}

bool AccessRecordset::rewindAndFetch()
{
    mdb_rewind_table(static_cast<MdbTableDef*>(m_table));
    m_position = -1;
    if (fetch()) {
        m_position = 0;
        m_eof = m_bof = false;
        if (m_recordCount < 1) m_recordCount = 1;
        return true;
    }
    m_current.clear();
    m_eof = m_bof = true;
    return false;
}

bool AccessRecordset::value(int i, QString* text, DbError* error) const
{
    if (m_eof || m_bof || i < 0 || i >= m_current.size()) {
        Fail(error, dbErrNoCurrentRecord, QStringLiteral("No current record."));
        return false;
    }
    if (text) *text = m_current.at(i);
    return true;
}

bool AccessRecordset::moveFirst(DbError* error)
{
    if (!rewindAndFetch()) {
        Fail(error, dbErrNoCurrentRecord, QStringLiteral("No current record."));
        return false;
    }
    return true;
}

bool AccessRecordset::moveNext(DbError* error)
{
    if (m_eof) {
        Fail(error, dbErrNoCurrentRecord, QStringLiteral("No current record."));
        return false;
    }
    if (fetch()) {
        ++m_position;
        m_bof = false;
        if (m_position + 1 > m_recordCount) m_recordCount = int32_t(std::min<int64_t>(m_position + 1, INT32_MAX));
    } else {
        m_eof = true;
        m_current.clear();
        m_position = m_recordCount;
    }
    return true;
}

bool AccessRecordset::moveLast(DbError* error)
{
    if (m_eof && m_bof) {
        // Empty, or moved past the end: start again from the first record.
        if (!rewindAndFetch()) {
            Fail(error, dbErrNoCurrentRecord, QStringLiteral("No current record."));
            return false;
        }
    } else if (m_eof && !rewindAndFetch()) {
        Fail(error, dbErrNoCurrentRecord, QStringLiteral("No current record."));
        return false;
    }
    QStringList last = m_current;
    int64_t position = m_position;
    while (fetch()) {
        ++position;
        last = m_current;
    }
    m_current = last;
    m_position = position;
    m_eof = m_bof = false;
    m_recordCount = int32_t(std::min<int64_t>(position + 1, INT32_MAX));
    return true;
}
