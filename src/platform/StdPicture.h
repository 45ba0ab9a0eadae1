#pragma once
// A picture loaded from a file: JPEG and GIF through Qt's image readers, WMF through libwmf.
// It can be painted stretched into a box on any drawing surface. A loaded picture does not
// change; copies share its image, and a metafile's plays at the sizes it was painted at, so
// that painting the same picture again draws the very same image (a PDF then holds it once).
// Painting is safe from several threads at once.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

class QPainter;
class QRectF;

class StdPicture {
public:
    // TooLarge: a raster picture whose pixels would take more memory than the image reader's
    // allocation limit allows (QImageReader::allocationLimit); it is not decoded.
    enum class LoadResult { Ok, Missing, Unreadable, TooLarge };
    StdPicture();
    ~StdPicture();
    StdPicture(const StdPicture&);
    StdPicture& operator=(const StdPicture&);

    // Loads the file; on failure the picture is emptied.
    LoadResult load(const QString& path);
    bool isNull() const;
    void clear();
    // Natural size in pixels (a metafile's at 96 dpi).
    QSize naturalSize() const;
    // The natural size in hundredths of a millimetre, as the picture panel shows it: a raster
    // picture at the resolution its file states (96 dpi when it states none), a metafile at
    // 96 dpi. Nothing for an empty picture or a size that is no 32-bit number.
    std::optional<QSize> naturalExtent() const;
    // Paints the picture stretched into the device rectangle.
    void paint(QPainter& painter, const QRectF& deviceRect) const;
    // The same, a metafile played at `playSize` device pixels whatever the rectangle: a box
    // of one size at places that round differently is then drawn from one play, one image.
    void paint(QPainter& painter, const QRectF& deviceRect, const QSizeF& playSize) const;
    // The image that paint() draws into a device rectangle of the given size: the raster
    // picture itself, or the metafile played at that size (bounded).
    QImage imageFor(const QSizeF& deviceSize) const;

    // True for a Windows metafile (drawn again at the size it is painted at).
    bool isMetafile() const { return !m_metafile.isEmpty(); }

private:
    struct Plays;            // a metafile's images by size, with their own lock
    QImage m_image;          // raster pictures
    QSize m_natural;
    QByteArray m_metafile;   // the metafile's bytes
    std::shared_ptr<Plays> m_plays;
};

// The message that refuses to place a picture that did not load: "This picture is too large to
// load." for one beyond the image reader's limit, else "This picture type is not supported".
QString PictureRefusal(StdPicture::LoadResult result);
