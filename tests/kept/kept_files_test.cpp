// SPDX-License-Identifier: MIT
// Kept files as people's machines treat them, through the programs themselves on a real file
// system: a nearly full disc, a write that fails at each of its steps, a read-only folder, a
// link, a device, a folder or a pipe where the file should be, a file too large to be one. Each
// case says what the user sees and what the file holds after.
//
// A disc with a few free pages is a small tmpfs, mounted in a mount namespace of this test's
// own (unshare, as root); where that is not permitted, those cases are skipped.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calculator/program.h"
#include "calculator/tape.h"
#include "calculator/testing/keys.h"
#include "platform/model/fill_in.h"
#include "platform/model/lines.h"
#include "platform/testing/recording_messages.h"
#include "platform/view/kept_file.h"
#include "platform/view/lines_panel.h"
#include "platform/view/settings_file.h"
#include "zorbalune/program.h"
#include "zorbalune/testing/board.h"
#include "zorbalune/vocabulary.h"

namespace {

bool canMount = false;  // this test runs in a mount namespace of its own

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string Reason(int error) {
    return qt_error_string(error).toStdString();
}

mode_t Kind(const QString& path) {
    struct stat found {};
    return ::lstat(QFile::encodeName(path).constData(), &found) == 0 ? found.st_mode & S_IFMT : 0;
}

// A small disc (tmpfs) at `folder`, taken away again with this.
class SmallDisc {
  public:
    explicit SmallDisc(QString folder) : folder_(std::move(folder)) {
        QDir().mkpath(folder_);
        mounted_ = canMount && ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", 0,
                                       "size=256k,mode=0755") == 0;
    }
    ~SmallDisc() {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }

    // Fills the disc until `pages` pages are left free.
    bool LeaveFree(unsigned long pages) {
        QFile filler(folder_ + "/filler");
        if (!filler.open(QIODevice::Append))
            return false;
        const QByteArray page(4096, 'x');
        for (;;) {
            struct statvfs disc {};
            if (::statvfs(QFile::encodeName(folder_).constData(), &disc) != 0 ||
                disc.f_bavail < pages)
                return false;
            if (disc.f_bavail == pages)
                return true;
            if (filler.write(page) != page.size() || !filler.flush())
                return false;
        }
    }
    // The disc as it is, read only.
    bool MakeReadOnly() {
        return ::mount(nullptr, QFile::encodeName(folder_).constData(), nullptr,
                       MS_REMOUNT | MS_RDONLY, "size=256k") == 0;
    }

  private:
    QString folder_;
    bool mounted_ = false;
};

// Steps of writing a file that fail at one of them, as a disc, a quota or a failing device
// would, with the real steps before it.
class FailingSteps final : public platform::FileSteps {
  public:
    enum class Step { Open, Write, Flush, Sync, Rename };
    FailingSteps(Step at, int error) : at_(at), error_(error) {}

    QString open(QFile& file, const QString& path) override {
        return at_ == Step::Open ? qt_error_string(error_) : FileSteps::open(file, path);
    }
    QString write(QFile& file, const QByteArray& bytes) override {
        if (at_ != Step::Write)
            return FileSteps::write(file, bytes);
        FileSteps::write(file, bytes.left(bytes.size() / 2));  // part of it went
        return qt_error_string(error_);
    }
    QString flush(QFile& file) override {
        return at_ == Step::Flush ? qt_error_string(error_) : FileSteps::flush(file);
    }
    QString sync(QFile& file) override {
        return at_ == Step::Sync ? qt_error_string(error_) : FileSteps::sync(file);
    }
    QString rename(const QString& from, const QString& to) override {
        return at_ == Step::Rename ? qt_error_string(error_) : FileSteps::rename(from, to);
    }

  private:
    Step at_;
    int error_;
};

// Where three in a row keeps its records in a case: the user's configuration folder (on a
// small disc where the case needs one), and what the case found there before the session.
struct Place {
    QTemporaryDir root;
    QString config = root.filePath("config");
    QString path() const { return config + "/krovolisk/zorbalune.ini"; }
    QString elsewhere() const { return root.filePath("elsewhere"); }
    std::optional<SmallDisc> disc;
    std::optional<FailingSteps> steps;
    std::string reason;  // why the write fails, where the case makes it fail
    std::string device;  // the device a link leads to
    QByteArray before;
};

// A session of three in a row on its file, its messages recorded, opened as the window opens.
struct Session {
    explicit Session(Place& place)
        : file(place.path(), place.steps ? *place.steps : platform::FileSteps::Real()),
          program(file, 1) {
        program.form().setMessageSink(&messages);
        program.form().setDialogSink(&messages);
        program.Opened();
    }
    // X wins a game of two players.
    void XWins() {
        program.form().click(zorbalune::Thebutton);
        if (program.form()(zorbalune::CPU).value() == 1)
            program.form().click(zorbalune::CPU);
        ASSERT_TRUE(zorbalune::testing::Play(program.game(), "14253"));
    }
    std::vector<std::string> Said() const {
        std::vector<std::string> said;
        for (const auto& shown : messages.shown) said.push_back(shown.text);
        return said;
    }

    platform::SettingsFile file;
    zorbalune::Program program;
    platform::RecordingMessages messages;
};

const char kCouldNotRead[] =
    "The records kept in {path} could not be read. They start empty, and that file stays as it is "
    "until the next game ends.";
const char kCouldNotWrite[] =
    "The records could not be written to {path}: {reason}. That file stays as it was; this "
    "window still counts every game and tries again when the next one ends.";

// How many games X won, as the records the next session reads say; -1 where none can be read.
int XWins(const QString& path) {
    platform::SettingsFile file(path);
    zorbalune::Records records(file);
    return records.load() ? records.tally({zorbalune::Game::Result::XWon, std::nullopt})[0] : -1;
}

struct Case {
    const char* name;
    // Makes the place before the session, which finds the records of one game there (the
    // file as `before`); "" where it could, else why this machine cannot.
    std::function<std::string(Place&)> make;
    // What the user sees, with {path} and {reason} filled in from the place; and the games X
    // won, as the Records window counts them after the session.
    std::vector<const char*> said;
    int counted;
    // What the file holds after the session, which ends a game.
    std::function<void(const Place&)> after;
};

void AsItWas(const Place& place) {
    EXPECT_EQ(Contents(place.path()), place.before) << "the older file exactly as it was";
    EXPECT_EQ(XWins(place.path()), 1);
}

void WrittenWithBothGames(const Place& place) {
    EXPECT_EQ(Kind(place.path()), mode_t(S_IFREG));
    EXPECT_EQ(XWins(place.path()), 2);
}

std::function<std::string(Place&)> DiscWithFreePages(unsigned long pages) {
    return [pages](Place& place) -> std::string {
        if (!canMount)
            return "mounting a small disc is not permitted here";
        const QByteArray records = Contents(place.path());
        QDir(place.config).removeRecursively();
        place.disc.emplace(place.config);
        if (!place.disc->mounted())
            return "mounting a small disc is not permitted here";
        QDir().mkpath(place.config + "/krovolisk");
        QFile file(place.path());
        if (!file.open(QIODevice::WriteOnly) || file.write(records) != records.size())
            return "the small disc takes no file";
        file.close();
        place.reason = Reason(ENOSPC);
        return place.disc->LeaveFree(pages) ? "" : "the small disc cannot be filled";
    };
}

std::function<std::string(Place&)> FailingAt(FailingSteps::Step step, int error) {
    return [step, error](Place& place) {
        place.steps.emplace(step, error);
        place.reason = Reason(error);
        return std::string();
    };
}

const Case kCases[] = {
    {"NothingKeptYet",
     [](Place& place) {
         QFile::remove(place.path());
         return std::string();
     },
     {},
     1,
     [](const Place& place) {
         EXPECT_EQ(XWins(place.path()), 1);
     }},
    {"DiscWithNoFreePage", DiscWithFreePages(0), {kCouldNotWrite}, 2, AsItWas},
    // Room for the lock file, not for the new records.
    {"DiscWithOneFreePage", DiscWithFreePages(1), {kCouldNotWrite}, 2, AsItWas},
    {"DiscWithTwoFreePages", DiscWithFreePages(2), {}, 2, WrittenWithBothGames},
    {"OpeningTheNewFileFails",
     FailingAt(FailingSteps::Step::Open, EACCES),
     {kCouldNotWrite},
     2,
     AsItWas},
    {"WritingFails", FailingAt(FailingSteps::Step::Write, ENOSPC), {kCouldNotWrite}, 2, AsItWas},
    {"FlushingFails", FailingAt(FailingSteps::Step::Flush, EDQUOT), {kCouldNotWrite}, 2, AsItWas},
    {"SyncingFails", FailingAt(FailingSteps::Step::Sync, EIO), {kCouldNotWrite}, 2, AsItWas},
    {"RenamingFails", FailingAt(FailingSteps::Step::Rename, EBUSY), {kCouldNotWrite}, 2, AsItWas},
    {"ReadOnlyFolder",
     [](Place& place) -> std::string {
         if (::geteuid() != 0) {
             QFile::setPermissions(place.config + "/krovolisk", QFile::ReadOwner | QFile::ExeOwner);
             place.reason = Reason(EACCES);
             return "";
         }
         // Root writes in any folder: only a disc mounted read-only stops it.
         if (const std::string why = DiscWithFreePages(16)(place); !why.empty())
             return why;
         place.reason = Reason(EROFS);
         return place.disc->MakeReadOnly() ? "" : "remounting the small disc read-only failed";
     },
     {kCouldNotWrite},
     2,
     AsItWas},
    {"LinkToARegularFile",
     [](Place& place) {
         QDir().mkpath(place.elsewhere());
         const QString target = place.elsewhere() + "/zorbalune.ini";
         QFile::rename(place.path(), target);
         return QFile::link(target, place.path()) ? "" : std::string("no link");
     },
     {},
     2,
     [](const Place& place) {
         EXPECT_EQ(Kind(place.path()), mode_t(S_IFLNK)) << "still a link";
         EXPECT_EQ(Kind(place.elsewhere() + "/zorbalune.ini"), mode_t(S_IFREG));
         EXPECT_EQ(XWins(place.elsewhere() + "/zorbalune.ini"), 2) << "written where it leads";
         EXPECT_EQ(
             QDir(place.config + "/krovolisk").entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"zorbalune.ini"});
     }},
    // A link to /dev/null is how people stop a program keeping things. The test's own device
    // node stands for it.
    {"LinkToADevice",
     [](Place& place) -> std::string {
         QDir().mkpath(place.elsewhere());
         place.device = (place.elsewhere() + "/null").toStdString();
         if (::mknod(place.device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
             return "making a device node takes root";
         QFile::remove(place.path());
         return QFile::link(QString::fromStdString(place.device), place.path())
                    ? ""
                    : std::string("no link");
     },
     {kCouldNotRead, kCouldNotWrite},
     1,
     [](const Place& place) {
         EXPECT_EQ(Kind(place.path()), mode_t(S_IFLNK));
         struct stat device {};
         ASSERT_EQ(::stat(place.device.c_str(), &device), 0);
         EXPECT_TRUE(S_ISCHR(device.st_mode)) << "the device itself left alone";
         EXPECT_EQ(device.st_rdev, makedev(1, 3));
     }},
    {"FolderInItsPlace",
     [](Place& place) {
         QFile::remove(place.path());
         QDir().mkpath(place.path());
         return std::string();
     },
     {kCouldNotRead, kCouldNotWrite},
     1,
     [](const Place& place) {
         EXPECT_TRUE(QFileInfo(place.path()).isDir());
         EXPECT_TRUE(QDir(place.path()).isEmpty());
     }},
    {"PipeInItsPlace",
     [](Place& place) {
         QFile::remove(place.path());
         return ::mkfifo(QFile::encodeName(place.path()).constData(), 0644) == 0
                    ? std::string()
                    : std::string("no pipe");
     },
     {kCouldNotRead, kCouldNotWrite},
     1,
     [](const Place& place) {
         EXPECT_EQ(Kind(place.path()), mode_t(S_IFIFO));
     }},
    // No program writes a file that large: though it holds records, it is damaged, not read,
    // and replaced by the records of the next game, as a damaged file is.
    {"FileLargerThanAnyKeptOne",
     [](Place& place) {
         QFile file(place.path());
         const QByteArray comments = QByteArray(1023, ';') + '\n';
         if (!file.open(QIODevice::Append))
             return std::string("no large file");
         for (int kib = 0; kib < 17 * 1024; ++kib) file.write(comments);
         return std::string();
     },
     {kCouldNotRead},
     1,
     [](const Place& place) {
         EXPECT_EQ(XWins(place.path()), 1);
     }},
};

class KeptRecords : public ::testing::TestWithParam<Case> {};

TEST_P(KeptRecords, SayWhatBecameOfThemAndLoseNothing) {
    const Case& c = GetParam();
    Place place;
    {
        Session first(place);
        first.XWins();
        ASSERT_TRUE(first.messages.shown.empty());
    }
    if (const std::string why = c.make(place); !why.empty())
        GTEST_SKIP() << why;
    if (Kind(place.path()) == S_IFREG)
        place.before = Contents(place.path());
    if (place.reason.empty() && Kind(place.path()) == S_IFLNK)
        place.reason = platform::FillIn("it is a link to {device}, which is not a regular file",
                                        {{"device", place.device}});
    else if (place.reason.empty() && Kind(place.path()) == S_IFDIR)
        place.reason = "it is a folder";
    else if (place.reason.empty())
        place.reason = "it is not a regular file";

    Session session(place);
    session.XWins();
    std::vector<std::string> said;
    for (const char* sentence : c.said)
        said.push_back(platform::FillIn(
            sentence, {{"path", place.path().toStdString()}, {"reason", place.reason}}));
    EXPECT_EQ(session.Said(), said);
    session.program.records().load();  // as the Records window reads them
    EXPECT_EQ(session.program.records().tally({zorbalune::Game::Result::XWon, std::nullopt})[0],
              c.counted)
        << "the Records window counts the game all the same";
    c.after(place);
    // Nothing left beside the file: no new file that failed, no lock.
    for (const QString& name :
         QFileInfo(place.path())
             .absoluteDir()
             .entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        EXPECT_EQ(name, "zorbalune.ini");
    }
}

INSTANTIATE_TEST_SUITE_P(Places, KeptRecords, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

// The calculator's kept tape on a nearly full disc, and linked to a device: the file stays as it
// was, and the window says why, once.
class KeptTape : public ::testing::Test {
  protected:
    void SetUp() override { QDir().mkpath(config + "/krovolisk"); }
    // A calculator session on the kept tape that makes `lines` lines, with keeping on: each
    // kept as it comes where keeping was on, else all at once as keeping is turned on.
    struct Calculator {
        Calculator(const QString& path, int lines) : file(path), program(file) {
            program.form().setMessageSink(&messages);
            program.Opened();
            Press("1 +");
            for (int i = 0; i < lines; ++i) program.form().click(calculator::control::Calculate);
            if (!program.KeepsTape())
                program.KeepTape(true);
        }
        void Press(std::string_view keys) {
            for (const auto& press : calculator::testing::ParseKeys(keys))
                program.form().click(press.control);
        }
        platform::SettingsFile file;
        calculator::Program program;
        platform::RecordingMessages messages;
    };
    static std::string CouldNotKeep(const QString& path, const std::string& reason) {
        return platform::FillIn(
            "The tape could not be kept in {path}: {reason}. It is still here, and will be kept "
            "once that file can be written.",
            {{"path", path.toStdString()}, {"reason", reason}});
    }

    QTemporaryDir root;
    QString config = root.filePath("config");
    QString path = config + "/krovolisk/calculator.ini";
};

TEST_F(KeptTape, OnANearlyFullDiscStaysAsItWasAndSaysWhyOnce) {
    { Calculator first(path, 1000); }
    const QByteArray before = Contents(path);
    ASSERT_GT(before.size(), 4 * 4096) << "a tape of many pages";
    QDir(config).removeRecursively();
    SmallDisc disc(config);
    if (!disc.mounted())
        GTEST_SKIP() << "mounting a small disc is not permitted here";
    QDir().mkpath(config + "/krovolisk");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(before), before.size());
    }
    ASSERT_TRUE(disc.LeaveFree(2));
    Calculator second(path, 3);
    EXPECT_EQ(second.messages.shown.size(), 1u) << "said once, not at every line";
    ASSERT_FALSE(second.messages.shown.empty());
    EXPECT_EQ(second.messages.shown[0].text, CouldNotKeep(path, Reason(ENOSPC)));
    EXPECT_EQ(Contents(path), before);
    EXPECT_EQ(second.program.tape().size(), 1003u) << "still here";
}

// Room for the lock file and a short tape, nothing more: the line is kept, with the older ones.
TEST_F(KeptTape, OnADiscWithTwoFreePagesAShortTapeIsKeptWhole) {
    { Calculator first(path, 3); }
    const QByteArray before = Contents(path);
    QDir(config).removeRecursively();
    SmallDisc disc(config);
    if (!disc.mounted())
        GTEST_SKIP() << "mounting a small disc is not permitted here";
    QDir().mkpath(config + "/krovolisk");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(before), before.size());
    }
    ASSERT_TRUE(disc.LeaveFree(2));
    {
        Calculator second(path, 1);
        EXPECT_TRUE(second.messages.shown.empty());
    }
    platform::SettingsFile file(path);
    ASSERT_TRUE(file.load());
    EXPECT_EQ(file.values(), (platform::KeptValues::Values{{"tape/keep", "true"},
                                                           {"tape/line0001", "1 + 1 = 2"},
                                                           {"tape/line0002", "2 + 1 = 3"},
                                                           {"tape/line0003", "3 + 1 = 4"},
                                                           {"tape/line0004", "1 + 1 = 2"}}));
}

TEST_F(KeptTape, ALinkToADeviceIsLeftAloneAndSaidOnce) {
    const std::string device = root.filePath("null").toStdString();
    if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "making a device node takes root";
    ASSERT_TRUE(QFile::link(QString::fromStdString(device), path));
    Calculator session(path, 2);
    std::vector<std::string> said;
    for (const platform::ShownMessage& shown : session.messages.shown) said.push_back(shown.text);
    EXPECT_EQ(
        said,
        (std::vector<std::string>{
            platform::FillIn("The tape kept in {path} could not be read. The tape "
                             "starts empty, and that file stays as it is until the "
                             "next calculation.",
                             {{"path", path.toStdString()}}),
            CouldNotKeep(path, "it is a link to " + device + ", which is not a regular file")}))
        << "each said once";
    struct stat found {};
    ASSERT_EQ(::stat(device.c_str(), &found), 0);
    EXPECT_TRUE(S_ISCHR(found.st_mode));
    EXPECT_EQ(Kind(path), mode_t(S_IFLNK));
}

// Save as... writes the tape where the user asks, through the same writer: a file it replaces
// stays whole until the new one is, and what is no file is left alone, with a message.
class SaveAs : public ::testing::Test {
  protected:
    SaveAs() {
        tape.add("12.5 \u00D7 3 = 37.5");
        tape.add("37.5 sin = 0.608761429008721");
    }
    // Saves to `path`; the messages it showed.
    std::vector<std::string> Save(const QString& path) {
        std::vector<std::string> said;
        platform::LinesPanel panel(tape,
                                   {.name = "Tape",
                                    .saveTitle = "Save the tape",
                                    .notSaved = "The tape could not be saved to {path}: {reason}.",
                                    .fileName = "tape.txt",
                                    .message = [&said](const std::string& text) {
                                        said.push_back(text);
                                    }});
        saved = panel.saveTo(path);
        return said;
    }
    static std::string CouldNotSave(const QString& path, const std::string& reason) {
        return platform::FillIn("The tape could not be saved to {path}: {reason}.",
                                {{"path", path.toStdString()}, {"reason", reason}});
    }

    calculator::Tape tape;
    bool saved = false;
    QTemporaryDir root;
    const QByteArray written = "12.5 \u00D7 3 = 37.5\n37.5 sin = 0.608761429008721\n";
};

TEST_F(SaveAs, OverAFileOnAFullDiscLeavesItWholeAndSaysWhy) {
    SmallDisc disc(root.filePath("disc"));
    if (!disc.mounted())
        GTEST_SKIP() << "mounting a small disc is not permitted here";
    const QString path = root.filePath("disc/notes.txt");
    const QByteArray notes(3 * 4096, 'n');
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(notes), notes.size());
    }
    ASSERT_TRUE(disc.LeaveFree(0));
    EXPECT_EQ(Save(path), std::vector{CouldNotSave(path, Reason(ENOSPC))});
    EXPECT_FALSE(saved);
    EXPECT_EQ(Contents(path), notes) << "the file as it was";
}

TEST_F(SaveAs, WhatIsNoFileIsLeftAloneWithAClearMessage) {
    const QString folder = root.filePath("folder");
    ASSERT_TRUE(QDir().mkpath(folder + "/inside"));
    EXPECT_EQ(Save(folder), std::vector{CouldNotSave(folder, "it is a folder")});
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"inside"});

    const QString pipe = root.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    EXPECT_EQ(Save(pipe), std::vector{CouldNotSave(pipe, "it is not a regular file")});
    EXPECT_EQ(Kind(pipe), mode_t(S_IFIFO));

    const QString device = root.filePath("null");
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "making a device node takes root";
    EXPECT_EQ(Save(device), std::vector{CouldNotSave(device, "it is not a regular file")});
    EXPECT_EQ(Kind(device), mode_t(S_IFCHR));
    const QString link = root.filePath("link.txt");
    ASSERT_TRUE(QFile::link(device, link));
    EXPECT_EQ(Save(link), std::vector{CouldNotSave(link, "it is a link to " + device.toStdString() +
                                                             ", which is not a regular file")});
    EXPECT_EQ(Kind(device), mode_t(S_IFCHR));
    EXPECT_EQ(QDir(root.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"folder", "link.txt", "null", "pipe"}))
        << "nothing written beside them";
}

TEST_F(SaveAs, ALinkIsFollowedToTheFileItLeadsTo) {
    const QString target = root.filePath("notes.txt");
    const QString link = root.filePath("tape.txt");
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("older\n");
    }
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_TRUE(Save(link).empty());
    EXPECT_TRUE(saved);
    EXPECT_EQ(Kind(link), mode_t(S_IFLNK));
    EXPECT_EQ(Contents(target), written);
}

TEST_F(SaveAs, BeginsInTheDocumentsFolderOrElseHome) {
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(root.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(".config")));
    EXPECT_EQ(platform::LinesPanel::SaveFolder(), root.path()) << "no Documents folder";
    ASSERT_TRUE(QDir(root.path()).mkdir("Documents"));
    EXPECT_EQ(platform::LinesPanel::SaveFolder(), root.filePath("Documents"));
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", config);
}

}  // namespace

int main(int argc, char** argv) {
    // A mount namespace of the test's own, where it may mount small discs that no one else
    // sees and that go when it ends; taken before any thread starts.
    canMount = ::unshare(CLONE_NEWNS) == 0 &&
               ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
