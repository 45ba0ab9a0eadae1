#pragma once
// A design board with its controls, a design and a view, ready for painter passes, and
// helpers to build objects and look at the pixels they leave. No main window: the passes
// call the painter with what they gather here.
#include "board/BoardControls.h"
#include "board/DesignBoard.h"
#include "model/Globals.h"
#include "model/DesignNames.h"
#include "model/MergeGlobals.h"
#include "model/ProgramSettings.h"
#include "model/SerialGlobals.h"
#include "platform/DrawSurface.h"
#include "platform/ParseNumber.h"
#include "render/LabelPainter.h"
#include "render/PassOptions.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLayout>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <memory>

namespace rt {

inline ObjectRecord Shape(int16_t kind, float x, float y, double w, double h, int16_t pen, uint32_t color,
                          int32_t fill = -1)
{
    ObjectRecord o;
    o.Kind = kind;
    o.X = x;
    o.Y = y;
    o.Width = w;
    o.Height = h;
    o.Style = pen;
    o.Color = color;
    o.Extra = fill;
    return o;
}

inline ObjectRecord Text(const QString& text, float x, float y, double w, double h, int16_t align = 0,
                         double size = 12, uint32_t color = 0)
{
    ObjectRecord o;
    o.Kind = KindText;
    o.X = x;
    o.Y = y;
    o.Width = w;
    o.Height = h;
    o.setText(text);
    o.Style = align;
    o.setFontName(QStringLiteral("Arial"));
    o.FontSize = size;
    o.Color = color;
    return o;
}

inline ObjectRecord Field(int16_t field, int32_t format, float x, float y, double w = 0, double h = 0)
{
    ObjectRecord o;
    o.Kind = KindDataField;
    o.X = x;
    o.Y = y;
    o.Width = w;
    o.Height = h;
    o.setText(QStringLiteral("Price"));
    o.Style = field;
    o.setFontName(QStringLiteral("Arial"));
    o.FontSize = 12;
    o.Extra = format;
    return o;
}

inline ObjectRecord Barcode(const QString& data, int16_t type, float x, float y, double w, double h, bool chars = true)
{
    ObjectRecord o;
    o.Kind = KindBarcode;
    o.X = x;
    o.Y = y;
    o.Width = w;
    o.Height = h;
    o.setText(data);
    o.Style = type;
    o.Flag1 = chars;
    o.setFontName(QStringLiteral("Arial"));
    o.FontSize = 8;
    return o;
}

inline bool IsColor(const QImage& img, int x, int y, QColor c, int tol = 40)
{
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return false;
    const QColor p = img.pixelColor(x, y);
    return std::abs(p.red() - c.red()) <= tol && std::abs(p.green() - c.green()) <= tol &&
           std::abs(p.blue() - c.blue()) <= tol;
}

// The bounding box of the pixels that differ from `background` inside `area`.
inline QRect InkBox(const QImage& source, QRect area, QColor background = Qt::white, int tol = 60)
{
    const QImage img = source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    area = area.intersected(img.rect());
    int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
    const int br = background.red(), bg = background.green(), bb = background.blue();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = line[x];
            if (std::abs(qRed(p) - br) > tol || std::abs(qGreen(p) - bg) > tol || std::abs(qBlue(p) - bb) > tol) {
                l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
            }
        }
    }
    return l == INT_MAX ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

// A board's host that has no window: no panels, no lists, no commands.
class NoWindow : public BoardHost {
public:
    void ShowGroupPanel() override {}
    void SetMousePointer(int16_t) override {}
    int16_t CurrentMousePointer() const override { return 0; }
    void SetStatusText(int, const QString&) override {}
    QString StatusText(int) const override { return {}; }
    QWidget* FocusSink() const override { return nullptr; }
    QComboBox* FontList() const override { return nullptr; }
    QComboBox* SizeList() const override { return nullptr; }
    void PresetFontLists(const ObjectRecord&) override {}
    void ShowObjectProperties() override {}
    void ShowSelectionCommands() override {}
    void ToggleGroupMember(int) override {}
    void RemoveMarkedObjects(const std::vector<char>&) override {}
    void EndPendingUndo() override {}
    void ShowObjectPopup(int, const QPoint&) override {}
    NewObjectStyle NewObjectStyleFromPanels() const override { return {}; }
    void GiveNewLineAPen() override {}
    BoardOptionsItems OptionsItems() const override { return {}; }
    void DisplayUnitChanged() override {}
};

// The design board with its controls and the design and view it shows, under the names
// the painter's callers give them.
class PainterHost : public QWidget, public DesignNames {
public:
    PainterHost() : DesignNames(MainDesign(), MainView(), MainEditorMode())
    {
        View = LabelView{};
        Mode = EditorMode{};
        Board = new DesignBoard(m_noWindow, *this, this);
        picBoard = Board->picBoard;
        hS1 = Board->hS1;
        vS1 = Board->vS1;
        shpBox = Board->shpBox;
        lblHandle = Board->lblHandle;
        lnMX = Board->lnMX;
        lnMY = Board->lnMY;
        lblHold.setBoard(picBoard);
        Objects.clear();
    }

    NoWindow m_noWindow;
    DesignBoard* Board = nullptr;
    BoardPicture* picBoard = nullptr;
    QScrollBar* hS1 = nullptr;
    QScrollBar* vS1 = nullptr;
    HitLabelArray lblHold;
    BoardShape* shpBox = nullptr;
    std::array<BoardLabel*, 4> lblHandle{};
    BoardLine* lnMX = nullptr;
    BoardLine* lnMY = nullptr;

    bool PreviewMode = false;         // printing passes paint the preview's page picture
    bool SerialUsedOnLabel = false;   // set when a pass showed the serial number
};

// A board of 800 x 600 pixels with a scale of 200 x 150 board units, so that one label
// millimetre is 4 pixels; the label is 100 x 60 mm, centred at (50, 45).
class RenderFixture : public ::testing::Test {
protected:
    std::unique_ptr<PainterHost> form;
    DrawSurface* target = nullptr;         // the page of printing passes
    PaintReport report;                     // of the last pass
    std::vector<PictureProblem> pictures;   // every picture problem since the test began

    void SetUp() override
    {
        form = std::make_unique<PainterHost>();
        // The board group lays itself out once; the board is then given its size.
        form->Board->layout()->activate();
        form->picBoard->setBoardSize(800, 600);
        form->picBoard->surface().setScale(0, 0, 200, 150);
        target = &form->picBoard->surface();
        gLabelWidth = 100;
        gLabelHeight = 60;
        gSettings = ProgramSettings{};
        for (QString& f : gMergeFields) f.clear();
        gMergeFieldUpper = -1;
        gSerialPrefix.clear();
        gSerialNumber = 1001;
        gSerialBarcodeType = -1;
        gSerialBarcodeWidth = 35;
        gSerialBarcodeHeight = 15;
    }

    void TearDown() override { form.reset(); }

    // One painter pass: on the board, or with the label's corner at (x, y) on `target`.
    void paintPass(double x, double y, bool toPrinter)
    {
        PaintOptions o = SettingsPaintOptions(x, y, toPrinter, form->PreviewMode);
        if (auto* font = form->findChild<QComboBox*>(QStringLiteral("cboFont")))
            o.ListFontName = font->currentText().trimmed();
        if (auto* size = form->findChild<QComboBox*>(QStringLiteral("cboSize")))
            o.ListFontSize = ParseNumber(size->currentText());
        auto* rulers = form->findChild<QAction*>(QStringLiteral("mnuFileRulers"));
        o.Rulers = !toPrinter && rulers && rulers->isChecked();
        o.ScrollX = form->hS1->value();
        o.ScrollY = form->vS1->value();
        const MergeValues merge{gMergeFields.data(), static_cast<int>(gMergeFields.size())};
        report = toPrinter ? PaintLabel(form->Document, form->View, *target, merge, o) : form->Board->PaintOnBoard(merge, o);
        if (report.SerialUsed) form->SerialUsedOnLabel = true;
        pictures.insert(pictures.end(), report.Pictures.begin(), report.Pictures.end());
    }

    const QImage& boardImage() { return form->picBoard->surface().image(); }
    // Board pixel of a label position in millimetres.
    int bx(double mm) const { return int(std::floor((form->OriginX + mm) * 4.0)); }
    int by(double mm) const { return int(std::floor((form->OriginY + mm) * 4.0)); }

    void add(const ObjectRecord& o) { form->Objects.push_back(o); }
    void boardPass() { paintPass(0, 0, false); }

    QAction* rulersItem(bool checked)
    {
        auto* a = form->findChild<QAction*>(QStringLiteral("mnuFileRulers"));
        if (!a) {
            a = new QAction(form.get());
            a->setObjectName(QStringLiteral("mnuFileRulers"));
            a->setCheckable(true);
        }
        a->setChecked(checked);
        return a;
    }
};

// A picture surface used as the page of a printing pass: `pxPerMm` pixels per millimetre
// with a millimetre scale; for the preview, three times the page at screen resolution.
class PageImage {
public:
    explicit PageImage(double widthMm, double heightMm, double dpi)
    {
        surface.resizePixels(int(std::lround(widthMm / 25.4 * dpi)), int(std::lround(heightMm / 25.4 * dpi)), dpi);
        surface.setScaleMode(vbMillimeters);
    }
    // The preview's page picture: three times the page's size at 96 dpi, scaled to the
    // page in millimetres.
    static std::unique_ptr<PageImage> Preview(double widthMm, double heightMm)
    {
        auto p = std::make_unique<PageImage>(widthMm * 3, heightMm * 3, 96.0);
        p->surface.setScale(0, 0, widthMm, heightMm);
        return p;
    }
    ImageSurface surface{DrawSurface::Kind::Picture};
};

}  // namespace rt
