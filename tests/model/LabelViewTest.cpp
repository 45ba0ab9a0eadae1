#include "model/LabelDocument.h"
#include "model/LabelView.h"
#include "model/Globals.h"

#include <gtest/gtest.h>

TEST(LabelView, GroupGrowsAsFarAsTheObjectTableAndRefusesBadMembers)
{
    LabelView v;
    EXPECT_EQ(v.GroupMember(0), -1);
    EXPECT_FALSE(v.AddGroupMember(-1));
    EXPECT_FALSE(v.AddGroupMember(kMaxDesignObjects));
    EXPECT_EQ(v.GroupUpper, -1);

    for (int i = 0; i < kMaxDesignObjects; ++i) ASSERT_TRUE(v.AddGroupMember(i)) << i;
    EXPECT_EQ(v.GroupUpper, kMaxDesignObjects - 1);
    EXPECT_EQ(v.GroupList[300], 300);   // far past the old fixed list of 257
    EXPECT_EQ(v.GroupMember(kMaxDesignObjects - 1), kMaxDesignObjects - 1);
    EXPECT_FALSE(v.AddGroupMember(5));  // full
    EXPECT_EQ(v.GroupUpper, kMaxDesignObjects - 1);

    v.ClearGroup();
    EXPECT_EQ(v.GroupUpper, -1);
    EXPECT_EQ(v.GroupMember(0), -1);
}

TEST(LabelView, AppendAfterTheGroupWasEndedByItsUpperIndexStartsAfresh)
{
    LabelView v;
    v.AddGroupMember(4);
    v.AddGroupMember(9);
    v.GroupUpper = -1;   // the handlers end a group this way
    EXPECT_EQ(v.GroupMember(0), -1);
    ASSERT_TRUE(v.AddGroupMember(2));
    EXPECT_EQ(v.GroupUpper, 0);
    EXPECT_EQ(v.GroupMember(0), 2);
    EXPECT_EQ(v.GroupMember(1), -1);
}

TEST(LabelDocument, TheModuleLevelNamesAreTheMainDesignsFields)
{
    LabelDocument& d = MainDesign();
    const SerialSettings saved = d.Serial;
    const bool savedModified = d.Modified;
    gSerialNumber = 4242;
    gSerialPrefix = QStringLiteral("N-");
    gModified = true;
    EXPECT_EQ(d.Serial.Number, 4242);
    EXPECT_EQ(d.Serial.Prefix, QStringLiteral("N-"));
    EXPECT_TRUE(d.Modified);
    d.Serial.Increment = 3;
    EXPECT_EQ(gSerialIncrement, 3);
    d.Serial = saved;
    d.Modified = savedModified;
}
