// The Qt view of the Pay Table window.
//
// Every length is in pixels of the machine picture and multiplied by the machine's scale, so the
// window grows with the machine; the symbols are the theme's own cells at whole screen pixels
// per machine pixel, as sharp as on the wheels. The window lies wholly on the machine's screen:
// its lines stand in two columns where the screen is wide enough, else in one, at the largest
// whole scale at which one column fits; it is as tall as its content where the screen has room,
// and its lines scroll under the title where it has not.
#include "platform/qt/PayTableView.h"

#include "base/Map.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/qt/WindowScale.h"

namespace tumblor::qt {

namespace {

// With CustomizeWindowHint the window gets just the decorations listed here: a title bar and a
// close button, without minimise or maximise. On Windows the last flag gives it the thin border of
// a dialog that cannot be resized; the size itself is fixed in SetContent.
constexpr Qt::WindowFlags kFixedWindow = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                         Qt::MSWindowsFixedSizeDialogHint;

// The colours of the machine's cabinet at night: dark wood, cream print and brass.
const QColor kGround(0x1d, 0x19, 0x22);
const QColor kRule(0x4e, 0x45, 0x52);
const QColor kInk(0xf1, 0xe8, 0xd2);
const QColor kGold(0xff, 0xcf, 0x3a);
const QColor kNote(0xb4, 0xab, 0x98);
const QColor kCellGround(0x33, 0x2d, 0x38);
const QColor kCross(0xe0, 0x30, 0x30);

constexpr int kCellW = theme::kSymbolWidth;  // a theme's symbol cell
constexpr int kCellH = theme::kSymbolHeight;

// Where the window stands on the machine: this far right of and below the main window's frame.
constexpr QPoint kOffset(24, 24);

// Cuts one symbol out of the theme's strip, where the symbols stand side by side from the left. An
// index below zero, or a cell that would reach past the strip's right or lower edge, gives a plain
// cell of the ground colour instead of a read outside the surface. In a strip three cells wide,
// index 2 is the last one copied and index 3 comes back plain.
QImage SymbolCell(const Surface& symbols, int symbol) {
    QImage cell(kCellW, kCellH, QImage::Format_RGB32);
    cell.fill(kCellGround);
    if (symbol < 0 || (symbol + 1) * kCellW > symbols.width || symbols.height < kCellH) return cell;
    // Format_RGB32 wants the top byte of every pixel to be 0xFF, so it is set here whatever the
    // surface holds there.
    for (int y = 0; y < kCellH; ++y)
        for (int x = 0; x < kCellW; ++x)
            cell.setPixel(x, y, symbols.At(symbol * kCellW + x, y) | 0xFF000000u);
    return cell;
}

// The fast transformation repeats pixels instead of blending them: each one becomes a block of k
// by k, which keeps the edges hard.
QImage Enlarged(const QImage& image, int k) {
    return image.scaled(image.width() * k, image.height() * k, Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}

// The size is set in pixels, not points, so the text follows the window's scale rather than the
// screen's dots per inch. Qt refuses a pixel size of zero or less, hence the lower bound of 1. At
// scale 1.5 a size of 11 becomes 16.5 and is rounded to 17.
QFont Sized(const QFont& base, double pixels, bool bold = false) {
    QFont f = base;
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    f.setBold(bold);
    return f;
}

// Makes a label that its parent owns and that has no place yet; the caller sets the geometry.
// Plain text is forced because a QLabel otherwise guesses the format, and text that looks like
// markup would be read as such.
QLabel* Text(QWidget* parent, const QString& name, const QString& text, const QFont& font,
             const QColor& colour, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setFont(font);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    l->setAlignment(align);
    return l;
}

int TextWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

// The sheet's lengths at a scale, in the window's logical pixels: the columns as wide as the
// widest text each holds.
struct Measures {
    // The three text columns start at the width of their headings and grow to the widest value, so
    // even a table without lines has room for its headings. The cell size is rounded up so that a
    // fractional size cuts nothing off the picture; the tiny amount taken away first keeps a
    // product that lands a hair above a whole number from gaining a pixel.
    Measures(const PayTableContent& c, PictureScale scale, const QFont& base)
        : u(scale.Logical()),
          title(Sized(base, 16 * u, true)),
          figure(Sized(base, 12 * u)),
          pay(Sized(base, 13 * u, true)),
          small(Sized(base, 11 * u)),
          cellW(static_cast<int>(std::ceil(kCellW * u - 1e-9))),
          cellH(static_cast<int>(std::ceil(kCellH * u - 1e-9))),
          figureH(QFontMetrics(pay).height()),
          headerH(QFontMetrics(small).height()),
          payW(TextWidth(small, "Pays")),
          chanceW(TextWidth(small, "Chance")),
          oneInW(TextWidth(small, "Odds")) {
        // Each value is measured in the font it is later drawn in, the pay in the bold one. A font
        // changed in the sheet has to be changed here too, or the text may be cut.
        for (const PayTableRow& r : c.rows) {
            payW = std::max(payW, TextWidth(pay, QString::fromStdString(r.pay)));
            chanceW = std::max(chanceW, TextWidth(figure, QString::fromStdString(r.chance)));
            oneInW = std::max(oneInW, TextWidth(figure, QString::fromStdString(r.oneIn)));
        }
        // The offsets run from left to right, each built on the one before, so the order of these
        // lines matters. They count from the column's left edge; the sheet adds the column's own
        // x.
        gap = S(2);
        space = S(12);
        cellsW = 3 * cellW + 2 * gap;
        payX = cellsW + space;
        chanceX = payX + payW + space;
        oneInX = chanceX + chanceW + space;
        columnW = oneInX + oneInW;
        margin = S(12);
        columnGap = S(24);
        rowH = cellH + S(3);
    }
    // Each length is rounded by itself, so a sum of rounded lengths can differ from the rounded
    // sum: at scale 1.5, S(1) + S(3) is 2 + 5 = 7, while S(4) is 6. Parts that must meet exactly
    // should be built from the same calls.
    int S(double v) const { return static_cast<int>(std::lround(v * u)); }
    // The sheet with one or two columns of lines.
    int Width(int columns) const {
        return 2 * margin + columns * columnW + (columns - 1) * columnGap;
    }
    // The band above the sheet that holds the title.
    int TitleBand() const { return margin + QFontMetrics(title).height() + S(4); }

    // The order of these members is the order in which the constructor's list sets them: the scale
    // first, then the fonts made from it, then the sizes measured with those fonts. Moving a size
    // above its font would measure with a font not yet built.
    double u;
    QFont title, figure, pay, small;
    int cellW, cellH, figureH, headerH;
    int payW, chanceW, oneInW;
    int gap = 0, space = 0, cellsW = 0, payX = 0, chanceX = 0, oneInX = 0, columnW = 0;
    int margin = 0, columnGap = 0, rowH = 0;
};

// The sheet inside the window: every line, the totals and the Mania rule. With two columns the
// lines stand in two columns with the totals under the first and the Mania rule under the
// second; with one, everything stands in one column.
class PayTableSheet : public QWidget {
  public:
    // `m`: the content's measures at that scale, in the application's font.
    PayTableSheet(const PayTableContent& c, PictureScale scale, const Measures& m, int columns) {
        // The whole layout is done here by hand, from top to bottom, with y and bottom carrying
        // the height used so far. Nothing is laid out again later: for another scale or other
        // content SetContent builds a new sheet.
        setObjectName("payTableSheet");
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, kGround);
        setPalette(p);

        const auto S = [&m](double v) { return m.S(v); };
        const int width = m.Width(columns);
        const int margin = m.margin, columnW = m.columnW, headerH = m.headerH;
        const int figureH = m.figureH, cellW = m.cellW, cellH = m.cellH;
        // Rounded up, so the first column takes the odd line: 13 lines give 7 and 6. With one
        // column it is the number of all lines.
        const int half = columns == 2 ? static_cast<int>(c.rows.size() + 1) / 2
                                      : static_cast<int>(c.rows.size());
        const auto columnX = [&](int col) { return margin + col * (columnW + m.columnGap); };

        // The sheet starts at 0 without a top margin, since the window's title band above the
        // scroll area already leaves one.
        int y = 0;
        auto* note = Text(this, "lblHowToRead",
                          "Only the middle row, the pay line, counts, read from the left wheel "
                          "to the right. The first two lines look at the left and middle wheels "
                          "only; every other line must show exactly its three pictures. \"any\" "
                          "is whatever that wheel shows; a crossed-out picture is anything but "
                          "that picture.",
                          m.small, kInk);
        // Wrapping has to be on before the height is asked for, otherwise the answer would not
        // allow for the text running over several lines.
        note->setWordWrap(true);
        const int noteH = note->heightForWidth(width - 2 * margin);
        note->setGeometry(margin, y, width - 2 * margin, noteH);
        y += noteH + S(10);

        for (int col = 0; col < columns; ++col) {
            const int x = columnX(col);
            const QString k = QString::number(col);
            Text(this, "lblHeadLine" + k, "Pay line", m.small, kNote)
                ->setGeometry(x, y, m.cellsW, headerH);
            Text(this, "lblHeadPays" + k, "Pays", m.small, kNote, Qt::AlignRight | Qt::AlignVCenter)
                ->setGeometry(x + m.payX, y, m.payW, headerH);
            Text(this, "lblHeadChance" + k, "Chance", m.small, kNote,
                 Qt::AlignRight | Qt::AlignVCenter)
                ->setGeometry(x + m.chanceX, y, m.chanceW, headerH);
            Text(this, "lblHeadOneIn" + k, "Odds", m.small, kNote,
                 Qt::AlignRight | Qt::AlignVCenter)
                ->setGeometry(x + m.oneInX, y, m.oneInW, headerH);
        }
        const int rowsTop = y + headerH + S(4);
        int bottom = rowsTop;
        // Each column starts again at rowsTop. The thin rules can make one column taller than the
        // other, so bottom keeps the lower end of the two for what follows.
        for (int col = 0; col < columns; ++col) {
            const int x = columnX(col);
            int ry = rowsTop;
            const int first = col * half;
            const int last = std::min(static_cast<int>(c.rows.size()), first + half);
            for (int i = first; i < last; ++i) {
                const PayTableRow& r = c.rows[static_cast<size_t>(i)];
                // A thin rule between lines of different pays.
                if (i > first && r.pay != c.rows[static_cast<size_t>(i) - 1].pay) {
                    // The first line of a column gets no rule, even where the pay changes from one
                    // column to the next; the same test keeps the index i - 1 from falling below
                    // zero. At scale 1 the rule lies one pixel under the previous row's space, is
                    // one pixel thick, and the next line starts 4 pixels down from where it would
                    // have stood.
                    auto* line = new QFrame(this);
                    line->setFrameShape(QFrame::HLine);
                    line->setFrameShadow(QFrame::Plain);
                    QPalette lp = line->palette();
                    lp.setColor(QPalette::WindowText, kRule);
                    line->setPalette(lp);
                    line->setGeometry(x, ry + S(1), columnW, std::max(1, S(1)));
                    ry += S(4);
                }
                const QString n = QString::number(i);
                for (int w = 0; w < 3; ++w) {
                    auto* cell = new QLabel(this);
                    cell->setObjectName(QString("cell%1_%2").arg(i).arg(w));
                    // The picture is made in the screen's own pixels and then told its ratio, so
                    // Qt shows it at its logical size without scaling it again. With 3 device
                    // pixels per machine pixel and a ratio of 1.5, a picture of 3 * kCellW pixels
                    // takes up 2 * kCellW logical ones.
                    QPixmap picture =
                        QPixmap::fromImage(PayTableCellPicture(c, r, w, scale.devicePixels));
                    picture.setDevicePixelRatio(scale.devicePixelRatio);
                    cell->setPixmap(picture);
                    cell->setGeometry(x + w * (cellW + m.gap), ry, cellW, cellH);
                }
                // figureH is the height of the pay font, and the three texts share that one box,
                // centred on the cells, so the smaller figures line up with the bold pay.
                const int ty = ry + (cellH - figureH) / 2;
                Text(this, "pay" + n, QString::fromStdString(r.pay), m.pay, kGold,
                     Qt::AlignRight | Qt::AlignVCenter)
                    ->setGeometry(x + m.payX, ty, m.payW, figureH);
                Text(this, "chance" + n, QString::fromStdString(r.chance), m.figure, kInk,
                     Qt::AlignRight | Qt::AlignVCenter)
                    ->setGeometry(x + m.chanceX, ty, m.chanceW, figureH);
                Text(this, "oneIn" + n, QString::fromStdString(r.oneIn), m.figure, kInk,
                     Qt::AlignRight | Qt::AlignVCenter)
                    ->setGeometry(x + m.oneInX, ty, m.oneInW, figureH);
                ry += m.rowH;
            }
            bottom = std::max(bottom, ry);
        }

        // The totals under the first column; the Mania rule under the second, or under the
        // totals in one column.
        y = bottom + S(10);
        {
            const int x = margin;
            int ty = y;
            Text(this, "lblTotals", "EVERY SPIN WITHOUT HOLDS", m.small, kGold)
                ->setGeometry(x, ty, columnW, headerH);
            ty += headerH + S(4);
            // The values are references into the content, not copies, so this array is only good
            // while the content passed in is alive.
            const struct {
                const char* name;
                const char* words;
                const std::string& value;
            } totals[] = {{"returnPerCoin", "Pays back per coin", c.returnPerCoin},
                          {"hitFrequency", "Spins that win", c.hitFrequency},
                          {"jackpot", "The jackpot comes", c.jackpot}};
            for (const auto& t : totals) {
                Text(this, QString("lbl") + t.name, t.words, m.figure, kInk)
                    ->setGeometry(x, ty, columnW - m.oneInW - m.space, figureH);
                // The box starts S(40) left of the odds column and still ends at the column's
                // right edge, so a value wider than the odds has room and stays aligned with them.
                Text(this, t.name, QString::fromStdString(t.value), m.pay, kGold,
                     Qt::AlignRight | Qt::AlignVCenter)
                    ->setGeometry(x + m.oneInX - S(40), ty, m.oneInW + S(40), figureH);
                ty += figureH + S(2);
            }
            auto* before = Text(this, "lblBeforeMania",
                                "Worked out over every stop of the three wheels, before any "
                                "Mania prize.",
                                m.small, kNote);
            before->setWordWrap(true);
            const int h = before->heightForWidth(columnW);
            before->setGeometry(x, ty + S(2), columnW, h);
            bottom = ty + S(2) + h;
        }
        {
            // With two columns this block starts level with the totals. With one it starts below
            // them, which works because the block above has already moved bottom to its own end;
            // the two blocks cannot change places.
            const int x = columnX(columns - 1);
            int ty = columns == 2 ? y : bottom + S(10);
            Text(this, "lblMania", "MANIA", m.small, kGold)->setGeometry(x, ty, columnW, headerH);
            ty += headerH + S(4);
            auto* words =
                Text(this, "lblManiaRule",
                     QString("The jackpot starts %1 seconds of Mania. Meanwhile every spin with "
                             "one of these anywhere on the pay line wins a prize on top:")
                         .arg(c.maniaSeconds),
                     m.small, kInk);
            words->setWordWrap(true);
            const int h = words->heightForWidth(columnW);
            words->setGeometry(x, ty, columnW, h);
            ty += h + S(4);
            for (int k = 0; k < 3; ++k) {
                auto* cell = new QLabel(this);
                cell->setObjectName(QString("maniaSymbol%1").arg(k));
                QPixmap picture = QPixmap::fromImage(
                    Enlarged(SymbolCell(c.symbols, c.maniaSymbols[static_cast<size_t>(k)]),
                             scale.devicePixels));
                picture.setDevicePixelRatio(scale.devicePixelRatio);
                cell->setPixmap(picture);
                cell->setGeometry(x + k * (cellW + m.gap), ty, cellW, cellH);
            }
            // The last prize is joined with "or" and the others with commas, so 5, 10 and 25 would
            // read "5, 10 or 25". A single prize stays as it is.
            QStringList prizes;
            for (int prize : c.maniaPrizes) prizes << QString::number(prize);
            QString prizeText = prizes.join(", ");
            if (prizes.size() > 1)
                prizeText = QStringList(prizes.mid(0, prizes.size() - 1)).join(", ") + " or " +
                            prizes.last();
            Text(this, "maniaPrizes", prizeText + " coins", m.pay, kGold)
                ->setGeometry(x + m.payX, ty + (cellH - figureH) / 2, columnW - m.payX, figureH);
            ty += cellH + S(2);
            auto* chosen = Text(this, "lblManiaWheel", "chosen by the lamp wheel, each as likely.",
                                m.small, kNote);
            chosen->setGeometry(x, ty, columnW, headerH);
            // With two columns the totals may end lower than the Mania rule, so the lower end of
            // both sets the sheet's height.
            bottom = std::max(bottom, ty + headerH);
        }
        setFixedSize(width, bottom + margin);
    }
};

// The scroll bar's width at a scale of the window.
int ScrollBarWidth(double u) {
    // The style is chosen by the same test as in SetContent, so the width reserved here is that of
    // the bar the window will show.
    const QStyle* style = u > 1 ? StyleAtScale(u) : QApplication::style();
    return style->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// The window around the sheet. The constructor makes only the parts that last: title, scroll area
// and button, all without a place. SetContent must run before the window is shown, and may run
// again at any time to replace the sheet and fit everything to it.
class PayTableWindow : public QWidget {
  public:
    PayTableWindow(QWidget* mainWindow) : QWidget(mainWindow, kFixedWindow) {
        setObjectName("frmPayTable");
        setWindowTitle("Tumblor Pay Table");
        // Closing deletes the window together with its content, and the QPointer in OpenWindow
        // then turns null by itself. The next opening builds a new window.
        setAttribute(Qt::WA_DeleteOnClose);
        QPalette p = palette();
        p.setColor(QPalette::Window, kGround);
        setPalette(p);
        setAutoFillBackground(true);
        // The title stays above the lines, whichever of them the window shows.
        title_ = Text(this, "lblTitle", "PAY TABLE", font(), kGold);
        scroll_ = new QScrollArea(this);
        scroll_->setObjectName("payTableScroll");
        scroll_->setFrameShape(QFrame::NoFrame);
        // A sideways bar is not needed, because the scroll area is always made as wide as the
        // sheet, plus the upright bar where there is one.
        scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        close_ = new QPushButton(this);
        close_->setObjectName("cmdClose");
        close_->setText("&Close");
        close_->setAutoDefault(false);
        connect(close_, &QPushButton::clicked, this, &QWidget::close);
    }

    // The content at the machine's scale, or at the largest whole scale below it at which one
    // column of lines fits the width of the machine's screen; two columns where they fit.
    void SetContent(const PayTableContent& content, PictureScale scale, QWidget* mainWindow,
                    bool place) {
        // Kept so that RescalePayTable can lay the same table out again without being handed it.
        content_ = content;
        // The scroll position is read before the sheet is replaced and put back at the very end,
        // when the new sizes are set. The bar itself limits the value to its range if the new
        // sheet is shorter.
        const int keep = scroll_->verticalScrollBar()->value();
        const QRect room = RoomOnScreen(mainWindow ? mainWindow : this);
        const QMargins frame = FrameMargins(mainWindow);
        const int roomW = room.width() - frame.left() - frame.right();
        PictureScale shown = scale;
        int columns = 2;
        std::optional<Measures> measured;
        // At each scale two columns are tried first, then one, and only then one device pixel less
        // per machine pixel. Starting at 3 the order is two columns at 3, one at 3, two at 2, one
        // at 2, and so on, so a larger picture in one column wins over a smaller one in two. The
        // scroll bar is always counted, as the height is not settled yet. The loop ends at 1
        // device pixel even if one column is still too wide, and an empty room sets no limit at
        // all.
        for (;;) {
            measured.emplace(content, shown, font());
            const int bar = ScrollBarWidth(shown.Logical());
            if (room.isEmpty() || measured->Width(2) + bar <= roomW) break;
            columns = 1;
            if (measured->Width(1) + bar <= roomW || shown.devicePixels <= 1) break;
            --shown.devicePixels;
            columns = 2;
        }
        const Measures& m = *measured;
        const auto S = [&m](double v) { return m.S(v); };
        auto* sheet = new PayTableSheet(content, shown, m, columns);
        scroll_->setWidget(sheet);  // the old sheet goes
        // Scroll bar, button and rules at the window's scale.
        QStyle* style = m.u > 1 ? StyleAtScale(m.u) : nullptr;
        // A style set on a widget does not pass to its children, so each one is given it in turn.
        // This has to come after setWidget, so that the new sheet and its labels are among the
        // children found. A null style returns them to the application's.
        setStyle(style);
        for (QWidget* w : findChildren<QWidget*>()) w->setStyle(style);

        title_->setFont(m.title);
        QFont buttonFont = font();
        buttonFont.setPixelSize(std::max(1, S(11)));
        close_->setFont(buttonFont);
        const QSize button(S(81), S(22));
        const int above = m.TitleBand();
        const int below = button.height() + 2 * S(8);

        // As tall as the sheet where the screen has room below the window's place (at least a
        // few lines; it moves up only when even they do not fit), scrolling beyond that, and
        // never taller than the screen's free area.
        const double machine = scale.Logical();
        // The offset uses the machine's scale, not the possibly smaller one the sheet is shown at,
        // since it is measured on the machine's picture.
        QPoint at = mainWindow ? mainWindow->frameGeometry().topLeft() + kOffset * machine : pos();
        int rows = sheet->height();
        if (!room.isEmpty()) {
            // The most height the lines can have with the frame, title band and button row still
            // within the free area. The least they should get is S(160), or less if the sheet is
            // shorter or the screen does not allow that much.
            const int tallest = room.height() - frame.top() - frame.bottom() - above - below;
            const int least = std::min({sheet->height(), S(160), std::max(1, tallest)});
            // It reads `at` by reference, so the call after the move below sees the new position.
            // QRect::bottom() is the last row inside the rectangle, hence the + 1.
            auto roomBelow = [&] {
                return room.bottom() + 1 - at.y() - frame.top() - frame.bottom() - above - below;
            };
            // Moves up by just what is missing, and not above the top of the free area. With 100
            // pixels below and a least height of 160, the window goes up by 60, and the next line
            // then finds 160.
            if (roomBelow() < least) at.setY(std::max(room.top(), at.y() - (least - roomBelow())));
            rows = std::min({sheet->height(), std::max(least, roomBelow()), std::max(1, tallest)});
        }
        // A sheet shown at its full height needs no upright bar, so the window is widened for one
        // only when the lines scroll.
        const int bar = rows < sheet->height() ? ScrollBarWidth(m.u) : 0;
        const int w = sheet->width() + bar;
        title_->setGeometry(m.margin, m.margin, w - 2 * m.margin, QFontMetrics(m.title).height());
        scroll_->setGeometry(0, above, w, rows);
        close_->setGeometry((w - button.width()) / 2, above + rows + S(8), button.width(),
                            button.height());
        // The size must be set before the move, which works out the place from size(). When
        // `place` is false the window stays where it stands and only its size changes.
        setFixedSize(w, above + rows + below);
        if (place && mainWindow) move(NearestInside(room, at, size().grownBy(frame)));
        scroll_->verticalScrollBar()->setValue(keep);
    }

    // Refers to the window's own copy, so it changes with the next SetContent and ends with the
    // window.
    const PayTableContent& Content() const { return content_; }

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Escape does the same as the Close button. Returning right after close() is fine although
        // the window deletes itself on closing, because Qt puts that deletion off until control is
        // back in the event loop.
        if (e->key() == Qt::Key_Escape) {
            e->accept();
            close();
            return;
        }
        QWidget::keyPressEvent(e);
    }

  private:
    QLabel* title_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QPushButton* close_ = nullptr;
    PayTableContent content_;
};

// Holds the one pay table window of the program. The QPointer becomes null when the window is
// deleted, whether by being closed or along with the main window that owns it. It is returned by
// reference so that ShowPayTable can store a new window in it.
QPointer<PayTableWindow>& OpenWindow() {
    static QPointer<PayTableWindow> open;
    return open;
}

}  // namespace

// Draws one wheel's cell of a line, in device pixels. A number of zero or more is a symbol and is
// returned without a frame; kNotThisOne shows the previous wheel's symbol crossed out; anything
// else negative shows "any". So the cells 2, kNotThisOne and another negative value give symbol 2,
// symbol 2 crossed out, and "any". On the first wheel kNotThisOne also shows "any", as there is no
// picture before it. The caller must pass a wheel that row.cells has, and sets the pixel ratio
// itself.
QImage PayTableCellPicture(const PayTableContent& c, const PayTableRow& row, int wheel,
                           int devicePixels) {
    const int k = std::max(1, devicePixels);
    const int cell = row.cells[static_cast<size_t>(wheel)];
    if (cell >= 0) return Enlarged(SymbolCell(c.symbols, cell), k);
    QImage picture(kCellW * k, kCellH * k, QImage::Format_RGB32);
    picture.fill(kCellGround);
    QPainter p(&picture);
    if (cell == PayTableRow::kNotThisOne && wheel > 0) {
        // The picture before, faded and crossed out: anything but that.
        p.drawImage(0, 0,
                    Enlarged(SymbolCell(c.symbols, row.cells[static_cast<size_t>(wheel) - 1]), k));
        // An alpha of 170 out of 255 covers two thirds, so the symbol still shows through at one
        // third of its strength under the stroke.
        QColor veil = kGround;
        veil.setAlpha(170);
        p.fillRect(picture.rect(), veil);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kCross, 3 * k, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4 * k, 26 * k), QPointF(25 * k, 4 * k));
    } else {
        p.setPen(kGold);
        QFont f;
        f.setPixelSize(10 * k);
        f.setBold(true);
        p.setFont(f);
        p.drawText(picture.rect(), Qt::AlignCenter, "any");
    }
    // The pen is k wide and centred on its path, so the path is moved in by half of that: with k =
    // 3 it starts at 1.5 and the stroke fills pixels 0 to 2. Smoothing is turned off again because
    // the crossed-out case has turned it on, and it could blur the edge.
    p.setPen(QPen(kRule, k));
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawRect(QRectF(k / 2.0, k / 2.0, kCellW * k - k, kCellH * k - k));
    return picture;
}

// Opens the window, or brings the open one to the front with new content. A window belonging to
// another main window is closed and replaced. Only a new window is given a place; one already open
// stays where it is.
void ShowPayTable(QWidget* mainWindow, PictureScale scale, const PayTableContent& content) {
    PayTableWindow* window = OpenWindow();
    const bool fresh = !window || window->parentWidget() != mainWindow;
    if (fresh) {
        if (window) window->close();
        window = new PayTableWindow(mainWindow);
        OpenWindow() = window;
    }
    // The content goes in before show(), so the window first appears at its final size and place.
    window->SetContent(content, scale, mainWindow, fresh);
    window->show();
    window->raise();
    window->activateWindow();
}

// Updates an open table in place without raising it, and does nothing if there is none for this
// main window. Visibility is tested as well as the pointer, because a closed window still exists
// until its delayed deletion runs.
void RefreshPayTable(QWidget* mainWindow, PictureScale scale, const PayTableContent& content) {
    PayTableWindow* window = OpenWindow();
    if (!window || window->parentWidget() != mainWindow || !window->isVisible()) return;
    window->SetContent(content, scale, mainWindow, false);
}

void RescalePayTable(QWidget* mainWindow, PictureScale scale) {
    PayTableWindow* window = OpenWindow();
    if (!window || window->parentWidget() != mainWindow || !window->isVisible()) return;
    // A copy, because Content() refers to the very member that SetContent assigns to.
    const PayTableContent content = window->Content();
    window->SetContent(content, scale, mainWindow, false);
}

}  // namespace tumblor::qt
