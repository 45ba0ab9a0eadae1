#pragma once
// A started, activated main window with a scripted dialog service and a folder for project
// files, for the tests of the File menu, project loading and closing the window.
#include "app/MainWindowFixture.h"
#include "app/ProjectFile.h"
#include "model/Globals.h"
#include "model/MergeGlobals.h"
#include "model/SerialGlobals.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

class FileCommandsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ShowAndActivate();
        gModified = false;
        gImportPassword.clear();
        gImportTable.clear();
        gImportFile.clear();
        ASSERT_TRUE(dir.isValid());
    }

    QString PathIn(const QString& name) const { return QDir(dir.path()).filePath(name); }

    static ObjectRecord Text(const QString& text, float x = 5, float y = 5) { return TextRecord(text, x, y); }
    static ObjectRecord Picture(const QString& path, float x = 2, float y = 2)
    {
        ObjectRecord r;
        r.Kind = KindPicture;
        r.X = x;
        r.Y = y;
        r.Width = 10;
        r.Height = 10;
        r.setText(path);
        return r;
    }
    // A small real picture file.
    QString WritePicture(const QString& name) const
    {
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::red);
        const QString p = PathIn(name);
        EXPECT_TRUE(img.save(p, "JPG"));
        return p;
    }
    // A project written by the program's own writer.
    static void WriteProject(const QString& path, const ObjectTable& objects,
                             const SerialSettings& serial = SerialSettings{},
                             const MergeSourceDescription& merge = MergeSourceDescription{})
    {
        QString error;
        ASSERT_TRUE(WriteProjectFile(path, objects, serial, merge, &error)) << error.toStdString();
    }
    static QByteArray Bytes(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll();
    }
    // The objects of a file, as the loader would read them.
    static ObjectTable ObjectsIn(const QString& path)
    {
        ProjectReadResult r = ParseProjectBytes(Bytes(path), ProjectLimits{100});
        return r.ok() ? r.Project->Objects : ObjectTable{};
    }
    QString Caption() const { return form->windowTitle(); }

    // The design as a user left it: objects and the modified flag.
    void Design(const ObjectTable& objects, bool modified = true)
    {
        form->Objects = objects;
        gModified = modified;
    }

    QTemporaryDir dir;
    ScopedScriptedDialogs dialogs;
};
