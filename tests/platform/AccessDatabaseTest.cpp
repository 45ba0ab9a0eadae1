#include "platform/AccessDatabase.h"

#include "support/MergeFixtures.h"
#include "support/TestEnvironment.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QStringList ReadAll(AccessRecordset& rs)
{
    QStringList rows;
    while (!rs.eof()) {
        QStringList values;
        for (int i = 0; i < rs.fieldCount(); ++i) {
            QString v;
            EXPECT_TRUE(rs.value(i, &v, nullptr));
            values << v;
        }
        rows << values.join(QLatin1Char('|'));
        EXPECT_TRUE(rs.moveNext(nullptr));
    }
    return rows;
}

const QStringList kFpdevRows = {
    QStringLiteral("1|Michael Van Canneyt|Michael@tfdec1.fys.kuleuven.ac.be"),
    QStringLiteral("2|Florian Klaempfl|ba2395@fen.baynet.de"),
    QStringLiteral("3|Carl-Eric Codere|codc01@gel.usherb.ca"),
    QStringLiteral("4|Daniel Mantione|d.s.p.mantione@twi.tudelft.nl"),
    QStringLiteral("5|Pierre Muller|muller@europe.u-strasbg.fr"),
    QStringLiteral("7|Peter Vreman|pfv@worldonline.nl"),
    QStringLiteral("8|Gerry Dubois|gerry@webworks.ml.org"),
    QStringLiteral("6|Jonas Maebe|jmaebe@mail.dma.be"),
};

}   // namespace

TEST(AccessDatabase, ListsTablesFieldsAndRowsOfTheFixture)
{
    DbError error;
    auto db = AccessDatabase::Open(FixturePath(QStringLiteral("access/testodbc.mdb")), QString(), &error);
    ASSERT_TRUE(db) << error.text().toStdString();
    EXPECT_EQ(db->tableNames(), (QStringList{"FPdev", "MSysACEs", "MSysModules", "MSysModules2", "MSysObjects",
                                             "MSysQueries", "MSysRelationships"}));
    QStringList fields;
    ASSERT_TRUE(db->fieldNames(QStringLiteral("FPdev"), &fields, &error));
    EXPECT_EQ(fields, (QStringList{"id", "UserName", "InstEmail"}));

    auto rs = db->openRecordset(QStringLiteral("FPdev"), &error);
    ASSERT_TRUE(rs);
    // As the engine counts: one record seen after opening, all of them after MoveLast.
    EXPECT_EQ(rs->recordCount(), 1);
    EXPECT_FALSE(rs->eof());
    ASSERT_TRUE(rs->moveLast(nullptr));
    EXPECT_EQ(rs->recordCount(), 8);
    QString last;
    ASSERT_TRUE(rs->value(0, &last, nullptr));
    EXPECT_EQ(last, QStringLiteral("6"));
    ASSERT_TRUE(rs->moveFirst(nullptr));
    EXPECT_EQ(ReadAll(*rs), kFpdevRows);
    EXPECT_TRUE(rs->eof());
    QString v;
    EXPECT_FALSE(rs->value(0, &v, &error));
    EXPECT_EQ(error.number, dbErrNoCurrentRecord);
    EXPECT_FALSE(rs->moveNext(&error));   // past the end
    // Rewinding after the end reads the same rows again.
    ASSERT_TRUE(rs->moveFirst(nullptr));
    EXPECT_EQ(ReadAll(*rs), kFpdevRows);

    EXPECT_FALSE(db->openRecordset(QStringLiteral("fpdev]; DROP"), &error));
    EXPECT_EQ(error.number, dbErrTableNotFound);
}

TEST(AccessDatabase, EmptyTableMovesFailAndCountIsZero)
{
    DbError error;
    auto db = AccessDatabase::Open(FixturePath(QStringLiteral("access/testodbc.mdb")), QString(), &error);
    ASSERT_TRUE(db);
    auto rs = db->openRecordset(QStringLiteral("MSysQueries"), &error);
    ASSERT_TRUE(rs);
    EXPECT_TRUE(rs->eof());
    EXPECT_EQ(rs->recordCount(), 0);
    EXPECT_FALSE(rs->moveLast(&error));
    EXPECT_EQ(error.number, dbErrNoCurrentRecord);
    EXPECT_FALSE(rs->moveFirst(nullptr));
    EXPECT_EQ(rs->recordCount(), 0);
}

TEST(AccessDatabase, ChecksTheHeaderPassword)
{
    const QByteArray plain = FixtureDatabaseBytes();
    ASSERT_GT(plain.size(), 0x100);
    // An unprotected Jet 3 file holds the bare mask where the password goes.
    for (int i = 0; i < jet3::kPasswordLength; ++i)
        ASSERT_EQ(static_cast<unsigned char>(plain[jet3::kPasswordOffset + i]), jet3::kPasswordMask[i]) << i;

    QTemporaryDir dir;
    const QString plainPath = WriteTestFile(dir.path(), QStringLiteral("plain.mdb"), plain);
    const QString locked = WriteTestFile(dir.path(), QStringLiteral("locked.mdb"), WithDatabasePassword(plain, "Tr3sor"));
    const QString longPw = WriteTestFile(dir.path(), QStringLiteral("long.mdb"),
                                         WithDatabasePassword(plain, "abcdefghijklmnopqrst"));   // all 20 bytes
    const QString ansiPw = WriteTestFile(dir.path(), QStringLiteral("ansi.mdb"), WithDatabasePassword(plain, "caf\xe9"));

    const struct { QString path; QString password; int error; } cases[] = {
        {plainPath, QString(), dbErrNone},
        {plainPath, QStringLiteral("anything"), dbErrNone},
        {locked, QString(), dbErrInvalidPassword},
        {locked, QStringLiteral("tr3sor"), dbErrInvalidPassword},     // case matters
        {locked, QStringLiteral("Tr3so"), dbErrInvalidPassword},
        {locked, QStringLiteral("Tr3sorX"), dbErrInvalidPassword},
        {locked, QStringLiteral("Tr3sor"), dbErrNone},
        {longPw, QStringLiteral("abcdefghijklmnopqrst"), dbErrNone},
        {longPw, QStringLiteral("abcdefghijklmnopqrs"), dbErrInvalidPassword},
        {ansiPw, QStringLiteral("caf\u00e9"), dbErrNone},
        {ansiPw, QStringLiteral("caf\u0435"), dbErrInvalidPassword},    // Cyrillic, not representable
    };
    for (const auto& c : cases) {
        DbError error;
        auto db = AccessDatabase::Open(c.path, c.password, &error);
        EXPECT_EQ(error.number, c.error) << c.path.toStdString() << " / " << c.password.toStdString();
        EXPECT_EQ(bool(db), c.error == dbErrNone);
        if (db) {
            EXPECT_EQ(db->tableNames().size(), 7);
        }
        if (c.error == dbErrInvalidPassword) {
            // The message never shows the password, given or stored.
            if (!c.password.isEmpty()) {
                EXPECT_FALSE(error.description.contains(c.password));
            }
            EXPECT_FALSE(error.description.contains(QStringLiteral("Tr3sor")));
        }
    }
}

TEST(AccessDatabase, BadFilesGiveClearErrorsAndNeverCrash)
{
    QTemporaryDir dir;
    const QByteArray good = FixtureDatabaseBytes();
    QByteArray jet4 = good;
    jet4[0x14] = 1;
    QByteArray badCatalog = good;
    badCatalog[2 * 2048] = 0x01;
    const struct { const char* name; QByteArray bytes; int error; } cases[] = {
        {"text.mdb", QByteArray("Name,Street\nSmith,High Street\n"), dbErrUnrecognizedFormat},
        {"empty.mdb", QByteArray(), dbErrUnrecognizedFormat},
        {"nul.mdb", QByteArray(81920, '\0'), dbErrUnrecognizedFormat},
        {"header-only.mdb", good.left(100), dbErrUnrecognizedFormat},
        {"one-page.mdb", good.left(2048), dbErrCorrupt},
        {"two-pages.mdb", good.left(4096), dbErrCorrupt},
        {"catalog-cut.mdb", good.left(10000), dbErrCorrupt},
        {"catalog-data-cut.mdb", good.left(20480), dbErrCorrupt},
        {"jet4.mdb", jet4, dbErrUnrecognizedFormat},
        {"bad-catalog.mdb", badCatalog, dbErrCorrupt},
    };
    for (const auto& c : cases) {
        const QString path = WriteTestFile(dir.path(), QString::fromLatin1(c.name), c.bytes);
        DbError error;
        EXPECT_FALSE(AccessDatabase::Open(path, QString(), &error)) << c.name;
        EXPECT_EQ(error.number, c.error) << c.name << ": " << error.text().toStdString();
        EXPECT_FALSE(error.description.isEmpty());
    }
    DbError error;
    EXPECT_FALSE(AccessDatabase::Open(dir.path() + QStringLiteral("/missing.mdb"), QString(), &error));
    EXPECT_EQ(error.number, dbErrFileNotFound);
    EXPECT_FALSE(AccessDatabase::Open(dir.path(), QString(), &error));
    EXPECT_EQ(error.number, dbErrCannotOpenFile);

    // Cut where the catalogue survives but the table's pages do not: the table is refused,
    // never read as fewer rows.
    for (int size : {40960, 61440, 79872}) {
        const QString path = WriteTestFile(dir.path(), QStringLiteral("cut%1.mdb").arg(size), good.left(size));
        auto db = AccessDatabase::Open(path, QString(), &error);
        ASSERT_TRUE(db) << size;
        EXPECT_FALSE(db->openRecordset(QStringLiteral("FPdev"), &error)) << size;
        EXPECT_EQ(error.number, dbErrCorrupt);
    }
}

TEST(AccessDatabase, DamagedCopiesAreReadOrRefusedWithoutCrashing)
{
    QTemporaryDir dir;
    const QByteArray good = FixtureDatabaseBytes();
    std::mt19937 rng(20261218);
    for (int round = 0; round < 150; ++round) {
        QByteArray bytes = good;
        const int changes = 1 << (round % 7);
        // Half the rounds aim at the catalogue and the first table definitions.
        const int limit = round % 2 ? 8 * 2048 : int(bytes.size());
        for (int k = 0; k < changes; ++k) {
            const int pos = 0x18 + int(rng() % uint32_t(limit - 0x18));
            bytes[pos] = static_cast<char>(rng() & 0xff);
        }
        const QString path = WriteTestFile(dir.path(), QStringLiteral("d.mdb"), bytes);
        DbError error;
        auto db = AccessDatabase::Open(path, QString(), &error);
        if (!db) {
            EXPECT_NE(error.number, dbErrNone);
            continue;
        }
        for (const QString& table : db->tableNames()) {
            auto rs = db->openRecordset(table, &error);
            if (!rs) continue;
            rs->moveLast(nullptr);
            rs->moveFirst(nullptr);
            for (int n = 0; n < 1000 && !rs->eof(); ++n) {
                QString v;
                for (int i = 0; i < rs->fieldCount(); ++i) rs->value(i, &v, nullptr);
                rs->moveNext(nullptr);
            }
        }
    }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// Runs `work` in a child process with a little memory and a time limit, so that a reader that
// loops or allocates without end fails the test instead of holding the machine. The child's
// exit code is work's result.
int RunBounded(const std::function<int()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        // AddressSanitizer reserves terabytes of address space for its shadow memory and cannot
        // run under such a bound: there the time limit alone bounds the child.
        if (!kAddressSanitizer) {
            const rlim_t limit = rlim_t(1) << 30;   // 1 GiB of address space
            const rlimit bound{limit, limit};
            setrlimit(RLIMIT_AS, &bound);
        }
        alarm(30);
        _exit(work());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(AccessDatabase, DamagedPropertyBlocksInTheCatalogueAreNeverParsed)
{
    // Every object's property block in the catalogue gets a record of length 0 after its first
    // record: a reader that trusts the lengths never gets past it.
    QByteArray bytes = FixtureDatabaseBytes();
    ASSERT_FALSE(bytes.isEmpty());
    int damaged = 0;
    for (qsizetype at = bytes.indexOf(QByteArray("KKD\0", 4)); at >= 0; at = bytes.indexOf(QByteArray("KKD\0", 4), at + 4)) {
        if (at + 8 > bytes.size()) break;
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + at + 4);
        const qsizetype first = qsizetype(p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24);
        const qsizetype second = at + 4 + first;
        if (first < 6 || second + 4 > bytes.size()) continue;
        for (int i = 0; i < 4; ++i) bytes[second + i] = 0;
        ++damaged;
    }
    ASSERT_GT(damaged, 0);
    QTemporaryDir dir;
    const QString path = WriteTestFile(dir.path(), QStringLiteral("props.mdb"), bytes);

    const int result = RunBounded([&] {
        DbError error;
        auto db = AccessDatabase::Open(path, QString(), &error);
        if (!db || !db->tableNames().contains(QStringLiteral("FPdev"))) return 2;
        auto rs = db->openRecordset(QStringLiteral("FPdev"), &error);
        if (!rs || ReadAll(*rs) != kFpdevRows) return 3;
        return 0;
    });
    // The tables and the rows are read as from the whole file.
    EXPECT_EQ(result, 0);
}

TEST(AccessDatabase, NullValuesAreEmptyText)
{
    DbError error;
    auto db = AccessDatabase::Open(FixturePath(QStringLiteral("access/testodbc.mdb")), QString(), &error);
    ASSERT_TRUE(db);
    auto rs = db->openRecordset(QStringLiteral("MSysObjects"), &error);
    ASSERT_TRUE(rs);
    const int name = int(rs->fieldNames().indexOf(QStringLiteral("Name")));
    const int connect = int(rs->fieldNames().indexOf(QStringLiteral("Connect")));
    const int type = int(rs->fieldNames().indexOf(QStringLiteral("Type")));
    ASSERT_GE(name, 0);
    ASSERT_GE(connect, 0);
    bool found = false;
    for (; !rs->eof(); rs->moveNext(nullptr)) {
        QString n, c, t;
        ASSERT_TRUE(rs->value(name, &n, nullptr));
        ASSERT_TRUE(rs->value(connect, &c, nullptr));
        ASSERT_TRUE(rs->value(type, &t, nullptr));
        if (n != QStringLiteral("FPdev")) continue;
        found = true;
        EXPECT_EQ(t, QStringLiteral("1"));   // a local table
        EXPECT_EQ(c, QString());             // Null: a local table has no connect string
    }
    EXPECT_TRUE(found);
}
