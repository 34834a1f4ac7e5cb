// The GUI tests' main: one QApplication for all of them, on the offscreen platform unless told.
// The offscreen screen is as large as a 4K desktop (TUMBLOR_GUI_SCREEN=WxH gives another size),
// so the windows around a machine at a large scale have room beside it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The offscreen platform says it cannot grab the mouse or size windows by hints; the tests drive
// the widgets directly, so these notes are only noise.
QtMessageHandler g_fallback = nullptr;

void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith("This plugin does not support")) return;
    if (g_fallback) g_fallback(type, context, text);
}

// The offscreen platform with one screen of the size asked for.
void UseOffscreenScreen(const QTemporaryDir& folder) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen") return;
    QByteArray size = qgetenv("TUMBLOR_GUI_SCREEN");
    if (size.isEmpty()) size = "3840x2160";
    const QList<QByteArray> wh = size.split('x');
    if (wh.size() != 2) return;
    const QString path = folder.filePath("screens.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write("{\"screens\": [{\"name\": \"Offscreen\", \"x\": 0, \"y\": 0, \"width\": " + wh[0] +
               ", \"height\": " + wh[1] +
               ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, "
               "\"dpr\": 1}]}");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
}

}  // namespace

int main(int argc, char** argv) {
    const QTemporaryDir folder;
    UseOffscreenScreen(folder);
    QApplication app(argc, argv);
    g_fallback = qInstallMessageHandler(QuietOffscreenNotes);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
