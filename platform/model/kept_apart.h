// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/model/kept_values.h"

namespace platform {

// One file of kept values shared by two parts of a program that know nothing of each other: the
// values whose keys start with `prefix` ("view/": the window's zoom) and all the others (the
// records, the tape). Each part reads only its own keys and changes only its own: a change reads
// the file again, under its lock, and leaves the other's keys as they are there.
//
// A file that cannot be read belongs to the others, who say so and replace it with their next
// result: the prefixed part never writes over it. What it was given to keep meanwhile is
// written with the others' next change.
class KeptValuesApart {
  public:
    KeptValuesApart(KeptValues& file, std::string prefix);
    KeptValuesApart(const KeptValuesApart&) = delete;
    KeptValuesApart& operator=(const KeptValuesApart&) = delete;

    KeptValues& prefixed() { return prefixed_; }
    KeptValues& others() { return others_; }

  private:
    class Part final : public KeptValues {
      public:
        Part(KeptValuesApart& apart, bool prefixed) : apart_(apart), prefixed_(prefixed) {}
        bool load() override;
        Values values() const override { return values_; }
        Written update(const Change& change) override;
        std::string location() const override { return apart_.file_.location(); }

        // This part's keys among `values`.
        Values own(const Values& values) const;

      private:
        KeptValuesApart& apart_;
        bool prefixed_;
        Values values_;  // as last read or written
    };

    KeptValues& file_;
    std::string prefix_;
    Part prefixed_{*this, true};
    Part others_{*this, false};
};

}  // namespace platform
