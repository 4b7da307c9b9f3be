/*
 * Turns a completed third strike into an out with its credits, scorebook notation, description and
 * play lines. ResolveStrikeout is the way in: entered results that carry a wild pitch, passed ball
 * or steal leave early, while the rest first record the out and then tell it. Recording first
 * means that the argument and the colour lines see Outs with this out included. PlayDescription
 * and the notation grow piece by piece, so their steps cannot trade places. An ejection is only
 * marked during the argument; the lineup spot is emptied later.
 */
#include <algorithm>
#include <array>

#include "engine/credits/at_bat_credits.h"
#include "engine/credits/byte_counters.h"
#include "engine/credits/fielding_credits.h"
#include "engine/credits/plate_appearance_counts.h"
#include "engine/events/ejections.h"
#include "engine/events/pitch_resolvers.h"
#include "engine/events/strikeout_lines.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/number_text.h"
#include "engine/game/play_lines.h"
#include "engine/game/player_names.h"
#include "engine/outcome/matchup_players.h"
#include "engine/state.h"
#include "gamescreen/crowd_reactions.h"
#include "manager/bench_availability.h"
#include "manager/state.h"
#include "narration/state.h"
#include "store/cursors.h"
#include "store/league/league_tables.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

constexpr int kCatcher = 2;
constexpr int kFirstBase = 3;
constexpr int kFirstBaseSpot = 1;
// The combative player whose called third strikes are always worth a word.
constexpr std::string_view kCombativePlayer = "RoderickBlaize";

bool ManualEntry() { return Game().Manual.ManualEntryOn; }
bool Entered(std::string_view entry) { return Game().Manual.ManualEntryResult == entry; }
bool ResultsOnly() { return store::League().LeagueRules.ManualEntryResultsOnly != 0; }

void EnteredSteal() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  // Has to come first: the loop below finds steals by looking at who stands where afterwards.
  ResolveStealAttempt();
  FixedLine<120>& description = g.Scoring.PlayDescription;
  description = BatterName();
  description += " struck out";
  static constexpr std::array<std::string_view, 3> kSteals = {" stole 2nd", " stole 3rd", " stole home"};
  for (int i = 1; i <= 3; ++i) {
    const int slot = g.Scoring.RunnerPlayerSlots[i];
    // The slot listed for base i must now be one base on: slot 7 listed for first and found at
    // RunnerOnBase[2] gives " stole 2nd". Index 4 stands for home. A slot of 0 means no runner and
    // is skipped.
    const bool arrived = slot > 0 && (i == 3 ? g.Counts.RunnerOnBase[4] == slot : c.RunnerOnBase[i + 1] == slot);
    if (!arrived) continue;
    description += ", ";
    description += PlayerLastName(c.BattingSide, slot);
    description += kSteals[static_cast<std::size_t>(i - 1)];
    if (Entered("K+SB+E")) description += ", advanced on error";
  }
  g.Play.PlayLineCount = 0;
  AddPlayLine({description.View()});
}

// The pitcher's strikeout line for the ticker once he has ten.
void TickerLine() {
  GameState& g = Game();
  if (g.PlayoffGame) return;
  const int today = PitcherStrikeoutsToday();
  if (today <= 9) return;
  FixedLine<30>& ticker = g.Endings.TickerPitcherText;
  ticker = PitcherName();
  ticker += " ";
  ticker += NumberText(today).View();
  ticker += " K's";
}

// A pinch hitter who came in with two strikes: the batter he replaced is
// charged, and the description names both.
void ChargeReplacedBatter() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  // Left pointing at the replaced batter, so that the credits in RecordStrikeout go to him; that
  // function puts the slot back.
  c.CurrentBatter = g.Step.ReplacedBatterSlot;
  FixedLine<120>& description = g.Scoring.PlayDescription;
  description = BatterName();
  description += "(";
  description += PlayerLastName(c.BattingSide, c.CurrentBatter);
  description += ") struck out";
}

void RecordStrikeout() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  // Kept for the restore below, since the argument, ejection and count lines must deal with the
  // man at the plate, not the one charged.
  const int batter = c.CurrentBatter;
  if (g.Step.PinchHitPending) ChargeReplacedBatter();
  ++c.Outs;
  ++c.OutsAfterPlay;
  CreditStrikeout();
  TickerLine();
  CreditPitcherOut();
  // Each strikeout recorded here starts as the catcher's putout; OutAtFirstCredits moves it if the
  // ball gets away and is thrown to first.
  g.Scoring.PutoutPosition = kCatcher;
  CreditPutout();
  CreditAtBat();
  c.CurrentBatter = batter;
  AppendNotation("K ");
}

// The catcher's putout becomes an assist; the first baseman takes the putout.
void OutAtFirstCredits() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  const int catcher = c.Fielders(c.FieldingSide, kCatcher);
  if (store::PerSlot<int>::Contains(c.FieldingSide, catcher) && catcher != 0) {
    if (g.PlayoffGame) {
      LowerAboveZero(store::Sides().SidePlayoffStats(c.FieldingSide, catcher).PlayoffFielding[kCatcher].PO);
    } else {
      store::PlayerRecord& player = store::Sides().SidePlayers(c.FieldingSide, catcher);
      for (int set = 2; set <= 3; ++set) LowerAboveZero(player.Fielding(kCatcher, set).PO);
    }
  }
  g.Scoring.AssistPosition = kCatcher;
  CreditAssist();
  g.Scoring.PutoutPosition = kFirstBase;
  CreditPutout();
}

void BallGetsAway() {
  GameState& g = Game();
  const std::string_view catcher = CatcherName();
  switch (store::RandomInt(10)) {
    case 1: AddPlayLine({"and the ball gets away from ", catcher}); break;
    case 2: AddPlayLine({"and ", catcher, " lost the ball"}); break;
    case 3: AddPlayLine({"and the ball gets past ", catcher}); break;
    case 4: AddPlayLine({"and ", catcher, " can't find the ball"}); break;
    case 5: AddPlayLine({catcher, " trapped the ball"}); break;
    default: AddPlayLine({catcher, " drops the ball"}); break;
  }
  // An entered "K/23" states a throw to first, so the tag is ruled out and no draw is made;
  // otherwise draws 1 and 2 give the tag.
  const bool tagged = !Entered("K/23") && store::RandomInt(10) <= 2;
  FixedLine<120>& description = g.Scoring.PlayDescription;
  if (tagged) {
    AddPlayLine({"he tags ", PlayerLastName(g.Counts.BattingSide, g.Counts.CurrentBatter), " for the out"});
    AppendNotation("2u ");
    description += ", tagged out";
    return;
  }
  description += ", out at 1st";
  AddPlayLine({"he throws to first for the out"});
  SetMarkerCode(g.Play.PlayLineCount, marker::kThrowToFirst);
  SetBallEnd(g.Play.PlayLineCount, kFirstBaseSpot);
  if (ManualEntry()) {
    description = BatterName();
    description += " struck out";
    g.Play.PlayLineCount = 0;
    AddPlayLine({BatterName(), " struck out, out at 1st"});
  }
  // RecordStrikeout has already added "K ", so the play reads "K 23 ", or "K 2u " after a tag.
  AppendNotation("23 ");
  OutAtFirstCredits();
}

bool GetsAway() {
  const GameState& g = Game();
  if (ManualEntry()) return Entered("K/23");
  // A held tip leaves no loose ball, and a clock violation has no pitch to lose. FoulTipFlag may
  // be set by ResolveStrike, so this test has to run after it.
  if (g.Play.FoulTipFlag == 1 || g.Play.BatterClockViolation) return false;
  return g.Counts.BaseSituation == BaseState::Empty && OneIn(25);
}

void StrikeThree() {
  GameState& g = Game();
  ResolveStrike();
  g.Play.PitchLineIndex = g.Play.PlayLineCount;
  if (GetsAway()) BallGetsAway();
}

void FouledBunt() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  if (OneIn(3)) {
    AddPlayLine({Phrase(101)});
    SetEffectSound(play.PlayLineCount, 3);
    play.BuntFoulScene = true;
    return;
  }
  static constexpr std::array<std::string_view, 5> kFouls = {"fouled out of play", "fouled away", "fouled off",
                                                             "foul ball", "fouled back"};
  AddPlayLine({kFouls[static_cast<std::size_t>(std::min(store::RandomInt(10), 5) - 1)]});
  SetEffectSound(play.PlayLineCount, 4);
  play.FoulBallShown = true;
}

StrikeoutNames ChooseNames() {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  StrikeoutNames names{BatterName(), PitcherName()};
  if (HumanBatting() && OneIn(4)) names.Batter = PlayerFirstName(c.BattingSide, c.CurrentBatter);
  if (HumanFielding() && OneIn(4)) names.Pitcher = PlayerFirstName(c.FieldingSide, c.CurrentPitcher);
  const int n = PitcherStrikeoutsToday();
  // With five strikeouts or more the first test always passes; with two it stops the nickname on
  // draws 3, 4 and 5.
  if (n < store::RandomInt(5) || !(HumanFielding() || c.BattingSide == 1)) return names;
  // The second chance asks for 6 to 10 strikeouts: 7 will do on draws 1 and 2.
  if (!(OneIn(5) || (OneIn(3) && n >= store::RandomInt(5) + 5))) return names;
  const std::string_view nick = TrimmedText(store::Sides().PlayerNicknames(c.FieldingSide, c.CurrentPitcher));
  if (nick.size() >= 3) names.Pitcher = nick;
  return names;
}

bool Combative() {
  const GameCounts& c = Game().Counts;
  const std::string_view first = PlayerFirstName(c.BattingSide, c.CurrentBatter);
  const std::string_view last = PlayerLastName(c.BattingSide, c.CurrentBatter);
  // Equal length plus a matching start and end means the two names joined are exactly the
  // constant, without building the joined text.
  return first.size() + last.size() == kCombativePlayer.size() && kCombativePlayer.starts_with(first) &&
         kCombativePlayer.ends_with(last);
}

// A substitute can take the batter's place in the field.
bool SubstituteAvailable() {
  const GameCounts& c = Game().Counts;
  if (store::League().LeagueRules.UseTransactionDates == 0 && store::RandomInt(10) == 10) return true;
  store::Cursor().CurrentSide = c.BattingSide;
  manager::BuildBenchAvailability();
  const int position = BatterFieldPosition();
  // The position indexes the bench counts, so one outside 1 to 10 is taken as having no
  // substitute.
  if (position < 1 || position > 10) return false;
  return manager::Bench().BenchCountAtPosition[position] > 0;
}

bool Argues() {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  const bool took = g.Play.SwingingStrikeFlag == 0;
  // The inning bar is 4, 5 or 6, so nobody argues by this route in the first three innings.
  bool argues = c.Outs < 3 && took && OneIn(50) && c.Inning >= store::RandomInt(3) + 3 &&
                Batter().Pitching[3].Outs == 0;
  // Skips the chance, inning and outs tests, even with three out, but still needs a called strike,
  // a lineup spot and the ejection rule below.
  if (Combative() && OneIn(3)) argues = true;
  const int spot = c.BattingSpot[c.BattingSide];
  const bool positioned = spot >= 1 && spot <= kLineupSpots && c.BattingOrderPosition(c.BattingSide, spot) <= 9;
  if (!argues || !took || !positioned || store::League().LeagueRules.Ejections == 0) return false;
  return SubstituteAvailable();
}

void EjectBatter(std::string_view name) {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (OneIn(100)) {
    switch (store::RandomInt(10)) {
      case 1: AddPlayLine({name, " just told the ump where to go"}); break;
      case 2: AddPlayLine({name, " just said ", "***** to the umpire!"}); break;
      case 3: AddPlayLine({name, " just called the ump a *****!"}); break;
      default: AddPlayLine({name, " just said a bad word to the ump!"}); break;
    }
  }
  EjectPlayer(c.BattingSide, c.CurrentBatter, name);
  ++g.Endings.GameEjections;
  g.Play.PitchIncidentFlag1 = 1;
  AddPlayLine({Phrase(333)});
  g.Play.PlayPopupSpot = 100;
  if (c.FieldingSide == 2) SetCrowdSound(g.Play.PlayLineCount, 60);
  SetExtraSound(g.Play.PlayLineCount, 90);
  // Only a mark: VacateBatterSpot empties the lineup spot after the count lines have been added.
  g.Endings.EjectedBatterPending = true;
  if (SuspensionDue(c.BattingSide, c.CurrentBatter)) {
    // Adds 2 to 7 to the current day: on day 100 the value is 102 to 107.
    SuspendPlayer(c.BattingSide, c.CurrentBatter, store::RandomInt(6) + 1 + g.CurrentDay);
  }
}

void Argument(const StrikeoutNames& names) {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (!Argues()) return;
  ArgueCall(names.Batter);
  const std::string_view nick = TrimmedText(store::Sides().PlayerNicknames(c.BattingSide, c.CurrentBatter));
  if (HumanBatting() && !nick.empty() && OneIn(5)) ReplacePlayLine({nick, " ", Phrase(326)});
  // Once the side is out the quarrel ends without an ejection. Otherwise one argument in eight
  // reaches EjectBatter: 1 in 4 here and then 1 in 2.
  if (c.Outs >= 3 || !OneIn(4)) return;
  AddPlayLine({Phrase(332)});
  g.Play.ArgumentOnPlay = true;
  if (!OneIn(2)) return;
  EjectBatter(names.Batter);
  g.Lists.InjuryEjectionNotes += ", ";
}

void VacateBatterSpot() {
  GameState& g = Game();
  if (!g.Endings.EjectedBatterPending) return;
  GameCounts& c = g.Counts;
  g.Endings.LineupChangedFlag = true;
  const int side = c.BattingSide;
  const int spot = c.BattingSpot[side];
  if (spot >= 1 && spot <= kLineupSpots) {
    // Read before the spot is cleared, since it names the fielding place to empty. Spot 4 with
    // position 8 zeroes Fielders(side, 8) and then both entries for spot 4.
    const int position = c.BattingOrderPosition(side, spot);
    if (position >= 1 && position <= kLineupSpots) c.Fielders(side, position) = 0;
    c.BattingOrder(side, spot) = 0;
    c.BattingOrderPosition(side, spot) = 0;
  }
  g.Records.HighlightWorthy = true;
}

}  // namespace

void ResolveStrikeout() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  CurrentPlay& play = g.Play;
  if (ManualEntry() && (Entered("K+WP") || Entered("K+PB"))) {
    ResolveDroppedThirdStrike();
    return;
  }
  if (ManualEntry() && (Entered("K+SB") || Entered("K+SB+E"))) {
    EnteredSteal();
    return;
  }
  // Written before RecordStrikeout, because ChargeReplacedBatter may replace it with the text
  // naming both batters.
  g.Scoring.PlayDescription = play.PlayBatterName.View();
  g.Scoring.PlayDescription += " struck out";
  // Raises the count to one short of the strikeout, since the strike lines speak of Strikes + 1: 0
  // becomes 2 when three are needed, and 2 stays 2.
  c.Strikes = std::max(c.Strikes, c.StrikesForStrikeout - 1);
  if (play.BatterClockViolation) play.SwingingStrikeFlag = 0;
  RecordStrikeout();
  if (ManualEntry() && !ResultsOnly()) {
    g.Scoring.PlayDescription = BatterName();
    g.Scoring.PlayDescription += " struck out";
    // Entered results are told in one line. A bare "K" stops there, while others such as "K/23" go
    // on to the pitch and colour lines.
    play.PlayLineCount = 0;
    AddPlayLine({g.Scoring.PlayDescription.View()});
    if (Entered("K")) return;
  }
  const StrikeoutNames names = ChooseNames();
  if (play.Result == ResultCode::Strikeout || play.Result == ResultCode::StrikeoutError) {
    // The strike's first line is not added yet, so the cue is put on the next number.
    SetExtraSound(play.PlayLineCount + 1, 30);
  }
  if (play.Calls.BuntOn) {
    FouledBunt();
  } else {
    StrikeThree();
  }
  if (!g.PlayWithoutScreen) gamescreen::SetCrowdReaction();
  StrikeoutColourLines(names);
  StrikeoutOutLines(names);
  Argument(names);
  StrikeoutCountLines(names);
  VacateBatterSpot();
  StrikeoutInningLines(names);
}

}  // namespace zephra::engine
