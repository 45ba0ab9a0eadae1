#include "platform/StdPicture.h"

#include "platform/AtomicFile.h"
#include "platform/Rounding.h"
#include "platform/WmfRender.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace {

constexpr qint64 kMaxPictureBytes = 256LL * 1024 * 1024;
// Metafiles are played at the painted size, up to this many pixels; beyond it the drawing
// is enlarged smoothly.
constexpr qint64 kMaxMetafilePixels = 4LL * 1024 * 1024;
// Sizes kept per metafile: the board, the preview and a print run each paint at their own.
constexpr size_t kKeptPlays = 4;

} // namespace

struct StdPicture::Plays {
    std::mutex lock;
    std::vector<std::pair<QSize, QImage>> images;   // by the size asked for; most recently used first
};

StdPicture::StdPicture() = default;
StdPicture::~StdPicture() = default;
StdPicture::StdPicture(const StdPicture&) = default;
StdPicture& StdPicture::operator=(const StdPicture&) = default;

void StdPicture::clear()
{
    m_image = QImage();
    m_natural = QSize();
    m_metafile.clear();
    m_plays.reset();
}

bool StdPicture::isNull() const
{
    return m_image.isNull() && m_metafile.isEmpty();
}

QSize StdPicture::naturalSize() const
{
    return m_natural;
}

std::optional<QSize> StdPicture::naturalExtent() const
{
    if (isNull()) return std::nullopt;
    // Qt gives a raster picture that states no resolution the screen's 96 dpi, 3780 dots per
    // metre: that reads as 96 dpi exactly.
    constexpr int kScreenDotsPerMetre = 3780;
    const auto hundredths = [](int pixels, int dotsPerMetre, int32_t& out) {
        const double dpi = dotsPerMetre > 0 && dotsPerMetre != kScreenDotsPerMetre ? dotsPerMetre * 0.0254 : 96.0;
        return TryCLng(pixels / dpi * 2540.0, out);
    };
    const bool raster = !m_image.isNull();
    int32_t w = 0, h = 0;
    if (!hundredths(m_natural.width(), raster ? m_image.dotsPerMeterX() : 0, w) ||
        !hundredths(m_natural.height(), raster ? m_image.dotsPerMeterY() : 0, h))
        return std::nullopt;
    return QSize(w, h);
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
        m_plays = std::make_shared<Plays>();
        return LoadResult::Ok;
    }

    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format != "jpeg" && format != "gif" && format != "bmp")
        return LoadResult::Unreadable;
    // The picture is kept at 32 bits a pixel: one whose header gives more pixels than the
    // reader's limit allows is refused before anything is decoded.
    const QSize header = reader.size();
    const qint64 limitBytes = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (header.isValid() && limitBytes > 0 && qint64(header.width()) * header.height() * 4 > limitBytes)
        return LoadResult::TooLarge;
    QImage image = reader.read();
    if (image.isNull())
        return LoadResult::Unreadable;
    m_image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                            : QImage::Format_RGB32);
    m_natural = m_image.size();
    return LoadResult::Ok;
}

QString PictureRefusal(StdPicture::LoadResult result)
{
    return result == StdPicture::LoadResult::TooLarge ? QStringLiteral("This picture is too large to load.")
                                                       : QStringLiteral("This picture type is not supported");
}

QImage StdPicture::imageFor(const QSizeF& deviceSize) const
{
    if (!m_image.isNull() || m_metafile.isEmpty() || !m_plays)
        return m_image;
    if (!(deviceSize.width() > 0 && deviceSize.height() > 0) || deviceSize.width() > 1e6 || deviceSize.height() > 1e6)
        return QImage();
    QSize size(int(std::ceil(deviceSize.width())), int(std::ceil(deviceSize.height())));
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels > kMaxMetafilePixels) {
        const double f = std::sqrt(double(kMaxMetafilePixels) / double(pixels));
        size = QSize(std::max(1, int(size.width() * f)), std::max(1, int(size.height() * f)));
    }
    std::lock_guard<std::mutex> hold(m_plays->lock);
    auto& images = m_plays->images;
    for (size_t i = 0; i < images.size(); ++i) {
        if (images[i].first == size) {
            std::rotate(images.begin(), images.begin() + qsizetype(i), images.begin() + qsizetype(i) + 1);
            return images.front().second;
        }
    }
    QImage played = RenderWmf(m_metafile, size);
    if (played.isNull())
        return QImage();
    if (images.size() >= kKeptPlays)
        images.pop_back();
    images.insert(images.begin(), {size, played});
    return played;
}

void StdPicture::paint(QPainter& painter, const QRectF& deviceRect) const
{
    paint(painter, deviceRect, deviceRect.normalized().size());
}

void StdPicture::paint(QPainter& painter, const QRectF& deviceRect, const QSizeF& playSize) const
{
    const QRectF target = deviceRect.normalized();
    if (target.isEmpty() || isNull())
        return;
    const QSizeF play = playSize.width() > 0 && playSize.height() > 0 ? playSize : target.size();
    const QImage image = imageFor(play);
    if (!image.isNull())
        painter.drawImage(target, image);
}
