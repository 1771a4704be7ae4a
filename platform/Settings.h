#pragma once
// Per-user settings store: string values by application, section and key.
// Names are compared without regard to letter case. Each application is one INI file in
// $XDG_CONFIG_HOME/edusuite/ (default ~/.config/edusuite/). Every write re-reads the file
// under a lock held across processes and replaces it atomically, so programs writing at the
// same moment never lose each other's values; a missing, empty or corrupt file reads as
// defaults and is never truncated by a failed write.
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace edu {

// The folder that holds the settings files.
QString settingsFolder();

// The value stored under (app, section, key), or def when none was written.
QString GetSetting(const QString &app, const QString &section, const QString &key,
                   const QString &def = QString());

// Stores a value. Returns false when the file could not be written (the old file stays).
bool SaveSetting(const QString &app, const QString &section, const QString &key,
                 const QString &value);

// Stores several values of one section with one replacement of the file: afterwards either
// all of them are stored or, when false is returned, none (the old file stays).
bool SaveSettings(const QString &app, const QString &section,
                  const QList<std::pair<QString, QString>> &values);

// A value of a section as the file holds it at the moment of an update (def when absent).
using StoredSetting = std::function<QString(const QString &key, const QString &def)>;
using SettingValues = QList<std::pair<QString, QString>>;

// Reads a section and stores what change makes of it, as one step under the store's lock: no
// other program writes the file between the read and the write, so a value it stored a moment
// ago is read here and kept. change gets the section as stored and returns the values to store
// in it, or nothing to leave the file as it is; it runs with the lock held, so it must be quick
// and must not itself write settings. False when the file could not be read or written (then
// nothing was stored).
bool UpdateSettings(const QString &app, const QString &section,
                    const std::function<std::optional<SettingValues>(const StoredSetting &stored)> &change);

} // namespace edu
