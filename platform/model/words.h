// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// Words as data: whole sentences with named places for what changes ("The records kept in
// {location} could not be read."), and the forms a sentence takes by a count. Each program keeps
// its words in one file (its words.cpp); the platform's own are in platform/model/words.cpp.
namespace platform {

// `sentence` with each "{name}" replaced by its value; a place without a value stays as it is.
std::string Fill(std::string_view sentence,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values);

// A sentence in the forms a count asks for: `one` for 1, `other` for any other count. The count
// fills its place "{count}".
struct Plural {
    std::string_view one;
    std::string_view other;
    std::string_view For(long count) const { return count == 1 ? one : other; }
};
std::string Fill(const Plural& plural, long count,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values = {});

// The platform's words around every program's window.
namespace words {
// The records a program keeps (platform/model/records.h).
inline constexpr std::string_view kRecordsItem = "&Records\u2026";
inline constexpr std::string_view kRecordsTitle = "Records";
inline constexpr std::string_view kReset = "&Reset";
inline constexpr std::string_view kCancel = "&Cancel";
inline constexpr std::string_view kResetRecordsTitle = "Reset the records";
inline constexpr std::string_view kRecordsNotWritten =
    "The records could not be written to {location}.";
// {until}: when a program's records replace a damaged file ("the next game ends").
inline constexpr std::string_view kRecordsUnreadable =
    "The records kept in {location} could not be read. They start empty, and that file stays as "
    "it is until {until}.";
inline constexpr std::string_view kRecordsStartAfresh =
    "The records kept in {location} could not be read, so these start afresh. That file stays as "
    "it is until {until}.";
}  // namespace words

}  // namespace platform
