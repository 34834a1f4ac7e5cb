// tumblor-artgen OUTDIR: paints the machine artwork, the sprite sheet, the icons and the
// pointers, and writes them under OUTDIR (art/, icons/, cursors/, about/, review/).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <functional>
#include <vector>

#include "assets/art/ArtCommon.h"
#include "assets/art/Cabinet.h"
#include "assets/art/Elements.h"
#include "assets/art/Icons.h"
#include "assets/art/Review.h"

#if defined(TUMBLOR_HAVE_PANELS)
#include "assets/art/panels/Panels.h"
#endif

namespace tumblor::art {

namespace {

// Paints the artwork in memory and writes it out as files, with an exit status that tells whether
// the counted files were written. main() makes the folders, then PaintArt() builds two images
// together: the machine as it starts up, and a sheet with its parts in their various states. Both
// draw on one bare cabinet that stays unchanged, so no state shows through another. The raw art is
// written first, then icons, pointers and the About pictures, and last the review output, which
// uses the names and areas collected while painting.
constexpr int kSheetWidth = sheet::kWidth;
constexpr int kSheetHeight = sheet::kHeight;

// Source mode replaces the pixels under src, alpha included, instead of blending with what was
// there.
void Put(QImage& dst, QPoint at, const QImage& src) {
    QPainter p(&dst);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(at, src);
}

// Writes bare pixels without a header, row by row from the top, so a reader must know the size.
// The folder must exist already. False when the file cannot be opened or takes fewer bytes than
// given.
bool WriteRaw(const QImage& img, const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QByteArray bytes;
    bytes.reserve(img.width() * img.height() * 4);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // The alpha byte is dropped and the rest goes out lowest byte first: 0x00112233
            // becomes 33 22 11 00, the same on any host.
            const QRgb v = img.pixel(x, y) & 0x00ffffffu;
            bytes.append(static_cast<char>(v & 0xff));
            bytes.append(static_cast<char>((v >> 8) & 0xff));
            bytes.append(static_cast<char>((v >> 16) & 0xff));
            bytes.append(static_cast<char>(0));
        }
    return f.write(bytes) == bytes.size();
}

// Makes the missing folders first and lets the file name's ending choose the format. A folder that
// could not be made shows up as a failed save, which is reported here with its path.
bool Save(const QImage& img, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (img.save(path)) return true;
    std::fprintf(stderr, "tumblor-artgen: cannot write %s\n", qPrintable(path));
    return false;
}

// The machine at start-up, the sheet, and the name and area of each part in sheet pixels, in the
// order they were placed.
struct Art {
    QImage machine;
    QImage sheet;
    std::vector<SheetEntry> entries;
};

Art PaintArt() {
    const QImage cabinet = PaintCabinet();
    Art art;
    art.machine = cabinet.copy();
    art.sheet = QImage(kSheetWidth, kSheetHeight, QImage::Format_RGB32);
    art.sheet.fill(qRgb(0, 0, 0));

    // One part in one state: painted over the cabinet behind it, then placed in the sheet and,
    // for the start-up state, on the machine.
    auto part = [&](const QRect& place, QPoint sheetAt, const QString& name, bool onMachine,
                    const std::function<void(QImage&)>& paint) {
        // Cut from the bare cabinet, not from art.machine: LEVER1 would otherwise be painted over
        // the LEVER0 already placed there.
        QImage tile = cabinet.copy(place);
        paint(tile);
        Put(art.sheet, sheetAt, tile);
        if (onMachine) Put(art.machine, place.topLeft(), tile);
        art.entries.push_back({QRect(sheetAt, place.size()), name});
    };
    // For pictures that need no cabinet behind them or bring their own: they go into the sheet
    // only, and the caller puts them on the machine where wanted.
    auto loose = [&](QPoint sheetAt, const QImage& img, const QString& name) {
        Put(art.sheet, sheetAt, img);
        art.entries.push_back({QRect(sheetAt, img.size()), name});
    };

    part(kGlassRect, ToQPoint(sheet::kWheelWindow), "WHEELS", true, PaintWheelWindow);
    for (int f = 0; f < 6; ++f)
        part(kLeverRect, ToQPoint(sheet::Lever(f)), QString("LEVER%1").arg(f), f == 0,
             [f](QImage& t) { PaintLever(t, f); });
    // The names follow the painter's state numbers; the last, 5 (DARK), is the one the machine
    // starts with.
    for (int k = 0; k < 6; ++k) {
        static const char* names[] = {"R20", "R30", "R40", "R50", "ALL", "DARK"};
        part(kLampWheelRect, ToQPoint(sheet::LampWheel(k)), names[k], k == 5,
             [k](QImage& t) { PaintLampWheel(t, k); });
    }
    for (int f = 0; f < 3; ++f)
        part(kBannerRect, ToQPoint(sheet::Banner(f)), QString("BANNER%1").arg(f), f == 0,
             [f](QImage& t) { PaintBanner(t, f); });
    // j is 0 for lit and 1 for dark: k = 1, j = 0 gives "75ON", and k = 2, j = 1 gives "100OF".
    // The machine gets the dark ones.
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 2; ++j)
            part(BigWinLampRect(k), ToQPoint(sheet::BigWinLamp(k, j == 0)),
                 QString("%1%2")
                     .arg(k == 0   ? "50"
                          : k == 1 ? "75"
                                   : "100")
                     .arg(j == 0 ? "ON" : "OF"),
                 j == 1, [k, j](QImage& t) { PaintBigWinLamp(t, k, j == 0); });
    {
        // These images start with undefined pixels, which is fine only because each button fills
        // its whole 17 x 17 square.
        QImage door(17, 17, QImage::Format_RGB32);
        QImage coins(17, 17, QImage::Format_RGB32);
        QPainter pd(&door);
        DrawDoorButton(pd, QRect(0, 0, 17, 17), true);
        // The painter has to let go of the image before the image is used as a source.
        pd.end();
        QPainter pc(&coins);
        DrawCoinsButton(pc, QRect(0, 0, 17, 17), true);
        pc.end();
        loose(ToQPoint(sheet::kDoorPressed), door, "DOOR");
        loose(ToQPoint(sheet::kCoinsPressed), coins, "COINS");
    }
    // States 0 to 2 have numbered places in the sheet; 3 is the resting slot, with a place of its
    // own, and is the one shown on the machine.
    for (int f = 0; f < 4; ++f)
        part(kCoinSlotRect, ToQPoint(f < 3 ? sheet::CoinSlot(f) : sheet::kCoinSlotRest),
             f < 3 ? QString("SL%1").arg(f) : "REST", f == 3,
             [f](QImage& t) { PaintCoinSlot(t, f); });
    for (int f = 0; f < 13; ++f)
        part(kPayoutCellRect, ToQPoint(sheet::PayoutCoin(f)), QString("P%1").arg(f), false,
             [f](QImage& t) { PaintPayoutCoin(t, f); });
    // Eight numbered states, then 8 for the siren switched off, which is kept apart in the sheet
    // and starts on the machine.
    for (int f = 0; f < 9; ++f)
        part(kSirenRect, ToQPoint(f < 8 ? sheet::Siren(f) : sheet::kSirenOff),
             f < 8 ? QString("SIR%1").arg(f) : "OFF", f == 8, [f](QImage& t) { PaintSiren(t, f); });
    for (int s = 0; s < 3; ++s) {
        static const char* names[] = {"HELD", "FREE", "LOCK"};
        for (int w = 0; w < 3; ++w) {
            const QRect place = HoldButtonRect(w);
            // Always cut at the first button, whatever w is: one tile per state serves all three
            // places, so the cabinet must look alike behind them.
            QImage tile = cabinet.copy(HoldButtonRect(0));
            PaintHoldButton(tile, s);
            static constexpr Rect cells[] = {sheet::kHoldHeld, sheet::kHoldFree,
                                             sheet::kHoldLocked};
            // The sheet needs each state once, while the machine gets the LOCK tile at all three
            // buttons.
            if (w == 0) loose(ToQPoint(cells[s]), tile, names[s]);
            if (s == 2) Put(art.machine, place.topLeft(), tile);
        }
    }
    // The marks of the best holds, painted over the deck they stand on (alike along its
    // length, so one bare cell serves every place).
    part(ToQRect(place::HoldHintLeft(0)), ToQPoint(sheet::kHoldHintLeft), "H", false,
         [](QImage& t) { PaintHoldHint(t, true); });
    part(ToQRect(place::HoldHintRight(0)), ToQPoint(sheet::kHoldHintRight), "", false,
         [](QImage& t) { PaintHoldHint(t, false); });
    // Nothing is painted, so this cell is the bare deck at the left mark's place.
    part(ToQRect(place::HoldHintLeft(0)), ToQPoint(sheet::kHoldHintOff), "", false, [](QImage&) {});
    part(kSlotBarRect, ToQPoint(sheet::kSlotBarOn), "BARON", false,
         [](QImage& t) { PaintSlotBar(t, true); });
    part(kSlotBarRect, ToQPoint(sheet::kSlotBarOff), "BAROFF", true,
         [](QImage& t) { PaintSlotBar(t, false); });
    {
        QImage lit(4, 3, QImage::Format_RGB32);
        QImage dark(4, 3, QImage::Format_RGB32);
        PaintCreditLamp(lit, true);
        PaintCreditLamp(dark, false);
        loose(ToQPoint(sheet::kCreditLit), lit, "C");
        loose(ToQPoint(sheet::kCreditDark), dark, "");
        // The ten credit lamps share the one dark tile, as none is lit at the start.
        for (int n = 0; n < 10; ++n) Put(art.machine, CreditLampRect(n).topLeft(), dark);
    }
    part(kThermometerRect, ToQPoint(sheet::kThermometer), "TH", true, PaintThermometer);
    for (int c = 0; c < 3; ++c) {
        QImage cell(7, 2, QImage::Format_RGB32);
        PaintThermometerCell(cell, c);
        loose(ToQPoint(sheet::ThermometerCell(c)), cell, "");
    }
    {
        const QImage one = CoinPicture(1);
        const QImage five = CoinPicture(5);
        loose(ToQPoint(sheet::kCoinOne), one, "C1");
        // Each mask is made from the very picture it belongs to, so the two cannot drift apart.
        loose(ToQPoint(sheet::kCoinOneMask), MaskOf(one), "M1");
        loose(ToQPoint(sheet::kCoinFive), five, "C5");
        loose(ToQPoint(sheet::kCoinFiveMask), MaskOf(five), "M5");
    }

    // The panels, their title bar, the counter digits and the bitmap font.
#if defined(TUMBLOR_HAVE_PANELS)
    {
        using namespace tumblor;
        using namespace tumblor::art;
        DrawPanelsAndFont(art.sheet);
    }
#else
    // Without the panel painter the sheet still gets its counter glyphs, 0 to 10, as the machine's
    // money counter is cut from them below.
    for (int d = 0; d <= 10; ++d) {
        QImage digit(5, 9, QImage::Format_RGB32);
        PaintCounterDigit(digit, d);
        Put(art.sheet, ToQPoint(sheet::CounterDigit(d)), digit);
    }
#endif
    // Leaves the sheet in the same format in either build; an image that has it already is not
    // changed.
    art.sheet = art.sheet.convertToFormat(QImage::Format_RGB32);
    // From here the entries only name areas of the sheet; they paint nothing.
    art.entries.push_back({ToQRect(sheet::kNoMoneyPanel), "NO MONEY"});
    art.entries.push_back({ToQRect(sheet::kCongratsPanel), "CONGRATS"});
    art.entries.push_back({ToQRect(sheet::kHighScorePanel), "HISCORE"});
    art.entries.push_back({ToQRect(sheet::kStatsPanel), "STATS"});
    art.entries.push_back({ToQRect(sheet::kStatsTitle), "TITLE"});
    art.entries.push_back({ToQRect(sheet::kDigits), "DIGITS"});
    art.entries.push_back({ToQRect(sheet::kCoinScratch), "SCR"});
    art.entries.push_back({ToQRect(sheet::kRowScratch), "SCRATCH ROW"});
    art.entries.push_back({ToQRect(sheet::kFontWhite), "FONT WHITE"});
    art.entries.push_back({ToQRect(sheet::kFontYellow), "FONT YELLOW"});
    art.entries.push_back({ToQRect(sheet::kFontMask), "FONT MASK"});

    // The money counter starts with every segment dark: the digit painter's dark glyph.
    const QImage darkDigit = art.sheet.copy(ToQRect(sheet::CounterDigit(sheet::kDigitDark)));
    // Cut from the finished sheet, so this must stay after the digits are painted in both builds.
    for (int i = 0; i < 4; ++i) Put(art.machine, CounterDigitRect(i).topLeft(), darkDigit);
    return art;
}

// The panel painter writes the About window's pictures and the hand pointer; anything it
// does not provide gets a plain stand-in, so the resource list is always complete.
bool WriteAboutPictures(const QString& out) {
#if defined(TUMBLOR_HAVE_PANELS)
    {
        using namespace tumblor;
        using namespace tumblor::art;
        WritePanelIcons(out + "/icons");
    }
#endif
    struct Wanted {
        QString name;  // what the painter calls it
        QString target;
        const char* spare;  // the stand-in's name
        int scale;
    };
    std::vector<Wanted> wanted{{"hand", "cursors/hand.png", "hand", 1}};
    for (const char* picture : {"face", "web", "mail"}) {
        for (int k = 1; k <= kLargestAboutScale; ++k) {
            const QString at = k == 1 ? QString() : QString("@%1x").arg(k);
            wanted.push_back({picture + at, "about/" + (picture + at) + ".png", picture, k});
        }
    }
    bool ok = true;
    for (const Wanted& w : wanted) {
        const QString target = out + "/" + w.target;
        const QString file = w.name + ".png";
        // The first that exists wins. The target comes last, so a picture in the icons folders
        // goes before one already at the target, which is kept when there is no other.
        const QStringList candidates{out + "/icons/" + file, out + "/icons/about/" + file,
                                     out + "/icons/cursors/" + file, target};
        QString found;
        for (const QString& c : candidates)
            if (QFileInfo::exists(c)) {
                found = c;
                break;
            }
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (found.isEmpty()) {
            const QImage spare = SpareAboutPicture(w.spare);
            // Save() stands before ok, so an earlier failure does not keep the remaining pictures
            // from being written.
            ok = Save(spare.scaled(spare.size() * w.scale), target) && ok;
        } else if (found != target) {
            // QFile::copy() does not overwrite, so the old target has to go first.
            QFile::remove(target);
            ok = QFile::copy(found, target) && ok;
        }
    }
    return ok;
}

}  // namespace

}  // namespace tumblor::art

int main(int argc, char** argv) {
    using namespace tumblor::art;
    // Made before the count is checked, because Qt takes its own options out of argc and argv.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tumblor-artgen OUTDIR\n");
        // Status 2 is a wrong call; 1 means that files could not be written.
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (const char* sub : {"art", "icons", "cursors", "about", "review"})
        QDir().mkpath(out + "/" + sub);

    const Art art = PaintArt();
    // The sheet is not tried when the machine fails, and WriteRaw() prints nothing, so only the
    // closing message tells of it.
    bool ok = WriteRaw(art.machine, out + "/art/machine.rgba") &&
              WriteRaw(art.sheet, out + "/art/sheet.rgba");

    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QImage icon = AppIcon(size);
        ok = Save(icon, QString("%1/icons/tumblor-%2.png").arg(out).arg(size)) && ok;
        // The second argument fills both places: size 48 goes to
        // icons/hicolor/48x48/apps/tumblor.png, the layout icon themes use.
        ok =
            Save(icon, QString("%1/icons/hicolor/%2x%2/apps/tumblor.png").arg(out).arg(size)) && ok;
    }
    ok = Save(ConfigIcon(), out + "/icons/config.png") && ok;
    ok = Save(ManualIcon(), out + "/icons/manual.png") && ok;
    ok = Save(AboutIcon(), out + "/icons/about.png") && ok;
    ok = Save(CoinPointer(1), out + "/cursors/coin1.png") && ok;
    ok = Save(CoinPointer(5), out + "/cursors/coin5.png") && ok;
    ok = WriteAboutPictures(out) && ok;

    // Its outcome does not count towards the exit status.
    WriteReview(out + "/review", art.machine, art.sheet, art.entries);
    if (!ok) std::fprintf(stderr, "tumblor-artgen: some files could not be written\n");
    return ok ? 0 : 1;
}
