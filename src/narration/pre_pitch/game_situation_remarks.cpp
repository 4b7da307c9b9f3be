/*
 * Adds optional remarks on the state of the game before a pitch: leads, rallies, possible winning
 * runs, bunts, the on-deck batter and a passing plane. The helpers at the top read score, bases
 * and lineup spot from the shared counts, and each topic tests them against partly random limits
 * before it speaks. Flags in the shared commentary state keep some remarks from coming again.
 * ColorGameSituationRemarks runs its five topics in a fixed order, while the bunt and plane
 * remarks are entry points of their own.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/pre_pitch/batter_topics.h"
#include "narration/pre_pitch/pitch_scene.h"
#include "narration/pre_pitch/topic_text.h"
#include "narration/side_names.h"
#include "store/eras_parks/park_tables.h"
#include "store/state/sides.h"

namespace zephra::narration {

namespace {

using game::AddPlayLine;
using game::ReplacePlayLine;

constexpr int kOnDeck = 144;
constexpr int kIfHeGetsOn = 145;

// Parks under an airport's flight path, by the first four letters of their names.
constexpr std::array<std::string_view, 4> kFlightPathParks = {"Harb", "Jetp", "Bayf", "Runw"};

game::GameCounts& Counts() { return game::Game().Counts; }
std::string_view B() { return game::Game().Play.BatterNameText.View(); }

// Can give null; the winning-run, bunt and plane remarks test for that before they read the
// record.
const store::PlayerRecord* BatterRecord() {
  const game::GameCounts& c = Counts();
  return SidePlayer(c.BattingSide, c.CurrentBatter);
}

int BattingRuns() { return Counts().TeamRuns[Counts().BattingSide]; }
int FieldingRuns() { return Counts().TeamRuns[Counts().FieldingSide]; }
int Margin() { return std::abs(Counts().TeamRuns[1] - Counts().TeamRuns[2]); }
int Spot() { return Counts().BattingSpot[Counts().BattingSide]; }
bool ScoringPosition() {
  const game::BaseState b = Counts().BaseSituation;
  return game::Occupied(b, 2) || game::Occupied(b, 3);
}
int Runners() { return game::RunnerCount(Counts().BaseSituation); }

// The batter's home runs of the batting totals his ratings come from.
int TotalsHomeRuns(const store::PlayerRecord& p) { return p.SeasonBatting.HR; }

// An empty base rates 0, so it falls short of the speed limits in the winning-run remarks.
int BaseRunOf(int base) {
  const store::PlayerRecord* runner = game::RunnerAt(base);
  return runner != nullptr ? runner->BaseRun : 0;
}

void EarlyLead() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // The limits are drawn afresh for each batter: a draw of 2 admits lineup spots up to 7. Chance
  // comes last and the flag is set only after it passes, so a failed draw leaves the remark open
  // for a later batter.
  if (g.Commentary.EarlyLeadRemarkMade || c.Inning != 1 || c.TeamRuns[1] != 0 || c.TeamRuns[2] != 0 ||
      !ScoringPosition() || Spot() > Draw(3) + 5 || !Chance(3)) {
    return;
  }
  g.Commentary.EarlyLeadRemarkMade = true;
  const std::string_view city = SideCity(c.BattingSide);
  const int d = Draw(10);
  if (d == 1) {
    AddPlayLine({"looking to grab an early lead"});
  } else if (d <= 3) {
    AddPlayLine({"he has a chance to grab ", city, " an early lead"});
  } else if (d <= 5) {
    AddPlayLine({"a chance to grab an early lead"});
  } else {
    AddPlayLine({"looking to give ", city, " an early lead"});
  }
}

void OnTheBoard() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // Needs a scoreless batting side that is well behind late in the game. With draws of 2, that
  // means the seventh inning or later and at least five runs for the other side.
  if (g.Commentary.OnTheBoardRemarkMade || c.Inning < Draw(3) + 5 || BattingRuns() != 0 ||
      FieldingRuns() < Draw(3) + 3 || !ScoringPosition() || Spot() > Draw(3) + 5 || !Chance(3)) {
    return;
  }
  g.Commentary.OnTheBoardRemarkMade = true;
  const int d = Draw(10);
  if (d <= 2) {
    AddPlayLine({"a chance to finally get on the board"});
  } else if (d <= 4) {
    AddPlayLine({B(), " with a chance to finally get on the board"});
  } else {
    AddPlayLine({"looking to finally get ", SideCity(c.BattingSide), " on the board"});
  }
}

void PutAway() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // The lead has to be at least 3 but not already decisive: a draw of 1 allows margins of 3 and 4,
  // a draw of 3 allows 3 to 6.
  if (g.Commentary.PutAwayRemarkMade || c.Inning < Draw(2) + 6 || BattingRuns() <= FieldingRuns() ||
      Runners() < Draw(2) + 1 || Spot() > Draw(2) + 6 || !Chance(3) || Margin() <= 2 || Margin() > Draw(3) + 3) {
    return;
  }
  g.Commentary.PutAwayRemarkMade = true;
  ReplacePlayLine({B(), Draw(10) <= 3 ? " has a chance to put the game away" : " has a chance to put this one out of reach"});
}

void RallyCry() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int runsThisHalf = c.InningRuns(c.BattingSide, game::LineScoreColumn(c.Inning));
  // Speaks to the human player's side when it is not ahead and its half-inning has no outs,
  // runners or runs yet. No flag is kept, so the cry can return in a later inning.
  if (!Chance(2) || c.Inning < Draw(3) + 4 || BattingRuns() > FieldingRuns() || g.Records.HumanSide != c.BattingSide ||
      runsThisHalf != 0 || c.BaseSituation != game::BaseState::Empty || c.Outs != 0) {
    return;
  }
  const std::string_view f = FirstNameOf(BatterRecord());
  switch (Draw(10)) {
    case 1: AddPlayLine({"get it started ", f}); break;
    case 2: AddPlayLine({"let's get a rally going ", f}); break;
    case 4: AddPlayLine({"let's go ", f, ", get it started"}); break;
    case 5: AddPlayLine({"let's go ", f}); break;
    case 6: AddPlayLine({"rally time ", f}); break;
    // Draws without a case of their own, 3 and 7 upward, land here and make this the most frequent
    // wording.
    default: AddPlayLine({"let's get something started ", f}); break;
  }
}

// With the score tied, a man on third and fewer than two outs, a fly ball can bring in the winning
// run. The batter's home runs stand for his power, and the runner's rating must be high enough for
// him to score.
bool FlyBallWins(const store::PlayerRecord& batter) {
  const game::GameCounts& c = Counts();
  if (!game::Occupied(c.BaseSituation, 3) || c.Inning < 9 || c.Outs > 1 || BattingRuns() != FieldingRuns()) {
    return false;
  }
  if (TotalsHomeRuns(batter) < Draw(15) + 10 || BaseRunOf(3) < Draw(4) + 4) return false;
  AddPlayLine({Draw(10) <= 3 ? "a fly ball should win it" : "a fly ball, if deep enough, will win it"});
  return true;
}

bool BaseHitWins() {
  const game::GameCounts& c = Counts();
  const bool tied = BattingRuns() == FieldingRuns();
  // A single hit can score two here: trailing 4 to 5 with men on second and third, both runners
  // make it 6 to 5.
  const bool oneBehindWithThird = BattingRuns() + 1 == FieldingRuns() && game::Occupied(c.BaseSituation, 3);
  if (!game::Occupied(c.BaseSituation, 2) || c.Inning < 9 || !(tied || oneBehindWithThird)) return false;
  const int rating = BaseRunOf(2);
  if (rating < Draw(4) + 6) return false;
  AddPlayLine({Draw(10) <= 3 ? "a base hit could win it" : "a base hit could bring in the winning run"});
  // With third empty the score must be tied, so the man on second is the winning run; a fast one
  // is named instead of the general line.
  if (!game::Occupied(c.BaseSituation, 3) && rating >= Draw(2) + 8) {
    ReplacePlayLine({"a base hit should score ", game::RunnerName(2)});
  }
  return true;
}

bool HomeRunWins(const store::PlayerRecord& batter) {
  const game::GameCounts& c = Counts();
  const int behind = FieldingRuns() - BattingRuns();
  // A homer scores the runners plus the batter, so the deficit may equal the number of runners:
  // two behind with two on gives three runs and the win. A side already ahead is turned away.
  if (c.Inning < 9 || behind < 0 || behind > Runners() || TotalsHomeRuns(batter) < Draw(10) + 20) return false;
  const int d = Draw(10);
  AddPlayLine({d <= 2 ? "a Home Run would win it" : d == 3 ? "he can win it with one swing" : "he can win it with a homer"});
  if (behind == 0 && ScoringPosition()) ReplacePlayLine({"he can win it with a hit"});
  return true;
}

void WinningRun() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // Gives every half-inning its own number: the home half of the ninth is 9 * 2 + 2 = 20, that of
  // the tenth 22. A new inning therefore reopens the remark without a reset.
  const int half = c.Inning * 2 + c.BattingSide;
  const store::PlayerRecord* batter = BatterRecord();
  if (g.Commentary.WalkoffRemarkHalf == half || c.BattingSide != 2 || batter == nullptr) return;
  // The first remark that speaks stops the others, and the half is recorded only when one did.
  // Side 2 bats last, so it alone can win on the spot.
  if (FlyBallWins(*batter) || BaseHitWins() || HomeRunWins(*batter)) g.Commentary.WalkoffRemarkHalf = half;
}

}  // namespace

void ColorGameSituationRemarks() {
  EarlyLead();
  OnTheBoard();
  PutAway();
  RallyCry();
  WinningRun();
}

void ColorBuntAndOnDeckRemarks() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::PlayerRecord* batter = BatterRecord();
  if (Chance(3) && c.Inning > Draw(3) + 2 && Margin() < 3 && c.Outs < 2 && Runners() >= 1 && batter != nullptr &&
      batter->BuntHit >= Draw(3) + 107) {
    const int d = Draw(10);
    AddPlayLine({g.Play.BatterCallName.View(), d == 1   ? " bunts well"
                                               : d == 2 ? " may drop a bunt down"
                                               : d == 3 ? " may bunt here"
                                                        : " is a good bunter"});
  }
  const std::string_view onDeck = g.Play.OnDeckName.View();
  // Names of one or two characters count as no on-deck batter.
  if (!Chance(5) || onDeck.size() <= 2) return;
  AddPlayLine({onDeck, " ", Phrase(kOnDeck)});
  if (c.Outs == 2) game::ExtendPlayLine({" ", Phrase(kIfHeGetsOn)});
}

void ColorPlaneOverhead() {
  const store::PlayerRecord* batter = BatterRecord();
  const int park = store::Ballparks().CurrentPark;
  // The park number is checked here because the park's record is read next.
  if (!Chance(10000) || batter == nullptr || batter->Season <= 1949 || !store::IsParkNumber(park)) return;
  const std::string_view prefix = store::Parks(park).ParkName.Raw().substr(0, 4);
  if (std::ranges::find(kFlightPathParks, prefix) == kFlightPathParks.end()) return;
  const int d = Draw(10);
  AddPlayLine({d <= 2 ? "aircraft overhead" : d <= 4 ? "plane overhead" : "plane flying overhead"});
  AddPlayLine({".."});
  AddPlayLine({"now ", game::Game().Play.PitcherNameText.View(), " is ready"});
}

}  // namespace zephra::narration
