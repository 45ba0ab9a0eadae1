#pragma once
// Windows metafiles, played by libwmf into an image of any size.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <optional>

// True when the bytes start like a metafile (placeable or plain header).
bool LooksLikeWmf(const QByteArray& bytes);
// Plays the metafile once to check it; returns its natural size in pixels at 96 dpi, or
// nothing when the metafile cannot be played.
std::optional<QSize> WmfNaturalSize(const QByteArray& bytes);
// The metafile drawn stretched to `size` pixels, on white; a null image on failure.
QImage RenderWmf(const QByteArray& bytes, QSize size);
