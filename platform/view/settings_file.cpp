// SPDX-License-Identifier: MIT
#include "platform/view/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringDecoder>

namespace platform {

namespace {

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
    qsizetype plain = 0;  // where the characters that need no escape begin
    const auto escape = [&](qsizetype at, const char* escaped) {
        text += written.mid(plain, at - plain).toUtf8();  // a surrogate pair stays whole
        text += escaped;
        plain = at + 1;
    };
    for (qsizetype at = 0; at < written.size(); ++at) {
        const char16_t u = written.at(at).unicode();
        quoted = quoted || u == ';' || u == ',' || u == '=';
        const bool hexDigit = escapeHexDigit && IsHexDigit(u);
        escapeHexDigit = false;
        if (hexDigit || (u <= 0x1F && u != '\0' && u != '\a' && u != '\b' && u != '\f' &&
                         u != '\n' && u != '\r' && u != '\t' && u != '\v')) {
            escape(at, ("\\x" + QByteArray::number(u, 16)).constData());
            escapeHexDigit = true;  // a hex escape reads every hex digit after it
            continue;
        }
        switch (u) {
            case '\0':
                escape(at, "\\0");
                escapeHexDigit = true;
                break;
            case '\a':
                escape(at, "\\a");
                break;
            case '\b':
                escape(at, "\\b");
                break;
            case '\f':
                escape(at, "\\f");
                break;
            case '\n':
                escape(at, "\\n");
                break;
            case '\r':
                escape(at, "\\r");
                break;
            case '\t':
                escape(at, "\\t");
                break;
            case '\v':
                escape(at, "\\v");
                break;
            case '"':
                escape(at, "\\\"");
                break;
            case '\\':
                escape(at, "\\\\");
                break;
            default:
                break;
        }
    }
    text += written.mid(plain).toUtf8();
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

// A section's or a key's name as written: "%XX" and "%UXXXX" for their letters, "\" for "/".
std::optional<QString> ReadName(QStringView written) {
    QString name;
    for (qsizetype at = 0; at < written.size(); ++at) {
        const QChar c = written[at];
        if (c == u'\\') {
            name += u'/';
        } else if (c != u'%') {
            name += c;
        } else {
            const bool wide = at + 1 < written.size() && written[at + 1] == u'U';
            const qsizetype digits = wide ? 4 : 2;
            const qsizetype from = at + 1 + (wide ? 1 : 0);
            bool ok = false;
            const uint code = written.mid(from, digits).toUInt(&ok, 16);
            if (!ok || from + digits > written.size())
                return std::nullopt;
            name += QChar(char16_t(code));
            at = from + digits - 1;
        }
    }
    return name;
}

// The value of a digit in `base` (8 or 16), -1 for another character.
int DigitValue(QChar c, uint base) {
    const char16_t u = c.unicode();
    const int value = u >= '0' && u <= '9'   ? u - '0'
                      : u >= 'a' && u <= 'f' ? u - 'a' + 10
                      : u >= 'A' && u <= 'F' ? u - 'A' + 10
                                             : -1;
    return value < int(base) ? value : -1;
}

// A value as written: quotes, backslash escapes, a doubled "@" in front, "@String(...)". Nothing
// for a value that is no single text: a list (a "," outside quotes), a value of another type
// ("@Variant(...)", "@ByteArray(...)"), an escape cut short.
std::optional<QString> ReadValue(QStringView written) {
    QString value;
    qsizetype kept = 0;  // the value's length up to its last character that is no outer space
    bool inQuotes = false;
    bool started = false;
    for (qsizetype at = 0; at < written.size(); ++at) {
        const QChar c = written[at];
        if (c == u'"') {
            inQuotes = !inQuotes;
            started = true;
            kept = value.size();
            continue;
        }
        if (!inQuotes && c == u',')
            return std::nullopt;
        if (c == u'\\') {
            if (++at == written.size())
                return std::nullopt;
            const QChar e = written[at];
            constexpr std::pair<char16_t, char16_t> kEscapes[] = {
                {u'a', u'\a'},  {u'b', u'\b'}, {u'f', u'\f'}, {u'n', u'\n'},  {u'r', u'\r'},
                {u't', u'\t'},  {u'v', u'\v'}, {u'"', u'"'},  {u'\'', u'\''}, {u'?', u'?'},
                {u'\\', u'\\'}, {u';', u';'},  {u',', u','}};
            const auto* plain = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                             [e](const auto& escape) { return escape.first == e; });
            if (plain != std::end(kEscapes)) {
                value += QChar(plain->second);
            } else if (e == u'x' || e == u'0') {
                // Hex digits after "\x", octal after "\0", as many as there are.
                const uint base = e == u'x' ? 16 : 8;
                uint code = 0;
                qsizetype digits = 0;
                for (int digit;
                     at + 1 < written.size() && (digit = DigitValue(written[at + 1], base)) >= 0;
                     ++at, ++digits) {
                    code = code * base + uint(digit);
                    if (code > 0xFFFF)
                        return std::nullopt;
                }
                if (base == 16 && digits == 0)
                    return std::nullopt;
                value += QChar(char16_t(code));
            } else {
                return std::nullopt;
            }
            started = true;
            kept = value.size();
            continue;
        }
        if (!inQuotes && c.isSpace()) {
            if (started)
                value += c;  // inside the value; dropped again if nothing follows
            continue;
        }
        value += c;
        started = true;
        kept = value.size();
    }
    if (inQuotes)
        return std::nullopt;
    value.truncate(kept);
    if (value.startsWith(u"@@"))
        return value.mid(1);
    // How QSettings writes a text that holds a null character.
    if (value.startsWith(u"@String(") && value.endsWith(u')'))
        return value.mid(8, value.size() - 9);
    for (const char16_t* typed : {u"@ByteArray(", u"@Variant(", u"@DateTime(", u"@Rect(", u"@Size(",
                                  u"@Point(", u"@Invalid("})
        if (value.startsWith(QStringView(typed)) && value.endsWith(u')'))
            return std::nullopt;
    return value;
}

// The values of an INI file as QSettings reads them (sections, escapes, quotes), or nothing
// where the file is not one this program wrote: what is no UTF-8 text, a line that is neither
// blank, a comment, "[section]" nor "key=value", a value that is no single text.
std::optional<KeptValues::Values> ReadIni(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError() || text.contains(QChar(0)))
        return std::nullopt;
    KeptValues::Values values;
    QString section;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']'))
                return std::nullopt;
            // [General] holds the keys outside any group; a group of that name is "[%General]".
            const QStringView written = line.mid(1, line.size() - 2).trimmed();
            if (written.compare(u"General", Qt::CaseInsensitive) == 0) {
                section.clear();
            } else if (written.startsWith(u'%') &&
                       written.mid(1).compare(u"General", Qt::CaseInsensitive) == 0) {
                section = written.mid(1).toString();
            } else {
                const auto name = ReadName(written);
                if (!name || name->isEmpty())
                    return std::nullopt;
                section = *name;
            }
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0)
            return std::nullopt;
        const auto key = ReadName(line.left(equals).trimmed());
        const auto value = ReadValue(line.mid(equals + 1));
        if (!key || key->isEmpty() || !value)
            return std::nullopt;
        const QString full = section.isEmpty() ? *key : section + u'/' + *key;
        values[full.toStdString()] = value->toStdString();
    }
    return values;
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
    if (read.size() > kMostBytes || bytes.error() != QFileDevice::NoError)
        return false;
    // Read here, not by QSettings: QSettings keeps what it read of a file and takes a file of
    // the same size and time as unchanged, which a window writing just after another is.
    auto values = ReadIni(read);
    if (!values)
        return false;
    values_ = std::move(*values);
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
