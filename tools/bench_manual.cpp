// bench-manual: how long Help > Manual takes to open the real Manual window for the largest manual
// the game reads of each kind (4 MiB; a longer file shows its first 4 MiB), and how long a step of
// scrolling it takes. Each file is written to a temporary folder, read as the game reads it, given
// to the real window and shown until its first picture is painted; then the window is scrolled a
// line at a time, a page at a time and to its end, each step painted.
//   bench-manual [--runs N] [--only KIND] [--pictures FOLDER]
// Prints, for each kind, the least, middle and most of N runs (default 3), in milliseconds; with
// --pictures, the window as it opened for each kind is kept there as manual-<n>.png.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/Help.h"
#include "platform/qt/MainWindow.h"
#include "platform/qt/QtFiles.h"
#include "platform/qt/QtWindowing.h"

namespace {

using namespace tumblor;

struct Kind {
    const char* name;
    std::function<void(QFile&)> write;  // fills the manual file
};

QByteArray Repeated(const QByteArray& piece, std::size_t size) {
    QByteArray out;
    out.reserve(static_cast<qsizetype>(size + piece.size()));
    while (static_cast<std::size_t>(out.size()) < size) out += piece;
    out.truncate(static_cast<qsizetype>(size));
    return out;
}

std::vector<Kind> Kinds() {
    const std::size_t most = kManualLimit;
    return {
        {"ordinary text",
         [most](QFile& f) {
             f.write(
                 Repeated("A line of the manual, with some words in it to wrap in the window "
                          "and a few more to make it a paragraph of two lines or three.\n",
                          most));
         }},
        {"no line break or space", [most](QFile& f) { f.write(Repeated("x", most)); }},
        {"NUL bytes",
         [most](QFile& f) { f.write(QByteArray(static_cast<qsizetype>(most), '\0')); }},
        {"5 GB sparse file", [](QFile& f) { f.resize(5LL << 30); }},
        {"a and combining accents",
         [most](QFile& f) {
             f.write("a");
             f.write(Repeated("\xCC\x81", most - 1));
         }},
        {"bytes that are not UTF-8", [most](QFile& f) { f.write(Repeated("\xFF\xC3", most)); }},
        {"joiners on one character",
         [most](QFile& f) {
             f.write("a");
             f.write(Repeated("\xE2\x80\x8D", most - 1));
         }},
        {"line separators", [most](QFile& f) { f.write(Repeated("\xE2\x80\xA8", most)); }},
    };
}

struct Timing {
    double open = 0, line = 0, page = 0, end = 0;  // the opening; the slowest step of each
};

void Paint(QWidget* w) {
    w->repaint();
    QApplication::processEvents();
}

Timing OneRun(qt::MainWindow& window, qt::QtWindowing& windowing, const std::string& path,
              const QString& picture) {
    Timing t;
    qt::QtFiles files;
    QElapsedTimer clock;
    clock.start();
    // As HelpWindows::ManualCommand reads the file and hands it to the window.
    windowing.ShowManual(ManualWindowText(files.ReadStart(path, kManualLimit + 4), path));
    auto* manual = window.findChild<QWidget*>("frmManual");
    Paint(manual);
    t.open = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (!picture.isEmpty()) manual->grab().save(picture);
    auto* text = window.findChild<QPlainTextEdit*>("txtManual");
    QScrollBar* bar = text->verticalScrollBar();
    const auto step = [&](QAbstractSlider::SliderAction action, double& slowest) {
        clock.restart();
        bar->triggerAction(action);
        Paint(manual);
        slowest = std::max(slowest, static_cast<double>(clock.nsecsElapsed()) / 1e6);
    };
    for (int i = 0; i < 20; ++i) step(QAbstractSlider::SliderSingleStepAdd, t.line);
    for (int i = 0; i < 5; ++i) step(QAbstractSlider::SliderPageStepAdd, t.page);
    step(QAbstractSlider::SliderToMaximum, t.end);
    manual->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return t;
}

// The offscreen platform's notes on what it cannot do are only noise here.
QtMessageHandler g_fallback = nullptr;

void Quiet(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith("This plugin does not support")) return;
    if (g_fallback) g_fallback(type, context, text);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_fallback = qInstallMessageHandler(Quiet);
    int runs = 3;
    std::string only;
    QString pictures;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--only") == 0) only = argv[i + 1];
        if (std::strcmp(argv[i], "--pictures") == 0) pictures = QString::fromLocal8Bit(argv[i + 1]);
    }
    int kind = 0;
    qt::MainWindow window(1);
    qt::QtWindowing windowing(window);
    window.show();
    QApplication::processEvents();
    QTemporaryDir dir;
    std::printf("%-28s %28s %22s %22s %22s\n", "manual.txt", "open (min / median / max)",
                "line step (max)", "page step (max)", "to the end");
    for (const Kind& k : Kinds()) {
        if (!only.empty() && only != k.name) continue;
        const QString file = dir.filePath("manual.txt");
        {
            QFile f(file);
            f.open(QIODevice::WriteOnly | QIODevice::Truncate);
            k.write(f);
        }
        const std::string path = QFile::encodeName(file).toStdString();
        ++kind;
        const QString picture = pictures.isEmpty()
                                    ? QString()
                                    : QDir(pictures).filePath(QString("manual-%1.png").arg(kind));
        std::vector<Timing> all;
        for (int r = 0; r < runs; ++r)
            all.push_back(OneRun(window, windowing, path, r == 0 ? picture : QString()));
        const auto figures = [&all](double Timing::*field) {
            std::vector<double> v;
            for (const Timing& t : all) v.push_back(t.*field);
            std::sort(v.begin(), v.end());
            char out[64];
            std::snprintf(out, sizeof out, "%.1f / %.1f / %.1f", v.front(), v[v.size() / 2],
                          v.back());
            return std::string(out);
        };
        std::printf("%-28s %28s %22s %22s %22s\n", k.name, figures(&Timing::open).c_str(),
                    figures(&Timing::line).c_str(), figures(&Timing::page).c_str(),
                    figures(&Timing::end).c_str());
        std::fflush(stdout);
    }
    window.EndEvents();
    return 0;
}
