#pragma once
// The drawing surface: the run time's picture box / printer drawing model over QPainter.
//
// - Coordinates are in the surface's scale (user units; millimetres on every label surface).
//   Everything is converted to device pixels here and drawn with an identity transform, so
//   fonts are never scaled by a world transform.
// - Text is output with its top-left corner at the current position.
// - Boxes and the GDI calls follow GDI's pixel rules (see Gdi.h).
// - Drawing mode 9 (mask pen) is a real AND on image surfaces; on a printer it draws as
//   copy pen, which looks the same for black bars.
//
// The painter and the barcode drawing take the surface they draw on as an argument.
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QRawFont>
#include <QString>

#include "platform/BgrColor.h"
#include "platform/TextShapeCache.h"

#include <QHashFunctions>
#include <cstdint>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;
class QPrinter;
class StdPicture;
struct DeviceContext;
using HDC = DeviceContext*;

// Scale modes / units, numbered as the run time numbers them.
enum ScaleUnit : int {
    vbUser = 0, vbTwips = 1, vbPoints = 2, vbPixels = 3, vbCharacters = 4,
    vbInches = 5, vbMillimeters = 6, vbCentimeters = 7,
};
enum DrawModeCode : int { vbMaskPen = 9, vbCopyPen = 13 };
enum DrawStyleCode : int { vbSolid = 0, vbDash = 1, vbDot = 2, vbInvisible = 5 };

// Colours are 0x00BBGGRR (red in the low byte).
inline constexpr uint32_t kBlack = 0x000000;
inline constexpr uint32_t kWhite = 0xFFFFFF;

class DrawSurface {
public:
    enum class Kind { Board, Printer, Picture };
    explicit DrawSurface(Kind kind);
    virtual ~DrawSurface();
    DrawSurface(const DrawSurface&) = delete;
    DrawSurface& operator=(const DrawSurface&) = delete;

    Kind kind() const { return m_kind; }
    bool isPrinter() const { return m_kind == Kind::Printer; }

    // --- device -----------------------------------------------------------------------
    virtual QPaintDevice* device() = 0;
    double dpiX() const { return m_dpiX; }          // device pixels per inch
    double dpiY() const { return m_dpiY; }
    int pixelWidth() const { return m_pixelWidth; }  // drawable size in device pixels
    int pixelHeight() const { return m_pixelHeight; }

    // --- scale ------------------------------------------------------------------------
    // A standard scale mode: origin 0, 0 and the drawable size in that unit.
    void setScaleMode(int unit);
    int scaleMode() const { return m_scaleMode; }
    // A user scale: (left, top) is the top-left corner, width and height the drawable size.
    void setScale(double left, double top, double width, double height);
    double scaleLeft() const { return m_scaleLeft; }
    double scaleTop() const { return m_scaleTop; }
    double scaleWidth() const { return m_scaleWidth; }
    double scaleHeight() const { return m_scaleHeight; }
    // Length conversions between units (vbUser = this surface's scale).
    double ScaleX(double value, int fromUnit, int toUnit) const;
    double ScaleY(double value, int fromUnit, int toUnit) const;
    // Positions: user coordinates <-> device pixels (not rounded).
    double toPixelX(double x) const;
    double toPixelY(double y) const;
    double fromPixelX(double px) const;
    double fromPixelY(double py) const;

    // --- drawing state ----------------------------------------------------------------
    void setFontName(const QString& family);
    QString fontName() const { return m_fontName; }
    void setFontSize(double points);                // sizes of 0 or less keep the last size
    double fontSize() const { return m_fontSize; }
    void setFontBold(bool on);
    bool fontBold() const { return m_bold; }
    void setFontItalic(bool on);
    bool fontItalic() const { return m_italic; }
    void setFontTransparent(bool on) { m_fontTransparent = on; }
    bool fontTransparent() const { return m_fontTransparent; }
    void setForeColor(uint32_t bgr) { m_foreColor = bgr; }
    uint32_t foreColor() const { return m_foreColor; }
    void setBackColor(uint32_t bgr) { m_backColor = bgr; }
    uint32_t backColor() const { return m_backColor; }
    void setDrawMode(int mode) { m_drawMode = mode; }
    int drawMode() const { return m_drawMode; }
    void setDrawStyle(int style) { m_drawStyle = style; }
    int drawStyle() const { return m_drawStyle; }
    void setDrawWidth(int pixels) { m_drawWidth = pixels < 1 ? 1 : pixels; }
    int drawWidth() const { return m_drawWidth; }
    double currentX() const { return m_currentX; }
    double currentY() const { return m_currentY; }
    void setCurrentX(double x) { m_currentX = x; }
    void setCurrentY(double y) { m_currentY = y; }

    // The font as set, for the device's resolution.
    QFont font() const;

    // --- text -------------------------------------------------------------------------
    // Outputs text with its top-left corner at the current position (several lines when
    // it holds CR LF or LF). Afterwards the current position is at the start of the next
    // line (x = scaleLeft), as the run time's Print does.
    void print(const QString& text);
    // Outputs text at the current position and moves the current x to its end (Print ...;).
    void printInline(const QString& text);
    double textWidth(const QString& text) const;    // user units; the widest line
    double textHeight(const QString& text) const;   // user units; line height x lines

    // --- lines and boxes --------------------------------------------------------------
    // A line from (x1, y1) to (x2, y2) in the given colour, DrawWidth pixels wide, in
    // DrawStyle; its last pixel is not drawn.
    void line(double x1, double y1, double x2, double y2, uint32_t bgr);
    // A box between two corners: outlined in DrawStyle (none for vbInvisible) and, when
    // `filled`, filled with the colour. Pixel edges are rounded half to even; the right and
    // bottom edges are excluded, as GDI does.
    void box(double x1, double y1, double x2, double y2, uint32_t bgr, bool filled);
    // Clears the surface to the back colour and sets the current position to the top-left.
    void cls();

    // --- pictures ---------------------------------------------------------------------
    void paintPicture(const StdPicture& picture, double x, double y, double width, double height);

    // --- GDI --------------------------------------------------------------------------
    HDC hDC();

    // The painter drawing on the device, begun on first use and kept until flush(). What
    // is gathered is written out first.
    QPainter* painter();
    // Ends the painter (image surfaces show what was drawn; printers keep the page open).
    virtual void flush();

protected:
    void setDeviceMetrics(double dpiX, double dpiY, int pixelWidth, int pixelHeight);
    virtual bool beginPainter(QPainter& p);          // false when the device cannot be painted
    void applyRasterOp(QPainter& p) const;
    bool rasterOpsSupported() const { return m_kind != Kind::Printer; }
    // Ends the painter if it is active (the device may then be resized or finished).
    void endPainter();
    // Fills of the same colour, mode and rows (the bars of a barcode) are gathered and
    // written row by row; on a printer, lines of text of one font and colour drawn one
    // after another are gathered into one run of glyphs. This writes out what is gathered;
    // every other drawing, a new page, flush() and reading the image do it first.
    void commitPending();
    void commitFills();
    // Called each time the painter is handed out for drawing.
    virtual void noteDrawing() {}
    // The 32-bit image that fills and clears may write straight into (null: paint through
    // the painter). Writing into it goes to the same pixels as the painter's drawing.
    virtual QImage* rasterImage() { return nullptr; }
    bool painterActive() const;

public:
    // --- device-pixel drawing, shared by the surface calls and the GDI calls ------------
    // Fills the pixels [left, right) x [top, bottom) with the colour, in the drawing mode.
    void fillPixels(int left, int top, int right, int bottom, uint32_t bgr);
private:
    // Adds a box to the gathered fills (rows [top, bottom), colour as 0x00RRGGBB).
    void gatherFill(int left, int top, int right, int bottom, uint32_t rgb, int mode);
public:
    // A line from (x1, y1) towards (x2, y2) whose last pixel is not drawn, `width` device
    // pixels wide (0 counts as 1), in pen style 0, 1 or 2 (5 draws nothing).
    void linePixels(int x1, int y1, int x2, int y2, int width, int style, uint32_t bgr);
    // The outline of the box whose pixel edges are [left, right) x [top, bottom): its lines
    // lie on the columns left and right - 1 and the rows top and bottom - 1.
    void framePixels(int left, int top, int right, int bottom, int width, int style, uint32_t bgr);
    // The painter with the drawing mode's raster operation applied (null when the device
    // cannot be painted).
    QPainter* preparedPainter();

private:
    void recomputeStandardScale();
    void recomputeFactors();
    double unitsPerInch(int unit, bool horizontal) const;
    void fontChanged();
    double lineHeight() const;   // device pixels
    // Draws one line at the current position; returns its width in device pixels.
    double drawTextLine(const QString& line);
    // The painter with the gathered fills written out and the gathered text kept.
    QPainter* drawingPainter();
    // Adds a run of glyphs, drawn at `at`, to the gathered text.
    void gatherText(const QGlyphRun& run, QPointF at, const QColor& colour);
    void commitText();
    void setCompositionFor(QPainter& p, bool rasterOp);

    Kind m_kind;
    double m_dpiX = 96, m_dpiY = 96;
    int m_pixelWidth = 0, m_pixelHeight = 0;
    int m_scaleMode = vbTwips;
    double m_scaleLeft = 0, m_scaleTop = 0, m_scaleWidth = 1, m_scaleHeight = 1;
    QString m_fontName = QStringLiteral("Arial");
    double m_fontSize = 8.25;
    bool m_bold = false, m_italic = false, m_fontTransparent = true;
    uint32_t m_foreColor = kBlack, m_backColor = kWhite;
    int m_drawMode = vbCopyPen, m_drawStyle = vbSolid, m_drawWidth = 1;
    double m_currentX = 0, m_currentY = 0;
    double m_pxPerUnitX = 1, m_pxPerUnitY = 1;       // device pixels per user unit
    // Fonts resolved for this device, kept while the device stays as it is: resolving a
    // font and its metrics is dear, and a label switches fonts at every object.
    struct FontEntry {
        QFont font;
        double height = -1;   // line height in device pixels, once measured
        QString key;   // font and device resolution, for the shaped-text cache
        std::shared_ptr<TextShapeCache::FontLines> lines;   // its shaped lines
    };
    struct FontId {
        QString family;
        double points = 0;
        bool bold = false, italic = false;
        bool operator==(const FontId&) const = default;
    };
    friend size_t qHash(const FontId& id, size_t seed) { return qHashMulti(seed, id.family, id.points, id.bold, id.italic); }
    mutable QHash<FontId, std::shared_ptr<FontEntry>> m_fonts;
    mutable FontEntry* m_font = nullptr;
    FontEntry& currentFont() const;
    mutable TextShapeCache m_shapes;
    ShapedLine shaped(const QString& line) const;
    int m_painterMode = -1;                          // composition mode set on the painter
    // Each text object costs a printed page a graphics state, a font selection and a
    // position: the labels' lines of one font are written as one.
    struct TextBatch {
        QRawFont font;
        QColor colour;
        QList<quint32> glyphs;
        QList<QPointF> positions;                    // device pixels
    } m_text;
    struct FillBatch {
        std::vector<std::pair<int, int>> spans;      // [left, right) columns
        std::vector<uint32_t> keep, set;             // per-pixel masks of one row
        int top = 0, bottom = 0, mode = 0;
        uint32_t rgb = 0;
        long long pixels = 0;
    } m_batch;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<DeviceContext> m_dc;
};

// A picture box's surface: a QImage that a widget shows (the design board's persistent
// image) or that is kept hidden (the preview's page picture).
class ImageSurface : public DrawSurface {
public:
    explicit ImageSurface(Kind kind = Kind::Picture);
    // Resizes the image (contents are cleared to the back colour) at the given resolution.
    void resizePixels(int width, int height, double dpi = 96.0);
    // The image with everything drawn so far (gathered fills are written out first; a
    // reference kept across later drawing sees those fills after flush() or image()).
    QImage& image() { commitPending(); return m_image; }
    const QImage& image() const { const_cast<ImageSurface*>(this)->commitPending(); return m_image; }
    QPaintDevice* device() override;

protected:
    QImage* rasterImage() override;

private:
    QImage m_image;
};

// The printer's surface. Paper is full-page: (0, 0) is the paper's corner.
class PrinterSurface : public DrawSurface {
public:
    explicit PrinterSurface(QPrinter* printer);
    QPrinter* printer() const { return m_printer; }
    QPaintDevice* device() override;
    // Starts a new page (only once something was drawn on the current one).
    bool newPage();
    // Ends the document: the pages drawn are printed. Returns false when printing failed.
    bool endDoc();
    bool hasDrawn() const { return m_begun; }
    ~PrinterSurface() override;
    // The page's size in twips (paper size) and the printable area in device pixels.
    double pageWidthTwips() const;
    double pageHeightTwips() const;
    // Re-reads the printer's resolution and paper after its settings changed.
    void refreshMetrics();
    void flush() override {}                         // the painter stays begun across pages

protected:
    bool beginPainter(QPainter& p) override;
    void noteDrawing() override { m_pageDrawn = true; }

private:
    QPrinter* m_printer;
    bool m_begun = false;
    bool m_pageDrawn = false;                        // something was drawn since the last page break
};

