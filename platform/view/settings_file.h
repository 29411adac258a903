// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <map>
#include <string>

#include "platform/model/kept_values.h"

namespace platform {

// What a program keeps between sessions, in a readable text file (INI, through QSettings) in
// the user's configuration folder: $XDG_CONFIG_HOME/krovolisk/<name>.ini, ~/.config where that
// is not set. A file that cannot be read whole is left as it is until the next save.
class SettingsFile final : public KeptValues {
  public:
    // The file for `name` in the user's configuration folder.
    static QString PathFor(const QString& name);

    explicit SettingsFile(QString path) : path_(std::move(path)) {}

    bool load() override;
    std::map<std::string, std::string> values() const override { return values_; }
    bool save(const std::map<std::string, std::string>& values) override;
    std::string location() const override { return path_.toStdString(); }

  private:
    QString path_;
    std::map<std::string, std::string> values_;
    bool damaged_ = false;
};

}  // namespace platform
