/*
 * Loads the schedule and completes it in a chain of steps that build on each other. The file is
 * read and its parks, game numbers and day or night letters are put in order, with a second
 * reading if values were out of range. Then the played games are loaded against this schedule,
 * missing results are copied from them, and the one-time conversions run. The display slots come
 * last because they depend on the final letters and game numbers. Steps that change stored data
 * save the schedule themselves.
 */
#include <algorithm>
#include <map>
#include <numeric>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/dialogs.h"
#include "store/league/teams/team_numbers.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/open/league_opening.h"
#include "store/setup/data_folders.h"
#include "store/records/record_file.h"
#include "store/league/schedule/schedule.h"
#include "store/league/schedule/schedule_day_night.h"
#include "store/league/schedule/schedule_file_name.h"
#include "store/state/state.h"

namespace zephra::store {

namespace {

using GameKey = std::tuple<int, int, int, int>;  // month, day, visitor, home

GameKey KeyOf(const ScheduleRecord& g) { return {g.Month, g.Day, g.VisitorTeam, g.HomeTeam}; }

// Calls visit with each group of games sharing teams and date, in the order
// of their dates and teams, each group in game-number order.
template <class Visit>
void ForEachGameGroup(Visit visit) {
  const LeagueTables& league = League();
  std::vector<int> games(static_cast<std::size_t>(std::max(league.ScheduleCount, 0)));
  std::iota(games.begin(), games.end(), 1);
  const auto key = [&league](int g) { return KeyOf(league.Schedule[g]); };
  // The sort is not stable, so the game number in the pair is what keeps each group in game order.
  std::ranges::sort(games, [&key](int a, int b) { return std::pair(key(a), a) < std::pair(key(b), b); });
  for (std::size_t from = 0; from < games.size();) {
    std::size_t to = from + 1;
    while (to < games.size() && key(games[to]) == key(games[from])) ++to;
    // The grouping reads the keys as it goes, so a visitor may change game numbers or letters but
    // not dates or teams. The span is valid during the call only.
    visit(std::span<const int>(games.data() + from, to - from));
    from = to;
  }
}

void ReadScheduleFile(const std::filesystem::path& folder) {
  LeagueTables& league = League();
  RecordFile file(folder / league.ScheduleFileName, kScheduleRecordLength);
  int count = file.CountRecordsRounded();
  if (count > kScheduleCapacity) {
    platform::CurrentDialogs().ShowMessage(
        "The schedule holds " + std::to_string(count) + " games; only the first " +
            std::to_string(kScheduleCapacity) + " are loaded.",
        "Schedule File");
    count = kScheduleCapacity;
  }
  std::vector<ScheduleRecord> games;
  file.ReadAll(count, games);
  // Clears what a longer schedule loaded before left behind. It must run before ScheduleCount
  // takes the new value, which would hide the old end.
  for (int g = count + 1; g <= league.ScheduleCount; ++g) league.Schedule[g] = ScheduleRecord{};
  league.ScheduleCount = count;
  const int year = league.LeagueRules.ScheduleSeasonYear;
  for (int g = 1; g <= count; ++g) {
    ScheduleRecord& game = league.Schedule[g] = games[g - 1];
    if (HasStatus(game, 'D')) SetStatus(game, 'a');
    // Months past December wrap round: 16 becomes 4.
    if (game.Month > 12) game.Month = static_cast<std::uint8_t>(game.Month - 12);
    // The year stored in the record is replaced by the season year that LoadSchedule has just set.
    game.Year = static_cast<std::int16_t>(year);
  }
}

// A historical schedule of 2012 listed these games as second games of their day.
void RepairSchedule2012(const LeagueTeamsView& teams) {
  LeagueTables& league = League();
  // Game 208 serves as the sign that the list still needs the change; once its number is 1 the
  // rest is left alone.
  if (teams.Season(1) != 2012 || league.ScheduleCount <= 2300 || league.Schedule[208].GameOfDay <= 1) return;
  for (int g : {208, 235, 261, 422, 464, 719, 1069, 1152, 1253, 1398, 1575, 1786, 1845, 1980, 2088,
                2214, 2215, 2274, 2290, 2370}) {
    league.Schedule[g].GameOfDay = 1;
  }
}

// Parks and game numbers; true when a game held values out of range.
bool RepairParks() {
  LeagueTables& league = League();
  bool repaired = false;
  for (int g = 1; g <= league.ScheduleCount; ++g) {
    ScheduleRecord& game = league.Schedule[g];
    // A record without the marker gets default values, but this does not count as a repair, so it
    // alone causes no saving and second reading.
    if (game.ParkMarker != 99) {
      game.Park = 9999;
      game.ParkMarker = 99;
      game.GameOfDay = 1;
    }
    if (game.Park > 9999 || game.GameOfDay > 2) {
      game.Park = 9999;
      game.GameOfDay = 1;
      repaired = true;
    }
  }
  return repaired;
}

void NumberDoubleheaders() {
  LeagueTables& league = League();
  ForEachGameGroup([&league](std::span<const int> games) {
    const ScheduleRecord& first = league.Schedule[games.front()];
    if (first.Month < 1 || first.Month > 12 || first.Day == 0) return;
    // The first game of the group keeps its number and every later one becomes game 2. Groups
    // without a usable date are skipped, as their games need not belong together.
    for (std::size_t i = 1; i < games.size(); ++i) league.Schedule[games[i]].GameOfDay = 2;
  });
}

void RestoreResults(const std::filesystem::path& folder) {
  LeagueTables& league = League();
  int played = 0;
  for (int g = 1; g <= league.ScheduleCount; ++g) played += HasStatus(league.Schedule[g], 'P');
  int regularScores = 0;
  std::map<std::tuple<int, int, int, int, int>, const ScheduleRecord*> scores;
  for (const GameScoreRecord& score : league.GameScores) {
    if (IsPlayoffGame(score)) continue;
    ++regularScores;
    const ScheduleRecord& s = score.Game;
    // The map points into GameScores, which must not change size while it is in use. Of several
    // scores with the same key the first is kept.
    scores.emplace(std::make_tuple(int{s.Month}, int{s.Day}, int{s.GameOfDay}, int{s.VisitorTeam}, int{s.HomeTeam}), &s);
  }
  // Results are looked for only when the schedule shows fewer played games than there are regular
  // scores, as with 10 against 12.
  if (played >= regularScores) return;
  for (int g = 1; g <= league.ScheduleCount; ++g) {
    ScheduleRecord& game = league.Schedule[g];
    // Games with any other status keep what they have, even if a score matches.
    if (!HasStatus(game, 'U')) continue;
    const auto found = scores.find({game.Month, game.Day, game.GameOfDay, game.VisitorTeam, game.HomeTeam});
    if (found == scores.end()) continue;
    const ScheduleRecord& s = *found->second;
    SetStatus(game, 'P');
    game.Title = s.Title;
    game.ResultFormatYear = 2004;
    game.InningsPlayed = s.InningsPlayed;
    game.RainShortened = s.RainShortened;
    game.Runs = s.Runs;
    game.Hits = s.Hits;
    game.Errors = s.Errors;
    game.TeamRecords = s.TeamRecords;
    game.WinningPitcherText = s.WinningPitcherText;
    game.LosingPitcherText = s.LosingPitcherText;
    game.SavePitcherText = s.SavePitcherText;
    game.InjuryNote = s.InjuryNote;
    game.BoxFile = s.BoxFile;
    game.GameOfDay = s.GameOfDay;
  }
  SaveScheduleRecord(folder);
}

// Before night baseball the first game of a doubleheader was a day game,
// and the second was played in the same light as the first.
void ConvertEarlyDoubleheaders(const std::filesystem::path& folder) {
  LeagueTables& league = League();
  LeagueRulesRecord& rules = league.LeagueRules;
  // Schedules from 1970 on return before the marker is set. For the others it is set and saved at
  // once, so the conversion runs a single time even when no doubleheader is found.
  if (rules.ScheduleConvertMarker == 199 || league.ScheduleCount == 0 || league.Schedule[1].Year >= 1970) return;
  rules.ScheduleConvertMarker = 199;
  SaveLeagueRules(folder);
  const bool early = league.Schedule[1].Year <= 1940;
  bool found = false;
  ForEachGameGroup([&](std::span<const int> games) {
    for (int second : games) {
      if (league.Schedule[second].GameOfDay != 2) continue;
      for (int first : games) {
        if (league.Schedule[first].GameOfDay != 1) continue;
        found = true;
        // Up to 1940 both games end as day games, since the second copies the letter just set.
        // From 1941 to 1969 the first keeps its letter and the second follows it.
        if (early) SetDayNight(league.Schedule[first], 'D');
        SetDayNight(league.Schedule[second], DayNight(league.Schedule[first]));
      }
    }
  });
  if (found) SaveScheduleRecord(folder);
}

void MakeChicagoDayGames(const std::filesystem::path& folder, const LeagueTeamsView& teams) {
  LeagueTables& league = League();
  LeagueRulesRecord& rules = league.LeagueRules;
  if (rules.ChicagoDayGamesMarker == 99) return;
  rules.ChicagoDayGamesMarker = 99;
  if (teams.Season(1) > 1985) return;
  bool changed = false;
  for (int g = 1; g <= league.ScheduleCount; ++g) {
    ScheduleRecord& game = league.Schedule[g];
    const int home = game.HomeTeam;
    // Contains is tested before the team is looked up. The city is compared by its first seven
    // letters, so a longer name beginning with "Chicago" also matches.
    if (TeamLeagueByNumber(home) != 1 || !teams.Teams.Contains(home) || teams.Teams[home].City.substr(0, 7) != "Chicago") continue;
    // Must be noted before the letter is set; without a change nothing is saved.
    if (DayNight(game) != 'D') changed = true;
    SetDayNight(game, 'D');
  }
  if (changed) {
    SaveScheduleRecord(folder);
    SaveLeagueRules(folder);
  }
}

void SeparateSameNumberedGames() {
  LeagueTables& league = League();
  ForEachGameGroup([&league](std::span<const int> games) {
    for (std::size_t i = 0; i < games.size(); ++i) {
      for (std::size_t j = i + 1; j < games.size(); ++j) {
        ScheduleRecord& a = league.Schedule[games[i]];
        ScheduleRecord& b = league.Schedule[games[j]];
        if (a.GameOfDay != b.GameOfDay) continue;
        // Two games numbered 1 and 1 become 1 and 2 by raising the later one; 2 and 2 become 1 and
        // 2 by lowering the earlier one.
        if (b.GameOfDay == 1) {
          b.GameOfDay = 2;
        } else if (b.GameOfDay == 2) {
          a.GameOfDay = 1;
        }
      }
    }
  });
}

void SetDisplaySlots(const LeagueTeamsView& teams) {
  LeagueTables& league = League();
  for (int g = 1; g <= league.ScheduleCount; ++g) {
    const ScheduleRecord& game = league.Schedule[g];
    if (game.HomeTeam == 0) continue;
    // A night game adds 6 and a later game of the day adds 3: time zone 2 gives slot 3 by day, 9
    // at night and 12 for the second game at night.
    int slot = teams.TimeZoneOf(game.HomeTeam) + 1;
    if (DayNight(game) == 'N') slot += 6;
    if (game.GameOfDay > 1) slot += 3;
    league.ScheduleDisplaySlot[g] = static_cast<std::uint8_t>(slot);
  }
  ForEachGameGroup([&league](std::span<const int> games) {
    for (int first : games) {
      if (league.Schedule[first].HomeTeam == 0 || league.Schedule[first].GameOfDay != 1) continue;
      for (int other : games) {
        if (other == first || league.Schedule[other].GameOfDay <= 1) continue;
        // The first game of a doubleheader moves one slot ahead of the single games in its zone,
        // from 3 to 2 in a day game of zone 2. Both games get the mark.
        --league.ScheduleDisplaySlot[first];
        league.DoubleheaderMark[first] = 1;
        league.DoubleheaderMark[other] = 1;
      }
    }
  });
}

}  // namespace

void LoadSchedule() {
  LeagueTeamsView teams = GatherLeagueTeams();
  LoadSchedule(teams);
}

void LoadSchedule(const LeagueTeamsView& teams) {
  // Only the forms that take the open league's folder check it; a folder passed in is used as
  // given.
  CheckLeagueFolder();
  LoadSchedule(Folders().LeagueFolder, teams);
}

void LoadSchedule(const std::filesystem::path& folder) { LoadSchedule(folder, GatherLeagueTeams()); }

void LoadSchedule(const std::filesystem::path& folder, const LeagueTeamsView& givenTeams) {
  // A copy of its own, because ConvertDayNight may correct abbreviations and the caller's view is
  // constant.
  LeagueTeamsView teams = givenTeams;
  LeagueTables& league = League();
  for (int pass = 1; pass <= 2; ++pass) {
    SetScheduleFileName();
    league.LeagueRules.ScheduleSeasonYear = static_cast<std::int16_t>(teams.FirstInLeagueSeason(80));
    ReadScheduleFile(folder);
    RepairSchedule2012(teams);
    const bool repaired = RepairParks();
    NumberDoubleheaders();
    ConvertDayNight(teams);
    // A repaired schedule is saved and read again, so that memory matches the file after deleted
    // and empty records are left out. The second pass ends the loop whatever it finds.
    if (!repaired || pass == 2) break;
    SaveScheduleRecord(folder);
  }
  for (int g = 1; g <= kScheduleCapacity; ++g) {
    // Taken before RestoreResults runs, so a game it turns from 'U' to 'P' still has 'U' as its
    // loaded status. The loop covers the whole capacity to clear slots and marks of an earlier,
    // longer schedule.
    league.Schedule[g].LoadedStatus = g <= league.ScheduleCount ? league.Schedule[g].Status : FixedText<1>{};
    if (g > league.ScheduleCount) league.Schedule[g].LoadedStatus.Set("X");
    league.ScheduleDisplaySlot[g] = 0;
    league.DoubleheaderMark[g] = 0;
  }
  // Needs the schedule above to tell regular games from playoff games, and RestoreResults needs
  // the scores and marks this leaves behind.
  LoadGameScores(folder, teams);
  RestoreResults(folder);
  for (int g = 1; g <= league.ScheduleCount; ++g) {
    std::uint8_t& gameOfDay = league.Schedule[g].GameOfDay;
    // A 3 is let through, while 0 and anything above 3 become 1. The doubleheader steps below look
    // for the numbers 1 and 2.
    if (gameOfDay == 0 || gameOfDay > 3) gameOfDay = 1;
  }
  ConvertEarlyDoubleheaders(folder);
  MakeChicagoDayGames(folder, teams);
  SeparateSameNumberedGames();
  SetDisplaySlots(teams);
}

}  // namespace zephra::store
