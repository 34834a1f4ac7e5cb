// bench-bare-window: a bare Qt window of the machine's size, the yardstick of bench-window's
// start-up figure. It opens centred on its screen at TUMBLOR_SCALE (1 unless set), paints itself
// grey and waits to be closed.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class Grey : public QWidget {
  public:
    explicit Grey(int scale) { setFixedSize(320 * scale, 256 * scale); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(128, 128, 128));
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    bool ok = false;
    int scale = qEnvironmentVariableIntValue("TUMBLOR_SCALE", &ok);
    if (!ok || scale < 1) scale = 1;
    QMainWindow window;
    window.setWindowTitle("Bare");
    window.menuBar()->setNativeMenuBar(false);
    for (const char* name : {"&Game", "&Theme", "&View", "&Help"}) window.menuBar()->addMenu(name);
    window.setCentralWidget(new Grey(scale));
    window.adjustSize();
    if (const QScreen* s = window.screen())
        window.move(s->availableGeometry().center() -
                    QPoint(window.width() / 2, window.height() / 2));
    window.show();
    return QApplication::exec();
}
