// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include "platform/model/kept_values.h"

namespace platform {

// The steps of writing a file, each of which can fail. Each returns "" when done, or why not
// ("No space left on device"). The real ones are the system's; a test puts in steps that fail
// where it wants.
class FileSteps {
  public:
    virtual ~FileSteps() = default;
    // Creates a new file at `path`, never one that is already there, and opens it in `file`.
    virtual QString open(QFile& file, const QString& path);
    virtual QString write(QFile& file, const QByteArray& bytes);
    // Hands what the file holds back to the system.
    virtual QString flush(QFile& file);
    // Waits until the file is on the disc, and closes it.
    virtual QString sync(QFile& file);
    // Puts `from` in the place of `to`, in one step.
    virtual QString rename(const QString& from, const QString& to);

    static FileSteps& Real();
};

// The one way everything kept or saved is written: the whole of `bytes` goes to a new file
// beside the target, every write checked, flushed and synced to the disc, and only then renamed
// over the target. Any failure leaves the older file exactly as it was, removes the new one, and
// says why. A file is written only over a regular file or where nothing is; a link is followed
// to its target only where that is a regular file in a folder that can be written (the link
// stays); a folder, a device or anything else is left alone.
Written WriteWholeFile(const QString& path, const QByteArray& bytes,
                       FileSteps& steps = FileSteps::Real());

}  // namespace platform
