/*
 * Builds the fixed-width text of the batting order, bench and bullpen rows, with headers spaced to
 * match. Most rows point the shared store cursor at a side, player and stat set, run a
 * calculation, and then read its texts from StatLines(), so those results must be used before the
 * next calculation replaces them. Counts for the current game skip that path: they are summed from
 * the player's own lines, or in a playoff game taken as the gain since the game-start snapshot.
 * RowContext picks the columns and whether real statistics may appear.
 */
#include "gamescreen/lineups/lineup_rows.h"

#include <string_view>

#include "game/parts/game_start_snapshot.h"
#include "game/state.h"
#include "gamescreen/screen_services.h"
#include "platform/text_helpers.h"
#include "store/state/cursors.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "store/stats/batting_line.h"
#include "store/stats/pitching_line.h"
#include "store/stats/stat_line_results.h"

namespace zephra::gamescreen {

namespace {

using platform::Trimmed;

// The first three number the stat sets, while kOverall indexes the hand in the result texts: 1
// left, 2 right, 3 both together. kGameSet and kOverall share the value 3 but are not
// interchangeable.
constexpr int kRealSet = 1;
constexpr int kReplaySet = 2;
constexpr int kGameSet = 3;
constexpr int kOverall = 3;

using store::FormatNumber;
using store::StatLines;
using store::Val;

const store::PlayerRecord& Player(int side, int slot) { return store::Sides().SidePlayers(side, slot); }

std::string N(int value) { return std::to_string(value); }
// A number wider than its column loses its leading digits instead of pushing later columns along:
// 7 gives two blanks and "7", while 1234 gives "234".
std::string R3(int value) { return RightIn(N(value), 3); }
std::string R5(std::string_view text) { return RightIn(text, 5); }
char HandLetter(int hand) { return hand == 1 ? 'L' : 'R'; }

// Must run before anything reads StatLines() for this player. The cursor is left where it is put,
// not restored, so later code that relies on it has to set it again.
void BattingLine(int side, int slot, int set) {
  store::Cursors& cursor = store::Cursor();
  cursor.CurrentSide = side;
  cursor.PlayerSlot = slot;
  cursor.StatSet = set;
  store::CalcBattingLine();
}

void PitchingLine(int side, int slot, int set) {
  store::Cursors& cursor = store::Cursor();
  cursor.CurrentSide = side;
  cursor.PlayerSlot = slot;
  cursor.StatSet = set;
  store::CalcPitchingLine();
}

// With real statistics hidden, the real modes keep their layout but draw their figures from the
// replay set.
int RealSet(const RowContext& row) { return row.HideRealStats ? kReplaySet : kRealSet; }

// Adds the two texts rather than recomputing from counts, so the sum agrees with the on-base and
// slugging columns: ".350" and ".500" give ".850".
std::string Ops(int hand) {
  const store::StatLineResults& s = StatLines();
  return FormatNumber(Val(s.OnBaseTexts[hand]) + Val(s.SluggingTexts[hand]), "#.000");
}

std::string Average(int hand) { return FormatNumber(Val(StatLines().AverageTexts[hand]), "#.000"); }

std::string RunRate(int hand) { return RightIn(FormatNumber(Val(StatLines().RunRateTexts[hand]), "#####0.0"), 5); }

// A count of the game's line over both hands.
struct GameCounts {
  int AtBats = 0, Hits = 0, Doubles = 0, Triples = 0, HomeRuns = 0, Walks = 0, Strikeouts = 0, RunsBattedIn = 0;
  int StolenBases = 0;
};

// A sign of 1 adds a line and -1 takes it away, which lets PlayoffToday subtract the starting
// lines. Stolen bases are left out because they come from the extra record, which is not split by
// hand, and adding them per hand would count them twice.
void Add(GameCounts& n, const store::BattingStatLine& b, int sign) {
  n.AtBats += sign * b.AB;
  n.Hits += sign * b.H;
  n.Doubles += sign * b.Doubles;
  n.Triples += sign * b.Triples;
  n.HomeRuns += sign * b.HR;
  n.Walks += sign * b.BB;
  n.Strikeouts += sign * b.K;
  n.RunsBattedIn += sign * b.RBI;
}

GameCounts Counts(const store::PlayerRecord& p, int set) {
  GameCounts n;
  for (int hand = 1; hand <= 2; ++hand) Add(n, p.Batting(set, hand), 1);
  n.StolenBases = p.BattingExtra[set].SB;
  return n;
}

// His playoff lines over both hands.
GameCounts PlayoffTotal(int side, int slot) {
  const store::PlayoffStatsRecord& now = store::Sides().SidePlayoffStats(side, slot);
  GameCounts n;
  for (int hand = 1; hand <= 2; ++hand) Add(n, now.PlayoffBatting[hand], 1);
  n.StolenBases = now.PlayoffBattingExtra.SB;
  return n;
}

// What the playoff lines gained in this game.
GameCounts PlayoffToday(int side, int slot) {
  // The playoff lines run on from game to game, so today's share is the current total less the
  // snapshot: 7 hits now against 6 at the start gives 1. Both are looked up by side and slot, so a
  // slot must mean the same player in each.
  const game::GameStartSnapshot& start = game::GameStart();
  GameCounts n = PlayoffTotal(side, slot);
  for (int hand = 1; hand <= 2; ++hand) Add(n, start.PlayoffStatsAtGameStart(side, slot)[hand], -1);
  n.StolenBases -= start.PlayoffExtraAtGameStart(side, slot).SB;
  return n;
}

// This game's counts: the game's stat set, or the playoff lines' gain.
GameCounts Today(int side, int slot) {
  if (game::Game().PlayoffGame) return PlayoffToday(side, slot);
  return Counts(Player(side, slot), kGameSet);
}

}  // namespace

std::string PlayoffAverageText(int hits, int atBats) {
  // Without an at-bat there is no average to divide out: it reads as none.
  if (atBats <= 0) return " .000";
  const double average = static_cast<double>(hits) / atBats;
  // The leading digit takes the place of the blank, keeping the text five characters wide either
  // way: 4 for 4 gives "1.000", 1 for 3 gives " .333".
  if (average >= 1) return "1.000";
  return " " + FormatNumber(average, "#.000");
}

namespace {

// "1/4 HR(12) 2-RBI": what the player did in this game.
std::string GameSummary(const RowContext& row, int slot) {
  // One hit in four at-bats, a home run that is his twelfth, and two runs batted in grow the text
  // as "1/4", "1/4 HR", "1/4 HR(12)", "1/4 HR(12) 2-RBI". Counts of zero add nothing, so a player
  // who has done nothing yet gets an empty text.
  const GameCounts game = Today(row.Side, slot);
  const bool playoff = game::Game().PlayoffGame;
  std::string t;
  if (game.AtBats > 0) t = std::string(Trimmed(t)) + " " + N(game.Hits) + "/" + N(game.AtBats);
  if (game.HomeRuns == 1) t = std::string(Trimmed(t)) + " HR";
  if (game.HomeRuns > 1) t = std::string(Trimmed(t)) + " " + N(game.HomeRuns) + "-HR";
  if (game.HomeRuns > 0 && !row.Exhibition) {
    // The number in brackets is his running total, from the playoff lines in a playoff game and
    // otherwise from the replay set. Exhibition games leave it out.
    const GameCounts season = playoff ? PlayoffTotal(row.Side, slot) : Counts(Player(row.Side, slot), kReplaySet);
    t += "(" + N(season.HomeRuns) + ")";
  }
  const struct {
    int Count;
    const char* Code;
  } kinds[] = {{game.Triples, "3B"},      {game.Doubles, "2B"},     {game.Walks, "BB"},
               {game.RunsBattedIn, "RBI"}, {game.StolenBases, "SB"}, {game.Strikeouts, "K"}};
  for (const auto& kind : kinds) {
    if (kind.Count == 1) t = std::string(Trimmed(t)) + " " + kind.Code + " ";
    if (kind.Count > 1) t += " " + N(kind.Count) + "-" + kind.Code;
  }
  return std::string(Trimmed(t));
}

std::string PositionAbbreviation(int position) { return ScreenServiceTable().PositionAbbreviation(position); }

// The position 2..9 he played most in the real season: its abbreviation
// and his rating there.
std::string PositionCell(const RowContext& row, int slot) {
  const store::PlayerRecord& p = Player(row.Side, slot);
  int best = 0;
  for (int position = 2; position <= 9; ++position) {
    const int games = p.Fielding(position, kRealSet).G;
    // A best of 0 means none found yet and must be tested first, so that position 0 is never
    // looked up. The strict comparison gives a tie to the lower number: 40 games at both 4 and 6
    // picks 4.
    if (games > 0 && (best == 0 || games > p.Fielding(best, kRealSet).G)) best = position;
  }
  // Every return here is five characters wide, because BenchRow places its figures straight after
  // this cell.
  if (best == 0) return std::string(5, ' ');
  if (row.HideRealStats) return Fit(PositionAbbreviation(best), 5);
  const int rating = store::FieldingTables().FieldingValues(row.Side, slot)[best];
  return Fit(PositionAbbreviation(best) + "-" + N(rating), 5);
}

}  // namespace

std::string Fit(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

std::string RightIn(std::string_view text, std::size_t width) {
  const std::string padded = std::string(width, ' ') + std::string(text);
  return padded.substr(padded.size() - width);
}

// The 18 blanks stand over the player's name. In mode 0 the row has 18 columns of name, a blank
// and three digits, so at-bats end in column 22, just where "AB" ends here. A width changed in
// BatterRow has to be changed here too.
std::string BattingOrderHeader(const RowContext& row) {
  std::string titles;
  switch (row.Mode) {
    case 0:
    case 1:
      titles = row.FullScreen ? "  AB HR RBI   Avg  SB" : "  AB  2B 3B HR RBI   Avg  SB";
      break;
    case 2:
    case 3:
      titles = "Avg    OB  Slug   OPS";
      break;
    case 4:
      titles = "  AB  R  H RBI   Avg";
      break;
    case 5:
      titles = "Today";
      break;
    case 7:
      titles = "    vsL   vsR";
      break;
    case 8:
      titles = std::string("  OPS v") + HandLetter(row.BatterSplitHand);
      break;
    case 9:
      titles = std::string("  RC27 v") + HandLetter(row.BatterSplitHand);
      break;
    default:
      break;
  }
  return std::string(18, ' ') + titles;
}

std::string BatterRow(const RowContext& row, int spot, int slot) {
  const game::GameState& g = game::Game();
  const store::PlayerRecord& p = Player(row.Side, slot);
  std::string name = " " + N(spot) + " " + p.Bats.Str() + " ";
  if (g.Players.PlayingHurt(row.Side, slot) == 1) name += "i-";
  // With a one-letter Bats text the label takes 5 columns before the name, up to 9 for the name, a
  // blank and 2 for the position: 17 in all, which fits the 18 most modes allow. The "i-" mark
  // uses two more.
  name += std::string(Trimmed(p.LastName.Str().substr(0, 9))) + " " + Fit(PositionAbbreviation(g.Counts.BattingOrderPosition(row.Side, spot)), 2);
  switch (row.Mode) {
    case 0:
    case 1: {
      const int set = row.Mode == 1 ? kReplaySet : RealSet(row);
      // Needed in a playoff game as well: the counts are then replaced by today's, but the average
      // column still comes from this calculation.
      BattingLine(row.Side, slot, set);
      const store::StatLineResults& s = StatLines();
      if (row.Mode == 1 && g.PlayoffGame) {
        // The playoff game's own counts, once he has been to bat in it.
        const GameCounts today = PlayoffToday(row.Side, slot);
        // At-bats alone decide this, so a player who has only walked still shows just his name.
        if (today.AtBats <= 0) return name;
        std::string text = Fit(name, 18) + " " + R3(today.AtBats);
        if (!row.FullScreen) text += " " + R3(today.Doubles) + R3(today.Triples);
        return text + R3(today.HomeRuns) + " " + R3(today.RunsBattedIn) + " " + s.AverageTexts[kOverall] + " " +
               R3(today.StolenBases);
      }
      std::string text = Fit(name, 18) + " " + R3(s.SumAtBats);
      if (!row.FullScreen) text += " " + R3(s.SumDoubles) + R3(s.SumTriples);
      return text + R3(s.SumHomeRuns) + " " + R3(s.SumRunsBattedIn) + " " + s.AverageTexts[kOverall] + " " +
             R3(p.BattingExtra[set].SB);
    }
    case 2:
    case 3: {
      BattingLine(row.Side, slot, RealSet(row));
      // Mode 2 shows both hands together; mode 3 shows the split against the hand of the opposing
      // pitcher.
      const int hand = row.Mode == 2 ? kOverall : row.BatterSplitHand;
      const store::StatLineResults& s = StatLines();
      return Fit(name, 16) + s.AverageTexts[hand] + " " + s.OnBaseTexts[hand] + " " +
             R5(FormatNumber(Val(s.SluggingTexts[hand]), "##.000")) + " " + R5(Ops(hand));
    }
    case 4: {
      // At-bats, runs, hits and runs batted in are this game's, while the average beside them
      // covers the replay set or, in a playoff game, all his playoff at-bats.
      const GameCounts game = Counts(p, kGameSet);
      std::string average;
      if (g.PlayoffGame) {
        const GameCounts playoffs = PlayoffTotal(row.Side, slot);
        average = PlayoffAverageText(playoffs.Hits, playoffs.AtBats);
      } else {
        BattingLine(row.Side, slot, kReplaySet);
        average = StatLines().AverageTexts[kOverall];
      }
      return Fit(name, 17) + "  " + R3(game.AtBats) + R3(p.BattingExtra[kGameSet].R) + R3(game.Hits) + " " +
             R3(game.RunsBattedIn) + " " + average;
    }
    case 5:
      return Fit(name, 18) + " " + GameSummary(row, slot);
    case 7:
      BattingLine(row.Side, slot, RealSet(row));
      return Fit(name, 18) + "  " + R5(Average(1)) + " " + R5(Average(2));
    case 8:
      BattingLine(row.Side, slot, RealSet(row));
      return Fit(name, 18) + "  " + R5(Ops(row.BatterSplitHand));
    case 9:
      BattingLine(row.Side, slot, RealSet(row));
      return Fit(name, 18) + "  " + RunRate(row.BatterSplitHand);
    default:
      return name;
  }
}

// Grows from left to right and stops early: mode 6 ends after the name, and mode 5 or a playoff
// game ends after the pitch count, before any record is calculated.
std::string PitcherRow(const RowContext& row, int slot) {
  const game::GameState& g = game::Game();
  const store::PlayerRecord& p = Player(row.Side, slot);
  std::string text = " P " + p.Throws.Str() + " " + p.LastName.Str();
  if (row.Mode != 6) {
    text += " PC " + N(g.PitchesThrown(row.Side, slot));
    if (row.EstimatedPitchCounts) text += " (" + N(store::FatigueTables().EstimatedPitchCount(row.Side, slot)) + ")";
  }
  if (g.PlayoffGame || row.Mode == 5 || row.Mode == 6) return text;
  // The replay set is used once he has pitched in it; before that, and in exhibition games, the
  // real set stands in so that the row does not show an empty record.
  const int set = !row.Exhibition && p.Pitching[kReplaySet].G > 0 ? kReplaySet : kRealSet;
  PitchingLine(row.Side, slot, set);
  text += "  " + FormatNumber(Val(StatLines().ScratchNumberText), "##0.00") + " " + N(p.Pitching[set].W) + "-" +
          N(p.Pitching[set].L);
  if (p.Pitching[kRealSet].Sv > 0) text += "  " + N(p.Pitching[set].Sv) + " Sv";
  return text;
}

std::string BenchHeader(const RowContext& row) {
  switch (row.Mode) {
    case 5:
    case 7:
      return std::string(19, ' ') + "     vsL   vsR";
    case 8:
      return std::string(20, ' ') + "  OPS v" + HandLetter(row.BatterSplitHand);
    case 9:
      return std::string(20, ' ') + "  RC27 v" + HandLetter(row.BatterSplitHand);
    default:
      return std::string(18, ' ') + "     OPS   vsL   vsR";
  }
}

std::string BenchRow(const RowContext& row, int slot) {
  const store::PlayerRecord& p = Player(row.Side, slot);
  BattingLine(row.Side, slot, RealSet(row));
  // With a one-letter Bats text this is 21 columns wide: 3 before the name, 11 for it, a blank, 5
  // for the position and a blank. The split modes cut it to 20, dropping only the last blank.
  const std::string name = " " + p.Bats.Str() + " " + Fit(p.LastName.Str(), 11) + " " + PositionCell(row, slot) + " ";
  const store::StatLineResults& s = StatLines();
  switch (row.Mode) {
    case 5:
    case 7:
      return Fit(name, 20) + "  " + R5(Average(1)) + " " + R5(Average(2));
    case 8:
      return Fit(name, 20) + "  " + R5(Ops(row.BatterSplitHand));
    case 9:
      return Fit(name, 20) + "  " + RunRate(row.BatterSplitHand);
    case 6:
      return name;
    default:
      // The widths 5, 6 and 6 after 21 columns end at 26, 32 and 38, under "OPS", "vsL" and "vsR"
      // of BenchHeader's default.
      return name + R5(Ops(kOverall)) + RightIn(s.AverageTexts[1], 6) + RightIn(s.AverageTexts[2], 6);
  }
}

std::string BullpenHeader(const RowContext& row) {
  const std::string counts = row.EstimatedPitchCounts ? " EPC" : "";
  // Modes 5, 7 and 9 share one heading because BullpenRow gives all three the opponents' averages
  // by hand.
  switch (row.Mode) {
    case 5:
    case 7:
    case 9:
      return std::string(21, ' ') + "    vsL   vsR";
    case 8:
      return std::string(20, ' ') + "   OPS v" + HandLetter(row.BullpenSplitHand);
    case 6:
      return std::string(18, ' ') + counts;
    default:
      return std::string(18, ' ') + counts + "  vsL  vsR   ERA";
  }
}

std::string BullpenRow(const RowContext& row, int slot) {
  const store::PlayerRecord& p = Player(row.Side, slot);
  PitchingLine(row.Side, slot, RealSet(row));
  // With a one-letter Throws text this fills 18 columns, and the pitch count brings it to 22. The
  // default header grows by the same four characters for " EPC", so the columns agree with or
  // without the count.
  std::string text = " " + p.Throws.Str() + " " + Fit(p.LastName.Str(), 15);
  if (row.EstimatedPitchCounts && row.Mode != 6) {
    const store::SideFatigueTables& f = store::FatigueTables();
    std::string count = N(f.EstimatedPitchCount(row.Side, slot));
    // The flag's suffix shares the four columns with the number, so a flagged 35 reads "35-s" and
    // fills them exactly.
    if (f.EstimatedPitchCountFlag(row.Side, slot) == 1) count += "-s";
    text += RightIn(count, 4);
  }
  const store::StatLineResults& s = StatLines();
  const auto opponents = [&s](int hand) { return FormatNumber(Val(s.OpponentAverageTexts[hand]), "#.000"); };
  switch (row.Mode) {
    case 5:
    case 7:
    case 9:
      return Fit(text, 22) + "  " + R5(opponents(1)) + " " + R5(opponents(2));
    case 8: {
      const int hand = row.BullpenSplitHand;
      const double ops = Val(s.OpponentOnBaseTexts[hand]) + Val(s.OpponentSluggingTexts[hand]);
      return Fit(text, 22) + "  " + R5(FormatNumber(ops, "#.000"));
    }
    case 6:
      return text;
    default:
      // ScratchNumberText is the result that lands under "ERA"; PitchingLine above must have been
      // the last calculation for it to be this pitcher's.
      return text + R5(s.OpponentAverageTexts[1]) + R5(s.OpponentAverageTexts[2]) +
             RightIn(FormatNumber(Val(s.ScratchNumberText), "##0.00"), 6);
  }
}

}  // namespace zephra::gamescreen
