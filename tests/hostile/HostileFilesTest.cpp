// Hostile files: the player's settings file, theme pictures, cue files and manual edited,
// truncated, replaced by junk, pipes, huge sparse files or folders. For every case the game
// starts, a coin goes in and the lever is pulled, the manual opens, the game quits; the player is
// told at most once, naming the file; and the settings file afterwards holds a valid value for
// every key, with every value that was valid before kept. A settings file that cannot be read is
// kept under a name that says so; one that cannot be written is left as it was, and the quit
// ends with status 1.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <functional>
#include <optional>
#include <random>
#include <set>

#include "core/SettingsValues.h"
#include "dialogs/Help.h"
#include "tests/fakes/ThemePictures.h"
#include "tests/hostile/HostileGame.h"

using namespace tumblor;
using namespace tumblor::hostile;
using tumblor::testing::BmpHeader;
using tumblor::testing::Encoded;
using tumblor::testing::JpegWithEmptyScans;
using tumblor::testing::Pattern;

namespace {

// The keys the game keeps, with the range of each number (a name has none).
struct KeyRange {
    // Written as "Section/Name", the form QSettings takes; the test splits it at the slash for
    // FileStore.
    QString key;
    bool number;
    // Both stay 0 for a name and are not looked at, because the range is checked under number
    // alone.
    std::int64_t lowest, highest;
};

std::vector<KeyRange> GameKeys() {
    // Sound is the one number that may be negative, so the -7 of the case NegativeNumbers is valid
    // for it and out of range for the others.
    std::vector<KeyRange> keys = {{"GameCfg/Sound", true, -32768, 32767},
                                  {"GameCfg/Theme", true, 1, 10},
                                  {"GameCfg/ThmNr", true, 0, 10},
                                  {"GameCfg/Name", false, 0, 0},
                                  {"GameCfg/Speed", true, 0, 500}};
    // Ten rows, High-01 to High-10, of 17 keys each make 175 keys together with the five above.
    // PrgInfo is not among them, so its values are not checked after a run.
    for (int n = 1; n <= 10; ++n) {
        const QString s = QString("High-%1/").arg(n, 2, 10, QChar('0'));
        keys.push_back({s + "Name", false, 0, 0});
        keys.push_back({s + "Score", true, 0, 32767});
        keys.push_back({s + "ETime", true, 0, 2147483647});
        keys.push_back({s + "Played", true, 0, 32767});
        keys.push_back({s + "Wun", true, 0, 32767});
        for (int k = 0; k < 12; ++k)
            keys.push_back({s + QString("Stat-%1").arg(k, 2, 10, QChar('0')), true, 0, 32767});
    }
    return keys;
}

// A settings file from an earlier run: every key valid, none at its default.
std::map<QString, QString> EarlierRun(int themeCount) {
    // Each key of GameKeys needs an entry here, since the test looks it up with at(), which throws
    // when it is missing. ThmNr is the real count of installed themes, so the value expected to
    // survive agrees with the files.
    std::map<QString, QString> v = {{"GameCfg/Sound", "0"},
                                    {"GameCfg/Theme", "2"},
                                    {"GameCfg/ThmNr", QString::number(themeCount)},
                                    {"GameCfg/Name", "Ann"},
                                    {"GameCfg/Speed", "120"},
                                    {"PrgInfo/Version", "5.1"},
                                    {"PrgInfo/Date", "00-02-20"}};
    for (int n = 1; n <= 10; ++n) {
        const QString s = QString("High-%1/").arg(n, 2, 10, QChar('0'));
        v[s + "Name"] = QString("Row %1").arg(n);
        // Scores fall from 490 in row 1 to 400 in row 10, in the order of a high-score list. The
        // rows differ, so swapped rows would be noticed.
        v[s + "Score"] = QString::number(500 - 10 * n);
        v[s + "ETime"] = QString::number(60000 * n);
        v[s + "Played"] = QString::number(40 + n);
        v[s + "Wun"] = QString::number(n);
        for (int k = 0; k < 12; ++k)
            v[s + QString("Stat-%1").arg(k, 2, 10, QChar('0'))] = QString::number(k);
    }
    return v;
}

// Turns the map into INI text, passing each value through edit first. The map sorts the sections,
// which puts [GameCfg] first; the case with the player's own sections relies on that. A section
// whose keys are all left out gets no heading, so EveryKeyMissing yields an empty file.
QByteArray AsIni(const std::map<QString, QString>& values,
                 const std::function<QString(const QString&, const QString&)>& edit) {
    std::map<QString, std::vector<QString>> sections;
    for (const auto& [key, value] : values) {
        const QString section = key.section('/', 0, 0), name = key.section('/', 1);
        const QString v = edit(key, value);
        // The test is for null, not for empty: QString() drops the key, while QString("") writes a
        // line such as "Speed=" with nothing after it.
        if (v.isNull()) continue;  // the key is left out
        sections[section].push_back(name + "=" + v);
    }
    QByteArray out;
    for (const auto& [section, lines] : sections) {
        out += "[" + section.toUtf8() + "]\n";
        for (const QString& l : lines) out += l.toUtf8() + "\n";
        out += "\n";
    }
    return out;
}

// The same size and seed give the same bytes again, which lets a case build its expected text anew
// instead of storing it.
QByteArray RandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    QByteArray b(static_cast<qsizetype>(n), '\0');
    for (auto& c : b) c = static_cast<char>(gen());
    return b;
}

std::uint32_t Crc32(const QByteArray& data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char ch : data) {
        // The cast stops a byte of 0x80 or more from being sign-extended, which would disturb the
        // upper bits of crc.
        crc ^= static_cast<unsigned char>(ch);
        // Taking 0 minus the lowest bit gives a mask: all ones when the bit is 1, so the constant
        // is mixed in, and zero when it is 0, so there is just the shift.
        for (int i = 0; i < 8; ++i) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A real PNG whose header says it is width x height (its pixel data is that of a 1 x 1 picture).
QByteArray PngClaiming(int width, int height) {
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(Qt::red);
    QByteArray png;
    {
        // The block ends the buffer's use of png before the bytes are patched below.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        one.save(&buffer, "PNG");
    }
    auto put32 = [&](int at, std::uint32_t v) {
        // PNG stores numbers with the highest byte first: 10000 is 0x2710 and becomes 00 00 27 10.
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>(v >> (24 - 8 * i));
    };
    put32(16, static_cast<std::uint32_t>(width));  // IHDR data starts at byte 16
    put32(20, static_cast<std::uint32_t>(height));
    // Must come after both sizes are set. With a stale checksum a decoder could reject the header
    // as damaged, and the case would no longer test the claimed size. The 17 bytes are 4 of type
    // and 13 of data, so the checksum itself stands at 12 + 17 = 29.
    put32(29, Crc32(png.mid(12, 17)));  // the chunk's CRC covers its type and 13 data bytes
    return png;
}

QByteArray PngOf(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

bool Unprivileged() {
    // The superuser passes over permission bits, so cases that take away read or write access
    // would have no effect.
    return geteuid() != 0;
}

enum class Store {
    Saved,     // the store is written
    Refused,   // it cannot be written: it is left as it was, the quit says so and ends with 1
    SetAside,  // it cannot be read: it is kept as Tumblor.conf.unreadable, a new one is written
};

struct Case {
    // Cases() fills this struct by position, so a field put in the middle shifts the values of
    // each case that reaches it. The name also becomes part of the test's name, where GoogleTest
    // wants it unique and made of letters, digits and underscores.
    const char* name;
    // Changes the earlier run's settings file: a null value leaves the key out; the keys the
    // case breaks get no promise but a valid value afterwards.
    std::function<QString(const QString& key, const QString& value)> editStore;
    // Anything else done to the installation before the run.
    std::function<void(Install&)> prepare;
    Store store = Store::Saved;
    // Searched for as a part of the message, so a file name alone is enough where the wording does
    // not matter.
    const char* toldAbout = nullptr;  // what the one message must name; none: no message
    std::function<void(const std::string& manualText, const Install&)> checkManual = {};
    bool needsUnprivileged = false;
    // What else the settings file must hold afterwards, given what it held before.
    std::function<void(const QByteArray& before, const QByteArray& after)> checkStore = {};
    // The game before this store read its file through QSettings; some files crash that reader.
    bool olderGameReadsIt = true;
};

// For cases that leave the values alone and do their damage in prepare. If prepare does not touch
// the store either, each of the game's keys must survive the run.
QString Keep(const QString&, const QString& v) {
    return v;
}
bool IsNumberKey(const QString& key) {
    // True for PrgInfo/Version and PrgInfo/Date as well, so these get the broken numbers too;
    // nothing is promised about them afterwards.
    return !key.endsWith("/Name");
}

void EveryWav(Install& in, const QByteArray& bytes) {
    for (const QString& f : QDir(in.sfx).entryList({"*.wav"}, QDir::Files))
        WriteFile(in.sfx + "/" + f, bytes);
}

// The cues a coin and a spin play.
void SpinWavs(Install& in, const QByteArray& bytes) {
    // Four files rather than all of them, which keeps the case with 17 MB cues from writing that
    // much for each cue in the folder.
    for (const char* f : {"Coin.wav", "Lever.wav", "WhlRun.wav", "klonk1.wav"})
        WriteFile(in.sfx + "/" + f, bytes);
}

// The first theme the game numbers gets these bytes (the earlier run chose theme 2, so the
// stored choice and its file count stay the same).
void FirstTheme(Install& in, const QByteArray& bytes) {
    WriteFile(in.gfx + "/" + in.Themes().at(0), bytes);
}
void ChosenTheme(Install& in, const QByteArray& bytes) {
    // Themes are numbered from 1 and the list from 0, so the chosen theme 2 is at index 1. This is
    // the picture the game has to load, so a fault in it is reported.
    WriteFile(in.gfx + "/" + in.Themes().at(1), bytes);
}

QByteArray WavHeader(std::uint32_t dataBytes) {
    // The length is given because the text contains zero bytes; without it the array would end at
    // the first one.
    QByteArray w(
        "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xac\0\0\x02\0\x10\0data", 40);
    // WAV stores the size with the lowest byte first: 0xFFFFFFF0 becomes F0 FF FF FF. No samples
    // are added here, so the caller can claim more than it delivers.
    for (int i = 0; i < 4; ++i) w.append(static_cast<char>(dataBytes >> (8 * i)));
    return w;
}

std::vector<Case> Cases() {
    // Made once and captured by the case below; QByteArray shares its data, so copies of the case
    // do not copy the 50 MB. The list is built before the tests run, even when a filter leaves
    // this case out.
    const QByteArray bigManual = RandomBytes(50u * 1024 * 1024, 7);
    return {
        {"EveryKeyMissing", [](const QString&, const QString&) { return QString(); }, {}},
        {"EveryValueEmpty", [](const QString&, const QString&) { return QString(""); }, {}},
        {"NumbersThatAreNotNumbers",
         [](const QString& k, const QString& v) { return IsNumberKey(k) ? QString("lots") : v; },
         {}},
        {"NumbersTooLargeForAnyCounter",
         [](const QString& k, const QString& v) {
             // More digits than a 64-bit integer can hold, so the conversion itself overflows
             // before any range check.
             return IsNumberKey(k) ? QString("99999999999999999999999") : v;
         },
         {}},
        {"NegativeNumbers",
         [](const QString& k, const QString& v) { return IsNumberKey(k) ? QString("-7") : v; },
         {}},
        {"NameOfTenThousandCharacters",
         [](const QString& k, const QString& v) {
             // Just this one key changes, so the other 174 must come back with their earlier
             // values.
             return k == "GameCfg/Name" ? QString(10000, 'N') : v;
         },
         {}},
        {"NameThatIsNotUtf8", Keep,
         [](Install& in) {
             QByteArray ini = ReadFile(in.store);
             // Relies on AsIni writing the name exactly so. 0xFF and 0xFE never occur in UTF-8,
             // and 0xC3 starts a two-byte character that the bracket does not complete.
             ini.replace("Name=Ann", "Name=A\xff\xfe\xc3(nn");
             WriteFile(in.store, ini);
         }},
        {"SettingsFileOfRandomBytes", Keep,
         [](Install& in) { WriteFile(in.store, RandomBytes(4096, 1)); }},
        {"FolderWhereTheSettingsFileShouldBe", Keep,
         [](Install& in) {
             QFile::remove(in.store);
             // The folder is not empty, so a plain rmdir could not clear it out of the way.
             QDir().mkpath(in.store + "/inside");
         },
         Store::SetAside, "Tumblor.conf: it is a folder"},
        {"SettingsFileIsANamedPipe", Keep,
         [](Install& in) {
             QFile::remove(in.store);
             // Opening a pipe for reading waits for a writer, and none will come: a game that
             // opened it without looking first would hang. A failed ASSERT leaves just this
             // lambda, not the test.
             ASSERT_EQ(::mkfifo(QFile::encodeName(in.store).constData(), 0600), 0);
         },
         Store::SetAside, "Tumblor.conf: it is a named pipe (FIFO)"},
        {"SettingsFileOfAHundredGigabytesSparse", Keep,
         [](Install& in) { ASSERT_TRUE(QFile(in.store).resize(100LL << 30)); }, Store::SetAside,
         "Tumblor.conf: it is 107374182400 bytes long"},
        {"SettingsFileThatCannotBeRead",
         Keep,
         [](Install& in) { QFile::setPermissions(in.store, QFileDevice::WriteOwner); },
         Store::SetAside,
         "Tumblor.conf: Permission denied",
         {},
         true},
        {"NestedVariantUnderAKeyOfSomeoneElse",
         Keep,
         [](Install& in) {
             // Read as a serialized Qt value, it nests 30000 lists deep.
             QByteArray ini = ReadFile(in.store);
             // The doubled backslashes put the escapes into the file as text; it is the reader of
             // the INI format that turns them into bytes.
             ini += "[Mine]\nx=@Variant(" +
                    QByteArray("\\0\\0\\0\\t\\0\\0\\0\\x1").repeated(30000) +
                    "\\0\\0\\0\\x2\\0\\0\\0\\x5)\n";
             WriteFile(in.store, ini);
         },
         Store::Saved,
         nullptr,
         {},
         false,
         [](const QByteArray& before, const QByteArray& after) {
             // The section was added at the end of the file, so everything from its heading on is
             // the foreign text that has to survive.
             const qsizetype at = before.indexOf("[Mine]");
             EXPECT_TRUE(after.contains(before.mid(at))) << "the line is kept byte for byte";
         },
         false},
        {"NameWithACommaAndAnUnknownSerializedValue",
         Keep,
         [](Install& in) {
             QByteArray ini = ReadFile(in.store);
             // The foreign key x lands inside the game's own section, between Name and the next
             // key, so the game has to rewrite its keys around it.
             ini.replace("Name=Ann", "Name=a,b\nx=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1)");
             WriteFile(in.store, ini);
         },
         Store::Saved,
         nullptr,
         {},
         false,
         [](const QByteArray&, const QByteArray& after) {
             // In QSettings' INI format an unquoted comma separates the items of a list, so the
             // quotes are what keep the name a single text for that reader.
             EXPECT_TRUE(after.contains("\nName=\"a,b\"\n")) << "a name, not a list";
             EXPECT_TRUE(after.contains("\nx=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1)\n"))
                 << "a value of someone else's stays as it was";
         }},
        {"CommentsBlankLinesAndSectionsOfThePlayersOwn",
         Keep,
         [](Install& in) {
             const QByteArray ini = ReadFile(in.store);
             // Mixes CRLF and LF endings, and the last line has no newline, so normalizing the
             // line ends would show in the checks below.
             WriteFile(in.store,
                       "; my notes\r\n\n[Mine]\nkey = value with spaces ;and a note\n"
                       "\n" +
                           ini + "\n# the end\n[Zeta]\r\nz=\"quoted, kept\"");
         },
         Store::Saved,
         nullptr,
         {},
         false,
         [](const QByteArray&, const QByteArray& after) {
             EXPECT_TRUE(after.startsWith(
                 "; my notes\r\n\n[Mine]\nkey = value with spaces ;and a note\n\n[GameCfg]\n"))
                 << after.left(200).toStdString();
             // Fails if a newline is added after the last line, or if the game's keys are appended
             // at the end of the file.
             EXPECT_TRUE(after.endsWith("\n# the end\n[Zeta]\r\nz=\"quoted, kept\""))
                 << after.right(200).toStdString();
         }},
        {"ReadOnlySettingsFile",
         Keep,
         [](Install& in) {
             // The folder stays writable, so a rename over the file would still succeed. The case
             // demands that the file's own read-only mode is respected.
             QFile::setPermissions(in.store, QFileDevice::ReadOwner | QFileDevice::ReadOther);
         },
         Store::Refused,
         "Tumblor.conf",
         {},
         true},
        {"ReadOnlySettingsFolder",
         Keep,
         [](Install& in) {
             // The store can still be read and its own mode is unchanged, but no new file can be
             // made beside it.
             QFile::setPermissions(in.configDir, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                     QFileDevice::ReadOther |
                                                     QFileDevice::ExeOther);
         },
         Store::Refused,
         "Tumblor.conf",
         {},
         true},
        {"ThemeFileOfZeroBytes", Keep, [](Install& in) { ChosenTheme(in, QByteArray()); },
         Store::Saved, ".Thm"},
        {"ThemeFileTruncatedPng", Keep,
         [](Install& in) { ChosenTheme(in, PngOf(435, 37).left(70)); }, Store::Saved,
         ".Thm is not a picture Tumblor can read: its data ends before all of its pixels."},
        {"ThemeBmpHeaderForFourThousandSquareAndAHundredBytes", Keep,
         [](Install& in) {
             // 4096 x 4096 is the largest size allowed, so the picture passes the size limit and
             // must be refused for its missing pixels.
             ChosenTheme(in, BmpHeader(4096, 4096, false, 4096 * 4096) + QByteArray(100, 'x'));
         },
         Store::Saved,
         ".Thm is not a picture Tumblor can read: its data ends before all of its pixels."},
        {"ThemeBmpCutToHalf", Keep,
         [](Install& in) {
             const QByteArray bmp = Encoded(Pattern(), "bmp");
             ChosenTheme(in, bmp.left(bmp.size() / 2));
         },
         Store::Saved,
         ".Thm is not a picture Tumblor can read: its data ends before all of its pixels."},
        {"ThemeProgressiveJpegOfTwentyThousandEmptyScans", Keep,
         [](Install& in) { ChosenTheme(in, JpegWithEmptyScans(Pattern(4096, 4096), 20000)); },
         Store::Saved, "its JPEG data comes in more than 100 scans"},
        {"ThemePictureOneByOne", Keep, [](Install& in) { ChosenTheme(in, PngOf(1, 1)); },
         Store::Saved, "1 x 1"},
        {"ThemePictureClaimingTenThousandSquare", Keep,
         [](Install& in) { ChosenTheme(in, PngClaiming(10000, 10000)); }, Store::Saved,
         ".Thm is 10000 x 10000 pixels; at most 4096 x 4096."},
        {"UnchosenThemeBrokenIsNotMentioned", Keep,
         [](Install& in) { FirstTheme(in, RandomBytes(300, 3)); }},
        {"FolderNamedLikeATheme", Keep, [](Install& in) { QDir().mkpath(in.gfx + "/x.Thm"); }},
        {"SymbolicLinkLoopNamedLikeThemes", Keep,
         [](Install& in) {
             // Each link points to the other, so following either never reaches a file. The store
             // is unchanged, so ThmNr must keep its value: the links must not be counted as
             // themes.
             QFile::link(in.gfx + "/loop-b.Thm", in.gfx + "/loop-a.Thm");
             QFile::link(in.gfx + "/loop-a.Thm", in.gfx + "/loop-b.Thm");
         }},
        {"CueFilesEmpty", Keep, [](Install& in) { EveryWav(in, QByteArray()); }},
        {"CueFilesTruncated", Keep,
         [](Install& in) { EveryWav(in, ReadFile(in.sfx + "/Coin.wav").left(30)); }},
        {"CueFilesWithAWrongHeader", Keep,
         [](Install& in) {
             QByteArray w = ReadFile(in.sfx + "/Coin.wav");
             // Just the first four bytes are wrong; the rest is still a proper cue, so the format
             // mark has to be checked.
             w.replace(0, 4, "JUNK");
             EveryWav(in, w);
         }},
        {"CueFilesClaimingFourGigabytes", Keep,
         [](Install& in) { EveryWav(in, WavHeader(0xFFFFFFF0u) + QByteArray(64, '\x10')); }},
        {"CueFilesOfSeventeenMegabytes", Keep,
         [](Install& in) { SpinWavs(in, WavHeader(17u << 20) + QByteArray(17 << 20, '\0')); }},
        {"ManualEmpty", Keep, [](Install& in) { WriteFile(in.manual, QByteArray()); }, Store::Saved,
         nullptr, [](const std::string& text, const Install&) { EXPECT_EQ(text, ""); }},
        {"ManualOfRandomBytes", Keep,
         [](Install& in) { WriteFile(in.manual, RandomBytes(20000, 5)); }, Store::Saved, nullptr,
         [](const std::string& text, const Install&) {
             // Compared at full length, zero bytes included: the text must not end early or be
             // converted.
             EXPECT_EQ(text, RandomBytes(20000, 5).toStdString());
         }},
        {"ManualOfFiftyMegabytes", Keep,
         [bigManual](Install& in) { WriteFile(in.manual, bigManual); }, Store::Saved, nullptr,
         [](const std::string& text, const Install&) {
             // Three bytes less leaves room for a cut that steps back to the start of a character,
             // as a UTF-8 character has at most four bytes. The 100 more on the next line leave
             // room for the notice.
             EXPECT_GE(text.size(), kManualLimit - 3);
             EXPECT_LE(text.size(), kManualLimit + 100);
             EXPECT_NE(text.find("only its beginning is shown"), std::string::npos);
         }},
        {"ManualOfFiftyMegabytesThatIsNoText", Keep,
         [](Install& in) { WriteFile(in.manual, QByteArray(50 << 20, '\x80')); }, Store::Saved,
         nullptr,
         [](const std::string& text, const Install&) {
             // Each byte is 0x80, which in UTF-8 can only continue a character. A cut that went
             // back until it found a start would end with nothing.
             EXPECT_GE(text.size(), kManualLimit)
                 << "the beginning of the file, not an empty window";
         }},
        {"ManualThatIsNotUtf8", Keep,
         [](Install& in) { WriteFile(in.manual, "caf\xe9 \xff\xfe\n\xc3"); }, Store::Saved, nullptr,
         [](const std::string& text, const Install&) {
             EXPECT_EQ(text, "caf\xe9 \xff\xfe\n\xc3");
         }},
        {"ManualOfAHundredGigabytesSparse", Keep,
         [](Install& in) {
             WriteFile(in.manual, "The manual begins here.\n");
             // Makes the file longer without writing data; the added part reads as zero bytes. The
             // upper bound on the text shows that it was not taken in whole.
             ASSERT_TRUE(QFile(in.manual).resize(100LL << 30));
         },
         Store::Saved, nullptr,
         [](const std::string& text, const Install&) {
             EXPECT_EQ(text.substr(0, 24), "The manual begins here.\n");
             EXPECT_LE(text.size(), kManualLimit + 100);
             EXPECT_NE(text.find("only its beginning is shown"), std::string::npos);
         }},
        {"ManualIsANamedPipe", Keep,
         [](Install& in) {
             QFile::remove(in.manual);
             ASSERT_EQ(::mkfifo(QFile::encodeName(in.manual).constData(), 0600), 0);
         },
         Store::Saved, nullptr,
         [](const std::string& text, const Install&) {
             // The notice stands in the manual window itself, and no separate message is expected.
             EXPECT_NE(text.find("manual.txt is missing or unreadable"), std::string::npos);
         }},
        {"ManualIsAFolder", Keep,
         [](Install& in) {
             QFile::remove(in.manual);
             QDir().mkpath(in.manual);
         },
         Store::Saved, nullptr,
         [](const std::string& text, const Install&) {
             EXPECT_NE(text.find("manual.txt"), std::string::npos);
         }},
    };
}

// GoogleTest finds this by its name and signature; otherwise it would print a failing case as raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class HostileFiles : public ::testing::TestWithParam<Case> {};

// What stands at a path, without opening it: its type and size, and its bytes when it is a
// regular file small enough to be a store.
struct Snapshot {
    mode_t type = 0;
    // Type 0 and size -1 together mean that nothing stands at the path.
    qint64 size = -1;
    QByteArray bytes;
    explicit Snapshot(const QString& path) {
        // lstat neither opens the file nor follows a link, so a pipe cannot block it.
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return;
        // The permission bits are cut off, so a change of mode alone does not make two snapshots
        // differ.
        type = st.st_mode & S_IFMT;
        size = st.st_size;
        // The limit of 2 MiB keeps the sparse file of 100 GB out of memory; its bytes stay empty
        // and its size is compared instead.
        if (S_ISREG(st.st_mode) && st.st_size <= (2 << 20)) bytes = ReadFile(path);
    }
    bool operator==(const Snapshot&) const = default;
};

TEST_P(HostileFiles, TheGamePlaysQuitsAndKeepsEveryValidValue) {
    const Case& c = GetParam();
    if (c.needsUnprivileged && !Unprivileged())
        GTEST_SKIP() << "the administrator may write to read-only files; run as an ordinary user";
    Install in(DataDir());
    ASSERT_TRUE(in.temp.isValid());
    const int themeCount = static_cast<int>(in.Themes().size());
    // The earlier run chose theme 2, and ChosenTheme reads the second entry of the list.
    ASSERT_GE(themeCount, 2);
    const std::map<QString, QString> earlier = EarlierRun(themeCount);
    const QByteArray written = AsIni(earlier, c.editStore);
    ASSERT_TRUE(WriteFile(in.store, written));
    // Runs after the store is written, because several cases read it back and change it, and
    // before the snapshot, which must show what the game will find.
    if (c.prepare) c.prepare(in);
    const Snapshot before(in.store);

    {
        // The block ends the game before the files are examined, so nothing of it is still at work
        // on them.
        GameRun run(in);
        run.Start();
        run.Spin();
        EXPECT_EQ(run.seam().m.Player[0].Played, 1) << "the lever spun the wheels";
        run.Manual();
        run.Quit();
        EXPECT_EQ(run.windowing.endedWith, std::optional<int>(c.store == Store::Refused ? 1 : 0));

        const auto& messages = run.windowing.messages;
        if (c.toldAbout) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_NE(messages[0].text.find(c.toldAbout), std::string::npos) << messages[0].text;
        } else {
            // The text after << is evaluated only when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(messages.empty()) << messages.front().text;
        }
        ASSERT_EQ(run.windowing.manualTexts.size(), 1u);
        if (c.checkManual) c.checkManual(run.windowing.manualTexts[0], in);
    }

    if (c.store == Store::Refused) {
        EXPECT_TRUE(Snapshot(in.store) == before) << "the settings file is left as it was";
        // Nothing was written, so the file need not hold a valid value for each key, and the
        // checks below do not apply.
        return;
    }
    if (c.store == Store::SetAside) {
        const Snapshot aside(in.store + ".unreadable");
        EXPECT_EQ(aside.type, before.type) << "the unreadable file is kept as it was";
        // The size of a folder or a pipe is up to the file system, so it is compared for regular
        // files alone. For the others the bytes are empty on both sides.
        if (before.type == S_IFREG) {
            EXPECT_EQ(aside.size, before.size);
        }
        EXPECT_EQ(aside.bytes, before.bytes);
    }
    const QByteArray after = ReadFile(in.store);
    if (c.checkStore) c.checkStore(before.bytes, after);

    // Every key holds a valid value; every key the case did not break keeps its earlier value.
    // The file is read as this game reads it and, where it can, as the game before it did.
    ini::FileStore reread(Std(in.store));
    ASSERT_EQ(reread.found(), ini::FileStore::Found::Store);
    // QSettings cannot be copied or assigned, so the optional builds it in place, and for a file
    // that would crash it not at all.
    std::optional<QSettings> older;
    if (c.olderGameReadsIt) {
        older.emplace(in.store, QSettings::IniFormat);
        ASSERT_EQ(older->status(), QSettings::NoError);
    }
    for (const KeyRange& k : GameKeys()) {
        const std::string section = k.key.section('/', 0, 0).toStdString();
        const std::string key = k.key.section('/', 1).toStdString();
        // The default is a text the game would not store, so an absent key fails here instead of
        // passing as a valid 0.
        const std::string value = reread.ReadText("Tumblor", section, key, "<missing>");
        ASSERT_NE(value, "<missing>") << k.key.toStdString();
        if (k.number) {
            EXPECT_TRUE(ParseWhole(value, k.lowest, k.highest))
                << k.key.toStdString() << "=" << value;
        }
        if (older) {
            ASSERT_TRUE(older->contains(k.key)) << k.key.toStdString();
            // The value goes through QString as well, so bytes that are not UTF-8 are replaced in
            // the same way on both sides.
            EXPECT_EQ(older->value(k.key).toString().toStdString(),
                      QString::fromStdString(value).toStdString())
                << k.key.toStdString();
        }
        const QString original = earlier.at(k.key);
        const QString edited = c.editStore(k.key, original);
        // The edit is applied again to learn whether it changed this key. If prepare altered the
        // store, before.bytes differs from written and no key is compared; checkStore then has to
        // say what must survive.
        const bool untouched = edited == original && before.bytes == written;
        if (untouched) {
            EXPECT_EQ(value, original.toStdString()) << k.key.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileFiles, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
