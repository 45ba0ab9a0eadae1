#include "platform/PictureCache.h"

#include <QFile>
#include <QHash>
#include <mutex>
#include <sys/stat.h>

namespace {

// Bounds of what is kept: decoded pictures are large.
constexpr qsizetype kMaxKept = 64;
constexpr qint64 kMaxKeptBytes = 256LL * 1024 * 1024;

// What identifies a file's contents between two reads.
struct FileStamp {
    qint64 size = -1;
    qint64 seconds = 0, nanoseconds = 0;
    quint64 inode = 0;
    bool operator==(const FileStamp&) const = default;
};

bool StampOf(const QString& path, FileStamp& out)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    out.size = qint64(st.st_size);
    out.seconds = qint64(st.st_mtim.tv_sec);
    out.nanoseconds = qint64(st.st_mtim.tv_nsec);
    out.inode = quint64(st.st_ino);
    return true;
}

struct Kept {
    FileStamp stamp;
    PictureLookup lookup;
    qint64 bytes = 0;
    quint64 lastUse = 0;
};

struct Store {
    std::mutex lock;
    QHash<QString, Kept> pictures;
    qint64 bytes = 0;
    quint64 uses = 0;

    void dropOldest()
    {
        auto oldest = pictures.end();
        for (auto it = pictures.begin(); it != pictures.end(); ++it)
            if (oldest == pictures.end() || it->lastUse < oldest->lastUse)
                oldest = it;
        if (oldest != pictures.end()) {
            bytes -= oldest->bytes;
            pictures.erase(oldest);
        }
    }
};

Store& TheStore()
{
    static Store store;
    return store;
}

qint64 BytesOf(const StdPicture& p)
{
    const qint64 natural = qint64(p.naturalSize().width()) * p.naturalSize().height() * 4;
    return std::max<qint64>(natural, 1024);
}

} // namespace

PictureLookup LookUpPicture(const QString& path)
{
    FileStamp stamp;
    if (path.isEmpty() || path.contains(QChar(0)) || !StampOf(path, stamp))
        return {StdPicture::LoadResult::Missing, nullptr};
    Store& store = TheStore();
    {
        std::lock_guard<std::mutex> hold(store.lock);
        auto it = store.pictures.find(path);
        if (it != store.pictures.end()) {
            if (it->stamp == stamp) {
                it->lastUse = ++store.uses;
                return it->lookup;
            }
            store.bytes -= it->bytes;
            store.pictures.erase(it);
        }
    }
    // Read outside the lock: another thread may paint meanwhile.
    auto picture = std::make_shared<StdPicture>();
    PictureLookup lookup;
    lookup.result = picture->load(path);
    if (lookup.result == StdPicture::LoadResult::Missing)
        return lookup;   // gone between the look and the read
    if (lookup.result == StdPicture::LoadResult::Ok)
        lookup.picture = std::move(picture);
    FileStamp after;
    if (!StampOf(path, after) || !(after == stamp))
        return lookup;   // changed while it was read: used once, not kept

    std::lock_guard<std::mutex> hold(store.lock);
    Kept kept;
    kept.stamp = stamp;
    kept.lookup = lookup;
    kept.bytes = lookup.picture ? BytesOf(*lookup.picture) : 64;
    kept.lastUse = ++store.uses;
    auto it = store.pictures.find(path);
    if (it != store.pictures.end()) {
        store.bytes -= it->bytes;
        store.pictures.erase(it);
    }
    while (!store.pictures.isEmpty()
           && (store.pictures.size() >= kMaxKept || store.bytes + kept.bytes > kMaxKeptBytes))
        store.dropOldest();
    store.bytes += kept.bytes;
    store.pictures.insert(path, kept);
    return lookup;
}

void ForgetPictures()
{
    Store& store = TheStore();
    std::lock_guard<std::mutex> hold(store.lock);
    store.pictures.clear();
    store.bytes = 0;
}

PictureLookup PictureRun::lookUp(const QString& path)
{
    const auto it = m_seen.constFind(path);
    if (it != m_seen.constEnd())
        return *it;
    PictureLookup lookup = LookUpPicture(path);
    if (m_seen.size() < kMaxKept)   // no more held for a run than the cache keeps
        m_seen.insert(path, lookup);
    return lookup;
}
