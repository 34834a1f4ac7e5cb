// The structure of BMP, GIF, JPEG, XBM and PNG files, walked far enough to tell whether their
// data reaches the end of their pixels. Anything the walk does not understand is left to the
// toolkit's reader, which refuses what it cannot read.
#include "platform/qt/PictureChecks.h"

#include <QByteArrayList>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace tumblor::qt {

namespace {

// The kinds of picture the game reads, the toolkit's name for each; all of them decode in a time
// bounded by their size and pixels (a JPEG's scans counted first).
constexpr const char* kKinds[] = {"png", "bmp", "gif", "jpeg", "ico", "cur",
                                  "pbm", "pgm", "ppm", "xbm",  "xpm"};

struct Bytes {
    const QByteArray& d;
    std::size_t size() const { return static_cast<std::size_t>(d.size()); }
    unsigned at(std::size_t i) const {
        return static_cast<unsigned char>(d[static_cast<qsizetype>(i)]);
    }
    std::uint32_t Le16(std::size_t i) const { return at(i) | at(i + 1) << 8; }
    std::uint32_t Le32(std::size_t i) const { return Le16(i) | Le16(i + 2) << 16; }
    std::uint32_t Be16(std::size_t i) const { return at(i) << 8 | at(i + 1); }
    std::uint32_t Be32(std::size_t i) const { return Be16(i) << 16 | Be16(i + 2); }
};

// A BMP: the rows its header promises, uncompressed or run-length encoded.
bool BmpCutShort(const Bytes& b) {
    if (b.size() < 30) return false;  // no header: the reader refuses it
    const std::uint32_t offset = b.Le32(10);
    const std::uint32_t header = b.Le32(14);
    std::int64_t width = 0, height = 0;
    std::uint32_t bits = 0, compression = 0;
    if (header == 12) {
        width = b.Le16(18);
        height = b.Le16(20);
        bits = b.Le16(24);
    } else if (header >= 40 && b.size() >= 34) {
        width = static_cast<std::int32_t>(b.Le32(18));
        height = static_cast<std::int32_t>(b.Le32(22));
        bits = b.Le16(28);
        compression = b.Le32(30);
    } else {
        return false;
    }
    height = std::llabs(height);
    // Sizes no reader takes are refused by the reader (or for their size) in any case.
    if (width <= 0 || height == 0 || bits == 0 || width > (1 << 20) || height > (1 << 20) ||
        bits > 64)
        return false;
    if (compression == 0 || compression == 3 || compression == 6) {
        const std::int64_t row = (width * bits + 31) / 32 * 4;
        return static_cast<std::int64_t>(b.size()) <
               static_cast<std::int64_t>(offset) + row * height;
    }
    if (compression != 1 && compression != 2) return false;
    // Runs of pixels, ends of lines, jumps, and the end of the picture.
    std::size_t pos = offset;
    std::int64_t rows = 0;
    while (pos + 2 <= b.size()) {
        const unsigned count = b.at(pos), code = b.at(pos + 1);
        pos += 2;
        if (count > 0) continue;
        if (code == 0) {
            if (++rows >= height) return false;
        } else if (code == 1) {
            return false;
        } else if (code == 2) {
            if (pos + 2 > b.size()) return true;
            rows += b.at(pos + 1);
            pos += 2;
            if (rows >= height) return false;
        } else {
            std::size_t bytes = compression == 1 ? code : (code + 1) / 2;
            bytes += bytes & 1;
            pos += bytes;
        }
    }
    return true;
}

// Sub-blocks of a GIF up to their terminator; false when the data ends first.
bool SkipGifBlocks(const Bytes& b, std::size_t& pos) {
    for (;;) {
        if (pos >= b.size()) return false;
        const unsigned n = b.at(pos++);
        if (n == 0) return true;
        pos += n;
    }
}

// A GIF: its first picture, the one that is read, up to the end of its data.
bool GifCutShort(const Bytes& b) {
    if (b.size() < 13) return false;
    std::size_t pos = 13;
    if (b.at(10) & 0x80) pos += 3u * (2u << (b.at(10) & 7));
    for (;;) {
        if (pos >= b.size()) return true;
        const unsigned block = b.at(pos++);
        if (block == 0x21) {
            ++pos;  // the extension's label
            if (!SkipGifBlocks(b, pos)) return true;
        } else if (block == 0x2C) {
            if (pos + 9 > b.size()) return true;
            const unsigned flags = b.at(pos + 8);
            pos += 9;
            if (flags & 0x80) pos += 3u * (2u << (flags & 7));
            ++pos;  // the code size
            return !SkipGifBlocks(b, pos);
        } else {
            return false;  // the end, or junk: the reader decides
        }
    }
}

struct JpegWalk {
    bool cutShort = false;
    int scans = 0;
};

// A JPEG: its segments and scans up to the end of the picture, counting the scans.
std::optional<JpegWalk> WalkJpeg(const Bytes& b) {
    if (b.size() < 4 || b.at(0) != 0xFF || b.at(1) != 0xD8) return std::nullopt;
    JpegWalk w;
    std::size_t pos = 2;
    for (;;) {
        // The next marker, past any bytes between segments (the decoder skips them too).
        while (pos < b.size() && b.at(pos) != 0xFF) ++pos;
        while (pos < b.size() && b.at(pos) == 0xFF) ++pos;
        if (pos >= b.size()) break;
        const unsigned marker = b.at(pos++);
        if (marker == 0xD9) return w;  // the end of the picture
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (pos + 2 > b.size()) break;
        const std::uint32_t length = b.Be16(pos);
        if (length < 2) return std::nullopt;
        pos += length;
        if (pos > b.size()) break;
        if (marker != 0xDA) continue;
        if (++w.scans > kMostJpegScans) return w;
        // The scan's data runs to the next marker that is not a stuffed byte or a restart.
        while (pos + 1 < b.size()) {
            const unsigned next = b.at(pos + 1);
            if (b.at(pos) == 0xFF && next != 0 && !(next >= 0xD0 && next <= 0xD7)) break;
            ++pos;
        }
    }
    w.cutShort = true;
    return w;
}

// An XBM: as many bytes of pixels as its width and height need, and the closing brace.
bool XbmCutShort(const QByteArray& d) {
    const auto number = [&d](const char* after) -> std::optional<long> {
        const qsizetype at = d.indexOf(after);
        if (at < 0) return std::nullopt;
        bool ok = false;
        const long n = d.mid(at + static_cast<qsizetype>(std::strlen(after)), 16)
                           .trimmed()
                           .split(' ')
                           .value(0)
                           .split('\n')
                           .value(0)
                           .toLong(&ok);
        return ok ? std::optional<long>(n) : std::nullopt;
    };
    const std::optional<long> width = number("_width"), height = number("_height");
    const qsizetype open = d.indexOf('{');
    if (!width || !height || *width <= 0 || *height <= 0 || *width > (1 << 20) ||
        *height > (1 << 20) || open < 0)
        return false;
    const qsizetype close = d.indexOf('}', open);
    if (close < 0) return true;
    const QByteArray pixels = d.mid(open, close - open).toLower();
    return pixels.count("0x") < (*width + 7) / 8 * *height;
}

}  // namespace

bool PngCutShort(const QByteArray& data) {
    const Bytes b{data};
    if (b.size() < 8) return false;
    std::size_t pos = 8;
    while (pos + 8 <= b.size()) {
        const std::uint64_t length = b.Be32(pos);
        const bool last = data.mid(static_cast<qsizetype>(pos) + 4, 4) == "IEND";
        pos += 12 + length;
        if (last) return false;
    }
    return true;
}

std::string PictureDataProblem(const QByteArray& data, const QByteArray& format) {
    bool known = false;
    for (const char* kind : kKinds) known = known || format == kind;
    if (!known) {
        if (format.isEmpty()) return {};  // no picture at all: the reader says so
        return "it is a picture of the kind " + format.toUpper().toStdString() +
               ", and a theme is a PNG, BMP, GIF, JPEG, ICO, PBM, PGM, PPM, XBM or XPM picture";
    }
    const Bytes b{data};
    bool cutShort = false;
    if (format == "bmp") cutShort = BmpCutShort(b);
    if (format == "gif") cutShort = GifCutShort(b);
    if (format == "xbm") cutShort = XbmCutShort(data);
    if (format == "jpeg") {
        if (const std::optional<JpegWalk> w = WalkJpeg(b)) {
            if (w->scans > kMostJpegScans)
                return "its JPEG data comes in more than " + std::to_string(kMostJpegScans) +
                       " scans, and each scan takes a pass over the whole picture";
            cutShort = w->cutShort;
        }
    }
    return cutShort ? kCutShort : std::string();
}

}  // namespace tumblor::qt
