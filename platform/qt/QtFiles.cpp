// The file system on Qt. Paths are handed over as the bytes of the local file name encoding.
#include "platform/qt/QtFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLocale>

namespace tumblor::qt {

namespace {
// The "C" locale orders by code point, which puts every accented name after Z.
QLocale CollationLocale() {
    const QLocale system;
    return system.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates)
                                           : system;
}
}  // namespace

QtFiles::QtFiles() : collator_(CollationLocale()) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    collator_.setNumericMode(false);
    collator_.setIgnorePunctuation(false);
}

int QtFiles::CompareNames(const std::string& a, const std::string& b) const {
    return collator_.compare(QFile::decodeName(QByteArray::fromStdString(a)),
                             QFile::decodeName(QByteArray::fromStdString(b)));
}

std::vector<std::string> QtFiles::List(const std::string& folder, const std::string& pattern) {
    QDir dir(QFile::decodeName(QByteArray::fromStdString(folder)));
    std::vector<std::string> names;
    if (!dir.exists()) return names;
    // Ordinary visible files only: no folders (nor links to folders), no hidden files, no
    // devices or sockets; the pattern ignores letter case.
    const QFileInfoList entries =
        dir.entryInfoList(QStringList{QString::fromStdString(pattern)},
                          QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : entries) {
        if (!info.isFile() || info.isHidden()) continue;
        names.push_back(QFile::encodeName(info.fileName()).toStdString());
    }
    return names;
}

std::optional<std::string> QtFiles::ReadWhole(const std::string& path) {
    QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes.toStdString();
}

std::optional<Surface> QtFiles::LoadPicture(const std::string& path) {
    const QString name = QFile::decodeName(QByteArray::fromStdString(path));
    if (!QFileInfo(name).isFile()) return std::nullopt;
    QImageReader reader(name);
    // Theme files end in ".Thm": the format is told by the content, never by the name.
    reader.setDecideFormatFromContent(true);
    // A picture within the size limit needs at most 64 MiB decoded; this also guards the
    // formats that cannot say their size before decoding.
    reader.setAllocationLimit(64);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide))
        return std::nullopt;
    QImage image = reader.read();
    if (image.isNull() || image.width() > kMaxPictureSide || image.height() > kMaxPictureSide)
        return std::nullopt;
    image = image.convertToFormat(QImage::Format_RGB32);
    Surface surface(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) surface.At(x, y) = row[x] & 0x00FFFFFFu;
    }
    return surface;
}

}  // namespace tumblor::qt
