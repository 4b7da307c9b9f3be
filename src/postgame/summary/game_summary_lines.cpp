/*
 * Turns the finished game's counters into short texts in the shared GameSummary.
 * BuildGameSummaryLines empties the old texts, takes the winning side and pitcher from the game
 * record, and has the helpers write the headline, the hitters of both sides and the winner's note.
 * The record's winning side must be set before this runs; PickGameMVP is one place that sets it.
 * Hitters are chosen by HitterMeritScore and worded by HitterSummaryLine, which depend on their
 * arguments alone.
 */
#include "postgame/summary/game_summary_lines.h"

#include <algorithm>
#include <utility>

#include "game/helpers/game_lines.h"
#include "game/state.h"
#include "platform/text_helpers.h"
#include "postgame/state.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

constexpr int kLinesPerSide = 3;

// " 3B" for one, "  2 3B" for more.
std::string CountClause(int count, std::string_view label) {
  // The label follows one blank for a count of one and the number follows two blanks otherwise;
  // HitterSummaryLine trims the blanks when a clause comes first.
  if (count == 1) return " " + std::string(label);
  return "  " + std::to_string(count) + " " + std::string(label);
}

using platform::Trimmed;

bool IsGameSlot(int slot) { return slot >= 1 && slot <= store::kRosterSlots; }

const store::PlayerRecord& Player(int side, int slot) { return store::Sides().SidePlayers(side, slot); }

std::string WinningPitcherLine(int side, int slot, int loser) {
  const game::GameState& g = game::Game();
  if (!IsGameSlot(slot)) return {};
  const store::PitchingStatLine& pitch = Player(side, slot).Pitching[3];
  // The pitcher needs at least 21 outs, seven full innings, and at most 2 earned runs; otherwise
  // the headline stays empty.
  if (pitch.Outs <= 20 || pitch.ER >= 3) return {};
  const std::string last = Player(side, slot).LastName.Str();
  if (g.PitchersUsedCount[side] == 1 && g.Counts.TeamRuns[loser] == 0 && g.Counts.TeamHits[loser] == 0) {
    return last + " No-Hitter";
  }
  const store::BattingStatLine against = game::GameBattingAgainst(side, slot);
  // The integer division gives full innings and the remainder becomes the decimal digit: 22 outs
  // are 7 + 1 / 10.0 = 7.1, not 7.33.
  const double innings = pitch.Outs / 3 + (pitch.Outs % 3) / 10.0;
  // The innings are shown as number text with its leading blank, after the
  // blank that ends the name: "Smith  7.1 IP 2 ER".
  std::string line =
      last + "  " + store::FormatNumber(innings, "##0.0") + " IP " + std::to_string(pitch.ER) + " ER";
  if (against.H <= 7) line += " " + std::to_string(against.H) + " H";
  if (against.K > 6) line += " " + std::to_string(against.K) + " K";
  return line;
}

std::string SideNote(int side, int loser, int pitcher) {
  const game::GameState& g = game::Game();
  std::string note;
  const store::TeamRecord& team = store::Teams(store::Sides().SideTeam[side]);
  if (team.Streak > 8) note = team.City.Str() + " " + std::to_string(team.Streak) + " game win streak";
  if (!IsGameSlot(pitcher)) return note;
  const int strikeouts = game::GameBattingAgainst(side, pitcher).K;
  const std::string last = Player(side, pitcher).LastName.Str();
  // A pitching feat replaces a win streak note rather than joining it. The side must have used one
  // pitcher and allowed no run and at most two hits.
  const bool completeGame = g.PitchersUsedCount[side] == 1 && g.Counts.TeamRuns[loser] == 0 &&
                            g.Counts.TeamHits[loser] <= 2 && strikeouts > 0;
  if (!completeGame) return note;
  if (g.Counts.TeamHits[loser] == 0) return last + " No-Hitter";
  return last + " CG " + std::to_string(strikeouts) + " K";
}

void HitterLines(int side) {
  GameSummary& s = Summary();
  store::Array1<int, 1, store::kRosterSlots> scores{};
  int best = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    // -1 keeps a slot out of the search below, which stops at level 1.
    scores[slot] = -1;
    if (!store::IsTeamPlayer(side, slot)) continue;
    const store::BattingStatLine b = game::GameBatting(side, slot);
    if (b.AB <= 0) continue;
    scores[slot] = HitterMeritScore(b, Player(side, slot).BattingExtra[3]);
    best = std::max(best, scores[slot]);
  }
  int taken = 0;
  // Counting the level down from the best score lists hitters from high to low without a sort;
  // equal scores come in slot order. A score of 0 or less never earns a line, even when fewer than
  // three are taken.
  for (int level = best; level >= 1 && taken < kLinesPerSide; --level) {
    for (int slot = 1; slot <= store::kRosterSlots && taken < kLinesPerSide; ++slot) {
      if (scores[slot] != level) continue;
      const store::PlayerRecord& p = Player(side, slot);
      const int seasonHomeRuns = p.Batting(2, 1).HR + p.Batting(2, 2).HR;
      ++taken;
      s.GameSummaryHitterLines(side, taken) =
          HitterSummaryLine(p.LastName.Str(), game::GameBatting(side, slot), p.BattingExtra[3], seasonHomeRuns);
      s.GameSummaryHitterScores(side, taken) = level;
    }
  }
}

}  // namespace

int HitterMeritScore(const store::BattingStatLine& b, const store::BattingExtraLine& extra) {
  const int extraBases = b.Doubles + b.Triples + b.HR;
  double s = 0;
  // The bonus of 40 needs a double, a triple, a home run and at least one hit that is none of
  // these.
  if (b.Doubles > 0 && b.Triples > 0 && b.HR > 0 && extraBases < b.H) s += 40;
  if (b.HR == 2) s += 10;
  if (b.HR > 2) s += 30;
  s += extra.R + extra.SB + b.Doubles + b.BB + b.HBP;
  // Rounding happens after each of these steps, so merging or reordering them can change a score.
  // For 3 H in 4 AB with one HR, 2 R and nothing else: 2 + 7.5 rounds to 10, the HR makes 14, the
  // AB take off 2, and the score is 12.
  s = static_cast<double>(store::RoundHalfEven(s + 2.5 * b.H));
  s += 3.0 * b.Triples + 4.0 * b.HR - extra.CS;
  s = static_cast<double>(store::RoundHalfEven(s - 0.2 * b.K));
  s = static_cast<double>(store::RoundHalfEven(s - 0.5 * b.AB));
  s -= extra.GIDP;
  return static_cast<int>(store::Int(s + 0.5));
}

std::string HitterSummaryLine(const std::string& lastName, const store::BattingStatLine& b,
                              const store::BattingExtraLine& extra, int seasonHomeRuns) {
  std::string text;
  if (b.H > 0) text = std::to_string(b.H) + "-" + std::to_string(b.AB);
  if (b.HR > 0) text += CountClause(b.HR, "HR") + "(" + std::to_string(seasonHomeRuns) + ")";
  if (b.RBI > 1) text += "  " + std::to_string(b.RBI) + " Rbi";
  const std::pair<int, std::string_view> extraHits[] = {{b.Triples, "3B"}, {b.Doubles, "2B"}, {extra.SB, "SB"}};
  for (const auto& [count, label] : extraHits) {
    // Extras are added only while the text is short, in the order triples, doubles, steals. "2-4
    // HR(12)" has 10 characters, so a triple still gets in and makes it 13; a double after it does
    // not.
    if (text.size() <= 10 && count > 0) text += CountClause(count, label);
  }
  if (text.size() < 11 && b.H == 1 && b.BB > 0) text += b.BB == 1 ? " BB" : " " + std::to_string(b.BB) + " BB";
  return lastName + " " + std::string(Trimmed(text));
}

void BuildGameSummaryLines() {
  const game::GameState& g = game::Game();
  GameSummary& s = Summary();
  s.GameSummaryMark = 99;
  s.GameSummaryScheduleGame = g.CurrentScheduleGame;
  s.GameSummaryHeadline.clear();
  for (int side = 1; side <= 2; ++side) {
    s.GameSummarySideNotes[side].clear();
    for (int line = 1; line <= kLinesPerSide; ++line) {
      s.GameSummaryHitterLines(side, line).clear();
      s.GameSummaryHitterScores(side, line) = 0;
    }
  }
  // Any value other than 2 counts as side 1, so winner and loser are valid indexes and 3 - winner
  // is the other side.
  const int winner = g.Record.WinningPitcherSide == 2 ? 2 : 1;
  const int loser = 3 - winner;
  const int pitcher = g.Record.WinningPitcherSlot;
  s.GameSummaryHeadline = WinningPitcherLine(winner, pitcher, loser);
  for (int side = 1; side <= 2; ++side) HitterLines(side);
  s.GameSummarySideNotes[winner] = SideNote(winner, loser, pitcher);
}

}  // namespace zephra::postgame
