/*
 * Puts the game held in the current box score back into the loaded players, as stat set 3 and the
 * game's counter tables. For each side the team is loaded, set 3 is zeroed, the tables kept by
 * roster slot are copied, and then each box entry is matched by player number to a roster slot and
 * its lines filled in. In a regular game the finished set 3 is then added to the season.
 * PlayoffGame must already be right when the restore starts.
 */
#include "engine/saves/restore_from_box.h"

#include "engine/saves/restore_season_lines.h"
#include "game/parts/box_score/counter_families.h"
#include "game/state.h"
#include "postgame/box_file/box_values.h"
#include "postgame/box_file/box_score_file.h"
#include "postgame/state.h"
#include "store/files/file_error.h"
#include "store/state/load_services.h"
#include "store/state/sides.h"
#include "teams/stat_resets.h"

namespace zephra::engine {

namespace {

constexpr int kCurrentBoxFormat = 2004;

using postgame::BoxScoreRecord;
using postgame::BoxScoreText;
using postgame::BoxStatLine;

// The values are placed by position, so their order must stay that of the fields of
// store::BattingStatLine.
store::BattingStatLine Widened(const BoxStatLine& line) {
  return store::BattingStatLine{line.AB, line.HR,  line.Triples, line.Doubles, line.H,  line.BB,
                                line.K,  line.RBI, line.IBB,     line.HBP,     line.SH, line.SF};
}

// The family's counters in the order the box line keeps them.
void SetFamily(game::CounterFamily family, int side, int slot, const BoxStatLine& line) {
  // Counters are numbered from 1 and the array from 0, so counter 2 of a family gets values[1],
  // the home runs. FamilyLine reads the counters back in this same order.
  const int values[12] = {line.AB, line.HR, line.Triples, line.Doubles, line.H,   line.BB,
                          line.K,  line.RBI, line.IBB,    line.HBP,     line.SH, line.SF};
  for (int k = 1; k <= game::FamilySize(family); ++k) game::SetFamilyCounter(family, side, slot, k, values[k - 1]);
}

// Copies field by field instead of replacing the whole line, because SlotTables has already put
// the pickoffs into this same line. GIDPInduced is not set here either: GameLines takes it from a
// fielding entry.
void PitchingLine(store::PitchingStatLine& p, const postgame::BoxExtraLine& line) {
  p.G = line.G;
  p.GS = line.GS;
  p.CG = line.CG;
  p.SvOpp = line.SvOpp;
  p.Hold = line.Hold;
  p.ER = line.ER;
  p.R = line.R;
  p.ShO = line.ShO;
  p.WP = line.WP;
  p.BK = line.BK;
  p.BF = line.BF;
  p.Outs = line.Outs;
}

// The lines the box keeps of entry k for the player at (side, slot).
void GameLines(const BoxScoreRecord& r, int k, int side, int slot) {
  const postgame::BoxGameLines& lines = r.Game;
  store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  for (int hand = 1; hand <= 2; ++hand) {
    p.Batting(3, hand) = Widened(lines.Batting(k, hand));
    p.Against(3, hand) = Widened(lines.Against(k, hand));
  }
  SetFamily(game::CounterFamily::TwoOutRisp, side, slot, lines.TwoOutRisp[k]);
  SetFamily(game::CounterFamily::PinchHit, side, slot, lines.PinchHit[k]);
  const postgame::BoxBattingExtra& extra = lines.BattingExtra[k];
  store::BattingExtraLine& e = p.BattingExtra[3];
  e.G = extra.G;
  e.R = extra.R;
  e.SB = extra.SB;
  e.CS = extra.CS;
  e.GrandSlams = extra.GrandSlams;
  e.GIDP = extra.GIDP;
  PitchingLine(p.Pitching[3], lines.Pitching[k]);
  for (int position = 1; position <= 9; ++position) {
    const postgame::BoxFieldingEntry& f = lines.Fielding(k, position);
    // At position 9 the file keeps the pitcher's double plays induced
    // where the others keep triple plays.
    p.Fielding(position, 3) = store::FieldingStatLine{f.G, f.PO, f.A, f.E, f.DP, position == 9 ? std::uint8_t{0} : f.TP,
                                                       f.Great, p.Fielding(position, 3).GS};
  }
  p.Pitching[3].GIDPInduced = lines.Fielding(k, 9).TP;
  p.ReturnMonth = lines.InjuryMonth[k];
  p.ReturnDay = lines.InjuryDay[k];
  p.PassedBalls[3] = lines.EntryPassedBalls[k];
  p.StolenVsCatcher[3] = lines.EntryStolenVsCatcher[k];
  p.CaughtStealingVsCatcher[3] = lines.EntryCaughtStealingVsCatcher[k];
  p.StolenVsPitcher[3] = lines.EntryStolenVsPitcher[k];
  p.CaughtStealingVsPitcher[3] = lines.EntryCaughtStealingVsPitcher[k];
  for (int c = 1; c <= 6; ++c) {
    game::SetFamilyCounter(game::CounterFamily::GameEvent, side, slot, c, lines.GameEventCounters(k, c));
  }
  for (int c = 1; c <= 12; ++c) {
    game::SetFamilyCounter(game::CounterFamily::Situation, side, slot, c, r.SituationCounters(k, c));
  }
}

// The groups after the lines, each read only when its marker is there.
void EntryExtras(const BoxScoreRecord& r, const BoxScoreText& t, int k, int side, int slot) {
  game::GameStatTables& tables = game::Game().BoxTables;
  store::PlayerRecord2& p2 = store::Sides().SidePlayers2(side, slot);
  if (r.LongestHomeRunMarker == 99) p2.LongestHomeRun[3] = r.LongestHomeRun[k] > 0 ? r.LongestHomeRun[k] : 0;
  if (r.EjectedMarker == 99) tables.EjectedFlags(side, slot) = r.Ejected[k];
  if (r.ReachedMarker == 99) tables.ReachedOnInterference(side, slot) = r.ReachedOnInterference[k];
  if (r.InterferenceMarker == 99) {
    tables.InterferenceCommitted(side, slot) = r.InterferenceCommitted[k];
    p2.DHGames[3] = r.DesignatedHitterGames[k];
  }
  if (r.DefenceMarker == 123) {
    for (int position = 1; position <= 9; ++position) {
      p2.OutsAtPosition(position, 3) = r.DefensiveOuts(k, position);
      p2.FieldingCounter(position, 3) = r.OutOfAreaPlays(k, position);
    }
    p2.CatcherCounter[3] = r.CatcherFieldedBalls[k];
    for (int position = 7; position <= 9; ++position) {
      p2.HomeRunsRobbed(position, 3) = r.HomeRunsRobbed(k, position);
      p2.OutfieldCounter(position, 3) = static_cast<std::uint8_t>(r.ExtraBasesAllowed(k, position));
    }
  }
  // From here on no marker is tested: these values are taken from every box.
  p2.LeftOnBase[3] = r.EntryLeftOnBase[k];
  p2.InheritedRunners[3] = t.InheritedRunners[k];
  p2.InheritedRunnersScored[3] = t.InheritedRunnersScored[k];
  for (int position = 1; position <= 9; ++position) p2.PoorPlays(position, 3) = t.PoorPlays(k, position);
  p2.RunSupportRuns[3] = t.RunSupport[k];
}

// Tables the box keeps by roster slot for every player of the side.
void SlotTables(const BoxScoreRecord& r, const BoxScoreText& t, int side) {
  const bool regular = !game::Game().PlayoffGame;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    store::PlayerRecord2& p2 = store::Sides().SidePlayers2(side, slot);
    if (r.BuntSinglesMarker == 99) p2.BuntSingles[3] = r.BuntSingles(slot, side);
    if (r.InsideParkMarker == 99) p2.InsideParkHR[3] = r.InsideParkHomeRuns(slot, side);
    if (regular && t.PickoffMarker == 1) {
      // A count above 9 is dropped to 0 rather than cut to 9: 9 stays 9, 12 gives 0.
      const auto kept = [](std::uint8_t v) { return v > 9 ? std::uint8_t{0} : v; };
      p.Pitching[3].Pickoffs = kept(t.PitcherPickoffs(slot, side));
      p2.CatcherPickoffs[3] = kept(t.CatcherPickoffs(slot, side));
    }
  }
}

// The roster slot of the side's team player with this player number, or 0.
int SlotOfPlayer(int side, int number) {
  // An entry without a player number matches nobody. Otherwise the search follows the player to
  // whatever slot he has now, which need not be the one he had when the box was saved.
  if (number <= 0) return 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (store::IsTeamPlayer(side, slot) && postgame::PlayerNumberAt(side, slot) == number) return slot;
  }
  return 0;
}

// False when the box names no team for the side.
bool RestoreSide(int side) {
  game::GameState& g = game::Game();
  postgame::BoxScoreState& box = postgame::Box();
  const BoxScoreRecord& r = box.CurrentBoxScore;
  const int team = r.Header.SideTeam[side];
  if (team == 0) return false;
  // The load comes before the zeroing and filling, which work on the players it brings in. It also
  // renews the season figures, so that adding the game to them below counts it once.
  store::LoadServiceTable().TeamFile(store::TeamFileCall::Load, team, side);
  g.GameInProgress = true;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) teams::ZeroPlayer(side, slot, 3);
  // The slot tables go in before the entries because AddGameLinesToSeason, called in the loop,
  // already adds their pickoffs, bunt singles and inside-the-park home runs to the season.
  SlotTables(r, box.CurrentBoxScoreText, side);
  for (int e = 1; e <= postgame::kBoxEntriesPerSide; ++e) {
    const int k = postgame::BoxEntry(side, e);
    const int slot = SlotOfPlayer(side, r.Game.PlayerNumbers[k]);
    if (slot == 0) continue;
    GameLines(r, k, side, slot);
    EntryExtras(r, box.CurrentBoxScoreText, k, side, slot);
    if (!g.PlayoffGame) AddGameLinesToSeason(side, slot);
  }
  return true;
}

}  // namespace

void RestoreGameFromBox() {
  game::GameState& g = game::Game();
  const bool inProgress = g.GameInProgress;
  BoxScoreRecord& r = postgame::Box().CurrentBoxScore;
  if (r.ComputerLineupMarker == 99) {
    for (int side = 1; side <= 2; ++side) g.Records.ComputerLineupUsed[side] = r.ComputerLineupUsed[side];
  } else {
    // Without the marker the flags in the box are cleared in memory, and the game keeps the ones
    // it has.
    r.ComputerLineupUsed = {};
  }
  for (int side = 1; side <= 2; ++side) {
    // If side 1 has no team the loop ends, so side 2 is not restored either.
    if (!RestoreSide(side)) break;
  }
  // RestoreSide sets the flag to true, so the value found on entry is put back.
  g.GameInProgress = inProgress;
}

bool RestoreGameFromBoxFile(const std::string& boxName) {
  postgame::BoxScoreState& box = postgame::Box();
  box.BoxFileName = boxName;
  box.GameYear = kCurrentBoxFormat;
  try {
    if (!postgame::LoadBoxScore()) return false;
  } catch (const store::FileError&) {
    // A file error reaches the caller the same way as a box that did not load; other exceptions
    // pass through.
    return false;
  }
  RestoreGameFromBox();
  return true;
}

}  // namespace zephra::engine
