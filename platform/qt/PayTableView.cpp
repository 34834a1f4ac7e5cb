// The Qt view of the Pay Table window.
//
// Every length is in pixels of the machine picture and multiplied by the machine's scale, so the
// window grows with the machine; the symbols are the theme's own cells at whole screen pixels
// per machine pixel, as sharp as on the wheels. The window is as tall as its content where the
// screen has room, and scrolls where it has not.
#include "platform/qt/PayTableView.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace tumblor::qt {

namespace {

// Shows the pay table in a single window built from labels placed by hand. ShowPayTable makes or
// reuses the window that OpenWindow remembers, while RefreshPayTable and RescalePayTable act just
// when it is visible and belongs to the same main window. These functions do their work through
// SetContent, which replaces the whole PayTableSheet, since a sheet works out its layout once in
// its constructor, and then fits the window to the sheet and the screen. The window keeps a copy
// of the content, so a change of scale needs no new data. The remembered pointer is shared without
// a lock, so the calls belong on the GUI thread.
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

// The symbols stand side by side in one strip, so symbol n starts at column n * 29. Label sizes,
// the cross and the frame of a cell are all derived from these two numbers.
constexpr int kCellW = 29;  // a theme's symbol cell
constexpr int kCellH = 30;

// Where the window stands on the machine: this far right of and below the main window's frame.
constexpr QPoint kOffset(24, 24);
// Room kept on the screen for the window's own frame.
constexpr int kFrameAllowance = 40;

// Cuts one symbol out of the strip at its original size. The cell is filled first, so a symbol the
// strip does not hold comes back as a plain ground-coloured cell instead of reading outside the
// surface.
QImage SymbolCell(const Surface& symbols, int symbol) {
    QImage cell(kCellW, kCellH, QImage::Format_RGB32);
    cell.fill(kCellGround);
    // The right edge of the symbol is what must fit: in a strip 290 wide, symbol 9 ends at exactly
    // 290 and is drawn, while symbol 10 would end at 319 and gives the plain cell.
    if (symbol < 0 || (symbol + 1) * kCellW > symbols.width || symbols.height < kCellH) return cell;
    for (int y = 0; y < kCellH; ++y)
        for (int x = 0; x < kCellW; ++x)
            cell.setPixel(x, y, symbols.At(symbol * kCellW + x, y) | 0xFF000000u);
    return cell;
}

// FastTransformation repeats pixels without blending, so each source pixel becomes a hard-edged k
// by k block. Smooth scaling would blur the symbols.
QImage Enlarged(const QImage& image, int k) {
    return image.scaled(image.width() * k, image.height() * k, Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}

// Sizes in pixels, not points, keep the text in proportion to the picture whatever the screen's
// DPI. Qt rejects a pixel size of 0 or less, hence the floor of 1.
QFont Sized(const QFont& base, double pixels, bool bold = false) {
    QFont f = base;
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    f.setBold(bold);
    return f;
}

// Makes a label owned by `parent` but gives it no geometry; the caller must place it. Plain text
// format keeps Qt from taking a content string for markup. The colour goes in as WindowText, the
// palette role a QLabel draws its text with.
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

// The sheet inside the window: every line, the totals and the Mania rule.
class PayTableSheet : public QWidget {
  public:
    // Reads `c` during construction and keeps no reference to it. The sheet starts without a
    // parent; the scroll area takes ownership in SetContent.
    PayTableSheet(const PayTableContent& c, PictureScale scale) {
        setObjectName("payTableSheet");
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, kGround);
        setPalette(p);

        // Logical pixels per machine pixel, which may be a fraction: 3 screen pixels at a pixel
        // ratio of 2 give u = 1.5. S rounds halves away from zero, so S(3) = 4.5 becomes 5.
        const double u = scale.Logical();
        auto S = [u](double v) { return static_cast<int>(std::lround(v * u)); };
        const QFont base = font();
        const QFont title = Sized(base, 16 * u, true);
        const QFont figure = Sized(base, 12 * u);
        const QFont pay = Sized(base, 13 * u, true);
        const QFont small = Sized(base, 11 * u);
        // Rounded up so that a label never cuts off the edge of its picture: at u = 1.5 a cell is
        // 43.5 wide and gets 44. The tiny subtraction stops floating-point noise from pushing an
        // exact whole number up by one.
        const int cellW = static_cast<int>(std::ceil(kCellW * u - 1e-9));
        const int cellH = static_cast<int>(std::ceil(kCellH * u - 1e-9));
        // Measured on the larger, bold pay font and used for the lighter figures too, so the texts
        // of a row share one height and centre line.
        const int figureH = QFontMetrics(pay).height();

        // Column widths from the widest text each column holds.
        int payW = TextWidth(small, "Pays"), chanceW = TextWidth(small, "Chance"),
            oneInW = TextWidth(small, "Odds");
        // The widths start from the headings and grow with the rows. Both halves of the table
        // share the result, so their columns match even if one half holds just short figures.
        for (const PayTableRow& r : c.rows) {
            payW = std::max(payW, TextWidth(pay, QString::fromStdString(r.pay)));
            chanceW = std::max(chanceW, TextWidth(figure, QString::fromStdString(r.chance)));
            oneInW = std::max(oneInW, TextWidth(figure, QString::fromStdString(r.oneIn)));
        }
        // Offsets here are relative to the left edge of a half, not to the sheet. At u = 1 the
        // three cells take 3 * 29 + 2 * 2 = 91, so the pay column starts at 103, and a row is 30 +
        // 3 = 33 high.
        const int gap = S(2), space = S(12);
        const int cellsW = 3 * cellW + 2 * gap;
        const int payX = cellsW + space, chanceX = payX + payW + space,
                  oneInX = chanceX + chanceW + space;
        const int columnW = oneInX + oneInW;
        const int margin = S(12), columnGap = S(24);
        const int width = 2 * margin + 2 * columnW + columnGap;
        const int rowH = cellH + S(3);

        int y = margin;
        Text(this, "lblTitle", "PAY TABLE", title, kGold)
            ->setGeometry(margin, y, width - 2 * margin, QFontMetrics(title).height());
        y += QFontMetrics(title).height() + S(4);
        auto* note = Text(this, "lblHowToRead",
                          "Only the middle row, the pay line, counts, read from the left wheel "
                          "to the right. The first two lines look at the left and middle wheels "
                          "only; every other line must show exactly its three pictures. \"any\" "
                          "is whatever that wheel shows; a crossed-out picture is anything but "
                          "that picture.",
                          small, kInk);
        // Wrapping has to be on before the height is asked for; otherwise the answer would be for
        // a single line and the headings below would cover the text.
        note->setWordWrap(true);
        const int noteH = note->heightForWidth(width - 2 * margin);
        note->setGeometry(margin, y, width - 2 * margin, noteH);
        y += noteH + S(10);

        // Rounded up, so an odd row goes to the left half: 17 rows split into 9 and 8.
        const int half = static_cast<int>(c.rows.size() + 1) / 2;
        const int headerH = QFontMetrics(small).height();
        for (int col = 0; col < 2; ++col) {
            const int x = margin + col * (columnW + columnGap);
            const QString k = QString::number(col);
            Text(this, "lblHeadLine" + k, "Pay line", small, kNote)
                ->setGeometry(x, y, cellsW, headerH);
            Text(this, "lblHeadPays" + k, "Pays", small, kNote, Qt::AlignRight | Qt::AlignVCenter)
                ->setGeometry(x + payX, y, payW, headerH);
            Text(this, "lblHeadChance" + k, "Chance", small, kNote,
                 Qt::AlignRight | Qt::AlignVCenter)
                ->setGeometry(x + chanceX, y, chanceW, headerH);
            Text(this, "lblHeadOneIn" + k, "Odds", small, kNote, Qt::AlignRight | Qt::AlignVCenter)
                ->setGeometry(x + oneInX, y, oneInW, headerH);
        }
        const int rowsTop = y + headerH + S(4);
        // The lowest point reached by either half. They can differ in row count and in the number
        // of rules, so the blocks underneath cannot be placed from one half alone.
        int bottom = rowsTop;
        for (int col = 0; col < 2; ++col) {
            const int x = margin + col * (columnW + columnGap);
            int ry = rowsTop;
            const int first = col * half;
            // The second half may be one short: with 17 rows it runs from 9 to min(17, 18) = 17.
            const int last = std::min(static_cast<int>(c.rows.size()), first + half);
            for (int i = first; i < last; ++i) {
                const PayTableRow& r = c.rows[static_cast<size_t>(i)];
                // A thin rule between lines of different pays.
                if (i > first && r.pay != c.rows[static_cast<size_t>(i) - 1].pay) {
                    // The pays are compared as text, and the first row of a half gets no rule
                    // above it. The rule is kept at least one pixel high, and its S(4) of space is
                    // added on top of the normal row height.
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
                    // The picture is made in screen pixels and then marked with the pixel ratio,
                    // so Qt shows it one to one without resampling. The ratio must be set before
                    // setPixmap, because the label keeps its own copy of the pixmap.
                    QPixmap picture =
                        QPixmap::fromImage(PayTableCellPicture(c, r, w, scale.devicePixels));
                    picture.setDevicePixelRatio(scale.devicePixelRatio);
                    cell->setPixmap(picture);
                    cell->setGeometry(x + w * (cellW + gap), ry, cellW, cellH);
                }
                // Centres the text on the symbols: the cells are usually taller than a line of
                // text.
                const int ty = ry + (cellH - figureH) / 2;
                Text(this, "pay" + n, QString::fromStdString(r.pay), pay, kGold,
                     Qt::AlignRight | Qt::AlignVCenter)
                    ->setGeometry(x + payX, ty, payW, figureH);
                Text(this, "chance" + n, QString::fromStdString(r.chance), figure, kInk,
                     Qt::AlignRight | Qt::AlignVCenter)
                    ->setGeometry(x + chanceX, ty, chanceW, figureH);
                Text(this, "oneIn" + n, QString::fromStdString(r.oneIn), figure, kInk,
                     Qt::AlignRight | Qt::AlignVCenter)
                    ->setGeometry(x + oneInX, ty, oneInW, figureH);
                ry += rowH;
            }
            bottom = std::max(bottom, ry);
        }

        // The totals under the first column, the Mania rule under the second.
        y = bottom + S(10);
        {
            const int x = margin;
            int ty = y;
            Text(this, "lblTotals", "EVERY SPIN WITHOUT HOLDS", small, kGold)
                ->setGeometry(x, ty, columnW, headerH);
            ty += headerH + S(4);
            // Each name serves twice: as it stands for the figure's label, and with "lbl" in front
            // for the words beside it. The values are references into `c`, which outlives this
            // loop.
            const struct {
                const char* name;
                const char* words;
                const std::string& value;
            } totals[] = {{"returnPerCoin", "Pays back per coin", c.returnPerCoin},
                          {"hitFrequency", "Spins that win", c.hitFrequency},
                          {"jackpot", "The jackpot comes", c.jackpot}};
            for (const auto& t : totals) {
                Text(this, QString("lbl") + t.name, t.words, figure, kInk)
                    ->setGeometry(x, ty, columnW - oneInW - space, figureH);
                // The Odds column was measured for the rows, not for these totals, so the box
                // reaches 40 machine pixels further left. Its right edge still meets the end of
                // the column.
                Text(this, t.name, QString::fromStdString(t.value), pay, kGold,
                     Qt::AlignRight | Qt::AlignVCenter)
                    ->setGeometry(x + oneInX - S(40), ty, oneInW + S(40), figureH);
                ty += figureH + S(2);
            }
            auto* before = Text(this, "lblBeforeMania",
                                "Worked out over every stop of the three wheels, before any "
                                "Mania prize.",
                                small, kNote);
            before->setWordWrap(true);
            const int h = before->heightForWidth(columnW);
            before->setGeometry(x, ty + S(2), columnW, h);
            // A plain assignment is enough, since this block starts below both halves of the
            // table. The Mania block then takes the larger of the two ends.
            bottom = ty + S(2) + h;
        }
        {
            const int x = margin + columnW + columnGap;
            int ty = y;
            Text(this, "lblMania", "MANIA", small, kGold)->setGeometry(x, ty, columnW, headerH);
            ty += headerH + S(4);
            auto* words =
                Text(this, "lblManiaRule",
                     QString("The jackpot starts %1 seconds of Mania. Meanwhile every spin with "
                             "one of these anywhere on the pay line wins a prize on top:")
                         .arg(c.maniaSeconds),
                     small, kInk);
            words->setWordWrap(true);
            const int h = words->heightForWidth(columnW);
            words->setGeometry(x, ty, columnW, h);
            ty += h + S(4);
            // These cells use the same spacing as the rows above, so they line up with the wheels
            // of the second half. They go straight through SymbolCell, so a number outside the
            // strip shows a plain cell and not "any".
            for (int k = 0; k < 3; ++k) {
                auto* cell = new QLabel(this);
                cell->setObjectName(QString("maniaSymbol%1").arg(k));
                QPixmap picture = QPixmap::fromImage(
                    Enlarged(SymbolCell(c.symbols, c.maniaSymbols[static_cast<size_t>(k)]),
                             scale.devicePixels));
                picture.setDevicePixelRatio(scale.devicePixelRatio);
                cell->setPixmap(picture);
                cell->setGeometry(x + k * (cellW + gap), ty, cellW, cellH);
            }
            QStringList prizes;
            for (int prize : c.maniaPrizes) prizes << QString::number(prize);
            QString prizeText = prizes.join(", ");
            // Joins the last prize with "or": 5, 10, 20 reads "5, 10 or 20 coins". A single prize
            // has nothing to join and stays as it is.
            if (prizes.size() > 1)
                prizeText = QStringList(prizes.mid(0, prizes.size() - 1)).join(", ") + " or " +
                            prizes.last();
            Text(this, "maniaPrizes", prizeText + " coins", pay, kGold)
                ->setGeometry(x + payX, ty + (cellH - figureH) / 2, columnW - payX, figureH);
            ty += cellH + S(2);
            auto* chosen = Text(this, "lblManiaWheel", "chosen by the lamp wheel, each as likely.",
                                small, kNote);
            chosen->setGeometry(x, ty, columnW, headerH);
            bottom = std::max(bottom, ty + headerH);
        }
        // SetContent reads the sheet's width and height straight after construction, so the size
        // must be final here and not left to a later layout pass.
        setFixedSize(width, bottom + margin);
    }
};

class PayTableWindow : public QWidget {
  public:
    // With a parent and the Qt::Window flag this is a window of its own that is still destroyed
    // along with the main window.
    PayTableWindow(QWidget* mainWindow) : QWidget(mainWindow, kFixedWindow) {
        setObjectName("frmPayTable");
        setWindowTitle("Tumblor Pay Table");
        // Closing deletes the window, which in turn clears the guarded pointer in OpenWindow. A
        // later ShowPayTable then builds a new one.
        setAttribute(Qt::WA_DeleteOnClose);
        QPalette p = palette();
        p.setColor(QPalette::Window, kGround);
        setPalette(p);
        setAutoFillBackground(true);
        scroll_ = new QScrollArea(this);
        scroll_->setObjectName("payTableScroll");
        scroll_->setFrameShape(QFrame::NoFrame);
        // No sideways scrolling is needed, because SetContent makes the window as wide as the
        // sheet plus the vertical scroll bar where there is one.
        scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        close_ = new QPushButton(this);
        close_->setObjectName("cmdClose");
        close_->setText("&Close");
        close_->setAutoDefault(false);
        connect(close_, &QPushButton::clicked, this, &QWidget::close);
    }

    // Rebuilds the sheet and fits the window around it. `place` is true for a newly made window;
    // for one already open it is false, so the window stays where the user has put it.
    void SetContent(const PayTableContent& content, PictureScale scale, QWidget* mainWindow,
                    bool place) {
        content_ = content;
        // Read before the old sheet is replaced, so that a refresh does not throw the reader back
        // to the top.
        const int keep = scroll_->verticalScrollBar()->value();
        const double u = scale.Logical();
        auto S = [u](double v) { return static_cast<int>(std::lround(v * u)); };
        auto* sheet = new PayTableSheet(content, scale);
        scroll_->setWidget(sheet);  // the old sheet goes

        QFont buttonFont = font();
        buttonFont.setPixelSize(std::max(1, S(11)));
        close_->setFont(buttonFont);
        const QSize button(S(81), S(22));
        // The strip under the sheet: the button with S(8) above and below it, 22 + 16 = 38 at u =
        // 1.
        const int below = button.height() + 2 * S(8);

        // As tall as the sheet where the screen has room below the window's place (at least a
        // few lines; it moves up only when even they do not fit), and scrolling beyond that.
        QPoint at = mainWindow ? mainWindow->frameGeometry().topLeft() + kOffset * u : pos();
        // Without a screen to measure against, the full height of the sheet is used and no scroll
        // bar is allowed for.
        int room = sheet->height();
        int scrollBar = 0;
        if (const QScreen* s = mainWindow ? mainWindow->screen() : screen()) {
            const QRect avail = s->availableGeometry();
            const int least = std::min(sheet->height(), S(160));
            // Captures `at` by reference, so it gives a new answer once the window has been moved
            // up. The + 1 is there because QRect::bottom() is the last row inside the rectangle,
            // not the edge after it.
            auto roomBelow = [&] { return avail.bottom() + 1 - at.y() - kFrameAllowance - below; };
            // At u = 1 on a screen 1040 high, a place at y = 900 leaves 1040 - 900 - 40 - 38 = 62.
            // With 160 needed, the window moves up by 98 to 802, where the room is exactly 160. At
            // y = 700 there are 262, so it stays and scrolls if the sheet is taller.
            if (roomBelow() < least) at.setY(std::max(avail.top(), at.y() - (least - roomBelow())));
            room = std::min(sheet->height(), std::max(least, roomBelow()));
            // The bar takes its width from the viewport, so the window is widened by the same
            // amount; otherwise it would cover the right edge of the sheet.
            if (room < sheet->height())
                scrollBar = scroll_->verticalScrollBar()->sizeHint().width();
            const int w = sheet->width() + scrollBar;
            // Pushed left just far enough to fit, but not past the left edge of the free area.
            if (at.x() + w > avail.right() + 1)
                at.setX(std::max(avail.left(), avail.right() + 1 - w));
        }
        const int w = sheet->width() + scrollBar;
        scroll_->setGeometry(0, 0, w, room);
        close_->setGeometry((w - button.width()) / 2, room + S(8), button.width(), button.height());
        setFixedSize(w, room + below);
        if (place && mainWindow) move(at);
        // Restored last, once the new sheet and the scroll area have their sizes. The value is a
        // pixel position, and setValue limits it to the range of the bar.
        scroll_->verticalScrollBar()->setValue(keep);
    }

    // The reference is good only as long as the window lives and changes with the next SetContent.
    const PayTableContent& Content() const { return content_; }

  protected:
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape) {
            e->accept();
            close();
            return;
        }
        QWidget::keyPressEvent(e);
    }

  private:
    QScrollArea* scroll_ = nullptr;
    QPushButton* close_ = nullptr;
    PayTableContent content_;
};

// The one place that remembers the open window. QPointer turns null when the window is destroyed,
// so no caller has to clear it. It is returned by reference so that ShowPayTable can store a new
// window in it.
QPointer<PayTableWindow>& OpenWindow() {
    static QPointer<PayTableWindow> open;
    return open;
}

}  // namespace

// Draws what one wheel must show: a number from 0 up is a symbol, kNotThisOne is the symbol of the
// wheel to the left crossed out, and other negative values read "any". The result is in screen
// pixels with no pixel ratio set; the caller adds that. `wheel` is used directly as an index, so
// it must lie within row.cells.
QImage PayTableCellPicture(const PayTableContent& c, const PayTableRow& row, int wheel,
                           int devicePixels) {
    // A factor of 0 would give an empty image that cannot be painted on.
    const int k = std::max(1, devicePixels);
    const int cell = row.cells[static_cast<size_t>(wheel)];
    if (cell >= 0) return Enlarged(SymbolCell(c.symbols, cell), k);
    QImage picture(kCellW * k, kCellH * k, QImage::Format_RGB32);
    picture.fill(kCellGround);
    QPainter p(&picture);
    // The excluded symbol is not stored in this cell but read from its left neighbour, which is
    // why the first wheel cannot take this branch. If the neighbour is no symbol itself,
    // SymbolCell supplies the plain ground.
    if (cell == PayTableRow::kNotThisOne && wheel > 0) {
        // The picture before, faded and crossed out: anything but that.
        p.drawImage(0, 0,
                    Enlarged(SymbolCell(c.symbols, row.cells[static_cast<size_t>(wheel) - 1]), k));
        QColor veil = kGround;
        // 170 of 255 hides about two thirds of the symbol, leaving it recognisable behind the
        // cross line.
        veil.setAlpha(170);
        p.fillRect(picture.rect(), veil);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kCross, 3 * k, Qt::SolidLine, Qt::RoundCap));
        // The points are in cell pixels times k, set in from the edges so that the thick pen and
        // its round ends stay inside the 29 by 30 cell.
        p.drawLine(QPointF(4 * k, 26 * k), QPointF(25 * k, 4 * k));
    } else {
        p.setPen(kGold);
        QFont f;
        f.setPixelSize(10 * k);
        f.setBold(true);
        p.setFont(f);
        p.drawText(picture.rect(), Qt::AlignCenter, "any");
    }
    p.setPen(QPen(kRule, k));
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
    // A pen is centred on its path, so the rectangle is drawn in by half the pen's width. At k = 2
    // it runs from 1 to 57 across, and the 2-pixel pen then covers exactly 0 to 58, the full width
    // of the picture.
    p.drawRect(QRectF(k / 2.0, k / 2.0, kCellW * k - k, kCellH * k - k));
    return picture;
}

// The content is set before show(), so a new window first appears at its final size and place.
void ShowPayTable(QWidget* mainWindow, PictureScale scale, const PayTableContent& content) {
    PayTableWindow* window = OpenWindow();
    const bool fresh = !window || window->parentWidget() != mainWindow;
    if (fresh) {
        // The old window belongs to another main window. It deletes itself on closing, and since
        // the pointer is set to the new window just below, its end does not clear the new entry.
        if (window) window->close();
        window = new PayTableWindow(mainWindow);
        OpenWindow() = window;
    }
    window->SetContent(content, scale, mainWindow, fresh);
    window->show();
    // A window that was already open may be behind others or without the keyboard, so it is
    // brought forward as well.
    window->raise();
    window->activateWindow();
}

// Brings new content into an open window without opening, raising or activating it. The visibility
// test also passes over a window that has been closed but not yet deleted.
void RefreshPayTable(QWidget* mainWindow, PictureScale scale, const PayTableContent& content) {
    PayTableWindow* window = OpenWindow();
    if (!window || window->parentWidget() != mainWindow || !window->isVisible()) return;
    window->SetContent(content, scale, mainWindow, false);
}

void RescalePayTable(QWidget* mainWindow, PictureScale scale) {
    PayTableWindow* window = OpenWindow();
    if (!window || window->parentWidget() != mainWindow || !window->isVisible()) return;
    // A copy, because SetContent assigns to the very member that Content() refers to.
    const PayTableContent content = window->Content();
    window->SetContent(content, scale, mainWindow, false);
}

}  // namespace tumblor::qt
