/*
 * Decides whether a hit batsman starts trouble and plays it through to the ejections. A draw on
 * the pitcher's day and a check that both teams can spare players come first. After that the steps
 * pass flags through the current play: the words may raise one each for batter, pitcher and
 * catcher, the fight marks fielders and the next batter, and the last step ejects whoever is
 * marked and empties his places in the lineup tables. The steps must stay in this order, as later
 * ones read what earlier ones raised. RandomInt(n) is used throughout as a draw from 1 to n.
 */
#include "engine/events/pitch_calls/hit_by_pitch_fight.h"

#include <string_view>

#include "engine/events/ejections.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_line_marks.h"
#include "game/parts/lines/play_lines.h"
#include "game/parts/player_names.h"
#include "game/state.h"
#include "manager/bench_availability.h"
#include "manager/state.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kPitcher = 1;
constexpr int kCatcher = 2;
constexpr int kShortstop = 6;
constexpr int kFightSound = 37;
constexpr int kEjectionSound = 90;
constexpr int kBatterPopup = 100;
// The incident notes stop taking ejections once this long.
constexpr std::size_t kNotesRoom = 41;

// What the incident reads of the pitcher: h his hit batsmen today (this one
// included; 0 in the playoffs), his outs and earned runs today.
struct PitcherToday {
  int HitBatsmen = 0;
  int Outs = 0;
  int EarnedRuns = 0;
  // Whole innings only: 8 outs count as 2.
  int Innings() const { return Outs / 3; }
};

PitcherToday ReadPitcher() {
  const store::PlayerRecord& p = game::Pitcher();
  PitcherToday t;
  // In a playoff game the count stays 0, so no test below that needs at least one hit batsman can
  // pass; outs and earned runs are read either way.
  if (!game::Game().PlayoffGame) t.HitBatsmen = p.Against(3, 1).HBP + p.Against(3, 2).HBP;
  t.Outs = p.Pitching[3].Outs;
  t.EarnedRuns = p.Pitching[3].ER;
  return t;
}

bool Retaliation() { return game::Game().Play.RetaliationPitch == 1; }

// A full name for the lines: first name, a blank, last name.
struct FullName {
  game::FixedLine<32> Text;
  FullName(int side, int slot) {
    Text = game::PlayerFirstName(side, slot);
    Text += " ";
    Text += game::PlayerLastName(side, slot);
  }
  std::string_view View() const { return Text.View(); }
};

// Tempers stay down with chance c out of 100.
bool TempersStayDown(const PitcherToday& t) {
  const int h = t.HitBatsmen;
  // The chance falls with the square of the hit batsmen: 90 with none, 85 with one, 70 with two,
  // 45 with three, 10 with four. From five on it is below zero and tempers always rise.
  double c = 90 - 5 * h * h;
  // From the second hit batsman on, a short outing can halve the chance twice. Fewer than two
  // whole innings always passes this test, four or more never do. Two hit batsmen and 1 out take
  // 70 to 35 and then 17.5; a retaliation makes that 10.5, so 10 draws in 100 keep the peace.
  if (h > 1 && t.Innings() <= store::RandomInt(3)) c /= 2;
  if (h > 1 && t.Outs <= store::RandomInt(3)) c /= 2;
  // Three notes halve the chance half the time, four or more always.
  if (game::Game().Lists.HitByPitchNoteCount >= store::RandomInt(2) + 2) c /= 2;
  if (Retaliation()) c *= 0.6;
  return store::RandomInt(100) <= c;
}

bool BenchAllowsRelief(int side) {
  // The cursor and the bench tables are shared: the build works for the side set here, the tables
  // must be read before the next build, and the cursor is not put back afterwards.
  store::Cursor().CurrentSide = side;
  manager::BuildBenchAvailability();
  const manager::BenchTables& bench = manager::Bench();
  return bench.AvailableRelieverCount[side] > 2 && !bench.NoPinchHitterAvailable;
}

// A substitute at the position, checked 9 times in 10 unless the league
// follows its transaction dates.
bool SubstituteAt(int side, int position) {
  // This way out skips the position range as well as the bench, so IncidentPossible has to test
  // the range itself.
  if (store::League().LeagueRules.UseTransactionDates == 0 && store::RandomInt(10) == 10) return true;
  store::Cursor().CurrentSide = side;
  manager::BuildBenchAvailability();
  return position >= 1 && position <= 10 && manager::Bench().BenchCountAtPosition[position] > 0;
}

bool IncidentPossible() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // Asked first and kept, so that both benches are built whatever the answer for side 1.
  const bool relief = BenchAllowsRelief(1);
  if (!BenchAllowsRelief(2) || !relief) return false;
  const int position = game::BatterFieldPosition();
  if (!SubstituteAt(c.BattingSide, position) || !SubstituteAt(c.FieldingSide, kCatcher)) return false;
  // Position 10 gets past SubstituteAt but not past this test, so a batter listed there never sets
  // off an incident.
  return g.Lists.InjuryEjectionNotes.Size() < kNotesRoom && position >= 1 && position <= 9 && c.Inning >= 3 &&
         c.Inning <= 8;
}

void Words(const PitcherToday& t) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::AddPlayLine({game::BatterName(), store::RandomInt(10) <= 3 ? " isn't pleased with that one" : " looks upset"});
  if (game::OneIn(4)) {
    game::AddPlayLine({game::CatcherName(), " is holding him back"});
    // Marks the catcher for Ejections; over both draws this happens 1 time in 12.
    if (game::OneIn(3)) play.PitchIncidentFlag3 = 1;
  }
  if (game::OneIn(3) || (Retaliation() && game::OneIn(2))) {
    if (store::RandomInt(10) <= 3) {
      game::AddPlayLine({game::PitcherName(), " is yelling back at him"});
    } else {
      game::AddPlayLine({game::PitcherName(), " is yelling back at ", game::BatterName()});
    }
  }
  const int h = t.HitBatsmen;
  // Four separate ways to a charge. One hit batsman fails the first (it needs 2 or 3) and passes
  // the second's count half the time, so without a retaliation he is charged about 7 times in 100:
  // 1 in 20 there, plus the 1 in 50 open to any pitcher.
  const bool charges = (h >= store::RandomInt(2) + 1 && game::OneIn(4)) || (h >= store::RandomInt(2) && game::OneIn(10)) ||
                       (Retaliation() && game::OneIn(15)) || game::OneIn(50);
  if (!charges) return;
  const int d = store::RandomInt(10);
  if (d <= 3) {
    game::AddPlayLine({game::BatterName(), " is charging ", game::PitcherName(), "!"});
  } else if (d <= 5) {
    game::AddPlayLine({game::BatterName(), " is after ", game::PitcherName(), "!"});
  } else if (d <= 7) {
    game::AddPlayLine({game::BatterName(), " is heading to the mound!"});
  } else {
    game::AddPlayLine({game::BatterName(), " is charging the mound!"});
  }
  play.PitchIncidentFlag1 = 1;
  // Marks the pitcher for ejection along with the batter. Without a retaliation, two hit batsmen
  // give 62.5 in 100 (1 less 3/4 times 1/2) and three give about 81.
  if (game::OneIn(4) || (Retaliation() && store::RandomInt(10) <= 9) || (h > 1 && game::OneIn(2)) || (h > 2 && game::OneIn(2))) {
    play.PitchIncidentFlag2 = 1;
  }
}

// Further reasons to throw the pitcher out: a rough day, a feared slugger
// at the plate, a pitcher with a record of hitting batters.
void PitcherReasons(const PitcherToday& t) {
  game::CurrentPlay& play = game::Game().Play;
  // The checks below can only raise the flag, never lower it, so a pitcher already marked stays
  // marked whichever way this goes.
  if (play.PitchIncidentFlag2 == 1 && !(Retaliation() && store::RandomInt(10) <= 9)) return;
  const int h = t.HitBatsmen;
  if (t.Outs == 0 && game::OneIn(3)) play.PitchIncidentFlag2 = 1;
  // Needs three earned runs or more, and more of them than outs: 3 runs in 2 outs counts, 3 runs
  // in 3 outs does not.
  if (t.Outs < t.EarnedRuns && t.EarnedRuns > 2 && game::OneIn(3)) play.PitchIncidentFlag2 = 1;
  // Gate to the remaining reasons: closed with one hit batsman, open half the time with two and
  // three times in four with three.
  if (!((h > 1 && game::OneIn(2)) || (h > 2 && game::OneIn(2)))) return;
  const game::GameCounts& c = game::Game().Counts;
  const store::PlayerRecord* batter = game::PlayerAt(c.BattingSide, c.CurrentBatter);
  // The bar is drawn from 20 to 29 home runs, so 20 pass 1 time in 10 and 29 or more always.
  if (batter != nullptr && batter->SeasonBatting.HR >= store::RandomInt(10) + 19) play.PitchIncidentFlag2 = 1;
  const store::PlayerRecord& pitcher = game::Pitcher();
  // The total is walks plus strikeouts over both columns of row 1, held against a bar drawn from
  // 301 to 450: 376 clears it half the time, 451 always.
  const int control = pitcher.Against(1, 1).BB + pitcher.Against(1, 2).BB + pitcher.Against(1, 1).K +
                      pitcher.Against(1, 2).K;
  if (control > store::RandomInt(150) + 300) play.PitchIncidentFlag2 = 1;
  if (h > 2 && game::OneIn(2)) play.PitchIncidentFlag2 = 1;
  if (h > 1 && t.Innings() <= 2 && game::OneIn(2)) play.PitchIncidentFlag2 = 1;
}

std::string_view BattingCity() {
  const int team = store::Sides().SideTeam[game::Game().Counts.BattingSide];
  return store::IsTeamNumber(team) ? game::TrimmedText(store::Teams(team).City.Raw()) : std::string_view();
}

int NextSpot() {
  const game::GameCounts& c = game::Game().Counts;
  // Does not wrap around: after spot 9 the answer is 10, which FightJoined must turn away before
  // it indexes the order.
  return c.BattingSpot[c.BattingSide] + 1;
}

void FightJoined(const PitcherToday& t) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::CurrentPlay& play = g.Play;
  if (t.HitBatsmen > 1 && game::OneIn(2)) game::AddPlayLine({BattingCity(), " has seen enough of ", game::PitcherName()});
  // Pitcher and catcher are left out, as they have flags of their own.
  for (int q = 3; q <= 9; ++q) {
    // Roughly 1.2 in 100 for positions 3 to 6 and 0.2 in 100 for 7 to 9; a retaliation adds about
    // 2 in 100 to either.
    if (!(game::OneIn(500) || (q < 7 && game::OneIn(100)) || (Retaliation() && game::OneIn(50)))) continue;
    play.JoinedFight[q] = true;
    play.EjectionOnPlay = true;
    const FullName name(c.FieldingSide, c.Fielders(c.FieldingSide, q));
    game::AddPlayLine({name.View(), " ", "has joined the fight!"});
    if (game::OneIn(4)) game::ReplacePlayLine({name.View(), " joined the pile!"});
    if (game::OneIn(6)) game::ReplacePlayLine({name.View(), " has joined the brawl!"});
    game::SetEffectSound(game::CurrentPlayLine(), kFightSound);
  }
  const int next = NextSpot();
  if (next > 9) return;
  const int position = c.BattingOrderPosition(c.BattingSide, next);
  if (position == 1 || position == 10 || !game::OneIn(30)) return;
  // EjectNextBatter trusts this flag: it is raised only after the spot was found to be 9 or lower,
  // and it works out the same spot again.
  play.OnDeckBatterEjected = true;
  const FullName name(c.BattingSide, c.BattingOrder(c.BattingSide, next));
  game::AddPlayLine({name.View(), " has joined the fight!"});
  game::SetEffectSound(game::CurrentPlayLine(), kFightSound);
}

void BenchesClear() {
  game::CurrentPlay& play = game::Game().Play;
  const bool bothOut = play.PitchIncidentFlag1 == 1 && play.PitchIncidentFlag2 == 1;
  const bool cornerJoined = play.JoinedFight[3] || play.JoinedFight[4] || play.JoinedFight[5];
  // Reads the JoinedFight marks, so it has to follow FightJoined. The shortstop alone is enough;
  // positions 3 to 5 also need both batter and pitcher marked, and then 1 time in 3.
  if (game::OneIn(30) || play.JoinedFight[kShortstop] || (cornerJoined && bothOut && game::OneIn(3)) ||
      (Retaliation() && game::OneIn(3))) {
    play.BenchesClearedOnPlay = true;
    game::AddPlayLine({"the benches have cleared!"});
  }
}

// The line of an ejection, 1 time in 3 "tossed" for the batter and the
// pitcher, with its sound and the spot it pops up at (0 none).
void EjectionLine(std::string_view name, bool tossed, int popup) {
  game::GameState& g = game::Game();
  game::AddPlayLine({name, " has been ejected!"});
  if (tossed && game::OneIn(3)) game::ReplacePlayLine({name, " has been tossed!"});
  game::SetExtraSound(game::CurrentPlayLine(), kEjectionSound);
  game::SetEjectionMark(game::CurrentPlayLine(), popup);
  // A popup of 0 leaves the play's spot as it was; with several ejections the last one that has a
  // spot wins.
  if (popup != 0) g.Play.PlayPopupSpot = popup;
}

// Clears every batting spot up to `lastSpot` that holds the player, with
// its position.
void VacateSpots(int side, int slot, int lastSpot) {
  game::GameCounts& c = game::Game().Counts;
  for (int spot = 1; spot <= lastSpot; ++spot) {
    if (c.BattingOrder(side, spot) != slot) continue;
    c.BattingOrder(side, spot) = 0;
    c.BattingOrderPosition(side, spot) = 0;
  }
}

void Eject(int side, int slot, std::string_view description, std::string_view note, bool gameNote) {
  EjectPlayer(side, slot, description, note, gameNote);
  // The separator follows every ejection, so the notes end in a comma and a blank even after the
  // last.
  game::Game().Lists.InjuryEjectionNotes += ", ";
}

// The batter stays on first until the game step sends a runner for him.
void EjectBatter() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int side = c.BattingSide;
  const int spot = c.BattingSpot[side];
  // The temporary name lives until the call returns, which is as long as its view is needed.
  EjectionLine(FullName(side, c.CurrentBatter).View(), true, kBatterPopup);
  Eject(side, c.CurrentBatter, game::BatterName(), game::BatterName(), true);
  if (spot >= 1 && spot <= game::kLineupSpots) {
    // Read before the spot is cleared, because it tells which fielding place to empty as well.
    const int position = c.BattingOrderPosition(side, spot);
    c.BattingOrder(side, spot) = 0;
    if (position >= 1 && position <= 10) {
      c.Fielders(side, position) = 0;
      c.BattingOrderPosition(side, spot) = 0;
    }
  }
  ++g.Endings.GameEjections;
  g.Lineup.PinchRunnerSpot = spot;
  g.Endings.EjectedBatterPending = true;
  g.Endings.LineupChangedFlag = true;
}

void EjectPitcher() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int side = c.FieldingSide;
  const int slot = c.CurrentPitcher;
  EjectionLine(FullName(side, slot).View(), true, kPitcher);
  Eject(side, slot, game::PitcherName(), game::PitcherName(), true);
  c.Fielders(side, kPitcher) = 0;
  // Covers every lineup spot, where the other ejections stop at 9. A pitcher who is not in the
  // order simply matches nothing.
  VacateSpots(side, slot, game::kLineupSpots);
  ++g.Endings.GamePitcherEjections;
  g.Records.HitBatsmanFlag = true;
  g.Endings.LineupChangedFlag = true;
}

void EjectCatcher() {
  game::GameCounts& c = game::Game().Counts;
  const int side = c.FieldingSide;
  // The slot is taken before the position is emptied, since the name, the ejection and VacateSpots
  // all need it.
  const int slot = c.Fielders(side, kCatcher);
  const FullName name(side, slot);
  EjectionLine(name.View(), false, kCatcher);
  Eject(side, slot, name.View(), game::CatcherName(), true);
  c.Fielders(side, kCatcher) = 0;
  VacateSpots(side, slot, 9);
}

void EjectNextBatter() {
  game::GameCounts& c = game::Game().Counts;
  const int side = c.BattingSide;
  const int spot = NextSpot();
  const int slot = c.BattingOrder(side, spot);
  // Must be read before VacateSpots, which sets it to 0; the fielding place could not be found
  // afterwards.
  const int position = c.BattingOrderPosition(side, spot);
  const FullName name(side, slot);
  EjectionLine(name.View(), false, 0);
  Eject(side, slot, name.View(), game::PlayerLastName(side, slot), true);
  VacateSpots(side, slot, 9);
  if (position >= 1 && position <= 10) c.Fielders(side, position) = 0;
}

void EjectFielder(int q) {
  game::GameCounts& c = game::Game().Counts;
  const int side = c.FieldingSide;
  const int slot = c.Fielders(side, q);
  const FullName name(side, slot);
  EjectionLine(name.View(), false, q);
  Eject(side, slot, name.View(), game::PlayerLastName(side, slot), false);
  c.Fielders(side, q) = 0;
  VacateSpots(side, slot, 9);
}

// The ejections in their order; returns true when the pitcher was ejected.
bool Ejections(const PitcherToday& t) {
  game::CurrentPlay& play = game::Game().Play;
  if (play.PitchIncidentFlag1 == 1) EjectBatter();
  // Last chance to mark the pitcher, even when nobody charged. It comes before the test of the
  // flag, so that the ejection and the returned value agree.
  if (t.HitBatsmen > 1 && game::OneIn(2)) play.PitchIncidentFlag2 = 1;
  if (t.HitBatsmen > 2 && game::OneIn(2)) play.PitchIncidentFlag2 = 1;
  if (play.PitchIncidentFlag2 == 1) EjectPitcher();
  if (play.PitchIncidentFlag3 == 1) EjectCatcher();
  if (play.OnDeckBatterEjected) EjectNextBatter();
  for (int q = 3; q <= 9; ++q) {
    if (play.JoinedFight[q]) EjectFielder(q);
  }
  // Fielders need no mention: they join only after a charge, and then the batter's flag is already
  // 1.
  const bool anyone = play.PitchIncidentFlag1 == 1 || play.PitchIncidentFlag2 == 1 || play.PitchIncidentFlag3 == 1 ||
                      play.OnDeckBatterEjected;
  if (!anyone) game::AddPlayLine({"cooler heads prevail"});
  return play.PitchIncidentFlag2 == 1;
}

}  // namespace

bool PlayHitBatsmanIncident() {
  const game::GameState& g = game::Game();
  if (g.GameOver || store::League().LeagueRules.Ejections == 0) return false;
  const PitcherToday t = ReadPitcher();
  // The temper draw goes first, so the benches are built and the cursor moved only when tempers
  // rise.
  if (TempersStayDown(t) || !IncidentPossible()) return false;
  Words(t);
  PitcherReasons(t);
  // The reference sees the live game, including the flag Words may just have raised.
  if (g.Play.PitchIncidentFlag1 == 1) FightJoined(t);
  BenchesClear();
  return Ejections(t);
}

}  // namespace zephra::engine
