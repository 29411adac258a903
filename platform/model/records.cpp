// SPDX-License-Identifier: MIT
#include "platform/model/records.h"

#include <utility>

#include "platform/model/form.h"
#include "platform/model/words.h"
#include "platform/services/numbers.h"

namespace platform {

// The read function copies `rules`, so the keys, bound and rule stay with the tally for its whole
// life.
Records::Records(KeptValues& kept, Rules rules, RecordsWords words)
    : words_(words),
      tally_(kept, rules.keys, [rules](const KeptValues::Values& values) -> std::optional<Counts> {
          auto counts = KeptCounts(values, rules.keys, rules.most);
          // `possible` is asked only of values that already read as counts of every key.
          if (!counts || (rules.possible && !rules.possible(*counts)))
              return std::nullopt;
          return counts;
      }) {}

int Records::operator[](const std::string& key) const {
    // Keys the rules do not name give 0 instead of the exception that `at` would throw.
    const auto found = tally_.counts().find(key);
    return found == tally_.counts().end() ? 0 : found->second;
}

bool Records::empty() const {
    for (const auto& [key, count] : tally_.counts())
        if (count != 0)
            return false;
    // With no keys at all, the records count as empty.
    return true;
}

Blocks Records::withNote(Blocks counts) const {
    // The note is added only for damaged records, after the counts.
    if (damaged()) {
        counts.push_back(Paragraph(FillIn(words::kRecordsStartAfresh,
                                          {{"path", location()}, {"until", words_.replacedWhen}})));
    }
    return counts;
}

void ReadRecords(Form& form, Records& records) {
    // `load` runs only while nothing has been read. The message appears only when that read fails.
    if (!records.loaded() && !records.load())
        form.ShowMessage(
            FillIn(words::kRecordsUnreadable,
                   {{"path", records.location()}, {"until", records.words().replacedWhen}}));
}

void SayIfUnwritten(Form& form, const Records& records, const Written& written) {
    if (!written)
        form.ShowMessage(FillIn(words::kRecordsNotWritten,
                                {{"path", records.location()}, {"reason", written.failure}}));
}

MenuItem RecordsItem(Form& form, Records& records) {
    return {.text = std::string(words::kRecordsItem), .action = [&form, &records] {
                // Read again: another window of the program may have added games since.
                records.load();
                // The contents are built after the read above, so they include other windows'
                // games.
                Document document{.title = std::string(words::kRecordsTitle),
                                  .blocks = records.contents()};
                // The Reset button appears only when some count is not 0.
                if (!records.empty()) {
                    document.buttons.push_back(
                        {std::string(words::kReset),
                         [&form, &records](const Document::Button::Show& show) {
                             form.Ask({.title = std::string(words::kResetRecordsTitle),
                                       .text = records.resetQuestion(),
                                       .yes = std::string(words::kReset),
                                       .no = std::string(words::kCancel),
                                       .destructive = true},
                                      [&form, &records, show](bool yes) {
                                          // Only a yes resets, and a failed write is reported
                                          // before the table is shown again.
                                          if (yes)
                                              SayIfUnwritten(form, records, records.reset());
                                          // `show` runs on yes and on no alike, so the table
                                          // always shows what the records hold after the answer.
                                          show(records.contents());
                                      });
                         }});
                }
                form.ShowDocument(document);
            }};
}

}  // namespace platform
