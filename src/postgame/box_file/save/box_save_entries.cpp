/*
 * Turns the live player records of both sides into the numbered entries of the box, and fills the
 * tables that have a cell per roster slot. PlayerEntries walks the roster once per side: it marks
 * absences for each team player, then gives those who took part the next free entry k, and the
 * helpers fill row k of each table. Index 3 of the stat arrays is the line of this game. Some
 * counters are corrected in the player record itself on the way, so saving a box can change live
 * state.
 */
#include <cstdint>

#include "game/parts/box_score/counter_families.h"
#include "game/state.h"
#include "postgame/box_file/save/box_save_steps.h"
#include "postgame/box_file/box_values.h"

namespace zephra::postgame::box_save {

namespace {

// A game counter the file keeps within 0..max is set to 0 in the player's
// record when it lies outside.
std::int16_t KeptWithin(std::int16_t& value, int max) {
  // A bad value becomes 0 rather than the nearest limit: with max 50, a count of 51 gives 0 and
  // not 50. The reference makes the player record change too, which is why callers need a record
  // they can write to.
  if (value < 0 || value > max) value = 0;
  return value;
}

// The values are matched by position, so their order here must follow the field order of
// BoxStatLine. The counts passed through Byte are narrowed to one byte; the others are handed over
// as they are.
BoxStatLine Narrowed(const store::BattingStatLine& line) {
  return BoxStatLine{Byte(line.AB), line.HR, line.Triples, line.Doubles, Byte(line.H), Byte(line.BB), Byte(line.K),
                     Byte(line.RBI), line.IBB, line.HBP, line.SH, line.SF};
}

// Builds the same twelve-value line from a counter family instead of a stat record. A family with
// fewer than twelve counters leaves the rest at 0: one of size 10 has zeros in the last two
// places. A family larger than twelve would write past the array.
BoxStatLine FamilyLine(game::CounterFamily family, int side, int slot) {
  std::uint8_t counters[12] = {};
  // Family counters are numbered from 1 and the array from 0, hence k - 1.
  for (int k = 1; k <= game::FamilySize(family); ++k) counters[k - 1] = Byte(game::FamilyCounter(family, side, slot, k));
  return BoxStatLine{counters[0], counters[1], counters[2], counters[3], counters[4],  counters[5],
                     counters[6], counters[7], counters[8], counters[9], counters[10], counters[11]};
}

BoxExtraLine PitchingLine(const store::PitchingStatLine& p, bool lastPitcher) {
  BoxExtraLine line;
  line.G = p.G;
  line.GS = p.GS;
  line.LastPitcher = lastPitcher ? 1 : 0;
  line.CG = p.CG;
  line.SvOpp = p.SvOpp;
  line.Hold = p.Hold;
  line.ER = Byte(p.ER);
  line.R = Byte(p.R);
  line.ShO = p.ShO;
  line.WP = p.WP;
  line.BK = p.BK;
  line.BF = Byte(p.BF);
  line.Outs = Byte(p.Outs);
  return line;
}

BoxFieldingEntry FieldingLine(const store::FieldingStatLine& f) {
  return BoxFieldingEntry{f.G, Byte(f.PO), Byte(f.A), f.E, f.DP, f.TP, f.Great};
}

// The pitchers used are listed in order of appearance, so the last one stands at the index given
// by the count. The range test keeps an empty or overlong count from indexing the list; with 3
// pitchers used, the slot in place 3 is the last pitcher.
bool IsLastPitcher(int side, int slot) {
  const game::GameState& g = game::Game();
  const int used = g.PitchersUsedCount[side];
  return used >= 1 && used <= 30 && g.PitchersUsed(side, used) == slot;
}

// Fills row k of the game lines for one player. The caller has already chosen k and checked that
// he took part, so nothing is tested here.
void BattingAndPitchingLines(BoxGameLines& lines, int side, int slot, int k) {
  const game::GameState& g = game::Game();
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  lines.PlayerNumbers[k] = Int16(PlayerNumberAt(side, slot));
  for (int hand = 1; hand <= 2; ++hand) {
    lines.Batting(k, hand) = Narrowed(p.Batting(3, hand));
    lines.Against(k, hand) = Narrowed(p.Against(3, hand));
  }
  lines.TwoOutRisp[k] = FamilyLine(game::CounterFamily::TwoOutRisp, side, slot);
  lines.PinchHit[k] = FamilyLine(game::CounterFamily::PinchHit, side, slot);
  const store::BattingExtraLine& extra = p.BattingExtra[3];
  lines.BattingExtra[k] = BoxBattingExtra{Byte(extra.G), extra.R, extra.SB, extra.CS, extra.GrandSlams, extra.GIDP};
  lines.Pitching[k] = PitchingLine(p.Pitching[3], IsLastPitcher(side, slot));
  for (int position = 1; position <= 9; ++position) lines.Fielding(k, position) = FieldingLine(p.Fielding(position, 3));
  // The TP cell of position 9 carries the double plays the pitcher induced. This must stay after
  // the loop, which fills that same cell from the fielding line.
  lines.Fielding(k, 9).TP = p.Pitching[3].GIDPInduced;
  lines.InjuryMonth[k] = p.ReturnMonth;
  lines.InjuryDay[k] = p.ReturnDay;
  lines.EntryPitches[k] = Int16(g.PitchesThrown(side, slot));
  lines.EntryPassedBalls[k] = p.PassedBalls[3];
  lines.EntryStolenVsCatcher[k] = p.StolenVsCatcher[3];
  lines.EntryCaughtStealingVsCatcher[k] = Byte(p.CaughtStealingVsCatcher[3]);
  lines.EntryStolenVsPitcher[k] = p.StolenVsPitcher[3];
  lines.EntryCaughtStealingVsPitcher[k] = Byte(p.CaughtStealingVsPitcher[3]);
  for (int e = 1; e <= 6; ++e) {
    lines.GameEventCounters(k, e) = Byte(game::FamilyCounter(game::CounterFamily::GameEvent, side, slot, e));
  }
}

// Fills row k of the tables outside the game lines, in both the box record and the text record.
// The player record is taken as writable because KeptWithin resets bad counters in it.
void EntryExtras(BoxScoreState& box, int side, int slot, int k) {
  const game::GameStatTables& tables = game::Game().BoxTables;
  store::PlayerRecord2& p2 = store::Sides().SidePlayers2(side, slot);
  BoxScoreRecord& r = box.CurrentBoxScore;
  r.LongestHomeRunMarker = 99;
  r.EjectedMarker = 99;
  r.ReachedMarker = 99;
  r.InterferenceMarker = 99;
  r.DefenceMarker = 123;
  for (int i = 1; i <= 12; ++i) {
    r.SituationCounters(k, i) = Byte(game::FamilyCounter(game::CounterFamily::Situation, side, slot, i));
  }
  if (p2.LongestHomeRun[3] > 0) r.LongestHomeRun[k] = p2.LongestHomeRun[3];
  // The flag can be any non-zero number in the game tables and is stored as plain 1.
  r.Ejected[k] = tables.EjectedFlags(side, slot) != 0 ? 1 : 0;
  r.ReachedOnInterference[k] = Byte(tables.ReachedOnInterference(side, slot));
  r.InterferenceCommitted[k] = Byte(tables.InterferenceCommitted(side, slot));
  r.DesignatedHitterGames[k] = p2.DHGames[3] > 0 ? 1 : 0;
  for (int position = 1; position <= 9; ++position) {
    r.DefensiveOuts(k, position) = Byte(p2.OutsAtPosition(position, 3));
    r.OutOfAreaPlays(k, position) = p2.FieldingCounter(position, 3);
  }
  r.CatcherFieldedBalls[k] = p2.CatcherCounter[3];
  // Positions 7 to 9 are the outfield, so these two tables have no cells for the other positions.
  for (int position = 7; position <= 9; ++position) {
    r.HomeRunsRobbed(k, position) = p2.HomeRunsRobbed(position, 3);
    r.ExtraBasesAllowed(k, position) = p2.OutfieldCounter(position, 3);
  }
  r.EntryLeftOnBase[k] = Byte(KeptWithin(p2.LeftOnBase[3], 50));

  BoxScoreText& t = box.CurrentBoxScoreText;
  // This test has to come before the next line, which resets a bad runner count to 0 and so hides
  // that it was bad. With 60 inherited runners and 3 scored, both end as 0; in the other order the
  // 3 would remain beside a count of 0.
  if (p2.InheritedRunners[3] < 0 || p2.InheritedRunners[3] > 50) p2.InheritedRunnersScored[3] = 0;
  t.InheritedRunners[k] = Byte(KeptWithin(p2.InheritedRunners[3], 50));
  t.InheritedRunnersScored[k] = Byte(KeptWithin(p2.InheritedRunnersScored[3], 50));
  for (int position = 1; position <= 9; ++position) t.PoorPlays(k, position) = Byte(KeptWithin(p2.PoorPlays(position, 3), 15));
  t.PitcherOuts[k] = Byte(store::Sides().SidePlayers(side, slot).Pitching[3].Outs);
  t.RunSupport[k] = Byte(KeptWithin(p2.RunSupportRuns[3], 50));
}

// A team player who did not play while both injury bytes are set is marked
// in the pair his suspension flag chooses; every team player's suspension
// byte is kept.
void InjuryAndSuspension(BoxScoreRecord& r, int side, int slot) {
  const game::GameState& g = game::Game();
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::PlayerRecord2& p2 = store::Sides().SidePlayers2(side, slot);
  r.MissedGamesMarker = 99;
  // Both cells are cleared first, so a mark from an earlier box does not stay on a player who is
  // available now.
  r.MissedInjured(slot, side) = 0;
  r.MissedSuspended(slot, side) = 0;
  // Four separate signs must agree that he was absent: no batting game, no pitching game, no pitch
  // thrown and no entry code.
  const bool didNotPlay = p.BattingExtra[3].G == 0 && p.Pitching[3].G == 0 && g.PitchesThrown(side, slot) == 0 &&
                          g.Players.GameEntryCodes(side, slot) == 0;
  if (didNotPlay && p.ReturnMonth != 0 && p.ReturnDay != 0) {
    (p2.Suspended == 1 ? r.MissedSuspended : r.MissedInjured)(slot, side) = 1;
  }
  r.SuspensionMarker = 99;
  r.Suspensions(slot, side) = p2.InjuryType;
}

// This is not the exact opposite of didNotPlay above: it asks for batters faced, not for a
// pitching game. A man with a pitching game but no batter faced, no batting game and no entry code
// satisfies neither test.
bool TookPart(int side, int slot) {
  const game::GameState& g = game::Game();
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  return p.BattingExtra[3].G > 0 || p.Pitching[3].BF > 0 || g.Players.GameEntryCodes(side, slot) > 0;
}

}  // namespace

// Entries beyond this game's count keep the last box's values except their
// player numbers, which mark them unused.
void PlayerEntries(BoxScoreState& box) {
  BoxScoreRecord& r = box.CurrentBoxScore;
  // Numbers are cleared for both sides before either is filled, since a 0 is what marks an entry
  // as unused.
  for (int k = 1; k <= kBoxEntries; ++k) r.Game.PlayerNumbers[k] = 0;
  for (int side = 1; side <= 2; ++side) {
    int entries = 0;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!store::IsTeamPlayer(side, slot)) continue;
      InjuryAndSuspension(r, side, slot);
      // Absences are recorded before this test, so players without an entry are covered as well.
      // The count rises only for a player who is kept, which leaves no gaps; once a side is full,
      // later slots get no entry.
      if (!TookPart(side, slot) || entries >= kBoxEntriesPerSide) continue;
      const int k = BoxEntry(side, ++entries);
      BattingAndPitchingLines(r.Game, side, slot, k);
      EntryExtras(box, side, slot, k);
    }
  }
}

// These tables are indexed by roster slot, not by entry, so slots without a player or an entry are
// copied too.
void SlotStatusTables(BoxScoreState& box) {
  const game::GameState& g = game::Game();
  BoxScoreRecord& r = box.CurrentBoxScore;
  r.BuntSinglesMarker = 99;
  r.InsideParkMarker = 99;
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      const store::PlayerRecord2& p2 = store::Sides().SidePlayers2(side, slot);
      r.BuntSingles(slot, side) = p2.BuntSingles[3];
      r.InsideParkHomeRuns(slot, side) = p2.InsideParkHR[3];
    }
  }
  r.SeriesGamesMarker = 99;
  // Outside the playoffs the count is written as 0, so no value from an earlier playoff box
  // remains.
  r.PlayoffSeriesGamesPlayed = g.PlayoffGame ? Byte(g.PlayoffSeriesGamesPlayed) : 0;
}

}  // namespace zephra::postgame::box_save
