/*
 * Serves named resources from two sources: files found in one folder when the store is built, and
 * bytes inserted later, which win over a file of the same name. Names pass through Key before
 * every lookup. Decoded pictures and read sizes are cached, and insert drops both caches for its
 * name so they are re-read from the new bytes; missing and unreadable resources are reported to
 * the problems list when one is given.
 */
#include "common/shell/ResourceStore.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>

namespace shell {

ResourceStore::ResourceStore(const QString& root, StartupProblems* problems) : problems_(problems) {
    const QDir dir(root);
    // Only plain files directly in root are indexed; subfolders are not searched.
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
        paths_.insert(Key(info.fileName()), info.absoluteFilePath());
    }
}

bool ResourceStore::contains(const QString& name) const {
    const QString key = Key(name);
    return inserted_.contains(key) || paths_.contains(key);
}

void ResourceStore::report(const QString& name) const {
    if (problems_ != nullptr) problems_->missingResource(name.toStdString());
}

std::optional<QByteArray> ResourceStore::data(const QString& name) const {
    const QString key = Key(name);
    if (auto it = inserted_.constFind(key); it != inserted_.constEnd()) return *it;
    if (auto it = paths_.constFind(key); it != paths_.constEnd()) {
        QFile file(*it);
        // A file that is listed but cannot be opened is reported as missing too.
        if (file.open(QIODevice::ReadOnly)) return file.readAll();
    }
    report(name);
    return std::nullopt;
}

QPixmap ResourceStore::image(const QString& name) const {
    const QString key = Key(name);
    if (auto it = pictures_.constFind(key); it != pictures_.constEnd()) return *it;
    QPixmap picture;
    if (inserted_.contains(key) || paths_.contains(key)) {
        auto bytes = data(name);
        // Pictures are decoded as PNG; a failed decode is reported as unreadable and not cached,
        // so the next request tries again.
        if (bytes && picture.loadFromData(*bytes, "PNG")) {
            pictures_.insert(key, picture);
            return picture;
        }
        if (problems_ != nullptr) problems_->unreadablePicture(name.toStdString());
        return {};
    }
    report(name);
    return {};
}

QSize ResourceStore::imageSize(const QString& name) const {
    const QString key = Key(name);
    // A decoded picture answers first; otherwise QImageReader::size gives the size without loading
    // the picture.
    if (auto it = pictures_.constFind(key); it != pictures_.constEnd()) return it->size();
    if (auto it = sizes_.constFind(key); it != sizes_.constEnd()) return *it;
    QSize size;
    if (auto it = inserted_.constFind(key); it != inserted_.constEnd()) {
        QByteArray bytes = *it;
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer, "PNG");
        size = reader.size();
    } else if (auto path = paths_.constFind(key); path != paths_.constEnd()) {
        QImageReader reader(*path, "PNG");
        size = reader.size();
    } else {
        report(name);
        return QSize(0, 0);
    }
    if (!size.isValid()) {
        if (problems_ != nullptr) problems_->unreadablePicture(name.toStdString());
        return QSize(0, 0);
    }
    sizes_.insert(key, size);
    return size;
}

void ResourceStore::insert(const QString& name, const QByteArray& bytes) {
    const QString key = Key(name);
    inserted_.insert(key, bytes);
    pictures_.remove(key);
    sizes_.remove(key);
}

void ResourceStore::insertImage(const QString& name, const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The image is encoded as PNG so that image and imageSize read it the same way as files.
    image.save(&buffer, "PNG");
    insert(name, bytes);
}

}  // namespace shell
