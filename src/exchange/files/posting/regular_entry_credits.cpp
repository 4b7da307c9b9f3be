/*
 * Credits one regular-season box entry to its player's replay totals and sets his lines for this
 * game. CreditRegularEntry first turns away implausible entries, then runs the credit steps over
 * one shared Credit bundle. SetGameLines must come before the batting and starts steps, which read
 * hits, home runs, outs and earned runs back from the game lines. Totals are added to records in
 * the loaded sides, and a few over-limit cells are zeroed in the box itself. A second call with
 * the same entry would add it again.
 */
#include <algorithm>

#include "exchange/files/posting/box_entry_cells.h"
#include "exchange/files/posting/entry_credits.h"
#include "postgame/playoffs/checked_counters.h"
#include "store/state/sides.h"

namespace zephra::exchange::files {

namespace {

using postgame::AddIfFits;

constexpr int kReplay = 2;
constexpr int kGame = 3;
constexpr int kMarkerSet = 99;
constexpr int kDefenceMarker = 123;
constexpr int kStarterMarker = 123;
constexpr int kLeftOnBaseLimit = 50;
constexpr int kInheritedLimit = 3;
constexpr int kSeasonPitchesHeld = 10000;
constexpr int kGamePitchesLimit = 300;
constexpr int kMonthlyAtBatsHeld = 240;
constexpr int kGreatPlaysHeld = 200;

// Bundles what the steps share. The first members are references, so it must not outlive the call
// that builds it, and a const Credit still lets the steps change the player records and the box.
struct Credit {
  const EntryToCredit& e;
  postgame::BoxScoreRecord& box;
  postgame::BoxScoreText& text;
  const CreditGame& game;
  store::PlayerRecord& p;
  store::PlayerRecord2& p2;
  const postgame::BoxGameLines& lines() const { return box.Game; }
  const postgame::BoxStatLine& batting(int hand) const { return box.Game.Batting(e.K, hand); }
  const postgame::BoxStatLine& against(int hand) const { return box.Game.Against(e.K, hand); }
  const postgame::BoxExtraLine& pitching() const { return box.Game.Pitching[e.K]; }
  const postgame::BoxBattingExtra& running() const { return box.Game.BattingExtra[e.K]; }
  int PitcherUsed(int n) const { return box.Game.PitchersUsed(n, e.Side); }
  // A count above 20 in the box reads as 20, which bounds a loop over the pitchers used.
  int PitchersUsedCount() const { return std::min<int>(box.Game.PitchersUsedCount[e.Side], 20); }
};

// Limits apply to each hand's line on its own: 30 at bats and 10 hits pass, while 31 or 11 on
// either line refuse the whole entry.
bool Plausible(const Credit& c) {
  for (int hand = 1; hand <= 2; ++hand) {
    if (c.batting(hand).AB > 30 || c.batting(hand).H > 10 || c.against(hand).AB > 130) return false;
  }
  return true;
}

// Game lines are assigned, while replay lines are added to. If two entries match one slot, the
// game line keeps the later entry and the replay totals hold both.
void SetGameLines(const Credit& c) {
  store::PlayerRecord& p = c.p;
  for (int hand = 1; hand <= 2; ++hand) {
    const postgame::BoxStatLine& b = c.batting(hand);
    store::BattingStatLine& game = p.Batting(kGame, hand);
    game.BB = b.BB;
    game.K = b.K;
    game.AB = b.AB;
    game.H = b.H;
    game.Doubles = b.Doubles;
    game.Triples = b.Triples;
    game.HR = b.HR;
    game.HBP = b.HBP;
    game.SH = b.SH;
    game.SF = b.SF;
    game.RBI = b.RBI;
    const postgame::BoxStatLine& a = c.against(hand);
    store::BattingStatLine& against = p.Against(kGame, hand);
    against.BB = a.BB;
    against.K = a.K;
    against.AB = a.AB;
    against.H = a.H;
    against.Doubles = a.Doubles;
    against.Triples = a.Triples;
    against.HR = a.HR;
    against.HBP = a.HBP;
    AddBoxLine(p.Batting(kReplay, hand), b);
    AddBoxLine(p.Against(kReplay, hand), a);
  }
  store::BattingExtraLine& extra = p.BattingExtra[kGame];
  extra.R = c.running().R;
  extra.SB = c.running().SB;
  extra.CS = c.running().CS;
  extra.GIDP = c.running().GIDP;
  p.Pitching[kGame].Outs = c.pitching().Outs;
  p.Pitching[kGame].ER = c.pitching().ER;
  // The starter's game score reads the runs too: an earlier game's would
  // stand in for this one's.
  p.Pitching[kGame].R = c.pitching().R;
  // Errors are the one fielding cell copied to the game line here; CreditFielding adds the
  // fielding cells to the replay line.
  for (int position = 1; position <= 9; ++position) {
    p.Fielding(position, kGame).E = c.lines().Fielding(c.e.K, position).E;
  }
}

void CreditBattingGame(const Credit& c) {
  const int k = c.e.K;
  store::BattingExtraLine& extra = c.p.BattingExtra[kReplay];
  AddIfFits(extra.G, c.running().G);
  AddIfFits(extra.R, c.running().R);
  AddIfFits(extra.SB, c.running().SB);
  AddIfFits(extra.CS, c.running().CS);
  AddIfFits(extra.GIDP, c.running().GIDP);
  if (c.box.EntryLeftOnBase[k] > kLeftOnBaseLimit) c.box.EntryLeftOnBase[k] = 0;
  AddIfFits(c.p2.LeftOnBase[kReplay], c.box.EntryLeftOnBase[k]);
  const int pitches = c.lines().EntryPitches[k];
  // Games of 300 pitches or more and negative counts are left out, and nothing is added once the
  // total has reached 10000.
  if (c.p2.Pitches < kSeasonPitchesHeld && pitches >= 0 && pitches < kGamePitchesLimit) {
    AddIfFits(c.p2.Pitches, pitches);
  }
  int doubles = 0;
  int triples = 0;
  int homeRuns = 0;
  int hits = 0;
  for (int hand = 1; hand <= 2; ++hand) {
    doubles += c.batting(hand).Doubles;
    triples += c.batting(hand).Triples;
    homeRuns += c.batting(hand).HR;
    hits += c.batting(hand).H;
  }
  // The last test asks for a single: with one double, one triple and one home run, 3 hits fail (3
  // > 3) and 4 hits pass (4 > 3).
  if (doubles > 0 && triples > 0 && homeRuns > 0 && hits > doubles + triples + homeRuns) AddIfFits(c.p2.Cycles, 1);
  const int slot = c.e.Slot;
  if (c.box.BuntSinglesMarker == kMarkerSet) AddIfFits(c.p2.BuntSingles[kReplay], c.box.BuntSingles(slot, c.e.Side));
  if (c.box.InsideParkMarker == kMarkerSet) {
    AddIfFits(c.p2.InsideParkHR[kReplay], c.box.InsideParkHomeRuns(slot, c.e.Side));
  }
  // Entry n of the multi-game tables counts the games of n hits (or home runs), 7 for seven or more.
  const int gameHits = c.p.Batting(kGame, 1).H + c.p.Batting(kGame, 2).H;
  const int gameHomeRuns = c.p.Batting(kGame, 1).HR + c.p.Batting(kGame, 2).HR;
  // Needs the game lines that SetGameLines has just set. Two hits go to entry 2, nine hits to
  // entry 7, and a single hit is not counted.
  if (gameHits >= 2) AddIfFits(c.p2.MultiHitGames[std::min(gameHits, 7)], 1);
  if (gameHomeRuns >= 2) AddIfFits(c.p2.MultiHRGames[std::min(gameHomeRuns, 7)], 1);
}

void CreditStartsAndGamesPitched(const Credit& c) {
  const int side = c.e.Side;
  const int slot = c.e.Slot;
  if (c.text.PositionSlotsMarker == kStarterMarker) {
    for (int position = 1; position <= 10; ++position) {
      // The table gives the starting slot of a position, so it is searched for this slot. Position
      // 10 is the designated hitter, who has no fielding line and is counted apart.
      if (c.text.PositionSlots(position, side) != slot) continue;
      if (position <= 9) {
        AddIfFits(c.p.Fielding(position, kReplay).GS, 1);
      } else {
        AddIfFits(c.p2.DHStarts[kReplay], 1);
      }
    }
  }
  // A no-hitter shared by several pitchers credits none of them: the slot must be the sole pitcher
  // used. The hits compared are those of the other side.
  const bool onlyPitcher = c.PitchersUsedCount() == 1 && c.PitcherUsed(1) == slot;
  const int otherHits = c.box.Header.TeamHits[3 - side];
  if (onlyPitcher && otherHits == 0) {
    AddIfFits(c.p2.NoHitters, 1);
    const bool noneOn = c.against(1).BB + c.against(2).BB + c.against(1).HBP + c.against(2).HBP == 0;
    // A perfect game is counted on top of the no-hitter, and needs no walk, no hit batter and no
    // error by the pitcher's own side.
    if (noneOn && c.box.Header.TeamErrors[side] == 0) AddIfFits(c.p2.PerfectGames, 1);
  }
  if (onlyPitcher && otherHits == 1) AddIfFits(c.p2.OneHitters, 1);
  // Splits: 1 road, 2 home, then 3 as the first pitcher used and 4 in relief.
  const store::PitchingStatLine& game = c.p.Pitching[kGame];
  const int role = c.PitcherUsed(1) == slot ? 3 : 4;
  // An outing lands twice, once by place and once by role: a road starter with 18 outs adds 18 to
  // splits 1 and 3.
  for (const int split : {side, role}) {
    AddIfFits(c.p2.SplitOuts[split], game.Outs);
    AddIfFits(c.p2.SplitEarnedRuns[split], game.ER);
  }
  const int k = c.e.K;
  if (c.box.DesignatedHitterGames[k] == 1) AddIfFits(c.p2.DHGames[kReplay], 1);
  if (c.box.EjectedMarker == kMarkerSet && c.box.Ejected[k] == 1) AddIfFits(c.p2.Ejections, 1);
  if (c.box.ReachedMarker == kMarkerSet) AddIfFits(c.p.ReachedOnInterference, c.box.ReachedOnInterference[k]);
  if (c.box.InterferenceMarker == kMarkerSet) AddIfFits(c.p2.CatcherInterferences, c.box.InterferenceCommitted[k]);
  const int counted = std::min(15, c.PitchersUsedCount());
  for (int n = 1; n <= counted; ++n) {
    if (c.PitcherUsed(n) == slot) AddIfFits(c.p2.Strikes, c.box.PitcherBallsThrown(n, side));
  }
  for (std::uint8_t* cell : {&c.text.InheritedRunners[k], &c.text.InheritedRunnersScored[k]}) {
    // Zeroed in the box text before the additions below: 3 is kept, 4 becomes 0.
    if (*cell > kInheritedLimit) *cell = 0;
  }
  AddIfFits(c.p2.InheritedRunners[kReplay], c.text.InheritedRunners[k]);
  AddIfFits(c.p2.InheritedRunnersScored[kReplay], c.text.InheritedRunnersScored[k]);
  store::BattingExtraLine& extra = c.p.BattingExtra[kReplay];
  AddIfFits(extra.GrandSlams, c.running().GrandSlams);
  const bool hit = c.batting(1).H + c.batting(2).H > 0;
  // A hitless entry ends the streak. At 255 another hit leaves it at 255, as a byte can hold no
  // more.
  extra.HitStreak = hit ? static_cast<std::uint8_t>(std::min(extra.HitStreak + 1, 255)) : 0;
  if (extra.LongHitStreak < extra.HitStreak) extra.LongHitStreak = extra.HitStreak;
}

void CreditPitchingLine(const Credit& c) {
  const postgame::BoxExtraLine& cell = c.pitching();
  store::PitchingStatLine& line = c.p.Pitching[kReplay];
  AddIfFits(line.G, cell.G);
  AddIfFits(line.GS, cell.GS);
  AddIfFits(line.GF, cell.LastPitcher);
  AddIfFits(line.CG, cell.CG);
  AddIfFits(line.ER, cell.ER);
  AddIfFits(line.R, cell.R);
  AddIfFits(line.ShO, cell.ShO);
  AddIfFits(line.WP, cell.WP);
  AddIfFits(line.BK, cell.BK);
  AddIfFits(line.BF, cell.BF);
  AddIfFits(line.Outs, cell.Outs);
  AddIfFits(line.SvOpp, cell.SvOpp);
  // Eighteen outs (six innings) with three earned runs count; 17 outs or four earned runs do not.
  if (cell.G == 1 && cell.Outs > 17 && cell.ER < 4) AddIfFits(c.p.QualityStarts[kReplay], 1);
  AddIfFits(line.Hold, cell.Hold);
}

void CreditSplitsAndSituations(const Credit& c) {
  postgame::BoxGameLines& lines = c.box.Game;
  // Goes before AddSteals, which reads the same lines, so that over-limit cells do not reach the
  // totals.
  ClearOverLimitSteals(lines, c.e.K);
  AddSteals(c.p, lines, c.e.K);
  AddSituations(c.p, c.box, c.e.K);
  AddBoxLine(c.p.BattingPinch, lines.PinchHit[c.e.K]);
  AddBoxLine(c.p.BattingTwoOutRisp, lines.TwoOutRisp[c.e.K]);
  // Any text other than N counts as a day game.
  const int dayNight = c.box.Header.DayNight.Str() == "N" ? 2 : 1;
  const int month = c.game.SeasonMonthIndex;
  for (int hand = 1; hand <= 2; ++hand) {
    AddBoxLine(c.p2.DayNightBatting[dayNight], c.batting(hand));
    AddBoxLine(c.p2.DayNightAgainst[dayNight], c.against(hand));
    // Side 2 is the home side, so a road game adds nothing to these two lines.
    if (c.e.Side == 2) {
      AddBoxLine(c.p.BattingHome, c.batting(hand));
      AddBoxLine(c.p.AgainstHome, c.against(hand));
    }
    // The at-bat limit is tested anew for each hand: at 239 a line is still added, at 240 its hits
    // and home runs are held back too. The range check comes first because it keeps the index
    // within months 1 to 6.
    if (month >= 1 && month <= 6 && c.p.MonthlyAtBats[month] < kMonthlyAtBatsHeld) {
      AddIfFits(c.p.MonthlyAtBats[month], c.batting(hand).AB);
      AddIfFits(c.p.MonthlyHits[month], c.batting(hand).H);
      AddIfFits(c.p.MonthlyHomeRuns[month], c.batting(hand).HR);
    }
  }
}

void CreditFielding(const Credit& c) {
  const int k = c.e.K;
  const bool defence = c.box.DefenceMarker == kDefenceMarker;
  for (int position = 1; position <= 9; ++position) {
    const postgame::BoxFieldingEntry& f = c.lines().Fielding(k, position);
    store::FieldingStatLine& line = c.p.Fielding(position, kReplay);
    AddIfFits(line.G, f.G);
    AddIfFits(line.A, f.A);
    AddIfFits(line.PO, f.PO);
    AddIfFits(line.DP, f.DP);
    AddIfFits(line.E, f.E);
    // Tested before adding, so a count of 199 can still take 2 and reach 201; after that it stays
    // there.
    if (line.Great < kGreatPlaysHeld) AddIfFits(line.Great, f.Great);
    // At position 9 the box keeps the pitcher's double plays induced.
    if (position == 9) {
      AddIfFits(c.p.Pitching[kReplay].GIDPInduced, f.TP);
    } else {
      AddIfFits(line.TP, f.TP);
    }
    AddIfFits(c.p2.PoorPlays(position, kReplay), c.text.PoorPlays(k, position));
    // The rest of the loop reads cells that count only under the defence marker. The run support
    // and passed balls after the loop do not depend on it.
    if (!defence) continue;
    AddIfFits(c.p2.OutsAtPosition(position, kReplay), c.box.DefensiveOuts(k, position));
    AddIfFits(c.p2.FieldingCounter(position, kReplay), c.box.OutOfAreaPlays(k, position));
    if (position == 2) AddIfFits(c.p2.CatcherCounter[kReplay], c.box.CatcherFieldedBalls[k]);
    // Positions 7 to 9 are the outfield, the only ones credited with robbed home runs and extra
    // bases allowed.
    if (position >= 7) {
      AddIfFits(c.p2.HomeRunsRobbed(position, kReplay), c.box.HomeRunsRobbed(k, position));
      AddIfFits(c.p2.OutfieldCounter(position, kReplay), c.box.ExtraBasesAllowed(k, position));
    }
  }
  AddIfFits(c.p2.RunSupportOuts[kReplay], c.text.PitcherOuts[k]);
  AddIfFits(c.p2.RunSupportRuns[kReplay], c.text.RunSupport[k]);
  AddIfFits(c.p.PassedBalls[kReplay], c.lines().EntryPassedBalls[k]);
}

void CreditMonthlyPitching(const Credit& c) {
  const int month = c.game.SeasonMonthIndex;
  const postgame::BoxExtraLine& cell = c.pitching();
  // An entry that did not pitch, or a month outside 1 to 6, stops here before the month is used as
  // an index.
  if (cell.G == 0 || month < 1 || month > 6) return;
  AddIfFits(c.p2.MonthGames[month], cell.G);
  AddIfFits(c.p2.MonthOuts[month], cell.Outs);
  AddIfFits(c.p2.MonthEarnedRuns[month], cell.ER);
  const int side = c.e.Side;
  const int slot = c.e.Slot;
  // Slot numbers repeat on both sides, so the side is compared too. A decision slot left at 0
  // matches nobody, as an entry gets here only with a nonzero slot. The save goes with the winning
  // side.
  if (side == c.game.WinningSide && slot == c.game.WinningPitcherSlot) AddIfFits(c.p2.MonthWins[month], 1);
  if (side == c.game.WinningSide && slot == c.game.SavePitcherSlot) AddIfFits(c.p2.MonthSaves[month], 1);
  if (side == c.game.LosingSide && slot == c.game.LosingPitcherSlot) AddIfFits(c.p2.MonthLosses[month], 1);
}

}  // namespace

bool CreditRegularEntry(const EntryToCredit& e, postgame::BoxScoreRecord& box, postgame::BoxScoreText& text,
                        const CreditGame& game) {
  store::LoadedSides& sides = store::Sides();
  const Credit c{e, box, text, game, sides.SidePlayers(e.Side, e.Slot), sides.SidePlayers2(e.Side, e.Slot)};
  // Refusal comes before the first write, so an implausible entry leaves the player's records as
  // they were.
  if (!Plausible(c)) return false;
  // The longest home run is a maximum, not a sum: it is replaced only by a larger distance, and an
  // equal one changes nothing.
  if (box.LongestHomeRunMarker == kMarkerSet && box.LongestHomeRun[e.K] > c.p2.LongestHomeRun[kReplay]) {
    c.p2.LongestHomeRun[kReplay] = box.LongestHomeRun[e.K];
  }
  SetGameLines(c);
  CreditBattingGame(c);
  CreditStartsAndGamesPitched(c);
  CreditPitchingLine(c);
  CreditSplitsAndSituations(c);
  CreditFielding(c);
  CreditOpponentTables(e, box.Game);
  CreditMonthlyPitching(c);
  return true;
}

}  // namespace zephra::exchange::files
