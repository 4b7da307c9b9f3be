/*
 * Applies one playoff game to its series in the bracket record. The win is credited first, because
 * the count of games played, the travel day, the slot for the game's result and the winner's
 * advance all follow from the new win counts. The changes stay in the record passed in; saving it
 * is left to the caller.
 */
#include "postgame/playoffs/playoff_series_update.h"

#include <algorithm>
#include <span>

#include "store/league/schedule/playoffs.h"
#include "store/basics/numbers.h"

namespace zephra::postgame {

namespace {

constexpr int kFinalSeries = 15;
constexpr int kGamesPerSeries = 9;

struct TravelRule {
  int winsNeeded;
  int option;
  std::span<const int> gamesPlayed;
};

constexpr int kTwoAny[] = {1, 2};
constexpr int kThree0[] = {2};
constexpr int kThree1[] = {2, 4};
constexpr int kThree2[] = {1, 3};
constexpr int kFour0[] = {2, 5};
constexpr int kFour1[] = {2, 4, 5, 6, 7};
constexpr int kFive0[] = {2, 4, 6, 8};
constexpr int kFive1[] = {3, 7};

// After how many games of a series the next game waits a travel day.
constexpr TravelRule kTravelRules[] = {{2, 0, kTwoAny}, {2, 1, kTwoAny}, {3, 0, kThree0}, {3, 1, kThree1},
                                       {3, 2, kThree2}, {4, 0, kFour0},  {4, 1, kFour1},  {5, 0, kFive0},
                                       {5, 1, kFive1}};

// With three wins needed and option 1, this is true after games 2 and 4. A pair of length and
// option without a rule gives false, so the next game simply falls on the following day.
bool TravelDayAfter(int winsNeeded, int option, int gamesPlayed) {
  for (const TravelRule& rule : kTravelRules) {
    if (rule.winsNeeded != winsNeeded || rule.option != option) continue;
    return std::ranges::find(rule.gamesPlayed, gamesPlayed) != rule.gamesPlayed.end();
  }
  return false;
}

// The first winner to arrive takes the empty A place and the second takes B, with 0 meaning empty.
// The final, series 15, has no next series. The zeroed date clears whatever next-game date that
// series held.
void MoveWinnerOn(store::PlayoffsRecord& b, int series, int winner) {
  if (series >= kFinalSeries) return;
  const int next = store::NextSeries(series);
  if (b.SeriesTeamA[next] == 0) {
    b.SeriesTeamA[next] = store::ClampToInt16(winner);
  } else {
    b.SeriesTeamB[next] = store::ClampToInt16(winner);
  }
  b.NextGameMonth[next] = 0;
  b.NextGameDay[next] = 0;
}

}  // namespace

void UpdatePlayoffSeries(store::PlayoffsRecord& b, const SeriesGame& game) {
  const int s = game.Series;
  if (s < 1 || s > kFinalSeries) return;
  const int round = std::clamp(game.Round, 1, 4);
  b.LastGameMonth[s] = store::ClampToByte(game.Month);
  b.LastGameDay[s] = store::ClampToByte(game.Day);
  int month = game.Month;
  int day = game.Day;
  // The next game is a day later by default, and a travel day adds one more: a game on the 5th
  // followed by travel puts the next on the 7th.
  store::AdvanceOneDay(month, day);

  const int needed = b.RoundWins[round];
  int decidedBy = 0;
  if (game.WinnerTeam != 0 && game.WinnerTeam == b.SeriesTeamA[s]) {
    ++b.SeriesWinsA[s];
    // Testing for equality makes the series decided only by the game that reaches the needed wins,
    // so a later win could not move the team on twice.
    if (b.SeriesWinsA[s] == needed) decidedBy = game.WinnerTeam;
  } else if (game.WinnerTeam != 0 && game.WinnerTeam == b.SeriesTeamB[s]) {
    ++b.SeriesWinsB[s];
    if (b.SeriesWinsB[s] == needed) decidedBy = game.WinnerTeam;
  }
  // Counted after the credit, so it is this game's own number within the series and selects its
  // result entry below.
  const int played = b.SeriesWinsA[s] + b.SeriesWinsB[s];
  if (decidedBy == 0 && TravelDayAfter(needed, game.FormatOption, played)) store::AdvanceOneDay(month, day);
  b.NextGameMonth[s] = store::ClampToByte(month);
  b.NextGameDay[s] = store::ClampToByte(day);

  if (played >= 1 && played <= kGamesPerSeries) {
    const int entry = store::GameEntry(s, played);
    b.GameResults[entry] = game.VisitorsName + " " + std::to_string(game.VisitorsRuns) + " " + game.HomeName + " " +
                           std::to_string(game.HomeRuns);
    b.GameBoxFiles[entry] = game.BoxFileName;
    b.PlayedMonth[entry] = store::ClampToByte(game.Month);
    b.PlayedDay[entry] = store::ClampToByte(game.Day);
  }
  if (decidedBy != 0) MoveWinnerOn(b, s, decidedBy);
}

}  // namespace zephra::postgame
