// The GUI tests' main: one QApplication for all of them, on the offscreen platform unless told.
#include <gtest/gtest.h>

#include <QApplication>

namespace {

// The offscreen platform says it cannot grab the mouse or size windows by hints; the tests drive
// the widgets directly, so these notes are only noise.
QtMessageHandler g_fallback = nullptr;

void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith("This plugin does not support")) return;
    if (g_fallback) g_fallback(type, context, text);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_fallback = qInstallMessageHandler(QuietOffscreenNotes);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
