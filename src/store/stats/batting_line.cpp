/*
 * Builds the rate texts of one loaded player's batting line. The entry points take side, slot and
 * stat set from the shared cursors, choose between regular and playoff counts by the line modes
 * and the game facts, and leave totals and texts in StatLines(), where entries 1 and 2 are the
 * splits by hand and 3 is the overall line. Order matters, because CalcRunsCreatedTexts reads the
 * at-bats StoreLineTotals left and then overwrites them. The playoff line mode lasts for one
 * finished call, except on the spare slot, where it stays on for the caller.
 */
#include "store/stats/batting_line.h"

#include <initializer_list>
#include <string>

#include "store/formulas/run_rate_formula.h"
#include "store/formulas/runs_created.h"
#include "store/state/game_facts.h"
#include "store/state/load_services.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "store/stats/batting_counts.h"
#include "store/stats/stat_line_modes.h"
#include "store/stats/stat_line_results.h"

namespace zephra::store {

namespace {

// More at-bats than this mark a day or night line as corrupt; exactly 1000 still passes.
constexpr int kCorruptDayNightAtBats = 1000;

bool IsLoadedSlot(int side, int slot) { return side >= 1 && side <= kSideCount && slot >= 1 && slot <= kSpareSlot; }

BattingCounts PlayoffBattingSum(const PlayoffStatsRecord& playoff) {
  return CountsOf(playoff.PlayoffBatting[1]) + CountsOf(playoff.PlayoffBatting[2]);
}

// Whether the overall totals come from the playoff record.
bool TotalsFromPlayoffs(int statSet, const BattingCounts& playoffs) {
  const StatLineModes& modes = StatModes();
  const GameFacts& game = CurrentGameFacts();
  bool playoffSource = modes.PlayoffLineMode || (modes.PlayerCardOpen && statSet == 3) ||
                       (statSet == 2 && game.PlayoffGame && modes.TextBoxScoreUnderWay) ||
                       (statSet == 2 && game.PlayoffGame && modes.UsePlayoffLines);
  // Filling the roster grid without the player card cancels the cases above but not those tested
  // next, so the order of these two steps decides which cases win.
  if (modes.RosterGridFilling && !modes.PlayerCardOpen) playoffSource = false;
  // For stat set 3 a single playoff at-bat or walk is enough. A player with neither keeps the
  // set's own lines unless another case applies.
  if (modes.UsePlayoffLines || (statSet == 3 && game.GameInProgress && game.PlayoffGame) ||
      (statSet == 3 && (playoffs.AB >= 1 || playoffs.BB >= 1)) || modes.PlayoffLineMode) {
    playoffSource = true;
  }
  return playoffSource;
}

// Whether the per-split rates of stat set 3 come from the playoff lines:
// outside a game (stat set 3 then shows the playoffs) and during a playoff
// game. During a regular-season game they come from the game's own lines,
// averages, on-base and slugging alike, so the three always describe the
// same plate appearances.
bool SplitsFromPlayoffs(int statSet) {
  const StatLineModes& modes = StatModes();
  const GameFacts& game = CurrentGameFacts();
  if (statSet != 3) return false;
  // Tested before the game facts, so a grid filling without the player card gets the set's own
  // lines even during a playoff game.
  if (modes.RosterGridFilling && !modes.PlayerCardOpen) return false;
  return !game.GameInProgress || game.PlayoffGame;
}

// Layers the sources, each later choice replacing the earlier one: the sum of the split lines, the
// playoff lines, the playoff lines since the game started, the season totals for stat set 1, and
// last the playoff lines again when the playoff line mode is on.
BattingCounts SelectedTotals(const PlayerRecord& player, const PlayoffStatsRecord& playoff,
                             const Array1<BattingStatLine, 1, 2>& atGameStart, int statSet) {
  const StatLineModes& modes = StatModes();
  const BattingCounts playoffs = PlayoffBattingSum(playoff);
  BattingCounts sum = CountsOf(player.Batting(statSet, 1)) + CountsOf(player.Batting(statSet, 2));
  if (TotalsFromPlayoffs(statSet, playoffs)) sum = playoffs;
  // Takes the snapshot from the start of the game off the playoff lines, leaving what was added
  // since: 12 at-bats now less 9 then give 3.
  if (statSet == 3 && CurrentGameFacts().PlayoffGame && modes.UsePlayoffLines) {
    sum = playoffs - (CountsOf(atGameStart[1]) + CountsOf(atGameStart[2]));
  }
  if (statSet == 1) {
    // The real season's own totals; sacrifices and hit-by-pitch stay from the split lines.
    const BattingCounts season = CountsOf(player.SeasonBatting);
    sum.AB = season.AB;
    sum.H = season.H;
    sum.Doubles = season.Doubles;
    sum.Triples = season.Triples;
    sum.HR = season.HR;
    sum.BB = season.BB;
    sum.K = season.K;
    sum.RBI = season.RBI;
  }
  // Repeated because the two steps above may have replaced the playoff sum chosen earlier.
  if (modes.PlayoffLineMode) sum = playoffs;
  return sum;
}

// Plate appearances less sacrifice hits leave at-bats, walks, hit-by-pitch and sacrifice flies,
// the same denominator OnBaseOf uses. StoreLineTotals must already have stored the same `sum` in
// `out`.
double OverallOnBase(const BattingCounts& sum, const StatLineResults& out) {
  const std::int32_t chances = out.SumPlateAppearances - out.SumSacrificeHits;
  return chances < 1 ? 0.0 : static_cast<double>(sum.H + sum.BB + sum.HBP) / chances;
}

// The batting at-bats alone decide, yet both day lines are emptied, the one against included. Each
// keeps its own intentional walks.
void ClearCorruptDayLine(PlayerRecord2& extended) {
  if (extended.DayNightBatting[1].AB <= kCorruptDayNightAtBats) return;
  for (BattingStatLine* line : {&extended.DayNightBatting[1], &extended.DayNightAgainst[1]}) {
    const std::uint8_t ibb = line->IBB;
    *line = BattingStatLine{};
    line->IBB = ibb;
  }
}

// Empties just the batting line, and carries over strikeouts and runs batted in besides the
// intentional walks.
void ClearCorruptNightLine(PlayerRecord2& extended) {
  BattingStatLine& night = extended.DayNightBatting[2];
  if (night.AB <= kCorruptDayNightAtBats) return;
  BattingStatLine cleared;
  cleared.K = night.K;
  cleared.RBI = night.RBI;
  cleared.IBB = night.IBB;
  night = cleared;
}


// Whether the cursor names a loaded player a line can be built for; an
// unloaded slot also ends the playoff line mode.
bool LineSlotLoaded(const Cursors& cursor, StatLineModes& modes) {
  if (cursor.PlayerSlot < 1 || cursor.PlayerSlot > kSpareSlot) return false;
  if (!IsLoadedSlot(cursor.CurrentSide, cursor.PlayerSlot)) {
    // Reached with a side outside 1..4, since the slot was already checked; a slot out of range
    // returns above with the mode untouched.
    modes.PlayoffLineMode = false;
    return false;
  }
  return true;
}

using RateTexts = Array1<std::string, 1, 3>;

// What every call building a batting line does first: with the cursor's
// player loaded, mends his day line, empties the texts the call fills and
// keeps the stat set in range. Null when no player is loaded.
PlayerRecord2* StartLineCall(Cursors& cursor, StatLineModes& modes, std::initializer_list<RateTexts*> texts) {
  if (!LineSlotLoaded(cursor, modes)) return nullptr;
  PlayerRecord2& extended = Sides().SidePlayers2(cursor.CurrentSide, cursor.PlayerSlot);
  ClearCorruptDayLine(extended);
  // Empties just the tables the caller names; the other texts in StatLines() keep what an earlier
  // call left there.
  for (RateTexts* table : texts) {
    for (std::string& text : *table) text.clear();
  }
  // Corrects the shared cursor itself, so the caller finds stat set 1 there afterwards.
  if (cursor.StatSet < 1 || cursor.StatSet > 3) cursor.StatSet = 1;
  return &extended;
}

// And last, for any record but the spare one, which keeps its playoff mode.
void EndLineCall(PlayerRecord2& extended, StatLineModes& modes) {
  ClearCorruptNightLine(extended);
  modes.PlayoffLineMode = false;
}

}  // namespace

// Fills the run-rate texts of both splits and the overall line in three passes. Every pass
// rewrites the shared totals, so those of the third stay behind. SumAtBats must hold this player's
// total on entry, as StoreLineTotals leaves it, or the split of the running counters is wrong.
void CalcRunsCreatedTexts() {
  const Cursors& cursor = Cursor();
  if (!IsLoadedSlot(cursor.CurrentSide, cursor.PlayerSlot) || cursor.StatSet < 1 || cursor.StatSet > 3) return;
  const PlayerRecord& player = Sides().SidePlayers(cursor.CurrentSide, cursor.PlayerSlot);
  const PlayoffStatsRecord& playoff = Sides().SidePlayoffStats(cursor.CurrentSide, cursor.PlayerSlot);
  const int statSet = cursor.StatSet;
  StatLineResults& out = StatLines();

  // Worked out before the loop, whose first pass overwrites SumAtBats. With 150 of 600 at-bats
  // against left-handers the share is 0.25, so 12 stolen bases count as 3 in the first pass and 9
  // in the second.
  const double leftShare = static_cast<double>(player.Batting(statSet, 1).AB) / (out.SumAtBats < 1 ? 1 : out.SumAtBats);
  for (int pass = 1; pass <= 3; ++pass) {
    BattingCounts counts;
    double sb = 0;
    double cs = 0;
    double gidp = 0;
    // Stat set 3 uses the whole playoff sum in each pass, so its three texts come out equal.
    if (statSet == 3) {
      counts = PlayoffBattingSum(playoff);
      sb = playoff.PlayoffBattingExtra.SB;
      cs = playoff.PlayoffBattingExtra.CS;
      gidp = playoff.PlayoffBattingExtra.GIDP;
    } else {
      const BattingExtraLine& extra = player.BattingExtra[statSet];
      // The running counters are not split by hand: each split gets its share by at-bats.
      const double share = pass == 1 ? leftShare : pass == 2 ? 1 - leftShare : 1;
      counts = pass == 3 ? CountsOf(player.Batting(statSet, 1)) + CountsOf(player.Batting(statSet, 2))
                         : CountsOf(player.Batting(statSet, pass));
      sb = extra.SB * share;
      cs = extra.CS * share;
      gidp = extra.GIDP * share;
    }
    const RunsCreatedCounts run = RunCountsOf(counts, sb, cs, gidp);
    // Stored as counted, without the minimum of 1 that StoreLineTotals applies, so a later
    // division by it has to allow for 0.
    out.SumAtBats = counts.AB;
    out.SumHits = counts.H;
    out.SumHomeRuns = counts.HR;
    out.SumTriples = counts.Triples;
    out.SumDoubles = counts.Doubles;
    out.SumStrikeouts = counts.K;
    out.SumRunsBattedIn = counts.RBI;
    out.SumSacrificeHits = counts.SH;
    out.SumSacrificeFlies = counts.SF;
    out.SumHitByPitch = counts.HBP;
    // Leaves out intentional walks, which StoreLineTotals includes. Plate appearances and total
    // bases are not rewritten here and keep their earlier values.
    out.SumWalks = counts.BB - counts.IBB;
    out.RunRateTexts[pass] = RunRateText(RunsCreated(run) / GamesOfOuts(run, 26));
  }
}

// Fills just the two split slugging texts; the overall entry stays empty and the shared totals are
// left alone.
void CalcSluggingTexts() {
  Cursors& cursor = Cursor();
  StatLineModes& modes = StatModes();
  StatLineResults& out = StatLines();
  PlayerRecord2* extended = StartLineCall(cursor, modes, {&out.SluggingTexts});
  if (extended == nullptr) return;
  const int side = cursor.CurrentSide;
  const int slot = cursor.PlayerSlot;
  const int statSet = cursor.StatSet;
  // Leaves the cursor on the overall line, where CalcBattingLine leaves it too.
  cursor.HandIndex = 3;
  // As in the whole line, the spare record gets no slugging and keeps its playoff mode.
  if (slot == kSpareSlot) return;
  const bool splitsFromPlayoffs = SplitsFromPlayoffs(statSet);
  for (int hand = 1; hand <= 2; ++hand) {
    const BattingStatLine& line = splitsFromPlayoffs ? Sides().SidePlayoffStats(side, slot).PlayoffBatting[hand]
                                                     : Sides().SidePlayers(side, slot).Batting(statSet, hand);
    out.SluggingTexts[hand] = FormatRateText(SluggingOf(CountsOf(line)), RateStyle::Slugging);
  }
  EndLineCall(*extended, modes);
}

// Fills the split on-base and slugging texts and all three run-rate texts. The overall on-base and
// slugging entries stay empty.
void CalcChartTexts() {
  Cursors& cursor = Cursor();
  StatLineModes& modes = StatModes();
  StatLineResults& out = StatLines();
  PlayerRecord2* extended = StartLineCall(cursor, modes, {&out.OnBaseTexts, &out.SluggingTexts, &out.RunRateTexts});
  if (extended == nullptr) return;
  const int side = cursor.CurrentSide;
  const int slot = cursor.PlayerSlot;
  const PlayerRecord& player = Sides().SidePlayers(side, slot);
  const PlayoffStatsRecord& playoff = Sides().SidePlayoffStats(side, slot);
  const int statSet = cursor.StatSet;
  // Has to come before CalcRunsCreatedTexts, which divides by the at-bats stored here to share out
  // the running counters.
  StoreLineTotals(SelectedTotals(player, playoff, LoadServiceTable().PlayoffLinesAtGameStart(side, slot), statSet),
                  out);
  cursor.HandIndex = 3;
  // As in the whole line, the spare record gets none of these and keeps its playoff mode.
  if (slot == kSpareSlot) return;
  const bool splitsFromPlayoffs = SplitsFromPlayoffs(statSet);
  for (int hand = 1; hand <= 2; ++hand) {
    const BattingCounts line =
        CountsOf(splitsFromPlayoffs ? playoff.PlayoffBatting[hand] : player.Batting(statSet, hand));
    out.OnBaseTexts[hand] = FormatRateText(OnBaseOf(line), RateStyle::Average);
    out.SluggingTexts[hand] = FormatRateText(SluggingOf(line), RateStyle::Slugging);
  }
  CalcRunsCreatedTexts();
  EndLineCall(*extended, modes);
}

// Fills the overall average, on-base and slugging texts and leaves their split entries empty. No
// run rates are worked out, so the shared totals stay those of the overall line.
void CalcOverallRateTexts() {
  Cursors& cursor = Cursor();
  StatLineModes& modes = StatModes();
  StatLineResults& out = StatLines();
  PlayerRecord2* extended = StartLineCall(cursor, modes, {&out.AverageTexts, &out.OnBaseTexts, &out.SluggingTexts});
  if (extended == nullptr) return;
  const int side = cursor.CurrentSide;
  const int slot = cursor.PlayerSlot;
  const BattingCounts sum = SelectedTotals(Sides().SidePlayers(side, slot), Sides().SidePlayoffStats(side, slot),
                                           LoadServiceTable().PlayoffLinesAtGameStart(side, slot), cursor.StatSet);
  StoreLineTotals(sum, out);
  cursor.HandIndex = 3;
  // StoreLineTotals has raised the at-bats to at least 1, so a player without any divides 0 by 1.
  out.AverageTexts[3] = FormatRateText(static_cast<double>(out.SumHits) / out.SumAtBats, RateStyle::Average);
  // As in the whole line, the spare record gets only its average and keeps its playoff mode.
  if (slot == kSpareSlot) return;
  out.OnBaseTexts[3] = FormatRateText(OverallOnBase(sum, out), RateStyle::Average);
  out.SluggingTexts[3] = FormatRateText(static_cast<double>(out.SumTotalBases) / out.SumAtBats, RateStyle::Slugging);
  EndLineCall(*extended, modes);
}

// Builds the whole line: split and overall rates, run rates, then the pinch, clutch, home, road,
// day and night texts. Callers that need fewer texts have the shorter calls above, which follow
// the same choice of source lines.
void CalcBattingLine() {
  Cursors& cursor = Cursor();
  StatLineModes& modes = StatModes();
  StatLineResults& out = StatLines();
  PlayerRecord2* extendedRecord =
      StartLineCall(cursor, modes, {&out.AverageTexts, &out.OnBaseTexts, &out.SluggingTexts, &out.RunRateTexts});
  if (extendedRecord == nullptr) return;
  PlayerRecord2& extended = *extendedRecord;
  const int side = cursor.CurrentSide;
  const int slot = cursor.PlayerSlot;
  PlayerRecord& player = Sides().SidePlayers(side, slot);
  const PlayoffStatsRecord& playoff = Sides().SidePlayoffStats(side, slot);
  const auto& atGameStart = LoadServiceTable().PlayoffLinesAtGameStart(side, slot);
  const int statSet = cursor.StatSet;

  const BattingCounts sum = SelectedTotals(player, playoff, atGameStart, statSet);
  StoreLineTotals(sum, out);

  const bool splitsFromPlayoffs = SplitsFromPlayoffs(statSet);
  // Chooses the source once for average, on-base and slugging, so a split's three rates describe
  // the same counts.
  auto splitLine = [&](int hand) {
    return CountsOf(splitsFromPlayoffs ? playoff.PlayoffBatting[hand] : player.Batting(statSet, hand));
  };
  for (int hand = 1; hand <= 2; ++hand) {
    cursor.HandIndex = hand;
    out.AverageTexts[hand] = FormatRateText(AverageOf(splitLine(hand)), RateStyle::Average);
  }
  cursor.HandIndex = 3;
  out.AverageTexts[3] = FormatRateText(static_cast<double>(out.SumHits) / out.SumAtBats, RateStyle::Average);
  // The spare record is only compared by average; its caller keeps its playoff mode.
  if (slot == kSpareSlot) return;

  for (int hand = 1; hand <= 2; ++hand) {
    cursor.HandIndex = hand;
    out.OnBaseTexts[hand] = FormatRateText(OnBaseOf(splitLine(hand)), RateStyle::Average);
    out.SluggingTexts[hand] = FormatRateText(SluggingOf(splitLine(hand)), RateStyle::Slugging);
  }
  cursor.HandIndex = 3;
  out.OnBaseTexts[3] = FormatRateText(OverallOnBase(sum, out), RateStyle::Average);
  out.SluggingTexts[3] = FormatRateText(static_cast<double>(out.SumTotalBases) / out.SumAtBats, RateStyle::Slugging);

  // Runs after the overall rates because it overwrites SumAtBats, possibly with 0, and those rates
  // divide by it.
  CalcRunsCreatedTexts();

  // StartLineCall does not empty the texts from here on, so a call that returned early leaves
  // those of the player before.
  AssignRateTexts(CountsOf(player.BattingPinch), out.PinchAverageText, out.PinchOnBaseText, out.PinchSluggingText);
  AssignRateTexts(CountsOf(player.BattingTwoOutRisp), out.ClutchAverageText, out.ClutchOnBaseText,
         out.ClutchSluggingText);
  const BattingCounts home = CountsOf(player.BattingHome);
  AssignRateTexts(home, out.HomeAverageText, out.HomeOnBaseText, out.HomeSluggingText);
  // Road lines are not stored: the replay season's total less the home line.
  const BattingCounts road = CountsOf(player.Batting(2, 1)) + CountsOf(player.Batting(2, 2)) - home;
  // From here the shared at-bats and hits describe road play, while the other totals still come
  // from the steps before. The at-bats may be 0 here too.
  out.SumAtBats = road.AB;
  out.SumHits = road.H;
  AssignRateTexts(road, out.AwayAverageText, out.AwayOnBaseText, out.AwaySluggingText);
  AssignRateTexts(CountsOf(extended.DayNightBatting[1]), out.DayAverageText, out.DayOnBaseText,
         out.DaySluggingText);
  // The day line was mended in StartLineCall, but the night line must be mended before the next
  // step reads it. The two steps of EndLineCall are therefore done apart here, the mode last.
  ClearCorruptNightLine(extended);
  AssignRateTexts(CountsOf(extended.DayNightBatting[2]), out.NightAverageText, out.NightOnBaseText,
         out.NightSluggingText);

  modes.PlayoffLineMode = false;
}

}  // namespace zephra::store
