// The settings store on QSettings.
//
// The whole file is read once, when the store is made. At quit the game writes every key and
// commits: QSettings formats the complete new content into a private scratch file, and
// QSaveFile then puts it in place of the old file in one step (a new file beside it, flushed
// to the disk, then renamed over the old one). A crash or kill at any moment leaves either the
// old file or the new one, never half of either. A file that cannot be replaced (a folder in
// its place, a read-only file or folder) is left exactly as it was and Commit says so.
#include "platform/qt/QtSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

namespace tumblor {

namespace {

QString KeyOf(const std::string& section, const std::string& key) {
    return QString::fromStdString(section) + '/' + QString::fromStdString(key);
}

}  // namespace

QString QtSettingsStore::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/Tumblor/Tumblor.conf";
}

QtSettingsStore::QtSettingsStore() : QtSettingsStore(DefaultPath()) {}

QtSettingsStore::QtSettingsStore(QString path) : path_(std::move(path)) {
    // A missing or unreadable file reads as empty: the game starts from its defaults.
    const QSettings file(path_, QSettings::IniFormat);
    for (const QString& key : file.allKeys())
        if (!key.isEmpty()) stored_.insert(key, file.value(key));
}

std::string QtSettingsStore::ReadText(const std::string&, const std::string& section,
                                      const std::string& key, const std::string& fallback) {
    const auto it = stored_.constFind(KeyOf(section, key));
    if (it == stored_.constEnd()) return fallback;
    const QVariant& v = *it;
    // A hand-edited "a, b" reads as a list in INI files; the game writes every value as text.
    if (v.metaType().id() == QMetaType::QStringList)
        return v.toStringList().join(", ").toStdString();
    if (!v.isValid() || !v.canConvert<QString>()) return fallback;
    return v.toString().toStdString();
}

void QtSettingsStore::WriteText(const std::string&, const std::string& section,
                                const std::string& key, const std::string& value) {
    written_.insert(KeyOf(section, key), QString::fromStdString(value));
}

bool QtSettingsStore::Commit() {
    QMap<QString, QVariant> next = stored_;  // keys the game does not know are kept
    for (auto it = written_.constBegin(); it != written_.constEnd(); ++it)
        next.insert(it.key(), it.value());
    written_.clear();

    // Replacing a file that is not writable would succeed on most systems (renaming needs only
    // the folder), so a file the player made read-only is respected here.
    const QFileInfo target(path_);
    if (target.exists() && (!target.isFile() || !target.isWritable())) return false;
    if (!QDir().mkpath(target.absolutePath())) return false;

    // The complete new content, formatted by QSettings into a scratch file of our own, in a
    // folder of its own that goes with everything QSettings put beside it (its lock file).
    QTemporaryDir scratchDir(QDir::tempPath() + "/tumblor-settings-XXXXXX");
    if (!scratchDir.isValid()) return false;
    const QString scratchName = scratchDir.filePath("Tumblor.conf");
    {
        QSettings out(scratchName, QSettings::IniFormat);
        for (auto it = next.constBegin(); it != next.constEnd(); ++it)
            out.setValue(it.key(), it.value());
        out.sync();
        if (out.status() != QSettings::NoError) return false;
    }
    QFile formatted(scratchName);
    if (!formatted.open(QIODevice::ReadOnly)) return false;
    const QByteArray content = formatted.readAll();
    formatted.close();

    QSaveFile file(path_);
    file.setDirectWriteFallback(false);  // all or nothing
    if (!file.open(QIODevice::WriteOnly)) return false;
    // The write goes to a buffer; only the flush reaches the disk. QSaveFile would still put a
    // file whose flush failed (a full disk) in place of the old one, so it is checked here.
    if (file.write(content) != content.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) return false;
    stored_ = std::move(next);
    return true;
}

std::string QtSettingsStore::Describe() {
    return QDir::toNativeSeparators(path_).toStdString();
}

std::unique_ptr<SettingsStore> MakeSettingsStore() {
    return std::make_unique<QtSettingsStore>();
}

}  // namespace tumblor
