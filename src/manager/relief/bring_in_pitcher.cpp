/*
 * Carries out a pitching change for the fielding side, from the request in `PlayerSlot` to the new
 * man's place in the field, the batting order and the game's records. `BringInPitcher` runs the
 * steps in a fixed order, since each reads what the ones before it left: the outgoing man and the
 * open spots are noted first, then leave is asked, then the batting spot is settled and filled.
 * The steps share `DesignatedHitterSpot`, which holds the pitcher's spot in the order, or 10 when
 * he does not bat. Vacancies in the field are filled last, by the lineup builder.
 */
#include "manager/relief/bring_in_pitcher.h"

#include "game/game_view.h"
#include "game/state.h"
#include "manager/bench_availability.h"
#include "manager/lineups/lineup_builder.h"
#include "manager/lineups/lineup_facts.h"
#include "manager/relief/pitcher_spot.h"
#include "manager/state.h"
#include "manager/substitution_notes.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

// Two meanings share the number 10: this one is a place in the batting order, the next a position
// code.
constexpr int kPitcherBatsNot = 10;
constexpr int kDesignatedHitter = 10;

int CountOpenSpots(int side) {
  int count = 0;
  for (int spot = 1; spot <= 9; ++spot) count += OpenSpot(side, spot) ? 1 : 0;
  return count;
}

// The spot a pitcher who has none yet bats in: the last empty or loose one.
void SettlePitcherSpot(int side) {
  game::GameState& g = game::Game();
  int& spot = g.Lineup.DesignatedHitterSpot[side];
  if (spot != 0) return;
  for (int i = 1; i <= 9; ++i) {
    const int code = g.Counts.BattingOrderPosition(side, i);
    // The loop does not stop at a hit, so the last match wins: with loose spots 4 and 8 the
    // pitcher gets 8. A designated hitter, code 10, does not count as loose here, unlike in
    // `OpenSpot`.
    if (g.Counts.BattingOrder(side, i) == 0 || code == 0 || code > 10) spot = i;
  }
  // With no such spot the pitcher's spot is left to the designated hitter's
  // rule rather than to an index outside the order.
  if (spot == 0) spot = kPitcherBatsNot;
}

// A person playing against the computer may refuse the change, once per
// plate appearance.
bool Allowed(int side, int pitcher, int outgoing) {
  game::GameState& g = game::Game();
  const bool handed = g.Step.ComputerCallOnce[side];
  const bool ask = !g.PlayWithoutScreen && g.ZoomTarget == std::string_view("N") &&
                   store::Setup().PitchingChange == 1 &&
                   (g.SideManagerType[g.Counts.BattingSide] == game::ManagerType::Human || handed) && outgoing > 0;
  if (!ask) return true;
  // A question already asked is not repeated; the change is refused outright, whatever the earlier
  // answer was.
  if (g.Play.ReliefQuestionAsked) return false;
  g.Play.ReliefQuestionAsked = true;
  return PersonAllows(store::Sides().SidePlayers(side, pitcher), "pitch");
}

// A good-hitting pitcher going out stays in the game as the designated hitter.
void KeepOldPitcherAsHitter(int side, int outgoing, int pitcher) {
  game::GameState& g = game::Game();
  game::LineupState& lineup = g.Lineup;
  int& spot = lineup.DesignatedHitterSpot[side];
  const int dhSpot = lineup.PitcherDHSpot[side];
  if (store::League().LeagueRules.ReliefRuleOption != 1 || (dhSpot >= 1 && dhSpot <= 9) || spot >= kPitcherBatsNot ||
      !lineup.UseDHThisGame || g.Counts.Fielders(side, 1) == 0 || !InBattingOrder(side, pitcher, 9) || outgoing == 0) {
    return;
  }
  const store::BattingStatLine& season = store::Sides().SidePlayers(side, outgoing).SeasonBatting;
  const double average = season.AB > 0 ? static_cast<double>(season.H) / season.AB : 0;
  // With 100 at bats, 30 hits are enough, as are 28 hits with 5 home runs. Ten home runs qualify
  // at any number of at bats.
  const bool hits = (season.AB > 99 && (average >= 0.3 || (average >= 0.275 && season.HR > 4))) || season.HR > 9;
  if (!hits) return;
  g.Counts.BattingOrder(side, spot) = outgoing;
  lineup.PitcherDHSpot[side] = spot;
  g.Counts.BattingOrderPosition(side, spot) = kDesignatedHitter;
  // The new pitcher no longer bats. `RecordEntry` sees this 10 and gives him no batting entry
  // code.
  spot = kPitcherBatsNot;
}

void RecordEntry(int side, int pitcher) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int spot = g.Lineup.DesignatedHitterSpot[side];
  if (spot < kPitcherBatsNot) {
    const int count = ++g.Lineup.SpotPlayerCount(side, spot);
    // Spot and order of entry are packed into one number: the third man counted in spot 4 gets 4 *
    // 20 + 3 = 83.
    g.Players.GameEntryCodes(side, pitcher) = spot * 20 + count;
  }
  store::Sides().SidePlayers(side, pitcher).Pitching[3].G = 1;
  int& used = g.PitchersUsedCount[side];
  // The list stops at 30 pitchers; later ones still enter the game but are not added.
  if (used < 30) g.PitchersUsed(side, ++used) = pitcher;
  c.BattingOrderPosition(side, spot) = 1;
  // Place 10 holds the current pitcher whether or not he also bats in one of the nine spots.
  c.BattingOrder(side, kPitcherBatsNot) = c.Fielders(side, 1);
  c.BattingOrderPosition(side, kPitcherBatsNot) = 1;
}

// The lineup builder fills what the change left open.
void FillVacancies(int side) {
  const game::GameState& g = game::Game();
  const bool computer = ComputerManaged(side) ||
                        (store::Setup().ComputerManagesBothDefenses == 1 && g.LocalInternetSide == 0);
  // With a screen, the `HumanSubsOnly` setting keeps the computer from filling; a game without a
  // screen ignores it.
  if (!computer || (!g.PlayWithoutScreen && store::Setup().HumanSubsOnly == 1)) return;
  for (int position = 2; position <= 9; ++position) {
    if (g.Counts.Fielders(side, position) != 0) continue;
    store::Cursor().CurrentTeam = store::Sides().SideTeam[side];
    BuildComputerLineup();
    // One build serves for all open positions, so the search ends at the first vacancy.
    return;
  }
}

}  // namespace

void BringInPitcher() {
  store::Cursors& cursor = store::Cursor();
  // Kept in a local because the cursor is set again from it after the calls below.
  const int pitcher = cursor.PlayerSlot;
  if (pitcher == 0) return;
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int side = c.FieldingSide;
  const int enteredSide = cursor.CurrentSide;
  cursor.CurrentSide = side;
  c.Balls = c.Strikes = 0;
  c.PlateAppearancePitches = 0;
  g.Step.PitchSequenceText.Clear();
  g.Step.PinchHitPending = false;
  ReliefTables& relief = Relief();
  // Has to be read before the new man takes position 1, as the question and the designated hitter
  // step both need the old one.
  relief.OutgoingPitcher = c.Fielders(side, 1);
  // Counted before the placement changes any position codes, so that step works with the spots as
  // they stood.
  relief.OpenSpotCount = CountOpenSpots(side);
  SettlePitcherSpot(side);

  relief.ReliefChangeAccepted = Allowed(side, pitcher, relief.OutgoingPitcher);
  if (!relief.ReliefChangeAccepted) {
    // A refusal gives the caller back the side and player it came with; after an accepted change
    // the cursor stays on the fielding side.
    cursor.CurrentSide = enteredSide;
    cursor.PlayerSlot = pitcher;
    return;
  }
  BuildBenchAvailability();
  cursor.PlayerSlot = pitcher;
  c.Fielders(side, 1) = pitcher;
  // Must come before the new pitcher is written into the order: it looks at the man now in the
  // pitcher's spot to see whether a pinch hitter can stay in, and it may move the spot.
  PlaceNewPitcherSpot(side, relief.OpenSpotCount);
  c.BattingOrder(side, g.Lineup.DesignatedHitterSpot[side]) = pitcher;
  KeepOldPitcherAsHitter(side, relief.OutgoingPitcher, pitcher);
  // Comes after the two steps that can move the pitcher's spot, so the entry is recorded for the
  // final one.
  RecordEntry(side, pitcher);
  if (!g.PlayWithoutScreen) game::CurrentGameView().RefreshGameScreen();
  cursor.CurrentSide = side;
  for (int counter = 1; counter <= 5; ++counter) g.Records.PitcherChangeCounters(side, counter) = 0;
  for (int entry = 1; entry <= 5; ++entry) g.Commentary.RecentFastballSpeeds(side, entry) = 0;
  cursor.PlayerSlot = c.Fielders(side, 1);
  NoteSubstitution(side, pitcher, "pitching");
  FillVacancies(side);
  cursor.CurrentSide = side;
}

}  // namespace zephra::manager
