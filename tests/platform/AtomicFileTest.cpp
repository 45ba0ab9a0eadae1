#include "platform/AtomicFile.h"
#include "support/WriteBlocker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(WriteFileAtomic, WriteThatCannotCompleteLeavesTheOldFileAndNoTemporary)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("data.bin"));
    ASSERT_TRUE(WriteFileAtomic(path, QByteArray("old")));
    {
        WriteBlocker blocked(dir.path());
        QString error;
        EXPECT_FALSE(WriteFileAtomic(path, QByteArray(4096, 'n'), &error));
        EXPECT_FALSE(error.isEmpty());
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("data.bin")});
}

TEST(RegularFiles, OnlyRegularFilesCountAndNamesWithANulNever)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("picture.jpg"));
    ASSERT_TRUE(WriteFileAtomic(file, QByteArray("x")));
    EXPECT_TRUE(IsRegularFile(file));
    EXPECT_FALSE(IsRegularFile(dir.path()));
    EXPECT_FALSE(IsRegularFile(QStringLiteral("/dev/null")));
    EXPECT_FALSE(IsRegularFile(QString()));
    EXPECT_FALSE(IsRegularFile(file + QChar(0) + QStringLiteral("tail")));
}
