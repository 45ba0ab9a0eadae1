#pragma once
// A main window started as the program starts it and shown, with scripted dialogs, and the
// objects the panel tests put on its label.
#include "app/frmMain.h"
#include "model/Globals.h"
#include "model/ProgramSettings.h"
#include "platform/Controls.h"
#include "platform/PanelBuilder.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using panelkit::SwatchColor;

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppFolder();
        gSettings = ProgramSettings{};
        form = std::make_unique<frmMain>();
        form->Form_Load();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QApplication::processEvents();
        gModified = false;
    }
    void TearDown() override
    {
        form.reset();
        gModified = false;
    }

    // Appends an object and lays its hit label over it; returns its index.
    int Add(int16_t kind, QString text = {}, int16_t style = 0, double fontSize = 12, int32_t extra = 0)
    {
        ObjectRecord o;
        o.Kind = kind;
        o.X = 5 + 3 * static_cast<float>(form->Objects.size());
        o.Y = 5;
        o.Width = 30;
        o.Height = 10;
        o.setText(text);
        o.Style = style;
        o.setFontName(FontInList());
        o.FontSize = fontSize;
        o.Extra = extra;
        form->Objects.push_back(o);
        form->Board->RenderLabel(0, 0, false);
        return form->ObjectUpper();
    }
    void Select(int index)
    {
        form->SelectedIndex = static_cast<int16_t>(index);
        form->GroupUpper = -1;
    }
    ObjectRecord& Obj(int index) { return form->Objects[static_cast<size_t>(index)]; }
    // A family the font list holds (the first one).
    QString FontInList() const { return form->cboFont->count() ? form->cboFont->itemText(0) : QString(); }

    ScopedScriptedDialogs dialogs;
    std::unique_ptr<frmMain> form;
};
