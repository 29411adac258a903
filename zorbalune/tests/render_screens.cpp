// SPDX-License-Identifier: MIT
// render_screens DIR: writes the window before the first Start, after an X win and after a
// draw to DIR/zorbalune-start.png, DIR/zorbalune.png and DIR/zorbalune-cat.png.
#include <QApplication>
#include <QDir>

#include <string_view>

#include "board.h"
#include "testing/recording_messages.h"
#include "view/form_window.h"
#include "zorbalune/game.h"

namespace {

bool Render(const QString& path, std::string_view moves, bool start) {
    zorbalune::Game game;
    platform::FormWindow window(game.form());
    platform::RecordingMessages messages;
    game.form().setMessageSink(&messages);
    if (start)
        game.form().click("Thebutton");
    zorbalune::testing::Play(game, moves);
    window.sync();
    return window.grab().save(path);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const bool ok = Render(dir.filePath("zorbalune-start.png"), "", false) &&
                    Render(dir.filePath("zorbalune.png"), "12539", true) &&
                    Render(dir.filePath("zorbalune-cat.png"), "123547698", true);
    return ok ? 0 : 1;
}
