// SPDX-License-Identifier: MIT
// Kept files: whatever a file holds, reading it crashes nothing, and what is read writes back
// and reads again as it was; whatever values a program keeps, they read back exactly. The first
// byte chooses: a file's bytes, or values (keys and texts separated by null characters).
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/view/settings_file.h"

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

const QString& Folder() {
    // In memory where there is /dev/shm: a write syncs every file.
    static const QString folder = [] {
        const QString base = QDir("/dev/shm").exists() ? "/dev/shm" : QDir::tempPath();
        const QString made = base + "/kept_file_fuzz." + QString::number(::getpid());
        QDir().mkpath(made);
        return made;
    }();
    return folder;
}

void WritesBackAsRead(const QByteArray& bytes) {
    const QString path = Folder() + "/read.ini";
    {
        QFile file(path);
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Check(file.write(bytes) == bytes.size());
    }
    platform::SettingsFile read(path);
    if (!read.load()) {
        Check(read.values().empty());
        return;
    }
    const auto values = read.values();
    platform::SettingsFile written(Folder() + "/written.ini");
    Check(written.save(values).done());
    platform::SettingsFile again(Folder() + "/written.ini");
    Check(again.load());
    Check(again.values() == values);
}

void ValuesReadBack(const QByteArray& bytes) {
    platform::KeptValues::Values values;
    const QList<QByteArray> parts = bytes.split('\0');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Keys as programs name them ("group/name"), of any letters; texts of any characters
        // but the null one. Both as valid UTF-8, as the programs' own are.
        const std::string key = QString::fromUtf8(parts[i]).toStdString();
        if (key.empty() || key.front() == '/' || key.back() == '/' ||
            key.find("//") != std::string::npos)
            continue;
        values[key] = QString::fromUtf8(parts[i + 1]).toStdString();
    }
    platform::SettingsFile file(Folder() + "/values.ini");
    Check(file.save(values).done());
    platform::SettingsFile again(Folder() + "/values.ini");
    Check(again.load());
    Check(again.values() == values);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int argc = 1;
    static char name[] = "kept_file_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    if (data[0] % 2 == 0)
        WritesBackAsRead(bytes);
    else
        ValuesReadBack(bytes);
    return 0;
}
