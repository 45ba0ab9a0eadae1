#include "app/FileNameFromPath.h"

#include <gtest/gtest.h>

TEST(FileNameFromPath, TakesThePartAfterTheLastSeparatorOfEitherKind)
{
    struct Case { const char* path; const char* name; };
    const Case cases[] = {
        {"C:\\Labels\\Shop.pmp", "Shop.pmp"},
        {"/home/anna/Labels/Shop.pmp", "Shop.pmp"},
        {"/home/anna/La\\bels/Shop.pmp", "Shop.pmp"},
        {"/home/anna\\Shop.pmp", "Shop.pmp"},
        {"/Shop.pmp", "Shop.pmp"},
        {"Shop.pmp", ""},                       // a bare name has no separator
        {"C:\\Labels\\", "Labels\\"},           // the last character is never looked at
        {"/home/anna/", "anna/"},
        {"/", ""},
        {"\\", ""},
        {"", ""},
        {"a/b", "b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileNameFromPath(QString::fromUtf8(c.path)), QString::fromUtf8(c.name)) << c.path;
}
