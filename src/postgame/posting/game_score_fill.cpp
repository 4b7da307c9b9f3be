/*
 * Fills the two records of a finished game: the played-game record and the schedule entry. Both go
 * through SetResult for the shared result fields, and its padded flag tells the two apart; each
 * caller then adds its own fields. Texts for pitchers and teams are built from the statistics as
 * they stand, so those must already include this game, except for the playoff series wins, to
 * which the game is added here.
 */
#include "postgame/posting/game_score_fill.h"

#include <cstdio>
#include <tuple>
#include <utility>

#include "game/run_flags.h"
#include "game/state.h"
#include "postgame/bookkeeping/game_parts.h"
#include "postgame/box_file/box_date_text.h"
#include "postgame/state.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

constexpr int kResultFormat = 2004;
constexpr int kSummaryMark = 99;

// The decision counts come from the playoff line in a playoff game and from pitching set 2
// otherwise.
const store::PitchingStatLine& DecisionLine(int side, int slot) {
  if (game::Game().PlayoffGame) return store::Sides().SidePlayoffStats(side, slot).PlayoffPitching;
  return store::Sides().SidePlayers(side, slot).Pitching[2];
}

// Wins and losses of the side's team in its playoff series after this game.
std::pair<int, int> SeriesRecord(int side) {
  // Adds this game to the stored series wins, so it must run before UpdatePlayoffSeries credits
  // the same game, or it would count twice. A side leading 2-1 that wins again gives 3-1.
  const game::GameState& g = game::Game();
  const store::LeagueTables& league = store::League();
  const int series = g.PlayoffSeriesIndex;
  const bool won = WinningSideOfGame() == side;
  int wins = won ? 1 : 0;
  int losses = won ? 0 : 1;
  // Without a valid bracket or series there is nothing stored to add to, and the record is this
  // game alone, 1-0 or 0-1.
  if (!store::Array1<int, 1, store::kBracketCount>::Contains(league.CurrentBracket) || series < 1 || series > 15) {
    return {wins, losses};
  }
  const store::PlayoffsRecord& b = league.Playoffs[league.CurrentBracket];
  const int team = store::Sides().SideTeam[side];
  if (team == b.SeriesTeamA[series]) {
    wins += b.SeriesWinsA[series];
    losses += b.SeriesWinsB[series];
  } else if (team == b.SeriesTeamB[series]) {
    wins += b.SeriesWinsB[series];
    losses += b.SeriesWinsA[series];
  }
  return {wins, losses};
}

void SetDecisionTexts(store::ScheduleRecord& r, bool saveOnlyWhenThere) {
  const game::GameState& g = game::Game();
  const game::PitchersOfRecord& rec = g.Record;
  r.WinningPitcherText = DecisionText(rec.WinningPitcherSide, rec.WinningPitcherSlot, false);
  r.LosingPitcherText = DecisionText(rec.LosingPitcherSide, rec.LosingPitcherSlot, false);
  const int save = g.Counts.SavePitcherSlot;
  // A save can only belong to the winning side, so that side is used with the save slot.
  if (save > 0) {
    r.SavePitcherText = DecisionText(rec.WinningPitcherSide, save, true);
  } else if (!saveOnlyWhenThere) {
    // Needed for the played game, which starts as a copy of the schedule entry and could carry
    // over its old text. With saveOnlyWhenThere set, the existing text stays.
    r.SavePitcherText = "";
  }
}

// What the schedule entry and the played game both record of the result.
void SetResult(store::ScheduleRecord& r, int number, bool padded) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  r.Title = Box().GameTitle;
  r.ResultFormatYear = kResultFormat;
  r.InningsPlayed = store::ClampToByte(c.Inning);
  for (int side = 1; side <= 2; ++side) {
    r.Runs[side] = store::ClampToByte(c.TeamRuns[side]);
    r.Hits[side] = store::ClampToByte(c.TeamHits[side]);
    r.Errors[side] = store::ClampToByte(c.TeamErrors[side]);
    r.TeamRecords[side] = SideRecordText(side, padded);
  }
  // The unpadded caller is the schedule entry, which keeps its save text when no save was made;
  // the padded played game clears it.
  SetDecisionTexts(r, !padded);
  r.InjuryNote = g.Lists.GameInjuryNotes.View();
  r.BoxFile = BoxBaseName(number);
}

}  // namespace

std::string BoxBaseName(int number) { return "BOX" + std::to_string(number); }

std::string DecisionText(int side, int slot, bool save) {
  // Rejects a bad side or slot before either is used as an index, so a game without such a pitcher
  // yields an empty text.
  if (side < 1 || side > 2 || !IsRosterSlot(slot)) return {};
  const std::string name = store::Sides().SidePlayers(side, slot).ShortName.Str();
  const store::PitchingStatLine& line = DecisionLine(side, slot);
  if (save) return name + " " + std::to_string(line.Sv);
  return name + " " + std::to_string(line.W) + "-" + std::to_string(line.L);
}

std::string SideRecordText(int side, bool padded) {
  int wins = 0;
  int losses = 0;
  if (game::Game().PlayoffGame) {
    // Series wins come with this game added, while the season record below is read as stored. A
    // side without a valid team number shows 0-0.
    std::tie(wins, losses) = SeriesRecord(side);
  } else if (const int team = store::Sides().SideTeam[side]; store::IsTeamNumber(team)) {
    wins = store::Teams(team).Wins;
    losses = store::Teams(team).Losses;
  }
  // Two ints of at most 11 characters, the dash and the terminator need 24, so nothing is cut off.
  char text[32];
  if (padded) {
    std::snprintf(text, sizeof text, "%3d-%-3d", wins, losses);
  } else {
    std::snprintf(text, sizeof text, "%d-%d", wins, losses);
  }
  return text;
}

store::GameScoreRecord BuildGameScore(const store::ScheduleRecord& entry, int number) {
  const game::GameState& g = game::Game();
  const GameSummary& s = Summary();
  store::GameScoreRecord score;
  store::ScheduleRecord& r = score.Game;
  // The copy has to come first, since the lines after it overwrite the fields this game knows. r
  // refers into score, so writing to it fills the record that is returned.
  r = entry;
  r.VisitorTeam = store::ClampToByte(store::Sides().SideTeam[1]);
  r.HomeTeam = store::ClampToByte(store::Sides().SideTeam[2]);
  r.Month = store::ClampToByte(g.CurrentMonth);
  r.Day = store::ClampToByte(g.CurrentDay);
  r.Year = store::ClampToInt16(g.Records.CurrentYear);
  SetResult(r, number, true);
  for (int side = 1; side <= 2; ++side) r.HomeRuns[side] = store::ClampToByte(s.TeamHomeRuns[side]);
  r.PlayedDate = TodayDateText('-');
  r.PlayoffMark = g.PlayoffGame ? "P" : "L";
  // The entry's own value is kept only during automatic play; otherwise the game is stored as 1.
  r.GameOfDay = game::Run().AutoPlayActive ? entry.GameOfDay : 1;
  score.ClearedMarker = kSummaryMark;
  score.ScheduleGameNumber = store::ClampToInt16(g.CurrentScheduleGame);
  score.Note = s.GameSummaryHeadline;
  for (int side = 1; side <= 2; ++side) {
    score.SideTexts[side] = s.GameSummarySideNotes[side];
    for (int line = 1; line <= 3; ++line) {
      // Three hitter lines for each of two sides are stored in flat arrays, and the text and its
      // score share one index so they stay paired.
      score.LineTexts[store::LineIndex(line, side)] = s.GameSummaryHitterLines(side, line);
      score.LineValues[store::LineIndex(line, side)] = store::ClampToByte(s.GameSummaryHitterScores(side, line));
    }
  }
  return score;
}

// Takes the same number as BuildGameScore so that both records name the same box file. Unlike
// there, the entry is changed in place, and its teams and date are left alone.
void PostScheduleResult(store::ScheduleRecord& entry, int number) {
  SetResult(entry, number, false);
  entry.RainShortened = game::Game().Records.GameRainedOut ? "Y" : "N";
  store::SetStatus(entry, 'P');
}

}  // namespace zephra::postgame
