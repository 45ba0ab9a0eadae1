#pragma once
// Pictures read from their files once and kept while the file stays as it was (the same path,
// size and modification time): a label paints its picture files at every pass, and a print
// run on every label. Handing out the same picture keeps its image the same object, so a PDF
// holds it once however many labels show it. Safe from several threads at once.
#include "platform/StdPicture.h"

#include <QHash>
#include <QString>
#include <memory>

struct PictureLookup {
    StdPicture::LoadResult result = StdPicture::LoadResult::Missing;
    std::shared_ptr<const StdPicture> picture;   // set when the result is Ok
};

// The picture of the file, read afresh only when the file changed since it was last read.
PictureLookup LookUpPicture(const QString& path);
// Forgets every picture kept (the next look-up of each reads its file again).
void ForgetPictures();

// The pictures of one print run: each file is looked up once for the whole run, so every
// label of the run shows the same picture and the file is not asked after on every label.
// For one thread.
class PictureRun {
public:
    PictureRun() = default;
    PictureRun(const PictureRun&) = delete;
    PictureRun& operator=(const PictureRun&) = delete;
    PictureLookup lookUp(const QString& path);

private:
    QHash<QString, PictureLookup> m_seen;
};
