// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <map>
#include <string>

#include "platform/model/kept_values.h"
#include "platform/view/kept_file.h"

namespace platform {

// What a program keeps between sessions, in a readable text file (INI, as QSettings reads and
// writes it) in the user's configuration folder: $XDG_CONFIG_HOME/krovolisk/<name>.ini,
// ~/.config where that is not set. A file that cannot be read whole is left as it is until the
// next write. The file is written whole by WriteWholeFile, under a lock file beside it
// ("<name>.ini.lock", the one QSettings takes) that every window of the program respects.
class SettingsFile final : public KeptValues {
  public:
    // Larger than anything the programs write (a tape of 1,000 long lines is well under one
    // MiB): such a file is not read at all, and counts as damaged.
    static constexpr qint64 kMostBytes = 16 * 1024 * 1024;
    // A lock older than this is left by a window that hangs or was killed, and is taken over;
    // a window waits a little longer than that for it. A write takes milliseconds.
    static constexpr int kStaleLockMs = 5000;
    static constexpr int kLockWaitMs = 6000;

    // The file for `name` in the user's configuration folder.
    static QString PathFor(const QString& name);

    explicit SettingsFile(QString path, FileSteps& steps = FileSteps::Real())
        : path_(std::move(path)), steps_(steps) {}

    bool load() override;
    Values values() const override { return values_; }
    Written update(const Change& change) override;
    std::string location() const override { return path_.toStdString(); }

  private:
    QString path_;
    FileSteps& steps_;
    Values values_;
};

}  // namespace platform
