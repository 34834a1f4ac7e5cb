// What a picture file's bytes say before the toolkit decodes them: whether they are of a kind the
// game reads, whether they hold all the pixels their header promises, and whether decoding them
// takes a bounded time. The toolkit's readers take a BMP, GIF, JPEG or XBM cut short without a
// word (the missing pixels come out black), and a JPEG may be made of any number of scans, each of
// which costs a pass over the whole picture; these are refused before decoding.
#pragma once

#include <QByteArray>
#include <cstddef>
#include <string>

namespace tumblor::qt {

// The most bytes of a theme picture: a 4096 x 4096 picture of 32-bit pixels, uncompressed, and
// its headers.
inline constexpr std::size_t kMostPictureBytes = std::size_t{64} * 1024 * 1024 + 64 * 1024;
// The most scans a JPEG picture may come in (a progressive one has about ten).
inline constexpr int kMostJpegScans = 100;

// Why the bytes of a picture of this format (the toolkit's name for it, from the content: "png",
// "bmp", ...) cannot be a theme, in words for the player ("its data ends before all of its
// pixels"); empty when nothing is found wrong before decoding.
std::string PictureDataProblem(const QByteArray& data, const QByteArray& format);

// Whether the bytes of a PNG picture end before its last chunk: why the toolkit could not read
// one that is cut short.
bool PngCutShort(const QByteArray& data);

// The words for a picture cut short.
inline constexpr const char* kCutShort = "its data ends before all of its pixels";

}  // namespace tumblor::qt
