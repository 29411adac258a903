// SPDX-License-Identifier: MIT
#include "platform/view/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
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

// A section's or a key's name as QSettings writes it in an INI file: letters, digits and
// "-_." as they are, "/" as "\", anything else as "%XX" or "%UXXXX".
void AppendName(QByteArray& text, QStringView name) {
    constexpr char kHex[] = "0123456789ABCDEF";
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
            u == '_' || u == '-' || u == '.') {
            text += char(u);
        } else if (u == '/') {
            text += '\\';
        } else if (u <= 0xFF) {
            text += '%';
            text += kHex[u / 16];
            text += kHex[u % 16];
        } else {
            text += "%U";
            for (int shift = 12; shift >= 0; shift -= 4) text += kHex[(u >> shift) & 0xF];
        }
    }
}

bool IsHexDigit(char16_t u) {
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

// A text value as QSettings writes one, so that QSettings reads it back as it was: a leading
// "@" doubled; backslash escapes for quotes, backslashes and control characters (a hex escape
// followed by a hex digit escapes that digit too); the rest in UTF-8; quoted where it holds
// ";", "," or "=" (unquoted, "," would make a list) or begins or ends with a space.
void AppendValue(QByteArray& text, const QString& value) {
    const QString written = value.startsWith(u'@') ? QLatin1Char('@') + value : value;
    const qsizetype start = text.size();
    bool quoted = false;
    bool escapeHexDigit = false;
    for (const QChar c : written) {
        const char16_t u = c.unicode();
        quoted = quoted || u == ';' || u == ',' || u == '=';
        if (escapeHexDigit && IsHexDigit(u)) {
            text += "\\x" + QByteArray::number(u, 16);
            continue;
        }
        escapeHexDigit = false;
        switch (u) {
            case '\0':
                text += "\\0";
                escapeHexDigit = true;
                break;
            case '\a':
                text += "\\a";
                break;
            case '\b':
                text += "\\b";
                break;
            case '\f':
                text += "\\f";
                break;
            case '\n':
                text += "\\n";
                break;
            case '\r':
                text += "\\r";
                break;
            case '\t':
                text += "\\t";
                break;
            case '\v':
                text += "\\v";
                break;
            case '"':
            case '\\':
                text += '\\';
                text += char(u);
                break;
            default:
                if (u <= 0x1F) {
                    text += "\\x" + QByteArray::number(u, 16);
                    escapeHexDigit = true;
                } else {
                    text += QStringView(&c, 1).toUtf8();
                }
        }
    }
    if (quoted || (text.size() > start && (text.at(start) == ' ' || text.back() == ' '))) {
        text.insert(start, '"');
        text += '"';
    }
}

// The INI text of `values`, as QSettings writes it: the keys without a group under [General],
// the others under their group ("computer/games": [computer], games=...), groups and keys in
// order.
QByteArray IniText(const KeptValues::Values& values) {
    std::map<QString, std::vector<std::pair<QString, QString>>> sections;
    for (const auto& [key, value] : values) {
        const QString name = QString::fromStdString(key);
        const qsizetype slash = name.indexOf(u'/');
        // QSettings's own name for the keys outside any group comes first.
        const QString section = slash < 0 ? QString() : name.left(slash);
        sections[section].emplace_back(slash < 0 ? name : name.mid(slash + 1),
                                       QString::fromStdString(value));
    }
    QByteArray text;
    for (const auto& [section, keys] : sections) {
        if (!text.isEmpty())
            text += '\n';
        text += '[';
        if (section.isEmpty())
            text += "General";
        else if (section.compare(u"General", Qt::CaseInsensitive) == 0)
            text += '%';  // a group of that name, not the keys without one
        AppendName(text, section);
        text += "]\n";
        for (const auto& [key, value] : keys) {
            AppendName(text, key);
            text += '=';
            AppendValue(text, value);
            text += '\n';
        }
    }
    return text;
}

}  // namespace

QString SettingsFile::PathFor(const QString& name) {
    // Where QSettings keeps a user's INI files for the organisation "krovolisk".
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/krovolisk/") + name + QStringLiteral(".ini");
}

bool SettingsFile::load() {
    values_.clear();
    const QFileInfo file(path_);
    if (!file.exists())
        return true;  // nothing kept yet (or a link to nothing, which is not written either)
    // Neither a folder, a device nor a file that large is read: none is one this program wrote.
    QFile bytes(path_);
    if (!file.isFile() || file.size() > kMostBytes || !bytes.open(QIODevice::ReadOnly))
        return false;
    const QByteArray read = bytes.read(kMostBytes + 1);
    if (read.size() > kMostBytes || !WrittenAsKept(read))
        return false;
    QSettings settings(path_, QSettings::IniFormat);
    const QStringList keys = settings.allKeys();
    if (settings.status() != QSettings::NoError)
        return false;
    for (const QString& key : keys) {
        const QVariant value = settings.value(key);
        // Only text: a list or another type is no value this program wrote.
        if (value.typeId() != QMetaType::QString) {
            values_.clear();
            return false;
        }
        values_[key.toStdString()] = value.toString().toStdString();
    }
    return true;
}

Written SettingsFile::update(const Change& change) {
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QLockFile lock(path_ + QStringLiteral(".lock"));
    lock.setStaleLockTime(kStaleLockMs);
    // Without the lock (a full disc, a folder that cannot be written) the write goes on: it
    // fails for the system's own reason, which is said, or succeeds as a window alone would.
    lock.tryLock(kLockWaitMs);
    std::optional<Values> now;
    if (load())
        now = values_;
    const std::optional<Values> next = change(now);
    if (!next)
        return {};
    const Written written = WriteWholeFile(path_, IniText(*next), steps_);
    if (written)
        values_ = *next;
    return written;
}

}  // namespace platform
