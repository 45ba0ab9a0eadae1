#include "platform/DialogService.h"

#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

TEST(DialogService, ScriptedAnswersAndTheTextsShown)
{
    ScopedScriptedDialogs dialogs;
    dialogs->msgBoxAnswers = {vbYes, vbNo, vbCancel};
    const QString prompt = QStringLiteral("Do you want to save the changes you have made to this label?");
    EXPECT_EQ(MsgBox(prompt, vbYesNoCancel + vbQuestion), vbYes);
    EXPECT_EQ(MsgBox(prompt, vbYesNoCancel + vbQuestion), vbNo);
    EXPECT_EQ(MsgBox(prompt, vbYesNoCancel + vbQuestion, QStringLiteral("Pelmora")), vbCancel);
    EXPECT_EQ(dialogs->messages(), QStringList(QStringList{prompt, prompt, prompt}));
    EXPECT_EQ(dialogs->shown[0].style, vbYesNoCancel + vbQuestion);
    EXPECT_EQ(dialogs->shown[2].title, QStringLiteral("Pelmora"));

    dialogs->inputAnswers = {QStringLiteral("secret"), std::nullopt};
    bool cancelled = true;
    EXPECT_EQ(InputBox(QStringLiteral("Please enter Password"), {}, {}, true, &cancelled), QStringLiteral("secret"));
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(InputBox(QStringLiteral("Please enter Password"), {}, {}, true, &cancelled), QString());
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(dialogs->shown[3].kind, QStringLiteral("inputbox"));
    EXPECT_EQ(dialogs->shown[3].style, 1) << "masked";

    const QString filter = QStringLiteral("Pelmora Project (*.pmp)|*.pmp");
    dialogs->fileAnswers = {QStringLiteral("/tmp/designs/shelf"), std::nullopt, QStringLiteral("/tmp/old.pmp")};
    const auto saved = Dialogs().saveFile({QStringLiteral("Save As"), filter, QStringLiteral("pmp"), {}});
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->fileName, QStringLiteral("/tmp/designs/shelf.pmp"));
    EXPECT_EQ(saved->fileTitle, QStringLiteral("shelf.pmp"));
    EXPECT_FALSE(Dialogs().openFile({QStringLiteral("Open"), filter, QStringLiteral("pmp"), {}}).has_value());
    const auto opened = Dialogs().openFile({QStringLiteral("Open"), filter, QStringLiteral("pmp"), {}});
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->fileTitle, QStringLiteral("old.pmp"));
    EXPECT_EQ(dialogs->shown[5].kind, QStringLiteral("save"));
    EXPECT_EQ(dialogs->shown[5].filter, filter);
    EXPECT_EQ(dialogs->shown[6].kind, QStringLiteral("open"));
    EXPECT_TRUE(dialogs->msgBoxAnswers.empty() && dialogs->inputAnswers.empty() && dialogs->fileAnswers.empty());
}

TEST(DialogService, FilterAndDefaultExtension)
{
    EXPECT_EQ(ToQtFilter(QStringLiteral("Pelmora Project (*.pmp)|*.pmp")), QStringLiteral("Pelmora Project (*.pmp)"));
    EXPECT_EQ(ToQtFilter(QStringLiteral("Pictures|*.jpg;*.jpeg;*.wmf;*.gif|All Files|*.*")),
              QStringLiteral("Pictures (*.jpg *.jpeg *.wmf *.gif);;All Files (*.*)"));
    EXPECT_EQ(ToQtFilter(QString()), QString());

    EXPECT_EQ(ApplyDefaultExtension(QStringLiteral("/a/label"), QStringLiteral("pmp")), QStringLiteral("/a/label.pmp"));
    EXPECT_EQ(ApplyDefaultExtension(QStringLiteral("/a/label.txt"), QStringLiteral("pmp")), QStringLiteral("/a/label.txt"));
    EXPECT_EQ(ApplyDefaultExtension(QStringLiteral("/a.v2/label"), QStringLiteral("pmp")), QStringLiteral("/a.v2/label.pmp"));
    EXPECT_EQ(ApplyDefaultExtension(QStringLiteral("/a/label"), QString()), QStringLiteral("/a/label"));
}
