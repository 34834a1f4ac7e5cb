// Where the program's data is.
#include "app/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace tumblor::app {

QString FindProgramFolder(const QString& programDir) {
    const QDir here(programDir);
    if (QFileInfo(here.filePath("Gfx")).isDir() || QFileInfo(here.filePath("Sfx")).isDir() ||
        QFileInfo(here.filePath("manual.txt")).isFile())
        return QDir::cleanPath(here.absolutePath());
    const QString installed = QDir::cleanPath(here.absoluteFilePath("../share/tumblor"));
    if (QFileInfo(installed).isDir()) return installed;
    return QDir::cleanPath(here.absolutePath());
}

QString FindSoundModule(const QString& programDir, const QString& fileName) {
    const QDir here(programDir);
    const QString beside = QDir::cleanPath(here.absoluteFilePath(fileName));
    if (QFileInfo(beside).isFile()) return beside;
    const QString installed = QDir::cleanPath(
        here.absoluteFilePath(QStringLiteral("../" TUMBLOR_MODULE_DIR "/") + fileName));
    if (QFileInfo(installed).isFile()) return installed;
    return beside;
}

}  // namespace tumblor::app
