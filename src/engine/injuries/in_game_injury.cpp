/*
 * Judges whether the injury candidate held in the current play is really hurt and, if so, carries
 * that through the game state. Several guards draw random numbers, so the same situation can end
 * either way. Past the guards the order matters: his lines and marks are written while he still
 * stands in the lineup, then he is taken out, then the length and return date are settled, and the
 * game notes are built on those results. The steps pass data mainly through shared state: the
 * play, the counts, the bench tables and the player's record.
 */
#include "engine/injuries/in_game_injury.h"

#include "engine/injuries/injured_player.h"
#include "game/helpers/play_people.h"
#include "game/parts/box_score/game_notes.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "manager/bench_availability.h"
#include "manager/state.h"
#include "narration/phrases/phrase_draw.h"
#include "postgame/injuries/injury_days.h"
#include "postgame/injuries/injury_history.h"
#include "postgame/injuries/injury_type.h"
#include "store/state/cursors.h"
#include "store/formulas/side_injury_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

constexpr int kPitcher = 1;
constexpr int kCatcher = 2;
constexpr int kDesignatedHitter = 10;
// Marks from 100 up belong to the batting side, clear of the position numbers 1 to 10: 100 is the
// batter and 101 to 103 a runner on that base.
constexpr int kBatterMark = 100;

// With no substitute or one, the second test cannot fail and the chance is 3 in 10; with two it is
// 15 in 100, with three or more it is zero.
bool ThinBenchKeeps(int position) { return RandomInt(10) <= 3 && BenchCountAt(position) <= RandomInt(2); }

// A computer manager keeps a player he could hardly replace, the more so a
// regular.
bool ComputerKeepsPlayer(int side, const store::PlayerRecord& p, int position) {
  if (game::Game().SideManagerType[side] != game::ManagerType::Computer || position < 1 || position > 8) return false;
  if (ThinBenchKeeps(position)) return true;
  // The limits are redrawn on every call: 51 to 100 batting games or 21 to 40 pitching games. A
  // regular gets a second, independent draw, which lifts 30 in 100 to 51 in 100 behind a bench of
  // one.
  const bool regular = p.BattingExtra[1].G >= 50 + RandomInt(50) || p.Pitching[1].G >= 20 + RandomInt(20);
  return regular && ThinBenchKeeps(position);
}

// Membership is judged by matching home parks. The team number is checked first because it indexes
// the team table.
bool PlaysForRealTeam(int side, const store::PlayerRecord& p) {
  const int team = store::Sides().SideTeam[side];
  return store::IsTeamNumber(team) && p.HomePark == store::Teams(team).HomePark;
}

bool SideCanReplace(int side, const store::PlayerRecord& p, int position) {
  const manager::BenchTables& bench = manager::Bench();
  const int available = manager::Roster().AvailablePlayerCount - game::Game().PitchersUsedCount[side];
  // The limit falls between 16 and 23, so 15 players are never enough and 23 always are; 19 are
  // enough half of the time.
  if (available < 15 + RandomInt(8)) return false;
  if (position > kPitcher && bench.NoPinchHitterAvailable) return false;
  if (position == kPitcher && bench.NoRelieverAvailable) return false;
  // A bare bench at his own position blocks the change only for positions 1 to 9 and for a player
  // of the side's own team; a designated hitter passes here.
  return !(position >= 1 && position <= 9 && PlaysForRealTeam(side, p) && BenchCountAt(position) <= 0);
}

int CatchersOnRoster(int side) {
  int catchers = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (store::IsTeamPlayer(side, slot) && store::Sides().SidePlayers(side, slot).Fielding(kCatcher, 1).G > 0) ++catchers;
  }
  return catchers;
}

// The count takes in the hurt man himself when he has caught games, so a total of 2 leaves just
// one other catcher.
bool LastCatcherKept(int side, const store::PlayerRecord& p, int position) {
  return position == kCatcher && PlaysForRealTeam(side, p) && CatchersOnRoster(side) <= 2;
}

// " is hurt" 1 time in 3, " is injured" 4 in 9, else the phrase.
void AnnounceHurt(std::string_view name) {
  game::AddPlayLine({name, " ", narration::Phrase(340)});
  if (RandomInt(3) < 3) game::ReplacePlayLine({name, " is injured"});
  if (RandomInt(3) == 1) game::ReplacePlayLine({name, " is hurt"});
}

void MarkLine(int side, int slot, int position) {
  game::CurrentPlay& play = game::Game().Play;
  const game::GameCounts& c = game::Game().Counts;
  int mark = position;
  if (side == c.BattingSide) {
    if (slot == c.CurrentBatter) mark = kBatterMark;
    // Tested after the batter, so a base overrides the plain batter mark: a runner on second gives
    // 102.
    if (const int base = BaseOf(side, slot); base != 0) mark = kBatterMark + base;
  }
  auto& marks = play.Cues.PlayInjuryMarks;
  // The mark belongs to the latest play line, so his announcement has to be added before this
  // runs.
  if (marks.Contains(play.PlayLineCount)) marks[play.PlayLineCount] = mark;
}

void NoteInjured(int side, int slot, int position) {
  game::GameState& g = game::Game();
  g.Play.InjuredPlayerSlot = slot;
  g.Play.InjuredPlayerSide = side;
  if (side != g.Counts.BattingSide) {
    g.Play.InjuredPositionMark = position;
    return;
  }
  g.Play.InjuredPositionMark = kBatterMark;
  // The pinch runner inherits this batting spot, which is why TakeOutOfGame leaves a runner's slot
  // in the order.
  if (BaseOf(side, slot) != 0) g.Lineup.PinchRunnerSpot = BattingSpotOf(side, slot);
}

// A pitcher who also bats under the two-way rule leaves his spot to a
// designated hitter; the spot, or 0.
int TwoWayPitcherSpot(int side, int slot) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int team = store::Sides().SideTeam[side];
  const bool twoWayRule = g.Lineup.UseDHThisGame && store::League().LeagueRules.ReliefRuleOption == 1 &&
                          store::IsTeamNumber(team) && store::Teams(team).Season > 2021;
  const int spot = BattingSpotOf(side, slot);
  // All three must hold: he is the current pitcher, the rule is in force (seasons from 2022 on),
  // and he has a batting spot to hand over.
  if (c.Fielders(side, kPitcher) != slot || !twoWayRule || spot == 0) return 0;
  g.Lineup.DesignatedHitterSpot[side] = kDesignatedHitter;
  c.BattingOrderPosition(side, spot) = kDesignatedHitter;
  c.Fielders(side, kDesignatedHitter) = 0;
  g.Lineup.PitcherDHSpot[side] = spot;
  return spot;
}

// Out of the field and the batting order; a runner's spot waits for his
// pinch runner.
void TakeOutOfGame(int side, int slot, int twoWaySpot) {
  game::GameCounts& c = game::Game().Counts;
  const bool onBase = BaseOf(side, slot) != 0;
  for (int position = 1; position <= game::kLineupSpots; ++position) {
    if (c.Fielders(side, position) == slot) c.Fielders(side, position) = 0;
  }
  for (int spot = 1; spot <= game::kLineupSpots; ++spot) {
    if (c.BattingOrder(side, spot) != slot) continue;
    c.BattingOrderPosition(side, spot) = 0;
    // Only the position is cleared for a runner; his slot number stays so that the spot can still
    // be found.
    if (!onBase) c.BattingOrder(side, spot) = 0;
  }
  // The loop above has just zeroed the position that TwoWayPitcherSpot set, so it is put back
  // here.
  if (twoWaySpot != 0) c.BattingOrderPosition(side, twoWaySpot) = kDesignatedHitter;
}

void AddLeftGameNote(int side, int slot) {
  const game::GameState& g = game::Game();
  const int note = game::AddGameNote(g.Counts.Inning, slot, side);
  if (note == 0) return;
  const int days = g.Injuries.InjuryDays;
  // Lengths of 0 and 1 count as minor, 2 to 19 as plain, 20 and up as major. The length must be
  // final before this is called.
  game::Game().Notes.GameNoteTexts[note] = days <= 1   ? "left with a minor injury"
                                     : days < 20 ? "left with an injury"
                                                 : "left with a major injury";
}

bool NoInjury() {
  game::Game().Records.ForcedPitchingChange = 0;
  return false;
}

}  // namespace

bool CheckInGameInjury() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const int side = play.InjuryCandidateSide;
  const int slot = play.InjuryCandidateSlot;
  const int position = play.InjuryPosition;
  // Checked before the cursor is moved, so a bad candidate leaves the cursor as it was.
  if (side < 1 || side > 2 || slot < 1 || slot > store::kRosterSlots) return NoInjury();
  store::Cursor().CurrentSide = side;
  store::Cursor().PlayerSlot = slot;
  if (play.InjuryKind.Empty()) play.InjuryKind = "Pitching";
  if (g.GameType == game::GameKind::Exhibition) return NoInjury();

  g.Injuries.InjuryDays = 0;
  // The guards below read the bench tables, so they are built first.
  manager::BuildBenchAvailability();
  store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  store::Sides().SidePlayers2(side, slot).Suspended = 0;
  if (ComputerKeepsPlayer(side, p, position)) return false;
  if (!SideCanReplace(side, p, position) || LastCatcherKept(side, p, position) || p.Season == 0) return NoInjury();

  SetInjuryBoxNote(side, slot);
  play.InjuryOnPlay = true;
  play.InjuryPauseMark = 1;
  AnnounceHurt(game::TrimmedText(p.LastName.Raw()));
  MarkLine(side, slot, position);
  NoteInjured(side, slot, position);
  // The argument is worked out before the call, while he is still found at pitcher and in the
  // batting order.
  TakeOutOfGame(side, slot, TwoWayPitcherSpot(side, slot));

  const postgame::InjuryLength length = postgame::CalcInjuryDays(side, slot);
  g.Injuries.InjuryDays = length.Days;
  p.ReturnMonth = store::ClampToByte(length.ReturnMonth);
  p.ReturnDay = store::ClampToByte(length.ReturnDay);
  if (!MultiGameInjuries()) {
    p.ReturnMonth = p.ReturnDay = 0;
    store::Sides().UsedInGame(side, slot) = 1;
  }
  // A reference, so setting it to 0 below also changes the shared length that the game note reads.
  int& days = g.Injuries.InjuryDays;
  const int durability = store::InjuryTables().PlayerDurability(side, slot);
  // A tough player can get off with today only. Durability 8 passes 3 draws in 5 and a 7-day
  // injury 8 in 10, which with the first 1 in 10 makes 4.8 in 100. Durability 5 or less, or 15
  // days or more, never passes.
  if (RandomInt(100) <= 10 && durability >= 5 + RandomInt(5) && days < 5 + RandomInt(10)) days = 0;
  if (days > 0) {
    NoteReturnDate(side, slot, "    ", " (");
  } else {
    NoteOutForToday(side, slot);
    // Overwrites the computed return date with today's, to match the "today only" note.
    ReturnToday(side, slot);
  }
  postgame::WriteInjuryHistory();
  AddLeftGameNote(side, slot);
  postgame::ChooseInjuryType();
  store::Sides().UsedInGame(side, slot) = 1;
  if (play.Result == game::ResultCode::Single && play.CollisionFlag) g.Records.HighlightWorthy = true;
  return true;
}

}  // namespace zephra::engine
