/*
 * Finds free agents by season range or by low playing time and deletes them in bulk. Each command
 * turns its box texts into numbers, refuses unusable ones with a message, collects the matching
 * player numbers and hands them to a shared step that confirms, deletes and reports. The search
 * runs on the player table in memory, so that must be loaded first.
 */
#include "teams/free_agent_deletion.h"

#include <string>
#include <utility>

#include "platform/dialogs.h"
#include "store/files/file_error.h"
#include "store/league/league_players.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "teams/state.h"

namespace zephra::teams {

namespace {

// Player numbers start at 1 and are collected in rising order; `test` runs only on free agents.
template <class Test>
std::vector<int> FreeAgentsWhere(Test test) {
  store::LeaguePlayerTables& tables = store::PlayerTables();
  std::vector<int> found;
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    const store::PlayerRecord& p = tables.LeaguePlayers(n);
    if (p.Team == store::kFreeAgentTeam && test(p)) found.push_back(n);
  }
  return found;
}

int PlateAppearances(const store::PlayerRecord& p) {
  const store::BattingStatLine& b = p.SeasonBatting;
  return b.AB + b.BB + b.HBP + b.SH + b.SF;
}

// Team number 0 for each, in memory and in the file, through one handle.
void DeletePlayers(const std::vector<int>& numbers) {
  store::LeaguePlayerTables& tables = store::PlayerTables();
  std::vector<std::pair<long, const store::PlayerRecord*>> records;
  records.reserve(numbers.size());
  for (int n : numbers) {
    store::PlayerRecord& p = tables.LeaguePlayers(n);
    p.Team = 0;
    // The pointers lead into the player table itself, so the table must not be reloaded or resized
    // before `WriteEach` is done.
    records.emplace_back(n, &p);
  }
  store::RecordFile(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength)
      .WriteEach(records);
}

// Asks twice, deletes and tells the count; "No Free Agents Found!" when
// there are none.
void ConfirmAndDelete(const std::vector<int>& found) {
  if (found.empty()) {
    platform::Tell("No Free Agents Found!");
    return;
  }
  const std::string count = std::to_string(found.size());
  const std::string question = "Delete " + count + " Found Free Agents?";
  // Both questions must be answered yes; a no to either leaves memory and file as they were.
  if (!platform::Ask(question, question, platform::DialogIcon::Critical)) return;
  if (!platform::Ask("Confirm: " + question, question, platform::DialogIcon::Critical)) return;
  // The count is told only after the write has gone through; a file error is shown in its place.
  try {
    DeletePlayers(found);
  } catch (const store::FileError& error) {
    platform::Tell(error.what(), "File error!");
    return;
  }
  platform::Tell(count + " Free Agents Deleted!");
}

}  // namespace

void ReloadFreeAgentPool() {
  // Clearing the flag makes the draft pool count as not loaded, so it is built again from the
  // records read here.
  LeagueOps().DraftPoolLoaded = false;
  store::ReadLeaguePlayers();
}

std::vector<int> FreeAgentsOfSeasons(double first, double last) {
  const std::int64_t from = store::RoundHalfEven(first);
  const std::int64_t to = store::RoundHalfEven(last);
  return FreeAgentsWhere([&](const store::PlayerRecord& p) { return p.Season >= from && p.Season <= to; });
}

std::vector<int> FreeAgentsBelow(const PlayingTimeMinimums& minimums) {
  return FreeAgentsWhere([&](const store::PlayerRecord& p) {
    const store::PitchingStatLine& pitching = p.Pitching[1];
    // One minimum reached is enough to keep a player. With minimums of 50, 10 and 5, a player with
    // 20 appearances, 29 outs and 4 games is found; 30 outs make exactly 10 innings and keep him.
    // Dividing by 3.0 preserves the thirds.
    return minimums.PlateAppearances > PlateAppearances(p) && minimums.Innings > pitching.Outs / 3.0 &&
           minimums.GamesPitched > pitching.G;
  });
}

void DeleteFreeAgentsOfSeasons(std::string_view firstText, std::string_view lastText) {
  const double first = store::Val(firstText);
  const double last = store::Val(lastText);
  // One open end is allowed at the start: 0 to 1950 takes every season up to 1950, while 1950 to 0
  // fails as a reversed range.
  if ((first <= 0 && last <= 0) || first > last) {
    platform::Tell("Please select a valid year range!");
    return;
  }
  ConfirmAndDelete(FreeAgentsOfSeasons(first, last));
}

void DeleteFreeAgentsBelow(std::string_view paText, std::string_view ipText, std::string_view gpText) {
  const PlayingTimeMinimums minimums{store::Val(paText), store::Val(ipText), store::Val(gpText)};
  static constexpr std::pair<double PlayingTimeMinimums::*, const char*> kRequired[] = {
      {&PlayingTimeMinimums::PlateAppearances, "Missing PA Minimum!"},
      {&PlayingTimeMinimums::Innings, "Missing IP Minimum!"},
      {&PlayingTimeMinimums::GamesPitched, "Missing GP Minimum!"},
  };
  // The first minimum not above 0 is reported and ends the command. All three are needed because a
  // player must fall below each, and no count of zero or more is below 0.
  for (const auto& [minimum, message] : kRequired) {
    if (minimums.*minimum <= 0) {
      platform::Tell(message);
      return;
    }
  }
  ConfirmAndDelete(FreeAgentsBelow(minimums));
}

}  // namespace zephra::teams
