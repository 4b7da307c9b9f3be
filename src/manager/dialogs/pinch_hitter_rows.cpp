/*
 * Builds the texts of the pinch-hitting window: the opposing bullpen, the grids of bench batters
 * by batting hand, and the panels for the batter due and the key pitcher. PinchHitCandidate and
 * ReliefListed decide who appears, SplitLines fetches a player's rates, and ProjectedMatchup
 * supplies the outcome columns. Headers, Widths and CandidateRow each lay out the same columns
 * separately, so a change to one must be made in all three. Nothing here changes the lineup.
 */
#include "manager/dialogs/pinch_hitter_rows.h"

#include <algorithm>

#include "game/state.h"
#include "manager/dialogs/dialog_facts.h"
#include "manager/dialogs/matchup_projection.h"
#include "platform/text_helpers.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "store/stats/batting_line.h"
#include "store/stats/pitching_line.h"
#include "store/stats/stat_line_results.h"

namespace zephra::manager::dialogs {

namespace {

// Index of the first outcome column: four leading columns, twelve split rates and two tactical
// ratings come before it.
constexpr int kOutcomeColumn = 18;
constexpr const char* kRuleOffDashes = "-------------------";     // 19
constexpr const char* kIncompleteDashes = "--------------------";  // 20
constexpr const char* kPanelDashes = "---------------------------";  // 27

// The statistics set to read: 2 while real statistics are hidden, otherwise 1.
int ShownSet() { return HideReal() ? 2 : 1; }

std::string Number(double value, const char* pattern) { return store::FormatNumber(value, pattern); }

// Nine innings are 27 outs, so 20 earned runs in 180 outs give 3.00. A pitcher without an out gets
// 0, which avoids the division and sorts him to the top.
double EarnedRunAverage(const store::PlayerRecord& p) {
  const store::PitchingStatLine& line = p.Pitching[ShownSet()];
  return line.Outs > 0 ? line.ER * 27.0 / line.Outs : 0;
}

// The position 1..9 he played most in the real season, pitcher first.
int MainPosition(const store::PlayerRecord& p) {
  // The comparison is strict, so a tie keeps the lower position and a man without games counts as
  // a pitcher.
  int best = 1;
  for (int position = 2; position <= 9; ++position) {
    if (p.Fielding(position, 1).G > p.Fielding(best, 1).G) best = position;
  }
  return best;
}

// Lists pitchers who are still unused in this game and who work mainly in relief.
bool ReliefListed(int side, int slot) {
  const game::GameState& g = game::Game();
  const store::PlayerRecord& p = Man(side, slot);
  if (!store::IsTeamPlayer(side, slot) || p.Pitching[1].G == 0) return false;
  if (AmongUsed(side, slot) || g.PitchesThrown(side, slot) != 0 || g.Players.GameEntryCodes(side, slot) != 0 ||
      store::Sides().UsedInGame(side, slot) == 1 || g.Counts.Fielders(side, 1) == slot) {
    return false;
  }
  const int spot = BattingSpotOf(side, slot);
  // A pitcher may stand in the batting order, but only with a position code from 1 to 10.
  if (spot != 0) {
    const int position = g.Counts.BattingOrderPosition(side, spot);
    if (position < 1 || position > 10) return false;
  }
  // Drops starters. Adding 1.0 forces a fractional division and spares short records: one start in
  // one game gives 0.5 and stays, while 20 starts in 38 games give 0.51 and go.
  if (p.Pitching[1].GS / (p.Pitching[1].G + 1.0) > 0.5) return false;
  const int main = MainPosition(p);
  // Drops a fielder who pitched in an emergency: with 2 games pitched he goes at 13 games in the
  // field but stays at 12.
  return !(main != 1 && p.Pitching[1].G < 3 && p.Fielding(main, 1).G > p.Pitching[1].G + 10);
}

std::string ReliefText(int side, int slot, bool current) {
  const store::PlayerRecord& p = Man(side, slot);
  // The leading blanks guarantee at least six characters, so the cut below right-aligns the
  // number: 3.25 becomes two blanks and 3.25.
  const std::string era = "        " + Number(EarnedRunAverage(p), "#####0.00");
  return std::string(current ? ">" : " ") + p.Throws.Str() + " " + platform::Padded(LastName(side, slot), 15) + " " +
         era.substr(era.size() - 6);
}

// The rate texts of `slot` of `side`: his batting, or as a pitcher what the
// batters he faced did.
const store::StatLineResults& SplitLines(int side, int slot, bool pitching) {
  // The line calculations take their player from the global cursor, so it is set for the call and
  // restored at once. The result is a reference to the store's own texts, not a copy; read them
  // before asking for another player.
  store::Cursors& cursor = store::Cursor();
  const store::Cursors kept = cursor;
  cursor.CurrentSide = side;
  cursor.PlayerSlot = slot;
  cursor.StatSet = ShownSet();
  pitching ? store::CalcPitchingLine() : store::CalcBattingLine();
  cursor = kept;
  return store::StatLines();
}

// Adds the two texts as displayed, so the sum agrees with the rounded figures beside it: .350 and
// .450 give .800.
std::string Ops(const std::string& onBase, const std::string& slugging) {
  return Number(store::Val(onBase) + store::Val(slugging), "#.000");
}

SplitPanel Splits(int side, int slot, bool pitching) {
  SplitPanel panel;
  // An invalid slot yields an untouched panel, which is how a missing batter or pitcher reaches
  // the window.
  if (!ValidSlot(slot)) return panel;
  const store::PlayerRecord& p = Man(side, slot);
  panel.Frame = FirstAndLast(side, slot) + " (" + (pitching ? p.Throws.Str() : p.Bats.Str()) + ")";
  const store::StatLineResults& s = SplitLines(side, slot, pitching);
  panel.Lines[0] = {FirstAndLast(side, slot), "  Avg", "   Ob", " Slug", "  Ops"};
  static constexpr std::array<const char*, 4> kRows = {"", "vs Lefty", "vs Righty", "Total"};
  // The row number is also the split index: 1 against left-handers, 2 against right-handers, 3
  // overall.
  for (int k = 1; k <= 3; ++k) {
    const std::string& average = pitching ? s.OpponentAverageTexts[k] : s.AverageTexts[k];
    const std::string& onBase = pitching ? s.OpponentOnBaseTexts[k] : s.OnBaseTexts[k];
    const std::string& slugging = pitching ? s.OpponentSluggingTexts[k] : s.SluggingTexts[k];
    panel.Lines[static_cast<std::size_t>(k)] = {kRows[static_cast<std::size_t>(k)], average, onBase, slugging,
                                                Ops(onBase, slugging) + " "};
  }
  return panel;
}

// The projection's rate form: Avg, OB%, Slug and OPS.
std::array<double, 4> Rates(const game::ChanceTable& t) {
  // Takes walks and hit batters out of the 1000 appearances, leaving at-bats; the floor of 1
  // prevents a division by zero. With 80 walks and 10 hit batters, 250 hits give 250 / 910, or
  // .275.
  const double d = std::max(1.0, 1000 - t.WalkChance - t.HitByPitchChance);
  const double onBase = (t.HitChance + t.WalkChance + t.HitByPitchChance) / d;
  // HitChance already counts each hit for one base, so a double adds one more, a triple two and a
  // home run three.
  const double slugging = (t.HitChance + t.DoubleChance + 2 * t.TripleChance + 3 * t.HomeRunChance) / d;
  return {t.HitChance / d, onBase, slugging, onBase + slugging};
}

std::string PositionText(const store::PlayerRecord& p) {
  // Here 0 means he fielded nowhere, unlike in MainPosition, which falls back to pitcher.
  int best = 0;
  for (int position = 1; position <= 9; ++position) {
    if (p.Fielding(position, 1).G > 0 && (best == 0 || p.Fielding(position, 1).G > p.Fielding(best, 1).G)) {
      best = position;
    }
  }
  if (best != 0) return std::string(PositionAbbreviation(best));
  // A man without a position shows DH, or PH for seasons before the designated hitter existed.
  return p.Season < 1973 ? "PH" : "DH";
}

// More games pitched than batted settles it at once. Otherwise he must have pitched and never
// played positions 2 to 9, so a fielder with one inning on the mound still counts as a batter.
bool IsPitcher(const store::PlayerRecord& p) {
  const int batting = p.BattingExtra[1].G;
  const int pitching = p.Pitching[1].G;
  if (batting < pitching) return true;
  if (pitching == 0) return false;
  for (int position = 2; position <= 9; ++position) {
    if (p.Fielding(position, 1).G > 0) return false;
  }
  return true;
}

std::vector<std::string> Headers(int hand, int analysisType) {
  static constexpr std::array<const char*, 4> kTitles = {"", "Left Handed Hitters", "Right Handed Hitters",
                                                         "Switch Hitters"};
  // The first heading is blank because column 0 carries the slot number. The total is 25 headings
  // for analysis type 0 and 23 otherwise.
  std::vector<std::string> h = {"", kTitles[static_cast<std::size_t>(hand)], "Pos", " AB"};
  for (const char* t : {"  Avg", "   Ob", " Slug", "  Ops", " Avg/L", "  Ob/L", "Slg/L", " Ops/L", " Avg/R", "  Ob/R",
                        "Slg/R", "Ops/R", "Bunt", " H&R"}) {
    h.emplace_back(t);
  }
  if (analysisType == 0) {
    for (const char* t : {" Hit%", "2B%", " 3B%", "HR%", "BB%", "  K%"}) h.emplace_back(t);
  } else {
    for (const char* t : {"   Avg", " OB%", " Slug", " OPS"}) h.emplace_back(t);
  }
  h.emplace_back("Run%");
  return h;
}

std::vector<int> Widths(int analysisType) {
  // Width 0 hides the slot column. The list has to end with as many entries as Headers returns.
  std::vector<int> w = {0, 1900, 400, 410};
  for (int i = 0; i < 12; ++i) w.push_back(652);
  w.push_back(520);
  w.push_back(520);
  const int outcome = analysisType == 0 ? 525 : 650;
  for (int i = 0; i < (analysisType == 0 ? 6 : 4); ++i) w.push_back(outcome);
  w.push_back(outcome);
  return w;
}

std::vector<std::string> CandidateRow(int side, int slot, int keyPitcher, int analysisType) {
  const store::PlayerRecord& p = Man(side, slot);
  // Sized up front so that columns skipped below, such as at-bats with real statistics hidden,
  // stay as empty cells and the later ones keep their places.
  std::vector<std::string> row(analysisType == 0 ? 25 : 23);
  const store::StatLineResults& s = SplitLines(side, slot, false);
  // Outside exhibitions the usage projection runs for every candidate, and a
  // batter whose rates it cuts is marked, so the entry question can warn.
  const Matchup& m = ProjectedMatchup(3 - side, keyPitcher, slot);
  const bool penalized = game::Game().GameType != game::GameKind::Exhibition && m.BatterUsagePenalty;
  row[0] = std::to_string(slot);
  row[1] = std::string(penalized ? "U!-" : "") + LastName(side, slot) + "," +
           std::string(platform::TrimmedText(p.FirstName.Raw()));
  row[2] = PositionText(p);
  if (!HideReal()) row[3] = std::to_string(p.SeasonBatting.AB);
  // Overall first, then against left- and right-handers.
  static constexpr std::array<int, 3> kSplits = {3, 1, 2};
  for (std::size_t k = 0; k < kSplits.size(); ++k) {
    const int split = kSplits[k];
    // Each split fills four columns: overall 4 to 7, left-handers 8 to 11, right-handers 12 to 15.
    const std::size_t at = 4 + 4 * k;
    row[at] = s.AverageTexts[split] + " ";
    row[at + 1] = s.OnBaseTexts[split] + " ";
    row[at + 2] = s.SluggingTexts[split] + " ";
    row[at + 3] = Ops(s.OnBaseTexts[split], s.SluggingTexts[split]) + "  ";
  }
  if (!HideReal()) {
    row[16] = std::to_string(p.BuntSac - 100);
    row[17] = std::to_string(p.HitAndRun);
  }
  const std::size_t last = row.size() - 1;
  // Dashes fill the outcome columns through Run%, with a different length for a hidden analysis
  // than for a missing player.
  if (!AnalysisShown()) {
    for (std::size_t i = kOutcomeColumn; i <= last; ++i) row[i] = kRuleOffDashes;
    return row;
  }
  if (m.Incomplete) {
    for (std::size_t i = kOutcomeColumn; i <= last; ++i) row[i] = kIncompleteDashes;
    return row;
  }
  const game::ChanceTable& t = m.Chances;
  std::size_t i = kOutcomeColumn;
  if (analysisType == 0) {
    for (double chance : {t.HitChance, t.DoubleChance, t.TripleChance, t.HomeRunChance, t.WalkChance,
                          t.StrikeoutChance}) {
      // Chances are per 1000, so dividing by 10 gives a percentage: 253 prints as 25.3.
      row[i++] = Number(chance / 10, "####.0");
    }
  } else {
    for (double rate : Rates(t)) row[i++] = Number(rate, "#.000") + " ";
  }
  row[last] = Number(m.RunChance, "###.0");
  return row;
}

}  // namespace

std::vector<ReliefLine> PinchHitBullpen(int fieldingSide) {
  std::vector<ReliefLine> lines;
  const int pitcher = game::Game().Counts.Fielders(fieldingSide, 1);
  // The first line is for the man on the mound, and it is added even if there is none, so
  // relievers start at the second line.
  lines.push_back({pitcher, ValidSlot(pitcher) ? ReliefText(fieldingSide, pitcher, true) : ">"});
  std::vector<int> relievers;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (ReliefListed(fieldingSide, slot)) relievers.push_back(slot);
  }
  // Each row takes the lowest ERA below it, as the list has always sorted.
  for (std::size_t i = 0; i < relievers.size(); ++i) {
    for (std::size_t j = i + 1; j < relievers.size(); ++j) {
      if (EarnedRunAverage(Man(fieldingSide, relievers[j])) < EarnedRunAverage(Man(fieldingSide, relievers[i]))) {
        std::swap(relievers[i], relievers[j]);
      }
    }
  }
  for (int slot : relievers) lines.push_back({slot, ReliefText(fieldingSide, slot, false)});
  return lines;
}

// Refuses anyone who has a part in the game already, tested from several records because no single
// one covers every way of entering.
bool PinchHitCandidate(int side, int slot, bool includePitchers) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::PlayerRecord& p = Man(side, slot);
  if (!store::IsTeamPlayer(side, slot)) return false;
  if (g.Players.GameEntryCodes(side, slot) != 0 || g.PitchesThrown(side, slot) != 0) return false;
  for (int base = 1; base <= 3; ++base) {
    if (c.RunnerOnBase[base] == slot) return false;
  }
  if (slot == c.CurrentBatter || BattingSpotOf(side, slot) != 0) return false;
  if (store::Sides().UsedInGame(side, slot) == 1) return false;
  if (slot == LastUsed(side) || slot == c.Fielders(side, 1)) return false;
  // Set 3 holds the current game's figures, so any entry there means he has already appeared.
  if (p.Pitching[3].G != 0 || p.Pitching[3].BF != 0 || p.Pitching[3].Outs != 0 || p.BattingExtra[3].G != 0) {
    return false;
  }
  return includePitchers || !IsPitcher(p);
}

std::array<PinchHitGrid, 4> DisplayPinchHitters(int side, int keyPitcher, bool includePitchers, int analysisType) {
  std::array<PinchHitGrid, 4> grids;
  for (int hand = 1; hand <= 3; ++hand) {
    grids[static_cast<std::size_t>(hand)].Headers = Headers(hand, analysisType);
    grids[static_cast<std::size_t>(hand)].Widths = Widths(analysisType);
  }
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!PinchHitCandidate(side, slot, includePitchers)) continue;
    const std::string bats = Man(side, slot).Bats.Str();
    // Grid 1 is for left-handed batters, 2 for right-handed and 3 for switch hitters; any code
    // other than R or S falls to grid 1. Grid 0 stays empty.
    const int hand = bats == "R" ? 2 : bats == "S" ? 3 : 1;
    grids[static_cast<std::size_t>(hand)].Rows.push_back(CandidateRow(side, slot, keyPitcher, analysisType));
  }
  return grids;
}

PinchBatterPanel DisplayPinchBatter(int side, int keyPitcher, int analysisType) {
  PinchBatterPanel panel;
  const game::GameCounts& c = game::Game().Counts;
  const int spot = c.BattingSpot[side];
  // With no valid spot the batter becomes 0. Splits then returns an empty panel and
  // ProjectedMatchup an incomplete result, so the cells turn to dashes without a separate check.
  panel.Batter = spot >= 1 && spot <= 9 ? c.BattingOrder(side, spot) : 0;
  panel.Splits = Splits(side, panel.Batter, false);
  if (ValidSlot(keyPitcher)) panel.VsKeyPitcher = "Vs " + LastName(3 - side, keyPitcher);
  const Matchup& m = ProjectedMatchup(3 - side, keyPitcher, panel.Batter);
  const bool dashes = m.Incomplete || !AnalysisShown();
  if (analysisType == 0) {
    panel.MatchupHeaders = {" Hit%", " 2B%", " 3B%", " HR%", " BB%", "   K%"};
    if (!dashes) {
      const game::ChanceTable& t = m.Chances;
      panel.MatchupCells.push_back(Number(t.HitChance / 10, "##0.0"));
      for (double chance : {t.DoubleChance, t.TripleChance, t.HomeRunChance, t.WalkChance, t.StrikeoutChance}) {
        panel.MatchupCells.push_back(Number(chance / 10, "###.0"));
      }
    }
  } else {
    panel.MatchupHeaders = {"    Avg", " OB%", "  Slug", "  OPS"};
    if (!dashes) {
      const std::array<double, 4> rates = Rates(m.Chances);
      for (std::size_t i = 0; i < 3; ++i) panel.MatchupCells.push_back(Number(rates[i], "#.000"));
      panel.MatchupCells.push_back(Number(rates[3], "##.000"));
    }
  }
  // One dash text per heading keeps cells and headings equal in number.
  if (dashes) panel.MatchupCells.assign(panel.MatchupHeaders.size(), kPanelDashes);
  return panel;
}

// Passing true selects the opponents' rates, what batters did against him, and shows his throwing
// hand.
SplitPanel DisplayKeyPitcher(int fieldingSide, int keyPitcher) { return Splits(fieldingSide, keyPitcher, true); }

}  // namespace zephra::manager::dialogs
