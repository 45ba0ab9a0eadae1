#include "platform/WmfRender.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

extern "C" {
#include <libwmf/api.h>
#include <libwmf/gd.h>
#include <libwmf/gd/gd.h>
}
#include <cstdlib>

namespace {

uint16_t Word(const QByteArray& b, int at)
{
    return uint16_t(uint8_t(b[at])) | uint16_t(uint8_t(b[at + 1]) << 8);
}

constexpr int kMaxSide = 8192;

// libwmf hands the image it drew to the caller and does not free it. Its bundled gd
// allocates with malloc: the struct, the row pointers over one contiguous pixel array,
// and the polygon, style and clip buffers.
void FreeGdImage(void* p)
{
    auto* im = static_cast<gdImage*>(p);
    if (!im)
        return;
    if (im->pixels) {
        for (int y = 0; y < im->sy; ++y)
            std::free(im->pixels[y]);
        std::free(im->pixels);
    }
    if (im->tpixels) {
        if (im->_tpixels) {
            std::free(im->_tpixels);
        } else {
            for (int y = 0; y < im->sy; ++y)
                std::free(im->tpixels[y]);
        }
        std::free(im->tpixels);
    }
    std::free(im->polyInts);
    std::free(im->style);
    if (im->clip) {
        std::free(im->clip->list);
        std::free(im->clip);
    }
    std::free(im);
}

// One libwmf session over a private copy of the bytes.
class WmfSession {
public:
    explicit WmfSession(const QByteArray& bytes) : m_bytes(bytes)
    {
        m_bytes.detach();
        wmfAPI_Options options;
        std::memset(&options, 0, sizeof options);
        options.function = wmf_gd_function;
        const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
        if (wmf_api_create(&m_api, flags, &options) != wmf_E_None) {
            if (m_api)
                wmf_api_destroy(m_api);
            m_api = nullptr;
            return;
        }
        if (wmf_mem_open(m_api, reinterpret_cast<unsigned char*>(m_bytes.data()), long(m_bytes.size())) != wmf_E_None)
            return;
        m_open = true;
        if (wmf_scan(m_api, 0, &m_bbox) != wmf_E_None)
            return;
        m_scanned = m_bbox.BR.x > m_bbox.TL.x && m_bbox.BR.y > m_bbox.TL.y;
        findFrame();
    }
    ~WmfSession()
    {
        if (m_api) {
            if (m_open)
                wmf_mem_close(m_api);
            wmf_api_destroy(m_api);
        }
    }
    WmfSession(const WmfSession&) = delete;
    WmfSession& operator=(const WmfSession&) = delete;

    bool ok() const { return m_api && m_scanned; }

    // The picture's frame at 96 dpi. libwmf's own units are points.
    std::optional<QSize> displaySize() const
    {
        const double w = (m_frame.BR.x - m_frame.TL.x) * 96.0 / 72.0;
        const double h = (m_frame.BR.y - m_frame.TL.y) * 96.0 / 72.0;
        if (!(w >= 0.5 && h >= 0.5) || w > (1 << 20) || h > (1 << 20))
            return std::nullopt;
        return QSize(int(std::lround(w)), int(std::lround(h)));
    }

    QImage play(QSize size)
    {
        wmf_gd_t* dd = WMF_GD_GetData(m_api);
        dd->type = wmf_gd_image;
        dd->width = unsigned(size.width());
        dd->height = unsigned(size.height());
        dd->bbox = m_frame;
        if (wmf_play(m_api, 0, &m_frame) != wmf_E_None || !dd->gd_image) {
            FreeGdImage(dd->gd_image);
            dd->gd_image = nullptr;
            return QImage();
        }
        struct Release {
            wmf_gd_t* dd;
            ~Release()
            {
                FreeGdImage(dd->gd_image);
                dd->gd_image = nullptr;
            }
        } release{dd};
        const int* pixels = wmf_gd_image_pixels(dd->gd_image);
        if (!pixels)
            return QImage();
        QImage image(size, QImage::Format_ARGB32);
        if (image.isNull())
            return QImage();
        for (int y = 0; y < size.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            const int* src = pixels + qsizetype(y) * size.width();
            for (int x = 0; x < size.width(); ++x) {
                const uint32_t p = uint32_t(src[x]);
                const int gdAlpha = int((p >> 24) & 0x7F);          // 0 opaque .. 127 clear
                const int alpha = 255 - (gdAlpha * 255 + 63) / 127;
                line[x] = qRgba(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF), alpha);
            }
        }
        return image;
    }

private:
    // The area the picture is drawn from: libwmf's scan gives the box of what is drawn, but
    // a picture keeps its own frame (the placeable header's box, or the window extent),
    // blank margins included.
    void findFrame()
    {
        m_frame = m_bbox;
        if (LooksPlaceable(m_bytes)) {
            const int left = int16_t(Word(m_bytes, 6)), top = int16_t(Word(m_bytes, 8));
            const int right = int16_t(Word(m_bytes, 10)), bottom = int16_t(Word(m_bytes, 12));
            const int inch = Word(m_bytes, 14);
            const int w = std::abs(right - left), h = std::abs(bottom - top);
            if (inch > 0 && w > 0 && h > 0) {
                const float k = 72.0f / float(inch);
                m_frame.TL = {0.0f, 0.0f};
                m_frame.BR = {float(w) * k, float(h) * k};
            }
            return;
        }
        // A plain metafile: the first window extent, when there is one.
        qsizetype at = qsizetype(Word(m_bytes, 2)) * 2;
        for (int records = 0; records < 100000 && at + 6 <= m_bytes.size(); ++records) {
            const uint32_t words = uint32_t(Word(m_bytes, int(at))) | (uint32_t(Word(m_bytes, int(at + 2))) << 16);
            const uint16_t function = Word(m_bytes, int(at + 4));
            if (words < 3 || function == 0)
                break;
            if (function == 0x020C && words >= 5 && at + 10 <= m_bytes.size()) {
                const int extY = int16_t(Word(m_bytes, int(at + 6))), extX = int16_t(Word(m_bytes, int(at + 8)));
                if (extX > 0 && extY > 0) {
                    m_frame.TL = {0.0f, 0.0f};
                    m_frame.BR = {float(extX), float(extY)};
                }
                break;
            }
            if (qsizetype(words) * 2 > m_bytes.size() - at)
                break;
            at += qsizetype(words) * 2;
        }
    }

    static bool LooksPlaceable(const QByteArray& b)
    {
        return b.size() >= 22 && uint8_t(b[0]) == 0xD7 && uint8_t(b[1]) == 0xCD && uint8_t(b[2]) == 0xC6
            && uint8_t(b[3]) == 0x9A;
    }

    QByteArray m_bytes;
    wmfAPI* m_api = nullptr;
    bool m_open = false;
    bool m_scanned = false;
    wmfD_Rect m_bbox{};
    wmfD_Rect m_frame{};
};

} // namespace

bool LooksLikeWmf(const QByteArray& bytes)
{
    if (bytes.size() >= 22 && uint8_t(bytes[0]) == 0xD7 && uint8_t(bytes[1]) == 0xCD
        && uint8_t(bytes[2]) == 0xC6 && uint8_t(bytes[3]) == 0x9A)
        return true;   // placeable metafile
    if (bytes.size() >= 18) {
        const uint16_t type = Word(bytes, 0), headerWords = Word(bytes, 2), version = Word(bytes, 4);
        return (type == 1 || type == 2) && headerWords == 9 && (version == 0x0100 || version == 0x0300);
    }
    return false;
}

std::optional<QSize> WmfNaturalSize(const QByteArray& bytes)
{
    if (!LooksLikeWmf(bytes))
        return std::nullopt;
    WmfSession session(bytes);
    if (!session.ok())
        return std::nullopt;
    auto size = session.displaySize();
    if (!size || size->width() <= 0 || size->height() <= 0)
        return std::nullopt;
    // Play it once, small, to find out whether it can be drawn at all.
    const QSize probe = size->scaled(QSize(64, 64), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    if (session.play(probe).isNull())
        return std::nullopt;
    return size;
}

QImage RenderWmf(const QByteArray& bytes, QSize size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    size = size.boundedTo(QSize(kMaxSide, kMaxSide));
    WmfSession session(bytes);
    if (!session.ok())
        return QImage();
    return session.play(size);
}
