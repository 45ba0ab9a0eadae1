#include "platform/WmfRender.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" {
#include <libwmf/api.h>
#include <libwmf/gd.h>
}

namespace {

uint16_t Word(const QByteArray& b, qsizetype at)
{
    return uint16_t(uint8_t(b[at])) | uint16_t(uint8_t(b[at + 1]) << 8);
}

constexpr int kMaxSide = 8192;

bool LooksPlaceable(const QByteArray& b)
{
    return b.size() >= 22 && uint8_t(b[0]) == 0xD7 && uint8_t(b[1]) == 0xCD && uint8_t(b[2]) == 0xC6
        && uint8_t(b[3]) == 0x9A;
}

// A box in libwmf's units (points for placeable files).
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    bool empty() const { return !(width() > 0 && height() > 0); }
    double area() const { return empty() ? 0.0 : width() * height(); }
};

Box Intersection(const Box& a, const Box& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

Box Union(const Box& a, const Box& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// The frame the picture is drawn from. A picture keeps its own frame (the placeable header's
// box, or the window extent of a plain file), blank margins included, as long as what the
// file draws lies in it. Files whose drawing lies elsewhere (a header box that does not
// match the window the file sets up) are framed by what they draw: nothing of the drawing
// is then ever outside the image it is played into, which also bounds the work of playing.
Box ChooseFrame(const Box& stated, const Box& drawn)
{
    if (stated.empty())
        return drawn;
    // Strokes may stick out of the stated box by half a pen or a rounding.
    const double slackX = std::max(1.0, stated.width() * 0.02), slackY = std::max(1.0, stated.height() * 0.02);
    if (drawn.left >= stated.left - slackX && drawn.right <= stated.right + slackX && drawn.top >= stated.top - slackY
        && drawn.bottom <= stated.bottom + slackY)
        return stated;
    // Mostly inside: the stated box grown to take in the rest. Mostly outside: the drawing.
    if (Intersection(stated, drawn).area() >= 0.5 * drawn.area())
        return Union(stated, drawn);
    return drawn;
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
        wmfD_Rect bbox{};
        if (wmf_scan(m_api, 0, &bbox) != wmf_E_None)
            return;
        m_drawn = {bbox.TL.x, bbox.TL.y, bbox.BR.x, bbox.BR.y};
        m_scanned = !m_drawn.empty() && std::isfinite(m_drawn.area());
        if (m_scanned)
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

    // The picture's size at 96 dpi: a placeable file's header says it; otherwise the frame,
    // in libwmf's units (points).
    std::optional<QSize> displaySize() const
    {
        double w = m_frame.width() * 96.0 / 72.0, h = m_frame.height() * 96.0 / 72.0;
        if (m_headerSize) {
            w = m_headerSize->width();
            h = m_headerSize->height();
        }
        if (!(w >= 0.5 && h >= 0.5) || w > (1 << 20) || h > (1 << 20))
            return std::nullopt;
        return QSize(int(std::lround(w)), int(std::lround(h)));
    }

    // The metafile played into an image of `size` pixels. libwmf writes the image it drew as
    // PNG into a memory stream and frees its own image itself.
    QImage play(QSize size)
    {
        if (!ok() || size.isEmpty())
            return QImage();
        char* buffer = nullptr;
        size_t length = 0;
        FILE* stream = open_memstream(&buffer, &length);
        if (!stream)
            return QImage();
        wmf_gd_t* dd = WMF_GD_GetData(m_api);
        dd->type = wmf_gd_png;
        dd->flags |= WMF_GD_OUTPUT_FILE;
        dd->flags &= ~static_cast<unsigned long>(WMF_GD_OUTPUT_MEMORY);
        dd->file = stream;
        dd->width = unsigned(size.width());
        dd->height = unsigned(size.height());
        wmfD_Rect frame{};
        frame.TL = {float(m_frame.left), float(m_frame.top)};
        frame.BR = {float(m_frame.right), float(m_frame.bottom)};
        dd->bbox = frame;
        const bool played = wmf_play(m_api, 0, &frame) == wmf_E_None;
        dd->file = nullptr;
        const bool closed = std::fclose(stream) == 0;
        QImage image;
        if (played && closed && buffer && length > 0 && length < size_t(1) << 31)
            image = QImage::fromData(reinterpret_cast<const uchar*>(buffer), int(length), "PNG");
        std::free(buffer);
        if (image.size() != size)
            return QImage();
        return image.convertToFormat(QImage::Format_ARGB32);
    }

private:
    void findFrame()
    {
        Box stated;
        if (LooksPlaceable(m_bytes)) {
            const int left = int16_t(Word(m_bytes, 6)), top = int16_t(Word(m_bytes, 8));
            const int right = int16_t(Word(m_bytes, 10)), bottom = int16_t(Word(m_bytes, 12));
            const int inch = Word(m_bytes, 14);
            const int w = std::abs(right - left), h = std::abs(bottom - top);
            if (inch > 0 && w > 0 && h > 0) {
                const double k = 72.0 / inch;
                stated = {0.0, 0.0, w * k, h * k};
                m_headerSize = QSizeF(w * 96.0 / inch, h * 96.0 / inch);
            }
        } else {
            stated = firstWindowExtent();
        }
        m_frame = ChooseFrame(stated, m_drawn);
    }

    // A plain metafile's first window extent, when there is one.
    Box firstWindowExtent() const
    {
        qsizetype at = qsizetype(Word(m_bytes, 2)) * 2;
        for (int records = 0; records < 100000 && at + 6 <= m_bytes.size(); ++records) {
            const uint32_t words = uint32_t(Word(m_bytes, at)) | (uint32_t(Word(m_bytes, at + 2)) << 16);
            const uint16_t function = Word(m_bytes, at + 4);
            if (words < 3 || function == 0)
                break;
            if (function == 0x020C && words >= 5 && at + 10 <= m_bytes.size()) {
                const int extY = int16_t(Word(m_bytes, at + 6)), extX = int16_t(Word(m_bytes, at + 8));
                if (extX > 0 && extY > 0)
                    return {0.0, 0.0, double(extX), double(extY)};
                break;
            }
            if (qsizetype(words) * 2 > m_bytes.size() - at)
                break;
            at += qsizetype(words) * 2;
        }
        return {};
    }

    QByteArray m_bytes;
    wmfAPI* m_api = nullptr;
    bool m_open = false;
    bool m_scanned = false;
    Box m_drawn;                       // libwmf's box of what the file draws
    Box m_frame;
    std::optional<QSizeF> m_headerSize;
};

} // namespace

bool LooksLikeWmf(const QByteArray& bytes)
{
    if (LooksPlaceable(bytes))
        return true;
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
