#include "platform/StdPicture.h"

#include "platform/AtomicFile.h"
#include "platform/WmfRender.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRectF>
#include <cmath>

namespace {

constexpr qint64 kMaxPictureBytes = 256LL * 1024 * 1024;
// Metafiles are drawn at the painted size, up to this many pixels; beyond it the drawing
// is enlarged smoothly.
constexpr qint64 kMaxMetafilePixels = 16LL * 1024 * 1024;

} // namespace

StdPicture::StdPicture() = default;
StdPicture::~StdPicture() = default;
StdPicture::StdPicture(const StdPicture&) = default;
StdPicture& StdPicture::operator=(const StdPicture&) = default;

void StdPicture::clear()
{
    m_image = QImage();
    m_natural = QSize();
    m_metafile.clear();
    m_rendered = QImage();
}

bool StdPicture::isNull() const
{
    return m_image.isNull() && m_metafile.isEmpty();
}

QSize StdPicture::naturalSize() const
{
    return m_natural;
}

StdPicture::LoadResult StdPicture::load(const QString& path)
{
    clear();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return LoadResult::Missing;
    const auto bytes = ReadWholeFile(path, kMaxPictureBytes);
    if (!bytes || bytes->isEmpty())
        return LoadResult::Unreadable;

    if (LooksLikeWmf(*bytes)) {
        const auto size = WmfNaturalSize(*bytes);
        if (!size)
            return LoadResult::Unreadable;
        m_metafile = *bytes;
        m_natural = *size;
        return LoadResult::Ok;
    }

    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format != "jpeg" && format != "gif" && format != "bmp")
        return LoadResult::Unreadable;
    QImage image = reader.read();
    if (image.isNull())
        return LoadResult::Unreadable;
    m_image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                            : QImage::Format_RGB32);
    m_natural = m_image.size();
    return LoadResult::Ok;
}

void StdPicture::paint(QPainter& painter, const QRectF& deviceRect) const
{
    const QRectF target = deviceRect.normalized();
    if (target.isEmpty() || isNull())
        return;
    if (!m_image.isNull()) {
        painter.drawImage(target, m_image);
        return;
    }
    // A metafile: drawn at the size it is painted at (bounded), then placed.
    QSize size(int(std::ceil(target.width())), int(std::ceil(target.height())));
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels > kMaxMetafilePixels) {
        const double f = std::sqrt(double(kMaxMetafilePixels) / double(pixels));
        size = QSize(std::max(1, int(size.width() * f)), std::max(1, int(size.height() * f)));
    }
    if (m_rendered.size() != size) {
        m_rendered = RenderWmf(m_metafile, size);
        if (m_rendered.isNull())
            return;
    }
    painter.drawImage(target, m_rendered);
}
