// Plain stand-ins for the dialog views until the real windows are built.
#include <QMessageBox>

#include "dialogs/qt/DialogViews.h"

namespace tumblor::qt {

void OpenConfigDialog(QWidget*, const ConfigDialogState&,
                      std::function<void(std::optional<ConfigDialogResult>)> done) {
    // Answers before returning. ConfigCommand takes an empty result as no OK and skips
    // ApplyConfigOk.
    done(std::nullopt);
}

void ShowManual(QWidget* mainWindow, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, "Manual For Tumblor", text, QMessageBox::Ok,
                                mainWindow);
    // open() returns at once, so the box must outlive this call; it deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void OpenAbout(QWidget* mainWindow, const AboutContent& content, std::function<void()> done) {
    auto* box = new QMessageBox(QMessageBox::Information, "About Tumblor",
                                QString::fromStdString(content.text), QMessageBox::Ok, mainWindow);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // finished comes however the box is closed, so the waiting AboutCommand resumes after Escape
    // as well as OK.
    QObject::connect(box, &QMessageBox::finished, box, [done = std::move(done)](int) { done(); });
    box->open();
}

}  // namespace tumblor::qt
