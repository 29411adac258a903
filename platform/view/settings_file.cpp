// SPDX-License-Identifier: MIT
#include "platform/view/settings_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace platform {

namespace {

// Whether the file is text of the shape this program writes: lines that are blank, a comment,
// "[section]" or "key=value". QSettings reads much else without a word (binary junk becomes
// keys), and says nothing of an error it met once it has the file in its cache.
bool WrittenAsKept(const QByteArray& bytes) {
    const QString text = QString::fromUtf8(bytes);
    if (text.contains(QChar::ReplacementCharacter) || text.contains(QChar(0)))
        return false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') ? !line.endsWith(u']') : line.indexOf(u'=') <= 0)
            return false;
    }
    return true;
}

}  // namespace

QString SettingsFile::PathFor(const QString& name) {
    // Where QSettings keeps a user's INI files for the organisation "krovolisk".
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/krovolisk/") + name + QStringLiteral(".ini");
}

bool SettingsFile::load() {
    values_.clear();
    damaged_ = false;
    const QFileInfo file(path_);
    if (!file.exists())
        return true;  // nothing kept yet
    QFile bytes(path_);
    if (!file.isFile() || !bytes.open(QIODevice::ReadOnly) || !WrittenAsKept(bytes.readAll())) {
        damaged_ = true;
        return false;
    }
    QSettings settings(path_, QSettings::IniFormat);
    const QStringList keys = settings.allKeys();
    if (settings.status() != QSettings::NoError) {
        damaged_ = true;
        return false;
    }
    for (const QString& key : keys) {
        const QVariant value = settings.value(key);
        // Only text: a list or another type is no value this program wrote.
        if (value.typeId() != QMetaType::QString) {
            values_.clear();
            damaged_ = true;
            return false;
        }
        values_[key.toStdString()] = value.toString().toStdString();
    }
    return true;
}

bool SettingsFile::save(const std::map<std::string, std::string>& values) {
    // QSettings writes what it could read of a damaged file back with the new values; the new
    // values alone are wanted.
    if (damaged_ && QFileInfo(path_).isFile() && !QFile::remove(path_))
        return false;
    QSettings settings(path_, QSettings::IniFormat);
    settings.clear();
    for (const auto& [key, value] : values)
        settings.setValue(QString::fromStdString(key), QString::fromStdString(value));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return false;
    values_ = values;
    damaged_ = false;
    return true;
}

}  // namespace platform
