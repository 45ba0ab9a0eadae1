#pragma once
// A main window started as the program starts it, on an empty application folder.
#include "app/frmMain.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppFolder();
        gRenderLabelPasses = 0;
        form = std::make_unique<frmMain>();
        form->Form_Load();
    }
    void TearDown() override { form.reset(); }

    // Shows the window and waits for its first activation.
    void ShowAndActivate()
    {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // A text record at label millimetres in Liberation Sans 12, 20 by 6.
    static ObjectRecord TextRecord(const QString& text, float x, float y)
    {
        ObjectRecord r;
        r.Kind = KindText;
        r.X = x;
        r.Y = y;
        r.Width = 20;
        r.Height = 6;
        r.setText(text);
        r.setFontName(QStringLiteral("Liberation Sans"));
        r.FontSize = 12;
        return r;
    }

    std::unique_ptr<frmMain> form;
};
