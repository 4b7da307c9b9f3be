/*
 * Carries a prepared box into the league's records: a new played-game record, the schedule entry
 * and the playoff series. ImportedGameScore only builds its record; the caller appends it and
 * passes the resulting number to the other two, which name the box file by it. Those two change
 * the league tables in memory and then save the one entry or bracket they touched. The playoff
 * mark and schedule number of the box must be settled before these functions run.
 */
#include "exchange/files/import/imported_game_records.h"

#include <algorithm>

#include "exchange/files/played_dates.h"
#include "store/basics/numbers.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/playoffs.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::exchange::files {

namespace {

constexpr int kRecordMark = 2004;
constexpr int kGamesPerSeries = 9;
constexpr int kFinalSeries = 15;

template <std::size_t N, std::size_t M>
void TakeFirst(store::FixedText<N>& to, const store::FixedText<M>& from) {
  // Fits texts of different widths: a 20-character source gives a 12-character field its first 12.
  to = from.Raw().substr(0, std::min(N, M));
}

int SideHomeRuns(const postgame::BoxScoreRecord& box, int side) {
  int sum = 0;
  for (int e = 1; e <= postgame::kBoxEntriesPerSide; ++e) {
    const int k = postgame::BoxEntry(side, e);
    // An entry without a player number adds nothing, whatever its batting cells hold.
    if (box.Game.PlayerNumbers[k] == 0) continue;
    // A player's home runs are split over two batting lines, and the side's total needs both.
    sum += box.Game.Batting(k, 1).HR + box.Game.Batting(k, 2).HR;
  }
  return sum;
}

void TakeDecisions(store::ScheduleRecord& to, const postgame::BoxScoreRecord& box) {
  TakeFirst(to.WinningPitcherText, box.Game.WinningPitcherText);
  TakeFirst(to.LosingPitcherText, box.Game.LosingPitcherText);
  TakeFirst(to.SavePitcherText, box.Game.SavePitcherText);
}

// A number outside the team range gives an empty name instead of a lookup in the team table.
std::string City(int team) { return store::IsTeamNumber(team) ? store::Teams(team).City.Str() : std::string(); }

// The series of both teams: the last match over the brackets.
bool FindSeries(int a, int b, int& bracket, int& series) {
  // Both stay 0 when no series fits. The loops do not stop at a match: a pair found in bracket 1,
  // series 3 and again in bracket 2, series 1 gives the latter.
  bracket = series = 0;
  const store::LeagueTables& league = store::League();
  for (int n = 1; n <= store::kBracketCount; ++n) {
    const store::PlayoffsRecord& p = league.Playoffs[n];
    for (int s = 1; s <= kFinalSeries; ++s) {
      // The teams are compared both ways round, since the callers pass visitors and home, which
      // need not follow the series' A and B.
      if ((p.SeriesTeamA[s] == a && p.SeriesTeamB[s] == b) || (p.SeriesTeamA[s] == b && p.SeriesTeamB[s] == a)) {
        bracket = n;
        series = s;
      }
    }
  }
  return series > 0;
}

void MoveWinnerOn(store::PlayoffsRecord& p, int series, int winner, int gameDate) {
  // The last series has no next one, so its winner is moved nowhere.
  if (series >= kFinalSeries) return;
  const int next = store::NextSeries(series);
  // A team number of 0 means the place is still open: the first winner to arrive takes place A,
  // the next one place B.
  if (p.SeriesTeamA[next] == 0) {
    p.SeriesTeamA[next] = store::ClampToInt16(winner);
  } else {
    p.SeriesTeamB[next] = store::ClampToInt16(winner);
  }
  // Only a deciding game later than the date held for this series passes its date on: 1012 is
  // split into month 10 and day 12.
  if (gameDate > DateNumber(p.NextGameMonth[series], p.NextGameDay[series])) {
    p.NextGameMonth[next] = store::ClampToByte(gameDate / 100);
    p.NextGameDay[next] = store::ClampToByte(gameDate % 100);
  }
}

// Visitors come first, as in "Springfield 3 Riverton 5". RecordedGame compares this text with the
// stored results, so a change of form would stop it from finding entries written earlier.
std::string ResultText(const postgame::BoxScoreRecord& box) {
  const postgame::BoxHeader& h = box.Header;
  return City(h.SideTeam[1]) + " " + std::to_string(h.TeamRuns[1]) + " " + City(h.SideTeam[2]) + " " +
         std::to_string(h.TeamRuns[2]);
}

// The game already in the series' entries: the first of the game's date and
// result whose box name is not yet the new one.
int RecordedGame(const store::PlayoffsRecord& p, int series, const postgame::BoxScoreRecord& box,
                 const std::string& boxName) {
  const std::string result = ResultText(box);
  for (int g = 1; g <= kGamesPerSeries; ++g) {
    const int e = store::GameEntry(series, g);
    if (p.PlayedMonth[e] != box.Header.Month || p.PlayedDay[e] != box.Header.Day) continue;
    if (p.GameResults[e].Str() == result && p.GameBoxFiles[e].Str() != boxName) return e;
  }
  return 0;
}

}  // namespace

// Number 12 gives "BOX12". The played game, the schedule entry, the series entry and the .BOX file
// on disk are tied together by this name, so they must all take it from here.
std::string ImportedBoxName(int number) { return "BOX" + std::to_string(number); }

store::GameScoreRecord ImportedGameScore(const postgame::BoxScoreRecord& box, int number) {
  store::GameScoreRecord r;
  store::ScheduleRecord& g = r.Game;
  const postgame::BoxHeader& h = box.Header;
  g.BoxFile = ImportedBoxName(number);
  g.ResultFormatYear = kRecordMark;
  g.Month = h.Month;
  g.Day = h.Day;
  g.Year = h.Year;
  g.InningsPlayed = box.Game.Inning;
  TakeDecisions(g, box);
  TakeFirst(g.PlayedDate, h.SavedDate);
  TakeFirst(g.Title, box.GameTitle);
  // HeldPlayedGame later compares this mark, so it must be written in the same two letters.
  g.PlayoffMark = box.PlayoffGame.bytes[0] == 'Y' ? "P" : "L";
  r.ClearedMarker = box.SummaryMarker;
  r.ScheduleGameNumber = box.SummaryScheduleGame;
  r.Note = box.SummaryHeadline;
  for (int side = 1; side <= 2; ++side) {
    r.SideTexts[side] = box.SummarySideNotes[side];
    for (int k = 1; k <= 3; ++k) {
      // The box takes the side first and the line second, while LineIndex takes the line first.
      r.LineTexts[store::LineIndex(k, side)] = box.SummaryHitterLines(side, k);
      r.LineValues[store::LineIndex(k, side)] = box.SummaryHitterScores(side, k);
    }
    g.Runs[side] = h.TeamRuns[side];
    g.Hits[side] = h.TeamHits[side];
    g.Errors[side] = h.TeamErrors[side];
    // Runs, hits and errors are copied from the header, but home runs are added up from the
    // batting lines and limited to what a byte holds.
    g.HomeRuns[side] = store::ClampToByte(SideHomeRuns(box, side));
    g.TeamRecords[side] = box.Game.TeamRecordTexts[side];
  }
  g.VisitorTeam = h.SideTeam[1];
  g.HomeTeam = h.SideTeam[2];
  return r;
}

// The entry number indexes the schedule unchecked, so it must name an existing entry; the import
// calls this only for numbers above 0.
void MarkScheduleEntryPlayed(const std::filesystem::path& league, int entry, const postgame::BoxScoreRecord& box, int number) {
  store::ScheduleRecord& e = store::League().Schedule[entry];
  store::SetStatus(e, 'P');
  for (int side = 1; side <= 2; ++side) {
    e.Runs[side] = box.Header.TeamRuns[side];
    e.TeamRecords[side] = box.Game.TeamRecordTexts[side];
  }
  TakeFirst(e.Title, box.GameTitle);
  TakeFirst(e.WinningPitcherText, box.Game.WinningPitcherText);
  TakeFirst(e.LosingPitcherText, box.Game.LosingPitcherText);
  TakeFirst(e.SavePitcherText, box.Game.SavePitcherText);
  e.BoxFile = ImportedBoxName(number);
  e.ResultFormatYear = kRecordMark;
  e.InningsPlayed = box.Game.Inning;
  e.RainShortened = box.CalledForRain == 1 ? "Y" : "N";
  // Saved last, so that the file receives the entry with its status, result and box name together.
  store::SaveScheduleGame(league, entry);
}

void UpdateImportedSeries(const std::filesystem::path& league, const postgame::BoxScoreRecord& box, int winningSide, int number,
                          SeriesCredit credit) {
  int bracket = 0;
  int s = 0;
  // Teams that share no series leave the brackets unchanged and nothing is written.
  if (!FindSeries(box.Header.SideTeam[1], box.Header.SideTeam[2], bracket, s)) return;
  store::PlayoffsRecord& p = store::League().Playoffs[bracket];
  const std::string boxName = ImportedBoxName(number);
  // The wins of such a game are counted already, so this path returns before the counting below
  // and saves only when an entry took the new name.
  if (credit == SeriesCredit::BoxNameOnly) {
    if (const int e = RecordedGame(p, s, box, boxName); e > 0) {
      p.GameBoxFiles[e] = boxName;
      store::SavePlayoffBracket(league, bracket);
    }
    return;
  }
  const int winner = box.Header.SideTeam[winningSide];
  // The wins needed depend on the round the series belongs to.
  const int needed = p.RoundWins[store::RoundOf(s)];
  bool decided = false;
  if (winner == p.SeriesTeamB[s]) {
    p.SeriesWinsB[s] = store::ClampToByte(p.SeriesWinsB[s] + 1);
    // Equality, not "at least", moves a winner on just once: with 4 needed, the fourth win does it
    // and a fifth would not fill another place in the next series.
    decided = p.SeriesWinsB[s] == needed;
  } else if (winner == p.SeriesTeamA[s]) {
    p.SeriesWinsA[s] = store::ClampToByte(p.SeriesWinsA[s] + 1);
    decided = p.SeriesWinsA[s] == needed;
  }
  const int gameDate = DateNumber(box.Header.Month, box.Header.Day);
  if (decided) MoveWinnerOn(p, s, winner, gameDate);
  // Counted after the new win, the sum is this game's place in the series: 2 wins to 1 makes it
  // game 3. Beyond nine games the win still counts, but no entry is written.
  const int g = p.SeriesWinsA[s] + p.SeriesWinsB[s];
  if (g >= 1 && g <= kGamesPerSeries) {
    const int e = store::GameEntry(s, g);
    p.GameResults[e] = ResultText(box);
    p.GameBoxFiles[e] = boxName;
    p.PlayedMonth[e] = box.Header.Month;
    p.PlayedDay[e] = box.Header.Day;
  }
  // One save covers the win, the game's entry and the next series' new team, which all lie in the
  // same bracket record.
  store::SavePlayoffBracket(league, bracket);
}

}  // namespace zephra::exchange::files
