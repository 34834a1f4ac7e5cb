// The Configuration dialog, the Manual window and the About window as real widgets over the real
// main window, opened from the game's menu commands.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/qt/WindowScale.h"
#include "tests/gui/GuiGame.h"

namespace tumblor {
namespace {

using testing::GuiGame;

// The constructor runs Start(), so every test begins with the window shown and the load sequence
// finished. Scale 0 leaves the scale to the window's own choice. The unscaled sizes and offsets
// most tests expect hold at scale 1, while the scale 3 test passes its factor explicitly.
struct DialogGame : GuiGame {
    explicit DialogGame(int scale = 0) : GuiGame(scale) { Start(); }
    QDialog* OpenConfig() {
        // Command returns once the game is idle, even though the dialog is still open: the game
        // waits for the player without holding up the caller. That is why a test can go on to
        // inspect and operate the dialog. The result is null if no such child exists, so callers
        // assert on it first.
        Command(Menu::mnuConfig);
        return Find<QDialog>("frmConfig");
    }
};

// Events go straight to the widget, with no need for real keyboard focus. Qt passes a key event
// the widget ignores on to its parent, so a key sent to a button can still reach the dialog around
// it.
void Key(QWidget* w, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

void Type(QWidget* w, const QString& text) {
    // The upper-case code of an ASCII letter is also its Qt key code: 'a' is sent as 0x41,
    // Qt::Key_A, with "a" as its text. The edit box inserts the text, so case is kept.
    for (QChar c : text) Key(w, c.toUpper().unicode(), QString(c));
}

// Only the event is delivered and the real focus does not move, so one box can be given several
// visits in a row without leaving it in between.
void FocusIn(QWidget* w) {
    QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}

TEST(ConfigWindow, OpensModalAtItsPlaceWithTheFourPagesAndTheMachinesValues) {
    DialogGame g;
    // The machine's values are set before the dialog opens, because the dialog fills its controls
    // from them at that moment.
    g.m().Speed = 50;
    g.m().Player[0].Name = "Ann";
    QDialog* d = g.OpenConfig();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(g.game->WaitingForPlayer()) << "the command waits for the dialog";
    EXPECT_EQ(d->windowTitle(), "Configuration");
    EXPECT_NE(d->windowModality(), Qt::NonModal);
    EXPECT_EQ(d->size(), QSize(238, 147));
    EXPECT_EQ(d->minimumSize(), d->maximumSize()) << "a fixed frame";
    EXPECT_EQ(d->pos(), g.window.frameGeometry().topLeft() + QPoint(40, 80));

    auto* tabs = g.Find<QTabBar>("tabConfig");
    ASSERT_NE(tabs, nullptr);
    const QStringList captions = {"Speed", "Name", "Sound Fx", "Highscore"};
    const QStringList tips = {"Change Wheel Speed", "Insert Your Name", "Sound fx On/Off",
                              "Reset Highscore"};
    ASSERT_EQ(tabs->count(), 4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(tabs->tabText(k), captions[k]);
        EXPECT_EQ(tabs->tabToolTip(k), tips[k]);
    }
    EXPECT_EQ(tabs->currentIndex(), 0) << "the Speed page comes first";
    auto* pages = g.Find<QStackedWidget>("pages");
    for (int k = 0; k < 4; ++k) {
        tabs->setCurrentIndex(k);
        // The temporary byte array lives to the end of the whole expression, so the name pointer
        // handed to Find stays valid during the search.
        EXPECT_EQ(pages->currentWidget(), g.Find(QString("TabContainer%1").arg(k).toLatin1()));
    }

    EXPECT_EQ(g.Find<QLabel>("lblSpeed")->text(), "Slow" + QString(44, ' ') + "Fast");
    auto* slider = g.Find<QSlider>("scrSpeed");
    EXPECT_EQ(slider->orientation(), Qt::Horizontal);
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 500);
    // The slider runs opposite to the stored number: 500 - 50 = 450. A small Speed therefore sits
    // near the "Fast" end on the right.
    EXPECT_EQ(slider->value(), 450);
    EXPECT_EQ(g.Find<QLabel>("lblName")->text(), "Enter Your Name Here:");
    EXPECT_EQ(g.Find<QLineEdit>("txtYourName")->text(), "Ann");
    EXPECT_EQ(g.Find<QCheckBox>("chkSound")->text(), "Sound Effects On/Off");
    EXPECT_EQ(g.Find<QCheckBox>("chkResetHigh")->text(), "Reset The Highscore List");
    EXPECT_EQ(g.Find<QPushButton>("cmdButton0")->text(), "&Ok");
    EXPECT_EQ(g.Find<QPushButton>("cmdButton1")->text(), "&Cancel");
    g.Find<QPushButton>("cmdButton1")->click();
}

TEST(ConfigWindow, TheSlidersEndsGiveTheFastestAndSlowestSpeed) {
    // Each pair is a slider position and the speed Ok must store, which is 500 minus the position:
    // 500 gives 0, 0 gives 500 and 450 gives 50.
    const std::pair<int, int> cases[] = {{500, 0}, {0, 500}, {450, 50}};
    for (auto [slider, speed] : cases) {
        DialogGame g;
        ASSERT_NE(g.OpenConfig(), nullptr);
        g.Find<QSlider>("scrSpeed")->setValue(slider);
        g.Find<QPushButton>("cmdButton0")->click();
        // Settle runs the deferred deletions. Without it the closed dialog could still be found by
        // name below.
        g.Settle();
        EXPECT_EQ(g.m().Speed, speed) << slider;
        EXPECT_FALSE(g.game->WaitingForPlayer());
        EXPECT_EQ(g.Find("frmConfig"), nullptr) << "the dialog is destroyed when it closes";
    }
}

TEST(ConfigWindow, CancelTheCloseBoxEscapeAndEnterChangeNothing) {
    enum Way { CancelButton, CloseBox };
    for (Way way : {CancelButton, CloseBox}) {
        DialogGame g;
        g.m().Speed = 120;
        // QPointer turns null when the dialog is destroyed, so the same variable shows first that
        // the keys left it alive and later that closing really deleted it.
        QPointer<QDialog> d = g.OpenConfig();
        ASSERT_TRUE(d);
        // The edits differ from what the machine holds, so one that slipped through would show: a
        // slider at 0 would store speed 500 instead of 120, and the name would read "Changed"
        // instead of "NoName".
        g.Find<QSlider>("scrSpeed")->setValue(0);
        g.Find<QLineEdit>("txtYourName")->setText("Changed");
        g.Find<QCheckBox>("chkResetHigh")->setChecked(true);

        // Neither key does anything by itself.
        Key(d, Qt::Key_Escape);
        Key(d, Qt::Key_Return);
        // Return goes to the Ok button as well as to the dialog, because Qt makes push buttons in
        // a dialog auto-default unless told otherwise, and such a button clicks itself on Return.
        Key(g.Find("cmdButton0"), Qt::Key_Return);
        g.Settle();
        ASSERT_TRUE(d) << "Enter and Escape leave the dialog open";
        ASSERT_TRUE(d->isVisible());
        EXPECT_TRUE(g.game->WaitingForPlayer());

        if (way == CancelButton)
            g.Find<QPushButton>("cmdButton1")->click();
        else
            d->close();
        g.Settle();
        EXPECT_FALSE(d) << way;
        EXPECT_FALSE(g.game->WaitingForPlayer());
        EXPECT_EQ(g.m().Speed, 120);
        EXPECT_EQ(g.m().Player[0].Name, "NoName");
        EXPECT_EQ(g.m().Player[1].Name, "Comet");
    }
}

TEST(ConfigWindow, TheNameBoxTakesTenCharactersAndSelectsTheOpeningNameOnFocus) {
    DialogGame g;
    g.m().Player[0].Name = "Ann";
    ASSERT_NE(g.OpenConfig(), nullptr);
    auto* box = g.Find<QLineEdit>("txtYourName");
    EXPECT_EQ(box->maxLength(), 10);

    FocusIn(box);
    EXPECT_EQ(box->selectedText(), "Ann") << "the first visit selects the whole name";
    // The selected "Ann" goes first, then ten of the twelve typed letters fit the box's maximum
    // length, and "k" and "l" are dropped.
    Type(box, "abcdefghijkl");  // replaces the selection; two too many
    EXPECT_EQ(box->text(), "abcdefghij");
    FocusIn(box);
    // The selection length is fixed at opening: "Ann" has three characters, so three are selected
    // now although the box holds ten.
    EXPECT_EQ(box->selectedText(), "abc") << "as many characters as the name it opened with";
    box->setText("x");
    FocusIn(box);
    // When the text is shorter than the opening name the selection stops at its end: one character
    // here, not three.
    EXPECT_EQ(box->selectedText(), "x");

    g.Find<QPushButton>("cmdButton0")->click();
    g.Settle();
    EXPECT_EQ(g.m().Player[0].Name, "x");
}

TEST(ConfigWindow, ANameThePlayerDidNotTouchKeepsItsBytesAndAnEditedOneIsTheBoxs) {
    // The literal is split because a hex escape takes in every hex digit after it, and the "A" of
    // "Ann" is one. The bytes 0xff and 0xfe never occur in UTF-8, and the final 0xc3 is a lead
    // byte with nothing following it.
    const std::string broken =
        "\xff\xfe"
        "Ann\xc3";  // shows as replacement characters
    // Showing the name loses information, since each bad byte becomes a replacement character that
    // is written back as three bytes. An untouched name must therefore keep its six original bytes
    // and not be read back from the box. With "!" typed, the box's text is stored: 3 x 3 + 3 + 1 =
    // 13 bytes.
    for (bool edited : {false, true}) {
        DialogGame g;
        g.m().Player[0].Name = broken;
        ASSERT_NE(g.OpenConfig(), nullptr);
        auto* box = g.Find<QLineEdit>("txtYourName");
        EXPECT_EQ(box->text(), QString::fromStdString(broken));
        if (edited) {
            // Moving to the end without marking clears any selection, so the "!" is appended and
            // does not replace the name.
            box->end(false);
            Type(box, "!");
        }
        g.Find<QPushButton>("cmdButton0")->click();
        g.Settle();
        EXPECT_EQ(g.m().Player[0].Name,
                  edited ? (QString::fromStdString(broken) + "!").toStdString() : broken);
    }
}

TEST(ConfigWindow, WithoutSoundTheTabSaysWhyAndOkKeepsTheSetting) {
    struct Case {
        bool available;
        int16 setting;
        bool enabled, checked;
        int16 after;
    };
    // The setting after Ok equals the setting before it in each row. The first row is the telling
    // one: without a device the box shows unchecked although the setting is 1, and Ok must not
    // write that unchecked state back.
    const Case cases[] = {{false, 1, false, false, 1},
                          {false, 0, false, false, 0},
                          {true, 1, true, true, 1},
                          {true, 0, true, false, 0}};
    for (const Case& c : cases) {
        DialogGame g;
        g.m().SoundAvailable = c.available;
        g.m().SoundSetting = c.setting;
        g.m().Volume = 45;
        ASSERT_NE(g.OpenConfig(), nullptr);
        auto* box = g.Find<QCheckBox>("chkSound");
        EXPECT_EQ(box->isEnabled(), c.enabled);
        EXPECT_EQ(box->isChecked(), c.checked);
        auto* why = g.Find<QLabel>("lblNoSound");
        if (c.available) {
            EXPECT_EQ(why, nullptr) << "with a device the page is as ever";
        } else {
            ASSERT_NE(why, nullptr);
            EXPECT_EQ(why->text(), "No sound device was found");
            EXPECT_EQ(why->parentWidget(), box->parentWidget()) << "on the Sound Fx page";
            // Both rectangles are in the coordinates of the same parent, as checked just before,
            // so they can be compared directly.
            EXPECT_LE(why->geometry().bottom(), box->geometry().top()) << "over the box";
        }
        auto* volume = g.Find<QSlider>("scrVolume");
        ASSERT_NE(volume, nullptr);
        EXPECT_EQ(volume->isEnabled(), c.available);
        EXPECT_EQ(volume->value(), 45);
        volume->setValue(90);  // a disabled slider still takes a value set by code
        g.Find<QPushButton>("cmdButton0")->click();
        g.Settle();
        EXPECT_EQ(g.m().SoundSetting, c.after);
        // With no device the 90 set on the slider is ignored and 45 survives. With one, Ok stores
        // the 90.
        EXPECT_EQ(g.m().Volume, c.available ? 90 : 45);
    }
}

TEST(ConfigWindow, TheVolumeSliderStandsUnderTheSoundBoxAndOkSetsTheMix) {
    DialogGame g;
    g.m().SoundAvailable = true;
    g.m().SoundSetting = 1;
    ASSERT_NE(g.OpenConfig(), nullptr);
    auto* box = g.Find<QCheckBox>("chkSound");
    auto* volume = g.Find<QSlider>("scrVolume");
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->parentWidget(), box->parentWidget());
    EXPECT_GT(volume->geometry().top(), box->geometry().bottom());
    // The slider's geometry is relative to its page, so the page's height is the limit that shows
    // it is not cut off at the bottom.
    EXPECT_LE(volume->geometry().bottom(), volume->parentWidget()->height());
    EXPECT_EQ(volume->orientation(), Qt::Horizontal);
    EXPECT_EQ(volume->minimum(), 0);
    EXPECT_EQ(volume->maximum(), 100);
    // The test sets no volume, so 80 is the value a freshly started machine has.
    EXPECT_EQ(volume->value(), 80);
    EXPECT_EQ(g.Find<QLabel>("lblVolume")->text(), "Volume");
    // Home jumps to the minimum and Page Up adds one page step, so going from 0 to 10 shows the
    // step is 10. The keys also leave a value different from the starting 80 for Ok to store.
    Key(volume, Qt::Key_Home);
    EXPECT_EQ(volume->value(), 0);
    Key(volume, Qt::Key_PageUp);
    EXPECT_EQ(volume->value(), 10);
    g.Find<QPushButton>("cmdButton0")->click();
    g.Settle();
    EXPECT_EQ(g.m().Volume, 10);
    // The sound service must have received the volume too. Storing it in the machine alone would
    // not change what is heard.
    EXPECT_EQ(g.sound.volume, 10);
}

TEST(ConfigWindow, TheResetBoxIsUncheckedAtEveryOpening) {
    DialogGame g;
    // A name other than the built-in "Comet" makes the reset visible, because the entry has to
    // change back.
    g.m().Player[1].Name = "Mine";
    ASSERT_NE(g.OpenConfig(), nullptr);
    EXPECT_FALSE(g.Find<QCheckBox>("chkResetHigh")->isChecked());
    g.Find<QCheckBox>("chkResetHigh")->setChecked(true);
    g.Find<QPushButton>("cmdButton0")->click();
    g.Settle();
    EXPECT_EQ(g.m().Player[1].Name, "Comet");

    // The second opening is in the same game, right after the ticked box was accepted. A tick
    // carried over would clear the list again at the next Ok.
    ASSERT_NE(g.OpenConfig(), nullptr);
    EXPECT_FALSE(g.Find<QCheckBox>("chkResetHigh")->isChecked());
    g.Find<QPushButton>("cmdButton1")->click();
    g.Settle();
}

TEST(ManualWindowView, ShowsTheFileAndKeepsOneWindowInItsPlace) {
    DialogGame g;
    const std::string path = std::string(testing::kFolder) + "/manual.txt";
    // This replaces the short manual the fixture put at the same path. The mixed line endings show
    // that CR LF and a bare LF both end up as one line break in the box.
    g.files.files[path] = "First line\r\nSecond line\n";
    g.Command(Menu::mnuManual);
    QPointer<QWidget> w = g.Find("frmManual");
    ASSERT_TRUE(w);
    EXPECT_FALSE(g.game->Busy()) << "the Manual window is not modal";
    EXPECT_EQ(w->windowModality(), Qt::NonModal);
    EXPECT_EQ(w->windowTitle(), "Tumblor Manual");
    EXPECT_EQ(w->size(), QSize(312, 237));
    EXPECT_EQ(w->pos(), g.window.frameGeometry().topLeft() + QPoint(86, 86));
    auto* text = g.Find<QPlainTextEdit>("txtManual");
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(text->toPlainText(), "First line\nSecond line\n");
    EXPECT_EQ(g.Find<QPushButton>("cmdQuit")->text(), "&Quit");

    w->move(w->pos() + QPoint(30, 10));  // the player moves it
    const QPoint moved = w->pos();
    g.files.files[path] = "New edition \xff\xfe\n";  // with bytes that are not UTF-8
    // A second command while the window is open must reuse it: same widget, still where the player
    // moved it, but with the file read again. The text pointer taken earlier stays usable for that
    // reason.
    g.Command(Menu::mnuManual);
    EXPECT_EQ(g.window.findChildren<QWidget*>("frmManual").size(), 1);
    EXPECT_EQ(g.Find("frmManual"), w.data());
    EXPECT_EQ(w->pos(), moved);
    EXPECT_EQ(text->toPlainText(), QString::fromUtf8("New edition \xef\xbf\xbd\xef\xbf\xbd\n"));

    g.Find<QPushButton>("cmdQuit")->click();
    g.Settle();
    EXPECT_FALSE(w) << "closing destroys the window";
    // With the file gone the window still opens, and its text names the path that could not be
    // read.
    g.files.files.erase(path);
    g.Command(Menu::mnuManual);
    ASSERT_NE(g.Find("frmManual"), nullptr) << "the next command makes a new one";
    EXPECT_TRUE(
        g.Find<QPlainTextEdit>("txtManual")->toPlainText().contains(QString::fromStdString(path)));
    g.Find("frmManual")->close();
    g.Settle();
}

// A heading ("5. WHAT PAYS") or a list item (" - a point", " 1. a step") is a short line of its
// own; everything else is a paragraph.
bool IsShortLine(const QString& line) {
    // Any line without a lower-case letter passes this test, including an empty one or one of
    // digits alone.
    if (line.toUpper() == line) return true;
    const QString t = line.trimmed();
    if (t.startsWith("- ")) return true;
    int i = 0;
    while (i < t.size() && t[i].isDigit()) ++i;
    // At least one digit must come before the ". ". With "12. Go" i is 2 and the two characters
    // there match, while "3.5 coins" gives ".5" and does not. Past the end mid returns a shorter
    // string, so a line of digits needs no extra check.
    return i > 0 && t.mid(i, 2) == ". ";
}

// The lines of the box that end a paragraph short where the box could have held more: a last
// line of one word that would have fitted on the line before, or a paragraph whose last line has
// room for the first word of a paragraph line that follows it (a sentence broken by hand).
QStringList RaggedEnds(QPlainTextEdit* box) {
    QStringList ragged;
    QTextDocument* doc = box->document();
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    const QFontMetricsF metrics(box->font());
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        layout->blockBoundingRect(b);  // lays the paragraph out at the box's width
        const QTextLayout* lines = b.layout();
        if (!lines || lines->lineCount() == 0 || b.text().trimmed().isEmpty()) continue;
        // The paragraph's last laid-out line decides both checks. Its start counts from the
        // beginning of the paragraph, so it can index the paragraph's text directly.
        const QTextLine last = lines->lineAt(lines->lineCount() - 1);
        const QString lastText = b.text().mid(last.textStart(), last.textLength()).trimmed();
        if (lines->lineCount() > 1 && !lastText.contains(' ')) {
            const QTextLine before = lines->lineAt(lines->lineCount() - 2);
            // naturalTextWidth is what the text takes up and width is what the line offers. With
            // 250 of 300 pixels used, a blank and word of 40 would have fitted (290), so the break
            // is reported; one of 60 would not.
            if (before.naturalTextWidth() + metrics.horizontalAdvance(" " + lastText) <=
                before.width())
                ragged << "one word alone: " + lastText;
        }
        const QTextBlock next = b.next();
        // A paragraph may end anywhere if a blank line, a heading, a list item or the end of the
        // document follows. Only two ordinary paragraphs in direct succession can be one sentence
        // broken by hand.
        if (!next.isValid() || next.text().trimmed().isEmpty() || IsShortLine(b.text()) ||
            IsShortLine(next.text()))
            continue;
        const QString word = next.text().trimmed().section(' ', 0, 0);
        if (last.naturalTextWidth() + metrics.horizontalAdvance(" " + word) <= last.width())
            ragged << "broken by hand: ..." + lastText + " / " + word + "...";
    }
    return ragged;
}

TEST(ManualWindowView, TheManualsParagraphsReflowWithoutRaggedEndsAtTwoWidths) {
    // The manual itself is read from disk and then handed to the game through the in-memory files,
    // so the game's own way of opening it is used.
    QFile file(TUMBLOR_MANUAL);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << TUMBLOR_MANUAL;
    const QByteArray manual = file.readAll();
    DialogGame g;
    g.files.files[std::string(testing::kFolder) + "/manual.txt"] = manual.toStdString();
    g.Command(Menu::mnuManual);
    auto* box = g.Find<QPlainTextEdit>("txtManual");
    ASSERT_NE(box, nullptr);
    const int own = box->width();
    // Two widths are needed because text broken by hand can happen to look right at one of them.
    // The events are processed after each resize so the box takes up its new size before it is
    // measured.
    for (int width : {own, 2 * own}) {
        box->resize(width, box->height());
        QApplication::processEvents();
        EXPECT_EQ(RaggedEnds(box), QStringList()) << "at a box " << width << " pixels wide";
    }

    // The same manual broken by hand at 55 columns shows what the check finds.
    QString broken;
    for (const QString& paragraph : QString::fromUtf8(manual).split('\n')) {
        QString line;
        for (const QString& word : paragraph.split(' ')) {
            // The 1 is the blank between words: a line of 50 takes a word of 4 (55) but not one of
            // 5 (56). The test for an empty line lets a word longer than 55 stand alone without an
            // empty line before it.
            if (!line.isEmpty() && line.size() + 1 + word.size() > 55 && !IsShortLine(paragraph)) {
                broken += line + '\n';
                line.clear();
            }
            line += (line.isEmpty() ? "" : " ") + word;
        }
        broken += line + '\n';
    }
    box->resize(own, box->height());
    box->setPlainText(broken);
    QApplication::processEvents();
    // This is the counter-check: if RaggedEnds found nothing here, the empty results above would
    // prove nothing.
    EXPECT_FALSE(RaggedEnds(box).isEmpty());
    g.Find("frmManual")->close();
    g.Settle();
}

// Takes the addresses the desktop would be handed.
class LinkCatcher : public QTextBrowser {
  public:
    QList<QUrl> opened;

  protected:
    // The class declares no slot of its own and relies on the inherited setSource, which the
    // desktop service calls by name and which ends up here. The base version is not called, so the
    // address is recorded and nothing is loaded.
    void doSetSource(const QUrl& url, QTextDocument::ResourceType) override {
        opened.push_back(url);
    }
};

void Click(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    // The last button argument is the state after the event: left is held during the press,
    // nothing after the release.
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

TEST(AboutWindowView, ShowsTheVersionOpensTheLinksAndBlocksTheGameUntilClosed) {
    DialogGame g;
    LinkCatcher catcher;
    // URL handlers apply to the whole process, so the test removes its own at the end. While they
    // are set, a clicked link reaches the catcher and no browser or mail program starts.
    for (const char* scheme : {"mailto", "http", "https"})
        QDesktopServices::setUrlHandler(scheme, &catcher, "setSource");

    g.Command(Menu::mnuAbout);
    QPointer<QDialog> about = g.Find<QDialog>("frmAbout");
    ASSERT_TRUE(about);
    EXPECT_TRUE(g.game->WaitingForPlayer());
    EXPECT_NE(about->windowModality(), Qt::NonModal);
    EXPECT_EQ(about->windowTitle(), "About Tumblor");
    EXPECT_EQ(about->size(), QSize(241, 139));
    EXPECT_EQ(about->pos(), g.window.frameGeometry().topLeft() + QPoint(40, 86));
    EXPECT_TRUE(g.Find<QLabel>("lblText")->text().startsWith("Version 5.1 - "));
    EXPECT_EQ(g.Find<QLabel>("lblTitle")->text(), "Tumblor");
    EXPECT_TRUE(g.Find<QPushButton>("cmdOk")->isDefault());

    QWidget* web = g.Find("imgWeb");
    QWidget* mail = g.Find("imgMail");
    EXPECT_EQ(web->toolTip(), "Our Homepage !");
    EXPECT_EQ(mail->toolTip(), "Our E-mail Address !");
    for (QWidget* picture : {web, mail}) {
        const QCursor c = picture->cursor();
        // Either a drawn hand or the system's pointing hand is accepted. Only the drawn one has a
        // hot spot of its own to check, at (12, 5).
        if (c.shape() == Qt::BitmapCursor)
            EXPECT_EQ(c.hotSpot(), QPoint(12, 5));
        else
            EXPECT_EQ(c.shape(), Qt::PointingHandCursor);
    }
    Click(mail);
    Click(web);
    // The order matters: mail was clicked first, and each click must open exactly one address.
    EXPECT_EQ(catcher.opened, (QList<QUrl>{QUrl(TUMBLOR_MAIL_LINK), QUrl(TUMBLOR_WEB_LINK)}));
    EXPECT_TRUE(about) << "the window stays open after a link";

    Key(about, Qt::Key_Return);  // Enter presses the default button
    g.Settle();
    EXPECT_FALSE(about);
    EXPECT_FALSE(g.game->WaitingForPlayer());

    g.Command(Menu::mnuAbout);
    about = g.Find<QDialog>("frmAbout");
    ASSERT_TRUE(about);
    about->close();  // the close box
    g.Settle();
    EXPECT_FALSE(about);
    EXPECT_FALSE(g.game->WaitingForPlayer());
    for (const char* scheme : {"mailto", "http", "https"})
        QDesktopServices::unsetUrlHandler(scheme);
}

TEST(WindowsAtTheMachinesScale, FramesPlacesFontsAndPointersAreThreeTimesTheirSize) {
    DialogGame g(3);
    const QPoint frame = g.window.frameGeometry().topLeft();
    g.Command(Menu::mnuConfig);
    QPointer<QDialog> config = g.Find<QDialog>("frmConfig");
    ASSERT_TRUE(config);
    // Three times the 238 by 147 of the unscaled dialog. The Ok button below scales the same way,
    // from 20 pixels high to 60.
    EXPECT_EQ(config->size(), QSize(714, 441));
    EXPECT_EQ(config->pos(), frame + QPoint(120, 240));
    EXPECT_EQ(g.Find("cmdButton0")->geometry(), QRect(306, 363, 180, 60));
    EXPECT_GE(QFontInfo(g.Find("lblName")->font()).pixelSize(), 33);
    config->reject();
    g.Settle();

    g.Command(Menu::mnuAbout);
    QPointer<QDialog> about = g.Find<QDialog>("frmAbout");
    ASSERT_TRUE(about);
    EXPECT_EQ(about->size(), QSize(723, 417));
    // The vertical offset is 260, not 3 x 86 = 258. The expected 86, 173 and 260 at scales 1, 2
    // and 3 all fit an offset of about 86.67 that is multiplied first and cut to whole pixels
    // afterwards. Rounding before scaling would put the window two pixels off.
    EXPECT_EQ(about->pos(), frame + QPoint(120, 260));
    // The pictures by whole pixels, the pointing hand with its finger tip.
    const auto* face = g.Find<QLabel>("imgAcid");
    // The picture may be absent, and then there is no size to check.
    if (!face->pixmap().isNull()) {
        EXPECT_EQ(face->pixmap().size(), QSize(96, 96));
    }
    const QCursor hand = g.Find("imgWeb")->cursor();
    if (hand.shape() == Qt::BitmapCursor) {
        EXPECT_EQ(hand.pixmap().size(), QSize(96, 96));
        EXPECT_EQ(hand.hotSpot(), QPoint(36, 15));
    }
    about->close();
    g.Settle();

    // The Manual window follows a zoom: a step down puts it at twice its frame and offset.
    g.Command(Menu::mnuManual);
    QPointer<QWidget> manual = g.Find("frmManual");
    ASSERT_TRUE(manual);
    EXPECT_EQ(manual->size(), QSize(936, 711));
    EXPECT_EQ(manual->pos(), frame + QPoint(260, 260));
    g.window.ShowMachine(2, false);
    EXPECT_EQ(manual->size(), QSize(624, 474));
    // The main window's frame is read again because the zoom may have changed it; the offset
    // counts from the frame as it is now.
    EXPECT_EQ(manual->pos(), g.window.frameGeometry().topLeft() + QPoint(173, 173));
    manual->close();
    g.Settle();
}

// How many rows, from the first to the last, "&Game Help" inks with its access key's underline.
int CaptionRows(const QFont& font) {
    const QString caption = QStringLiteral("&Game Help");
    const QFontMetrics metrics(font);
    // Spare width and twice the line height keep the centred caption and its underline from being
    // clipped, which would make the count too small.
    QImage picture(metrics.horizontalAdvance(caption) + 8, metrics.height() * 2,
                   QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(picture.rect(), Qt::AlignCenter | Qt::TextShowMnemonic, caption);
    p.end();
    int first = -1;
    int last = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (const QRgb c = picture.pixel(x, y); qRed(c) + qGreen(c) + qBlue(c) < 384) {
                // One dark pixel is enough for a row, hence the break. Dark means the three
                // channels sum to less than 384: a grey of 127 (381) counts and 128 (384) does
                // not, so faint smoothed edges are left out. The first such row is kept while the
                // last moves down.
                if (first < 0) first = y;
                last = y;
                break;
            }
    // Both ends count, so ink from row 5 to row 17 gives 13. A picture without ink gives 0.
    return first < 0 ? 0 : last - first + 1;
}

TEST(WindowsAtTheMachinesScale, TypeIsTheLeastSizeWhoseCaptionsStandThatManyTimesAsTall) {
    const QFont menu = QApplication::font("QMenuBar");
    QFont bold = menu;
    bold.setBold(true);
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setPointSize(8);
    for (const QFont& base : {menu, bold, serif}) {
        for (double factor : {1.5, 2.0, 3.0, 7.0}) {
            SCOPED_TRACE(base.toString().toStdString() + " x" + std::to_string(factor));
            // FontAtScale answers with a pixel size, and the rest of the loop checks that it is
            // the smallest one that does the job.
            const int px = qt::FontAtScale(base, factor).pixelSize();
            // From the size times the factor, at most half as much again.
            const int first =
                std::max(1, static_cast<int>(std::lround(QFontInfo(base).pixelSize() * factor)));
            // For a base of 11 pixels at 1.5 the search starts at 17 (16.5 rounded) and may go up
            // to 17 + 8 = 25.
            ASSERT_GE(px, first);
            ASSERT_LE(px, first + first / 2);
            const double tall = CaptionRows(base) * factor;
            QFont scaled = base;
            // At the upper limit the search had to stop whether or not the caption was tall
            // enough, so the height is only required below it.
            if (px < first + first / 2) {
                scaled.setPixelSize(px);
                EXPECT_GE(CaptionRows(scaled), tall);
            }
            // Every smaller size from the starting one must fall short, which is what makes the
            // result the least. If the starting size was chosen, the loop has nothing to check.
            for (int smaller = first; smaller < px; ++smaller) {
                scaled.setPixelSize(smaller);
                EXPECT_LT(CaptionRows(scaled), tall) << smaller << " px is tall enough already";
            }
        }
    }
}

TEST(WindowsAtTheMachinesScale, PointersGrowWithTheirHotSpots) {
    struct Case {
        double factor;
        int size;
        QPoint hot;
    };
    // Sizes are 32 times the factor with the hot spot in the middle: at 7 that is 224 and 112.
    for (const Case& c : {Case{1, 32, {16, 16}}, Case{3, 96, {48, 48}}, Case{7, 224, {112, 112}}}) {
        SCOPED_TRACE(c.factor);
        for (int coins : {1, 5}) {
            const QCursor coin = qt::QtWindowing::CoinCursor(coins, c.factor);
            EXPECT_EQ(coin.pixmap().size(), QSize(c.size, c.size));
            EXPECT_EQ(coin.hotSpot(), c.hot);
        }
        const QCursor busy = qt::BusyCursor(c.factor);
        // At factor 1 the system's own wait cursor is used and has no picture to measure. At the
        // larger factors the busy pointer is a picture of the same size as the coin's.
        if (c.factor == 1) {
            EXPECT_EQ(busy.shape(), Qt::WaitCursor);
        } else {
            EXPECT_EQ(busy.pixmap().size(), QSize(c.size, c.size));
            EXPECT_EQ(busy.hotSpot(), c.hot);
        }
    }
}

}  // namespace
}  // namespace tumblor
