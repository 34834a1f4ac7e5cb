// The machine's picture for assistive technology: an image named "Tumblor" whose description
// tells the machine's state in words (set by the game through the windowing).
#include "platform/qt/MachineAccessible.h"

#include <QAccessibleWidget>

#include "platform/qt/MainWindow.h"

namespace tumblor::qt {

namespace {

class MachineAccessible : public QAccessibleWidget {
  public:
    explicit MachineAccessible(QWidget* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QStringLiteral("Tumblor");
        return QAccessibleWidget::text(t);  // the description is the widget's own
    }
};

QAccessibleInterface* MachineFactory(const QString&, QObject* object) {
    if (auto* picture = qobject_cast<PictureWidget*>(object)) return new MachineAccessible(picture);
    return nullptr;
}

}  // namespace

void InstallMachineAccessible() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(MachineFactory);
}

}  // namespace tumblor::qt
