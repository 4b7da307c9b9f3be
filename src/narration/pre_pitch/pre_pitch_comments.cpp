/*
 * Runs the commentary before a pitch. Within a plate appearance told pitch by pitch, it only
 * remarks on a long at bat; for a new batter it runs the full sequence of names, a possible mound
 * visit, the introduction and the batter topics. The steps share the game state: the names set
 * early are used by the mound visit, and the store cursor is left on the batter at the end.
 * Pickoffs and pitches after a pickoff throw get no comments.
 */
#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "game/helpers/matchup_players.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/play_commentary.h"
#include "narration/pre_pitch/batter_topics.h"
#include "narration/pre_pitch/pitch_scene.h"
#include "store/state/cursors.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::narration {

namespace {

using game::AddPlayLine;
using game::ResultCode;

// Pitches already thrown in the plate appearance, from its pitch letters
// ("B-S-F"): one letter and one separator each.
int PitchesSoFar() { return static_cast<int>(game::Game().Step.PitchSequenceText.Size() / 2 + 1); }

void PitchCountRemarks() {
  const int n = PitchesSoFar();
  const int a = Draw(3);
  const int b = Draw(5);
  const int c = Draw(2);
  // The first way needs 11 to 15 pitches, depending on b, and a one-in-two draw; the second needs
  // 8 and a one-in-three draw. With 12 thrown, b must be 1 or 2 for the first.
  if ((c == 1 && n >= b + 10) || (a == 1 && n >= 8)) {
    const game::NumberText next(n + 1);
    const game::NumberText thrown(n);
    const int d = Draw(10);
    if (d <= 3) {
      AddPlayLine({next.View(), "th pitch of the at bat coming up"});
    } else if (d == 4) {
      AddPlayLine({"pitch number ", next.View(), " coming up"});
    } else if (d <= 6) {
      AddPlayLine({thrown.View(), " pitch battle"});
    } else {
      AddPlayLine({thrown.View(), " pitch at bat"});
    }
  }
  const int d = Draw(5);
  const int e = Draw(3);
  // Drawn apart from the remark above, so both can appear. The threshold moves between 10 and 14
  // pitches.
  if (e == 1 && n >= d + 9) AddPlayLine({"quite a battle!"});
}

void NoHitterLine() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // One pitcher must have gone all the way with a lead, and the inning must be exactly the ninth,
  // so extra innings never get this line.
  if (g.PitchersUsedCount[c.FieldingSide] == 1 && c.TeamHits[c.BattingSide] == 0 && c.Inning == 9 && c.Outs == 2 &&
      c.TeamRuns[c.BattingSide] < c.TeamRuns[c.FieldingSide]) {
    AddPlayLine({"one out to go for the no-hitter!"});
  }
}

// Also turns away an empty nickname, so the last name stays in use.
bool LongNickname(std::string_view nickname) { return nickname.size() > 3; }

// The pitcher's and batter's call names: a nickname now and then, mostly
// when the human manages the side.
void SetCallNames() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // Must come first: the call names below start from the last names it stores.
  SetPitchNames();
  const int pitcherSlot = c.Fielders(c.FieldingSide, 1);
  const std::string_view pitcherNickname =
      game::TrimmedText(store::Sides().PlayerNicknames(c.FieldingSide, pitcherSlot));
  const bool pitcherDraw = Chance(7);
  const bool pitcherHome = c.FieldingSide == 2 && Chance(10);
  g.Play.PitcherCallName = g.Play.PitcherNameText.View();
  // On the human's side the nickname comes up one time in seven. A home pitcher on the other side
  // also needs the one-in-ten draw, making it one in 70; for a home batter it is one in 350.
  if (LongNickname(pitcherNickname) && pitcherDraw && (g.Records.HumanSide == c.FieldingSide || pitcherHome)) {
    g.Play.PitcherCallName = pitcherNickname;
  }
  const std::string_view batterNickname =
      game::TrimmedText(store::Sides().PlayerNicknames(c.BattingSide, c.CurrentBatter));
  const bool batterDraw = Chance(7);
  const bool batterHome = c.BattingSide == 2 && Chance(50);
  g.Play.BatterCallName = g.Play.BatterNameText.View();
  if (LongNickname(batterNickname) && batterDraw && (g.Records.HumanSide == c.BattingSide || batterHome)) {
    g.Play.BatterCallName = batterNickname;
  }
  // The spot after the current one, with the ninth followed by the first.
  const int spot = c.BattingSpot[c.BattingSide] >= 9 ? 1 : c.BattingSpot[c.BattingSide] + 1;
  g.Play.OnDeckName = LastNameOf(game::PlayerAt(c.BattingSide, c.BattingOrder(c.BattingSide, spot)));
}

bool AfterTrouble(ResultCode r, std::initializer_list<ResultCode> codes) {
  return std::ranges::find(codes, r) != codes.end();
}

// The catcher goes out to talk with a pitcher in trouble.
void MoundVisit() {
  // The decision is built up in visit: workload, runners and the previous result can raise it,
  // then later checks can only clear it. Nothing is said or counted until all of them have passed.
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int side = c.FieldingSide;
  const int slot = c.CurrentPitcher;
  const int p = g.PitchesThrown(side, slot);
  const int e = store::FatigueTables().EstimatedPitchCount(side, slot);
  const int r = game::RunnerCount(c.BaseSituation);
  const ResultCode previous = g.Play.PreviousResult;
  const bool walkOrWild = AfterTrouble(previous, {ResultCode::Walk, ResultCode::WildPitch, ResultCode::Balk});
  const bool hit = AfterTrouble(previous, {ResultCode::Single, ResultCode::Double, ResultCode::Triple, ResultCode::HomeRun});
  bool visit = false;
  const bool worked = p > Draw(20) + 10;
  if (c.Inning >= Draw(3) + 2 && worked) {
    // Empty bases never count as crowded, one runner does one time in three, and three always do.
    const bool crowded = r >= Draw(3);
    // True when he is within 6 to 20 pitches of his estimate. At 80 of 95 the draw must be 11 or
    // more, one time in three.
    const bool tiring = p + 5 + Draw(15) > e;
    visit = crowded && tiring;
    if (walkOrWild || hit) {
      const double u = store::NextRandom();
      const bool speaks = Chance(3);
      const bool runners = r >= Draw(3);
      // Right after a hit, walk, wild pitch or balk, about half the estimate is enough: with e at
      // 100 and u at 0.4 he needs more than 52 pitches.
      if (speaks && runners && p > (0.5 + 0.05 * u) * e) visit = true;
    }
  }
  const int f = Draw(2);
  const int gDraw = Draw(2);
  // Calls off one visit in four with a single runner on; with two or more it has no effect.
  if (gDraw == 1 && r <= f - 1) visit = false;
  const double u = store::NextRandom();
  const bool second = r >= Draw(2) + 1;
  bool& made = g.Commentary.MoundVisitMade(side, slot);
  if (visit && p > (0.5 + 0.05 * u) * e && second) {
    // Trouble with two or more runners on can clear the mark of an earlier visit, which lets the
    // catcher go out to the same pitcher again.
    if (walkOrWild && Chance(5)) made = false;
    if (hit && Chance(10)) made = false;
  }
  if (made) visit = false;
  if (c.Outs == 0 && c.InningRuns(c.BattingSide, game::LineScoreColumn(c.Inning)) == 0 &&
      c.BaseSituation == game::BaseState::Empty) {
    visit = false;
  }
  const bool limited = store::League().LeagueRules.MoundTrips != 0;
  int& tripsLeft = g.Rules.MoundTripsLeft[side];
  // Saves the last trips: with 4 or more left nothing is held back, with 3 one visit in three is,
  // and with 1 or 0 all are.
  if (limited && tripsLeft <= Draw(3)) visit = false;
  if (!visit) return;
  if (limited && tripsLeft > 0) --tripsLeft;
  made = true;
  const std::string_view catcher = g.Play.CatcherNameText.View();
  const std::string_view pitcher = g.Play.PitcherNameText.View();
  switch (Draw(10)) {
    case 1: case 2: AddPlayLine({catcher, " out to visit ", pitcher}); break;
    case 3: case 4: AddPlayLine({catcher, " to the mound"}); break;
    case 5: case 6: AddPlayLine({catcher, " visiting ", pitcher}); break;
    case 7: AddPlayLine({catcher, " heads to the mound to chat"}); break;
    case 8: AddPlayLine({catcher, " out to chat with ", pitcher}); break;
    default: AddPlayLine({catcher, " wants to talk with ", pitcher}); break;
  }
  game::CurrentPlay& play = g.Play;
  // Read before the closing line is added, so the marker and crowd sound stay with the visit.
  const int line = play.PlayLineCount;
  constexpr int kMoundVisitMarker = 222;
  constexpr int kVisitorsCrowd = 90;
  if (store::Setup().LimitVideoExtras == 0) play.Cues.PlayMarkerCode[line] = kMoundVisitMarker;
  if (side == 1) {
    play.PlayCrowdSounds[line] = kVisitorsCrowd;
    play.PlayCrowdVolumes[line] = 0.2 + 0.2 * store::NextRandom();
  }
  AddPlayLine({Draw(10) <= 3 ? "now they're ready" : "now they're set"});
}

void NewBatterSequence() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // The clamp keeps the inning index within 0..99 in very long games.
  if (!g.Commentary.InningStartCommentsDone(c.BattingSide, std::clamp(c.Inning, 0, 99))) ColorInningStartComments();
  NoHitterLine();
  // Must run before MoundVisit, whose lines use the catcher's and pitcher's names stored here.
  SetCallNames();
  MoundVisit();
  IntroduceBatter();
  if (g.PlateAppearance.PinchHitterIn) {
    DescribePinchHitter();
  } else {
    DescribeLineupSpot();
    ColorGameSituationRemarks();
    DescribeSeasonLine();
    DescribeBatterSplits();
    c.CurrentBatter = c.BattingOrder(c.BattingSide, c.BattingSpot[c.BattingSide]);
  }
  DescribeMonthLine();
  DescribeBatterGameContext();
  ColorBuntAndOnDeckRemarks();
  WatchForCycle();
  ColorPlaneOverhead();
  DescribeInfieldShift();
  store::Cursors& cursor = store::Cursor();
  // Set last, so the cursor ends on this batter wherever the calls above left it.
  cursor.CurrentSide = c.BattingSide;
  cursor.PlayerSlot = c.CurrentBatter;
  cursor.StatSet = 2;
}

}  // namespace

void ColorPrePitchComments() {
  const game::GameState& g = game::Game();
  if (g.Counts.PickoffThrowCount >= 1 || g.Play.Calls.Strategy == game::PitchStrategy::Pickoff) return;
  // At 1-2 only the pitch count is remarked on; the batter was introduced at 0-0.
  if (g.PitchByPitchMode == 1 && g.Counts.Balls + g.Counts.Strikes > 0) {
    PitchCountRemarks();
    return;
  }
  // At 0-0 in pitch-by-pitch mode the sequence always runs; in other modes the fresh count flag
  // decides.
  if (g.PitchByPitchMode == 1 || g.Play.FreshCountFlag == 1) NewBatterSequence();
}

}  // namespace zephra::narration
