// The settings store on QSettings: one INI file in the player's configuration folder, read whole
// when the store is made and replaced whole, in one step, when the game commits at quit.
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <memory>

#include "platform/SettingsStore.h"

namespace tumblor {

class QtSettingsStore : public SettingsStore {
  public:
    // The per-user file: <configuration folder>/Tumblor/Tumblor.conf (on Linux the folder is
    // $XDG_CONFIG_HOME, ~/.config when it is not set).
    QtSettingsStore();
    // A store in this file (it is read now).
    explicit QtSettingsStore(QString path);

    static QString DefaultPath();

    // The app argument is the file itself: the game has one application name.
    std::string ReadText(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& fallback) override;
    void WriteText(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) override;
    bool Commit() override;
    std::string Describe() override;

  private:
    QString path_;
    QMap<QString, QVariant> stored_;  // what the file held when it was read (or last committed)
    QMap<QString, QString> written_;  // written since, not yet committed
};

// The store main() uses.
std::unique_ptr<SettingsStore> MakeSettingsStore();

}  // namespace tumblor
