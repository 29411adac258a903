// SPDX-License-Identifier: MIT
#include "platform/model/records.h"

#include <utility>

#include "platform/model/form.h"
#include "platform/model/words.h"
#include "platform/services/numbers.h"

namespace platform {

Records::Records(KeptValues& kept, Rules rules, RecordsWords words)
    : kept_(kept), rules_(std::move(rules)), words_(words) {
    for (const std::string& key : rules_.keys) counts_[key] = 0;
}

bool Records::load() {
    loaded_ = true;
    for (auto& [key, count] : counts_) count = 0;
    damaged_ = !kept_.load();
    if (damaged_)
        return false;
    const auto counts = KeptCounts(kept_.values(), rules_.keys, rules_.most);
    if (!counts || (rules_.possible && !rules_.possible(*counts))) {
        damaged_ = true;
        return false;
    }
    counts_ = *counts;
    return true;
}

int Records::operator[](const std::string& key) const {
    const auto found = counts_.find(key);
    return found == counts_.end() ? 0 : found->second;
}

bool Records::empty() const {
    for (const auto& [key, count] : counts_)
        if (count != 0)
            return false;
    return true;
}

bool Records::change(const std::function<void(Counts&)>& how) {
    if (!loaded_)
        load();
    how(counts_);
    return save();
}

bool Records::reset() {
    loaded_ = true;
    for (auto& [key, count] : counts_) count = 0;
    return save();
}

bool Records::save() {
    std::map<std::string, std::string> values;
    for (const auto& [key, count] : counts_) values[key] = IntegerToText(count);
    const bool saved = kept_.save(values);
    if (saved)
        damaged_ = false;
    return saved;
}

std::string Records::withNote(std::string counts) const {
    if (damaged_) {
        counts += '\n';
        counts += Fill(words::kRecordsStartAfresh,
                       {{"location", location()}, {"until", words_.replacedWhen}});
        counts += '\n';
    }
    return counts;
}

void ReadRecords(Form& form, Records& records) {
    if (!records.loaded() && !records.load())
        form.ShowMessage(
            Fill(words::kRecordsUnreadable,
                 {{"location", records.location()}, {"until", records.words().replacedWhen}}));
}

void SayIfUnwritten(Form& form, const Records& records, bool written) {
    if (!written)
        form.ShowMessage(Fill(words::kRecordsNotWritten, {{"location", records.location()}}));
}

MenuItem RecordsItem(Form& form, Records& records) {
    return {.text = std::string(words::kRecordsItem), .action = [&form, &records] {
                if (!records.loaded())
                    records.load();
                Document document{.title = std::string(words::kRecordsTitle),
                                  .text = records.text()};
                if (!records.empty()) {
                    document.buttons.push_back(
                        {std::string(words::kReset), [&form, &records] {
                             if (form.Ask({.title = std::string(words::kResetRecordsTitle),
                                           .text = std::string(records.words().forget),
                                           .yes = std::string(words::kReset),
                                           .no = std::string(words::kCancel)}))
                                 SayIfUnwritten(form, records, records.reset());
                             return records.text();
                         }});
                }
                form.ShowDocument(document);
            }};
}

}  // namespace platform
