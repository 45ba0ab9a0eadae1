// Takes the pictures of the help page: the program as a user sees it, with its window frame.
//   help-shots OUT_DIR
// Run it under an X server with a window manager (scripts/help-shots.sh starts Xvfb and
// openbox), with XDG_DATA_HOME pointing at a scratch folder so that no user settings are
// read. It builds a small label the way a user does (palette buttons, the Fields list, a
// click on the board), imports a comma separated file through the Load File button, and
// writes OUT_DIR/{main-window,fields,layout-editor,serial-numbers,preview}.png.
#include "ShotSupport.h"
#include "app/frmMain.h"
#include "merge/MergePanel.h"
#include "printing/PrintPanel.h"
#include "printing/layouts/LabelLayoutPanel.h"
#include "board/BoardControls.h"
#include "model/Globals.h"
#include "model/ObjectRecord.h"
#include "platform/DialogService.h"
#include "printing/frmPreview.h"
#include "model/SerialGlobals.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

using shotsupport::Wait;

namespace {

// Answers the file dialog with the merge file, every message box with OK.
class ShotDialogs : public DialogService {
public:
    QString file;
    int messageBox(const QString& prompt, int, const QString&) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(prompt));
        return vbOK;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&, bool) override { return {}; }
    std::optional<FileDialogResult> openFile(const FileDialogRequest&) override
    {
        return FileDialogResult{file, QFileInfo(file).fileName()};
    }
    std::optional<FileDialogResult> saveFile(const FileDialogRequest&) override { return {}; }
    std::optional<uint32_t> chooseColor(uint32_t) override { return {}; }
};

// The window with its frame, as the screen shows it.
bool Shoot(QWidget* w, const QString& path)
{
    w->raise();
    w->activateWindow();
    Wait(400);
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const QRect frame = w->frameGeometry();
    const QPixmap shot = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    const bool ok = !shot.isNull() && shot.save(path);
    std::printf("%s %s (%dx%d)\n", ok ? "wrote" : "could not write", qPrintable(path), shot.width(), shot.height());
    return ok;
}

// A press and release of the left button on the board at a point of the label, in millimetres.
void ClickLabel(frmMain& w, double x, double y)
{
    BoardPicture* board = w.Board->picBoard;
    const QPointF at(board->unitsToPixelsX(w.OriginX + x), board->unitsToPixelsY(w.OriginY + y));
    QMouseEvent press(QEvent::MouseButtonPress, at, board->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(board, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, board->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(board, &release);
}

ObjectRecord Text(float x, float y, const QString& text, double size, bool bold)
{
    ObjectRecord r;
    r.Kind = KindText;
    r.X = x;
    r.Y = y;
    r.setText(text);
    r.setFontName(QStringLiteral("Liberation Sans"));
    r.FontSize = size;
    r.Flag1 = bold;
    return r;
}

// Shoots the modal dialog that `open` shows, then closes it.
void ShootModal(const std::function<void()>& open, const QString& path)
{
    QTimer::singleShot(600, [path] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) {
            std::fprintf(stderr, "no dialog for %s\n", qPrintable(path));
            return;
        }
        Shoot(dialog, path);
        if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
        else dialog->close();
    });
    open();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = shotsupport::OutputFolder(argc, argv, "help-shots");
    if (out.isEmpty()) return 2;

    // The merge data: a comma separated file whose first line names the fields.
    QTemporaryDir data;
    const QString csv = data.filePath(QStringLiteral("products.csv"));
    {
        QFile f(csv);
        if (!f.open(QIODevice::WriteOnly)) return 1;
        f.write("Product,Code,Price\r\n"
                "Green tea 100 g,400123456789,3.95\r\n"
                "Black tea 250 g,400123456790,6.50\r\n"
                "Herbal tea 50 g,400123456791,2.80\r\n");
    }
    auto dialogs = std::make_unique<ShotDialogs>();
    dialogs->file = csv;
    SetDialogService(std::move(dialogs));

    frmMain window;
    shotsupport::OpenMainWindow(window);
    window.move(20, 20);
    Wait(300);
    // A closer view of the label.
    if (const int z = window.Board->cboZoom->findText(QStringLiteral("200%")); z >= 0) window.Board->ApplyZoomIndex(z);
    Wait(200);

    // Texts, a frame and a barcode on the label.
    ObjectRecord frame;
    frame.Kind = KindRoundedRectangle;
    frame.X = 1.5f;
    frame.Y = 1.5f;
    frame.Width = gLabelWidth - 3;
    frame.Height = gLabelHeight - 3;
    frame.Style = 2;
    frame.Color = 0x804020;
    frame.Extra = -1;
    ObjectRecord code;
    code.Kind = KindBarcode;
    code.X = 5;
    code.Y = 24;
    code.Width = 38;
    code.Height = 10;
    code.Style = 7;   // Code 128-B
    code.setText(QStringLiteral("TEA-2024"));
    code.setFontName(QStringLiteral("Liberation Sans"));
    code.FontSize = 8;
    code.Flag1 = true;
    window.Objects = {frame, Text(5, 3, QStringLiteral("Tavolin Tea Company"), 11, true),
                      Text(5, 18.5, QStringLiteral("No. [#SRNO]   Packed [#DT]"), 8, false), code};
    for (int i = 0; i < static_cast<int>(window.Objects.size()); ++i) window.Board->lblHold(i)->show();
    window.Board->RenderLabel(0, 0, false);
    Wait(200);

    // Import Data, comma separated: the Load File button asks for the file.
    window.cmdTools[7]->click();
    Wait(200);
    window.PanelMerge->cboImportType->setCurrentIndex(1);
    Wait(300);
    // A double-click on "Product" in the Fields list, then a click on the label, places it.
    QListWidget* fields = window.PanelMerge->lstFields;
    if (fields->count() > 0) {
        fields->setCurrentRow(0);
        emit fields->itemDoubleClicked(fields->item(0));
        Wait(100);
        ClickLabel(window, 5, 12.5);
        Wait(200);
    }
    window.Board->DeselectObject(true);
    window.Board->RenderLabel(0, 0, false);
    Shoot(&window, out + QStringLiteral("/fields.png"));

    // The barcode panel in front, as after choosing the barcode, for the main picture.
    window.cmdTools[1]->click();
    Wait(200);
    Shoot(&window, out + QStringLiteral("/main-window.png"));

    ShootModal([&] { window.mnuFileDesign_Click(); }, out + QStringLiteral("/layout-editor.png"));
    ShootModal([&] { window.mnuFileSerial_Click(); }, out + QStringLiteral("/serial-numbers.png"));

    // The print panel and the preview of the first sheet, the serial number printed as text
    // (as after unticking "Print as Barcode" in Serial Number Setup).
    gSerialBarcodeType = -1;
    window.mnuFilePrint->trigger();
    Wait(300);
    window.PanelPrint->cmdPreview_Click();
    Wait(800);
    if (window.PanelPrint->PreviewWindow) {
        window.PanelPrint->PreviewWindow->move(120, 80);
        Wait(300);
        Shoot(window.PanelPrint->PreviewWindow, out + QStringLiteral("/preview.png"));
        window.PanelPrint->PreviewWindow->close();
    }
    return 0;
}
