#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/busy_pointer.h"
#include "reports/encyclopedia/encyclopedia_state.h"

// The encyclopedia's maintenance tools: they change the current
// encyclopedia's files in place. Questions and notices go through
// platform::Dialogs; a refused question stops a tool before any file changes.
// Each returns whether it changed the files. A tool given `busy` shows the
// busy pointer for its work only, not over its questions or last notice.
namespace zephra::reports {

// "Delete Found Records": deletes the player seasons of `found` (record
// numbers); `fromPlayerSeasons` says the list came from the player-season
// display, the only list whose numbers are player seasons.
bool DeleteFoundRecords(const std::vector<std::int32_t>& found, bool fromPlayerSeasons);

// The year the "Year To Delete:" box names: its leading number, 0 for none.
double YearOfText(const std::string& text);
// The caption of the delete button for the typed text.
std::string DeleteYearCaption(const std::string& text);
// "Delete Entire Year": every player and team season of the year, after
// "Enter A Valid Year!" for a year outside 1876..2050 and two questions.
bool DeleteEntireYear(const std::string& yearText, const platform::BusyPointer& busy = {});

// "Delete Partial Seasons": of one player's seasons of one year and one
// kind (regular or playoff copy) with different clubs, every season with
// less playing time than another is deleted and its playing time zeroed.
bool DeletePartialSeasons(const EncyclopediaProgress& progress, const platform::BusyPointer& busy = {});

// "Compress Encyclopedia": keeps the live player seasons, renumbered from 1
// with their extended records, after a ".bak" copy of the player seasons.
bool CompressEncyclopedia(const platform::BusyPointer& busy = {});

// "Clean Encyclopedia": of the live listings with the same names, season,
// abbreviation and kind, keeps the one with the most at-bats plus outs (the
// first in file order on ties); renumbered as by the compress.
bool CleanEncyclopedia(const EncyclopediaProgress& progress, const platform::BusyPointer& busy = {});

// "Delete Current Encyclopedia": empties the player-season, team-season and
// career files.
bool EraseEncyclopedia();

// The player-names editor's "Make Changes".
struct PlayerRename {
  std::string FirstName, LastName;        // current
  std::string NewFirstName, NewLastName;  // new
};
bool RenamePlayer(const PlayerRename& rename, const platform::BusyPointer& busy = {});

// The abbreviation editor's "Make Changes".
struct AbbreviationChange {
  std::string OldText, NewText;
  std::string FirstYearText = "0", LastYearText = "9999";
};
bool ChangeAbbreviation(const AbbreviationChange& change, const platform::BusyPointer& busy = {});

}  // namespace zephra::reports
