// SPDX-License-Identifier: MIT
#include "platform/view/kept_file.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include "platform/model/fill_in.h"
#include "platform/model/translation.h"

namespace platform {

namespace {

// Turns an errno value into the system's own wording of it ("No space left on device"), the form
// every step below returns its failures in.
QString Reason(int error) {
    return qt_error_string(error);
}

// Fills the `{target}` slot of a translatable sentence with a path, for the reasons Resolve gives
// about links.
QString Words(std::string_view sentence, const QString& target) {
    return QString::fromStdString(FillIn(sentence, {{"target", target.toStdString()}}));
}

// Where a file at `path` may be written, or why not.
struct Target {
    // Where the bytes go: the path as given, or the real file a link leads to; empty whenever
    // `failure` is set.
    QString path;
    QString failure;
};

// Uses lstat so that a link is seen as a link and not as what it points to; a path with nothing
// there (ENOENT) is taken as is, since a new file will be made there, while any other lstat error
// gives the system's reason.
Target Resolve(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat found {};
    if (::lstat(native.constData(), &found) != 0)
        return errno == ENOENT ? Target{path, {}} : Target{{}, Reason(errno)};
    if (S_ISREG(found.st_mode))
        return {path, {}};
    if (S_ISDIR(found.st_mode))
        return {{}, QString::fromUtf8(N_("it is a folder"))};
    if (!S_ISLNK(found.st_mode))
        return {{}, QString::fromUtf8(N_("it is not a regular file"))};
    // realpath follows every link in the chain and allocates its answer, which the unique_ptr
    // frees with std::free.
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(native.constData(), nullptr),
                                                           &std::free);
    if (!real) {
        const int error = errno;
        char named[PATH_MAX];
        // For a link that leads nowhere, its own text names the missing target; readlink writes no
        // terminating zero and returns -1 on failure, so the length is clamped to 0 and the target
        // is then empty.
        const ssize_t length = ::readlink(native.constData(), named, sizeof named);
        const QString target =
            QFile::decodeName(QByteArray(named, int(std::max<ssize_t>(length, 0))));
        return {{},
                error == ENOENT
                    ? Words(N_("it is a link to {target}, which does not exist"), target)
                    : Reason(error)};
    }
    const QString target = QFile::decodeName(real.get());
    // stat, unlike lstat, follows the resolved path, so this checks the kind of file at the end of
    // the chain.
    if (::stat(real.get(), &found) != 0 || !S_ISREG(found.st_mode))
        return {{}, Words(N_("it is a link to {target}, which is not a regular file"), target)};
    // The new file is made beside the target and renamed over it: its folder must take both.
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    if (::access(folder.constData(), W_OK) != 0)
        return {{},
                Words(N_("it is a link to {target}, in a folder that cannot be written"), target)};
    // The resolved path is what gets renamed over, so the real file is replaced and the link
    // itself is left in place.
    return {target, {}};
}

}  // namespace

QString FileSteps::open(QFile& file, const QString& path) {
    const int handle =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (handle < 0)
        return Reason(errno);
    file.setFileName(path);
    // Where QFile does not take the descriptor, it is closed here by hand.
    if (!file.open(handle, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return file.errorString();
    }
    return {};
}

QString FileSteps::write(QFile& file, const QByteArray& bytes) {
    // A disc that takes part of a write says why only at the next one.
    for (qsizetype written = 0; written < bytes.size();) {
        // QFile may take fewer bytes than asked, so the loop goes on from where the last write
        // stopped: for 10 bytes of which 6 are taken, the next call writes the last 4 from offset
        // 6.
        const qint64 now = file.write(bytes.constData() + written, bytes.size() - written);
        if (now <= 0)
            return file.error() != QFileDevice::NoError
                       ? file.errorString()
                       : QString::fromUtf8(N_("the disc took only part of it"));
        written += qsizetype(now);
    }
    return {};
}

QString FileSteps::flush(QFile& file) {
    // Pushes QFile's own buffer to the system; this does not yet reach the disc.
    return file.flush() ? QString() : file.errorString();
}

QString FileSteps::sync(QFile& file) {
    // fsync runs before close, and close can report an error of its own, so both are checked.
    if (::fsync(file.handle()) != 0)
        return Reason(errno);
    file.close();
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

QString FileSteps::rename(const QString& from, const QString& to) {
    // The temporary file sits in the target's own folder, so the rename stays on one filesystem
    // and replaces the target in a single step.
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0
               ? QString()
               : Reason(errno);
}

FileSteps& FileSteps::Real() {
    // A function-local static: one shared instance, built on first use.
    static FileSteps steps;
    return steps;
}

Written WriteWholeFile(const QString& path, const QByteArray& bytes, FileSteps& steps) {
    const Target target = Resolve(path);
    if (!target.failure.isEmpty())
        return {target.failure.toStdString()};
    const QFileInfo place(target.path);
    // Hidden beside the target, under a name no other writer picks.
    const QString temporary = place.absolutePath() + QStringLiteral("/.") + place.fileName() +
                              QLatin1Char('.') +
                              QString::number(QRandomGenerator::system()->generate64(), 36);
    QFile file;
    QString failure = steps.open(file, temporary);
    if (!failure.isEmpty())
        return {failure.toStdString()};
    // A file written again keeps who may read it.
    struct stat older {};
    // Only when the target already exists; otherwise the new file keeps 0666 narrowed by the
    // umask.
    if (::stat(QFile::encodeName(target.path).constData(), &older) == 0)
        ::fchmod(file.handle(), older.st_mode & 07777);
    failure = steps.write(file, bytes);
    // Each step runs only if every step before it succeeded, so the first failure is the one
    // reported.
    if (failure.isEmpty())
        failure = steps.flush(file);
    if (failure.isEmpty())
        failure = steps.sync(file);
    if (failure.isEmpty())
        failure = steps.rename(temporary, target.path);
    if (!failure.isEmpty()) {
        // The temporary file may still be open if write or flush failed, so it is closed before
        // removal; where the rename failed, the older file was never touched.
        file.close();
        QFile::remove(temporary);
        return {failure.toStdString()};
    }
    // The rename itself on the disc too; the file is in place whatever this says.
    const int folder = ::open(QFile::encodeName(place.absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failing to open or sync the folder does not turn the write into a failure.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

}  // namespace platform
