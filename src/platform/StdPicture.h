#pragma once
// A picture loaded from a file: JPEG and GIF through Qt's image readers, WMF through libwmf.
// It can be painted stretched into a box on any drawing surface.
#include <QByteArray>
#include <QImage>
#include <QPicture>
#include <QSize>
#include <QString>
#include <memory>

class QPainter;
class QRectF;

class StdPicture {
public:
    enum class LoadResult { Ok, Missing, Unreadable };
    StdPicture();
    ~StdPicture();
    StdPicture(const StdPicture&);
    StdPicture& operator=(const StdPicture&);

    // Loads the file; on failure the picture is emptied.
    LoadResult load(const QString& path);
    bool isNull() const;
    void clear();
    // Natural size in pixels at 96 dpi (for the picture panel's read-out).
    QSize naturalSize() const;
    // Paints the picture stretched into the device rectangle.
    void paint(QPainter& painter, const QRectF& deviceRect) const;

    // True for a Windows metafile (drawn again at the size it is painted at).
    bool isMetafile() const { return !m_metafile.isEmpty(); }

private:
    QImage m_image;          // raster pictures, and metafiles that were rasterised
    QSize m_natural;
    QByteArray m_metafile;   // the metafile's bytes
    mutable QImage m_rendered;   // the metafile as last rendered, at m_rendered.size()
};
