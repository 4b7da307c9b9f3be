#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/talk.h"

// The player notes of the honours: one numbered note per Hall of Fame
// induction and per most-valuable-player, rookie-of-the-year and pitching
// award of the historical database, in the player-note table's form
// ("Ada - Quill - HOF - 1939"), for the developer to carry into that table.
namespace zephra::tools::data {

inline constexpr std::string_view kAwardNotesFile = "OQSAwards.txt";

// The note code of an award name, compared upper-cased: "MVP", "ROY",
// "ACE" for `pitchingAward`; "" for an award that gives no note.
std::string_view AwardCode(std::string_view award, std::string_view pitchingAward);

struct AwardNotes {
  std::vector<std::string> Lines;    // "<number>: <note>"
  std::vector<std::string> LeftOut;  // names no note line can hold
};

// The notes of the three tables' texts: people (24 items a row after a
// header of 24), Hall of Fame votes (9) and awards (6). An induction uses
// its number even when its person is unknown; an award only when he is
// known. The pitching award is the award named after a person of the
// people table ("<first> <last> Award") whose namesake debuted first.
AwardNotes BuildAwardNotes(std::string_view people, std::string_view hallOfFame, std::string_view awards);

// `BuildAwardsHOFCommand`: the notes of the historical database's input
// folder written to its "OQSAwards.txt"; a missing table stops the tool.
void BuildAwardsAndHallOfFameNotes(platform::Talk& talk);

// `BuildHOFCommand`: every player of league 5 in the league's
// "BBPLAYER" gets his splits estimated by his era, and only those records
// are written back. No message.
void BuildHallOfFameSplits(const std::filesystem::path& league);

}  // namespace zephra::tools::data
