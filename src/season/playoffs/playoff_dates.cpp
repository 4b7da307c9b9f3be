/*
 * Plans the dates of a whole bracket and checks them again before a game is played. Planning walks
 * one running date forward from the last game of the seeded teams through the rounds, so each date
 * depends on the ones before it. The check works on the stored dates, which the user may have
 * edited, and compares them with the played games read afresh from the file.
 */
#include "season/playoffs/playoff_dates.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoff_formats.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/playoffs.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::season {

namespace {

constexpr char kInvalidDate[] = "Invalid Game Date!";

// Makes dates of one year comparable as numbers: October 3 becomes 1003 and November 1 becomes
// 1101.
int Key(int month, int day) { return month * 100 + day; }

// Playoff dates run from autumn into the next year: a month up to April
// counts after the months from August on.
int SeasonKey(int month, int day, bool autumnSeen) { return Key(month <= 4 && autumnSeen ? month + 12 : month, day); }

bool SeededAnywhere(int team) {
  const store::LeagueTables& league = store::League();
  for (int bracket = 1; bracket <= store::kBracketCount; ++bracket) {
    for (int k = 1; k <= 16; ++k) {
      if (league.Playoffs[bracket].Seeds[k] == team) return true;
    }
  }
  return false;
}

// February always allows 29, as no year is known here. Month 0 falls under the 30-day default, so
// a game without a date passes.
bool DayFitsMonth(int month, int day) {
  int last = 30;
  if (month == 2) last = 29;
  if (month == 1 || month == 3 || month == 5 || month == 7 || month == 8 || month == 10 || month == 12) last = 31;
  return day <= last;
}

// A number as the date messages write it: a leading blank for its sign.
std::string Numbered(int n) { return " " + std::to_string(n); }

// Replaces the games in memory with those in the file. The division rounds up to take in an
// incomplete last record.
void RereadPlayedGames() {
  store::LeagueTables& league = store::League();
  store::RecordFile file(store::Folders().LeagueFolder / store::kGameScoresFile, store::kGameScoreRecordLength);
  const std::size_t size = file.ReadWhole().size();
  league.GameScoreCount = static_cast<int>((size + store::kGameScoreRecordLength - 1) / store::kGameScoreRecordLength);
  file.ReadAll(league.GameScoreCount, league.GameScores);
}

}  // namespace

void SetAllPlayoffDates2022() {
  store::LeagueTables& league = store::League();
  store::PlayoffsRecord& b = CurrentPlayoffs();
  std::vector<bool> seeded(store::kMaxTeamNumber + 1, false);
  for (int team : store::kTeamNumbers) seeded[team] = store::Teams(team).InLeague == 1 && SeededAnywhere(team);
  // The range check keeps a team number from a game record from indexing outside the list.
  auto marked = [&](int team) { return team >= 1 && team <= store::kMaxTeamNumber && seeded[team]; };
  // Stays at January 1 if no seeded team has played.
  int month = 1;
  int day = 1;
  for (int k = 0; k < league.GameScoreCount && k < static_cast<int>(league.GameScores.size()); ++k) {
    const store::ScheduleRecord& game = league.GameScores[k].Game;
    if (!marked(game.VisitorTeam) && !marked(game.HomeTeam)) continue;
    if (Key(game.Month, game.Day) > Key(month, day)) {
      month = game.Month;
      day = game.Day;
    }
  }
  // Two days here and one more in the loop put the first game three days after the last one
  // played: October 1 leads to October 4.
  store::AdvanceOneDay(month, day);
  store::AdvanceOneDay(month, day);
  int firstRound = 0;
  for (int s = 1; s <= 15 && firstRound == 0; ++s) {
    // A bye has no road team and does not count. With two seeds in each half only series 13 and 14
    // are paired, so dating starts with round 3.
    if (b.SeriesTeamB[s] != 0) firstRound = store::RoundOf(s);
  }
  if (firstRound == 0) return;
  for (int round = firstRound; round <= 4; ++round) {
    const int wins = b.RoundWins[round];
    const int format = SeriesFormat(wins);
    for (int g = 1; g <= 2 * wins - 1 && g <= 9; ++g) {
      // With one travel day, a "2-3-2" series starting October 4 plays on the 4th, 5th, 7th, 8th,
      // 9th, 11th and 12th, the extra days falling before games 3 and 6.
      int days = TravelDayBefore(wins, format, g) ? 1 + b.TravelDays : 1;
      // The running date stands at the last possible game of the round before, even if its series
      // end sooner. With 3 days between rounds, October 12 leads to October 15.
      if (g == 1 && round > firstRound) days = b.DaysBetweenRounds;
      for (int i = 0; i < days; ++i) store::AdvanceOneDay(month, day);
      // All series of a round share the same dates, including those whose teams are not known yet.
      for (int s = FirstSeriesOfRound(round); s <= LastSeriesOfRound(round); ++s) {
        b.GameMonth[store::GameEntry(s, g)] = static_cast<std::uint8_t>(month);
        b.GameDay[store::GameEntry(s, g)] = static_cast<std::uint8_t>(day);
      }
    }
  }
}

bool VerifyPlayoffDate(int series, int game) {
  if (series < 1 || series > 15 || game < 1 || game > 9) return false;
  platform::Dialogs& dialogs = platform::CurrentDialogs();
  const store::PlayoffsRecord& b = CurrentPlayoffs();
  // A length of 0 gives -1, so neither loop below runs.
  const int games = std::min(2 * WinsNeeded(b, series) - 1, 9);
  auto month = [&](int g) { return int{b.GameMonth[store::GameEntry(series, g)]}; };
  auto day = [&](int g) { return int{b.GameDay[store::GameEntry(series, g)]}; };
  for (int g = 1; g <= games; ++g) {
    if (!DayFitsMonth(month(g), day(g))) {
      dialogs.ShowMessage("Invalid Game" + Numbered(g) + " Date!", kInvalidDate);
      return false;
    }
  }
  for (int g = 1; g < games; ++g) {
    if (month(g) == 0) continue;
    // From August on, a following month up to April counts as next year's: December 31 is 1231 and
    // January 2 is 1402, so the pair is in order.
    const bool autumn = month(g) > 7;
    if (SeasonKey(month(g + 1), day(g + 1), autumn) < SeasonKey(month(g), day(g), autumn) &&
        !dialogs.AskYesNo("Game Dates Must Be In Chronologic Order! Continue?", "Possible Invalid Game Date! Continue")) {
      return false;
    }
  }
  // The comparison below needs the games as the file has them now.
  RereadPlayedGames();
  const int home = b.SeriesTeamA[series];
  const int road = b.SeriesTeamB[series];
  for (const store::GameScoreRecord& score : store::League().GameScores) {
    const store::ScheduleRecord& played = score.Game;
    if (!store::IsPlayoffGame(score)) continue;
    // The tests against 0 keep an empty slot from matching a game record without a team.
    const bool involved = (home != 0 && (played.VisitorTeam == home || played.HomeTeam == home)) ||
                          (road != 0 && (played.VisitorTeam == road || played.HomeTeam == road));
    if (!involved) continue;
    const bool autumn = played.Month > 7;
    // A game on the same day counts as a conflict too. The first conflict found settles the result
    // by the user's answer, and later games are not looked at.
    if (SeasonKey(played.Month, played.Day, autumn) >= SeasonKey(month(game), day(game), autumn)) {
      return dialogs.AskYesNo("Game" + Numbered(game) +
                                  " must be played later than this date. One or more teams has already played past "
                                  "this date.",
                              kInvalidDate);
    }
  }
  return true;
}

}  // namespace zephra::season
