// Theme pictures made for tests: a patterned picture in any of the toolkit's formats, and the
// pictures the toolkit's readers have been fooled by: BMP headers with too little after them,
// run-length encoded BMPs and GIFs of our own making, progressive JPEGs with any number of scans.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <cstdint>

#include <gtest/gtest.h>

namespace tumblor::testing {

// A picture of the theme's size with a pattern in it, so black halves would show.
inline QImage Pattern(int width = 435, int height = 37) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x % 256, 40 + y * 5 % 200, 200));
    return image;
}

inline QByteArray Encoded(const QImage& image, const char* format, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image)) << format;
    return bytes;
}

inline void Put16(QByteArray& b, std::uint32_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8 & 0xFF);
}
inline void Put32(QByteArray& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// A BMP header for width x height, 8 bits a pixel in 256 greys, uncompressed or run-length
// encoded, followed by what is given.
inline QByteArray BmpHeader(int width, int height, bool rle, std::uint32_t dataSize) {
    QByteArray b = "BM";
    const std::uint32_t offset = 14 + 40 + 1024;
    Put32(b, offset + dataSize);
    Put32(b, 0);
    Put32(b, offset);
    Put32(b, 40);
    Put32(b, static_cast<std::uint32_t>(width));
    Put32(b, static_cast<std::uint32_t>(height));
    Put16(b, 1);
    Put16(b, 8);
    Put32(b, rle ? 1 : 0);
    Put32(b, dataSize);
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, 256);
    Put32(b, 0);
    for (int i = 0; i < 256; ++i) Put32(b, static_cast<std::uint32_t>(i * 0x010101));
    return b;
}

// A run-length encoded BMP of the theme's size: each row in runs of one grey, then the end.
inline QByteArray RleBmp() {
    QByteArray data;
    for (int y = 0; y < 37; ++y) {
        for (int x = 0; x < 435; x += 145) {
            data += static_cast<char>(145);
            data += static_cast<char>(y * 6);
        }
        data += QByteArray("\0\0", 2);
    }
    data += QByteArray("\0\1", 2);
    return BmpHeader(435, 37, true, static_cast<std::uint32_t>(data.size())) + data;
}

// A GIF of the theme's size in 256 greys, its LZW codes kept at 9 bits by a clear code before
// the table grows (as uncompressed GIF writers do).
inline QByteArray Gif() {
    QByteArray b = "GIF89a";
    Put16(b, 435);
    Put16(b, 37);
    b += static_cast<char>(0xF7);  // a table of 256 colours
    b += QByteArray("\0\0", 2);
    for (int i = 0; i < 256; ++i) b += QByteArray(3, static_cast<char>(i));
    b += ',';
    Put16(b, 0);
    Put16(b, 0);
    Put16(b, 435);
    Put16(b, 37);
    b += '\0';
    b += static_cast<char>(8);  // the code size
    QByteArray codes;
    std::uint32_t bits = 0;
    int count = 0;
    const auto code = [&](std::uint32_t c) {
        bits |= c << count;
        count += 9;
        while (count >= 8) {
            codes += static_cast<char>(bits & 0xFF);
            bits >>= 8;
            count -= 8;
        }
    };
    int sinceClear = 0;
    code(256);
    for (int y = 0; y < 37; ++y)
        for (int x = 0; x < 435; ++x) {
            if (++sinceClear == 254) {
                code(256);
                sinceClear = 0;
            }
            code(static_cast<std::uint32_t>((x + y) % 256));
        }
    code(257);
    if (count > 0) codes += static_cast<char>(bits & 0xFF);
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        b += static_cast<char>(block.size());
        b += block;
    }
    b += '\0';
    b += ';';
    return b;
}

// A progressive JPEG with `extra` scans of no data before its end (each one a pass over the
// whole picture for the decoder).
inline QByteArray JpegWithEmptyScans(const QImage& image, int extra) {
    QByteArray jpeg = Encoded(image, "jpeg", true);
    const qsizetype last = jpeg.lastIndexOf("\xFF\xDA");
    const QByteArray header = jpeg.mid(last, 2 + (static_cast<unsigned char>(jpeg[last + 2]) << 8 |
                                                  static_cast<unsigned char>(jpeg[last + 3])));
    // One component, its tables, the first coefficient only.
    QByteArray empty("\xFF\xDA\x00\x08\x01", 5);
    empty += header[5];
    empty += header[6];
    empty += QByteArray("\x01\x01\x00", 3);
    QByteArray scans;
    for (int i = 0; i < extra; ++i) scans += empty;
    jpeg.insert(jpeg.size() - 2, scans);
    return jpeg;
}

}  // namespace tumblor::testing
