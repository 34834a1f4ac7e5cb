// The file system: folder listings and reads on the system's calls, pictures through Qt's readers
// on a file opened here.
#include "platform/qt/QtFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <memory>

#include "platform/qt/PictureChecks.h"

namespace tumblor::qt {

namespace {

// The "C" locale orders by code point, which puts every accented name after Z.
QLocale CollationLocale() {
    const QLocale system;
    return system.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates)
                                           : system;
}

// The file opened for reading when it is a regular file; -1 otherwise. It is looked at first and
// opened without waiting, so a pipe in its place is never opened.
int OpenRegular(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::optional<std::string> ReadAtMost(const std::string& path, std::size_t most) {
    const int fd = OpenRegular(path);
    if (fd < 0) return std::nullopt;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    std::string bytes;
    char buffer[65536];
    while (bytes.size() < most) {
        const std::size_t want = std::min(sizeof buffer, most - bytes.size());
        const ssize_t n = ::read(fd, buffer, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A reader of the picture in a file opened here; null when it is not a regular file.
struct PictureFile {
    QFile file;
    std::unique_ptr<QImageReader> reader;
    explicit PictureFile(const std::string& path) {
        const int fd = OpenRegular(path);
        if (fd < 0) return;
        if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return;
        }
        reader = std::make_unique<QImageReader>(&file);
        // Theme files end in ".Thm": the format is told by the content, never by the name.
        reader->setDecideFormatFromContent(true);
    }
};

// A picture file's bytes, read whole when it is a regular file of at most kMostPictureBytes, and
// what is wrong with them before any decoding.
struct PictureBytes {
    bool read = false;
    QByteArray bytes;
    QByteArray format;  // the toolkit's name for the kind, from the content
    std::string problem;
    explicit PictureBytes(const std::string& path) {
        const int fd = OpenRegular(path);
        if (fd < 0) return;
        struct stat st {};
        const bool fits =
            ::fstat(fd, &st) == 0 && static_cast<std::uintmax_t>(st.st_size) <= kMostPictureBytes;
        ::close(fd);
        if (!fits) {
            problem = "it is " + std::to_string(st.st_size) +
                      " bytes long, and a theme picture is at most " +
                      std::to_string(kMostPictureBytes) + " bytes";
            return;
        }
        // A byte more than allowed tells a file that grew meanwhile.
        std::optional<std::string> all = ReadAtMost(path, kMostPictureBytes + 1);
        if (!all) return;
        if (all->size() > kMostPictureBytes) {
            problem = "it is more than " + std::to_string(kMostPictureBytes) + " bytes long";
            return;
        }
        read = true;
        bytes = QByteArray::fromStdString(*all);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        format = QImageReader::imageFormat(&buffer);
        problem = PictureDataProblem(bytes, format);
    }
};

// A reader of the picture in those bytes.
std::unique_ptr<QImageReader> ReaderOf(QBuffer& buffer) {
    buffer.open(QIODevice::ReadOnly);
    auto reader = std::make_unique<QImageReader>(&buffer);
    reader->setDecideFormatFromContent(true);
    // A picture within the size limit needs at most 64 MiB decoded; this also guards the formats
    // that cannot say their size before decoding.
    reader->setAllocationLimit(64);
    return reader;
}

// The picture decoded, or a null picture.
QImage Decode(PictureBytes& picture) {
    if (!picture.read || !picture.problem.empty()) return {};
    QBuffer buffer(&picture.bytes);
    const std::unique_ptr<QImageReader> reader = ReaderOf(buffer);
    const QSize size = reader->size();
    if (size.isValid() &&
        (size.width() > QtFiles::kMaxPictureSide || size.height() > QtFiles::kMaxPictureSide))
        return {};
    QImage image = reader->read();
    if (image.width() > QtFiles::kMaxPictureSide || image.height() > QtFiles::kMaxPictureSide)
        return {};
    return image;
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
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    std::string base = folder;
    if (base.empty() || base.back() != '/') base += '/';
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        // Ordinary visible files only: no folders (nor links to folders), no hidden files, no
        // pipes, devices or sockets; the pattern ignores letter case.
        if (name.empty() || name[0] == '.') continue;
        if (::fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) != 0) continue;
        struct stat st {};
        if (::stat((base + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = Lower(a), lb = Lower(b);
        return la != lb ? la < lb : a < b;
    });
    return names;
}

std::optional<std::string> QtFiles::ReadWhole(const std::string& path) {
    return ReadAtMost(path, std::numeric_limits<std::size_t>::max());
}

std::optional<std::string> QtFiles::ReadStart(const std::string& path, std::size_t most) {
    return ReadAtMost(path, most);
}

std::optional<Surface> QtFiles::LoadPicture(const std::string& path) {
    PictureBytes picture(path);
    QImage image = Decode(picture);
    if (image.isNull()) return std::nullopt;
    image = image.convertToFormat(QImage::Format_RGB32);
    Surface surface(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) surface.At(x, y) = row[x] & 0x00FFFFFFu;
    }
    return surface;
}

std::string QtFiles::PictureRefusal(const std::string& path) {
    PictureBytes picture(path);
    if (!picture.problem.empty()) return picture.problem;
    // A PNG the toolkit could not read because it ends early says so.
    if (picture.read && picture.format == "png" && Decode(picture).isNull() &&
        PngCutShort(picture.bytes))
        return kCutShort;
    return {};
}

std::optional<std::pair<int, int>> QtFiles::PictureSize(const std::string& path) {
    PictureFile picture(path);
    if (!picture.reader) return std::nullopt;
    const QSize size = picture.reader->size();
    if (!size.isValid()) return std::nullopt;
    return std::pair{size.width(), size.height()};
}

}  // namespace tumblor::qt
