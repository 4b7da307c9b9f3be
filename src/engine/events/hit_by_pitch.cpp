/*
 * Plays out a batter hit by a pitch, from the injury type and the statistics to the told lines and
 * the forced runners. ResolveHitByPitch drives it, and the helpers hand results to each other
 * through the shared Game() state. Bookkeeping must run before the runners move, since it sets the
 * BaseSituation that both the telling and the moving switch on. Telling comes before moving
 * because the lines name runners by the base they are leaving. A play entered by hand takes a
 * shorter path with plain lines.
 */
#include <array>
#include <string_view>

#include "engine/credits/byte_counters.h"
#include "engine/credits/credit_parties.h"
#include "engine/events/ball_locations.h"
#include "engine/events/hit_by_pitch_fight.h"
#include "engine/events/pitch_resolvers.h"
#include "engine/frame/entered_runners.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/game/player_names.h"
#include "engine/outcome/matchup_players.h"
#include "engine/outcome/pitcher_struggling.h"
#include "engine/state.h"
#include "store/league/league_tables.h"
#include "store/league/league_teams.h"
#include "store/league/team_numbers.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

// Injury types of the hit batsman: the kind of blow the pitch was told as.
constexpr int kHeadHigh = 67;
constexpr int kFaceHigh = 9;
constexpr int kArmHigh = 11;
constexpr int kOldTimeHeadBlow = 21;
constexpr int kLowBlow = 19;
constexpr int kBody = 53;
// Batters of seasons before helmets were worn take a high pitch worse.
constexpr int kHelmetSeason = 1970;

bool Retaliation() { return Game().Play.RetaliationPitch == 1; }

// Draws 1 to 6 one time in ten and 8 to 20 otherwise (1 to 13, plus 7). One time in three the draw
// is then replaced from a list where 21 fills three of the six places. The result lasts only for a
// play entered by hand: TellHighPitch, TellLowPitch and TellInsidePitch each write their own type
// over it.
void ChooseInjuryType() {
  int& code = Game().Play.CurrentInjuryType;
  code = store::RandomInt(10) == 1 ? store::RandomInt(6) : store::RandomInt(13) + 7;
  if (!OneIn(3)) return;
  constexpr std::array<int, 6> kReplacements = {6, 10, 12, 21, 21, 21};
  code = kReplacements[static_cast<std::size_t>(store::RandomInt(6) - 1)];
}

std::string_view TeamAbbreviation(int side) {
  const int team = store::Sides().SideTeam[side];
  // A side without a valid team number gives an empty text, so Teams is not indexed with it and
  // the note shows "()" after the name.
  return store::IsTeamNumber(team) ? TrimmedText(store::Teams(team).Abbreviation.Raw()) : std::string_view();
}

// The box score's list keeps the game's first ten hit batsmen.
void NoteHitBatsman() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  GameNoteLists& l = g.Lists;
  // Raised before the capacity test, so the count keeps climbing after the lines stop. Code that
  // walks the list has to cap it at kSideNoteCapacity.
  ++l.HitByPitchNoteCount;
  if (l.HitByPitchNoteCount > kSideNoteCapacity) return;
  FixedLine<40>& note = l.HitByPitchNotes[l.HitByPitchNoteCount];
  note = PlayerLastName(c.BattingSide, c.CurrentBatter);
  note += "(";
  note += TeamAbbreviation(c.BattingSide);
  note += ") by ";
  note += PlayerLastName(c.FieldingSide, c.CurrentPitcher);
  note += "(";
  note += TeamAbbreviation(c.FieldingSide);
  note += ")";
}

// No at-bat: the batter's and the pitcher's lines by hand, and outside the
// playoffs the batter's pinch-hitting and two-out lines.
void CreditHitByPitch() {
  GameState& g = Game();
  const auto p = CurrentParties("CreditHitByPitch");
  // CurrentParties can come back empty, and then nobody is credited.
  if (!p) return;
  if (g.PlayoffGame) {
    RaiseByteTo255(p->BatterPlayoffs().PlayoffBatting[p->PitcherHand].HBP);
    RaiseByteTo255(p->PitcherPlayoffs().PlayoffAgainst[p->BatterHand].HBP);
    // Playoff games stop here, so sets 2 and 3 and the situational lines below stay untouched.
    return;
  }
  store::PlayerRecord& batter = p->BatterRecord();
  for (int set = 2; set <= 3; ++set) {
    // The splits are crossed: the batter's line is picked by the pitcher's hand, the pitcher's
    // line by the batter's hand.
    RaiseByteTo255(batter.Batting(set, p->PitcherHand).HBP);
    RaiseByteTo255(p->PitcherRecord().Against(set, p->BatterHand).HBP);
  }
  if (g.PlateAppearance.TwoOutRispFlag) {
    RaiseByteTo255(batter.BattingTwoOutRisp.HBP);
    ++g.BoxTables.GameTwoOutRispHitByPitch(p->BattingSide, p->Batter);
  }
  if (g.PlateAppearance.PinchHitterIn) {
    RaiseByteTo255(batter.BattingPinch.HBP);
    ++g.BoxTables.GamePinchHitHitByPitch(p->BattingSide, p->Batter);
  }
}

void Bookkeeping() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  ++c.HalfInningHitBatsmen;
  g.Scoring.PlayDescription = g.Play.PlayBatterName.View();
  g.Scoring.PlayDescription += " hit by pitch";
  AppendNotation("HBP ");
  // Keeps a side outside 1 to 2 or a pitcher outside 0 to 101 away from the ball counter; the rest
  // of the bookkeeping still runs.
  if (c.FieldingSide >= 1 && c.FieldingSide <= 2 && c.CurrentPitcher >= 0 && c.CurrentPitcher <= 101) {
    ++g.PitcherBallsThrown(c.FieldingSide, c.CurrentPitcher);
  }
  // Read from the runner slots while the batter is not yet on first. After BatterTakesFirst he
  // would be counted as a runner to force along.
  c.BaseSituation = BasesFromRunners(c);
  NoteHitBatsman();
  CreditHitByPitch();
}

bool OldTimeBatter() {
  const GameCounts& c = Game().Counts;
  const store::PlayerRecord* batter = PlayerAt(c.BattingSide, c.CurrentBatter);
  // A 1969 season counts and a 1970 season does not. An empty batter slot gives null and counts as
  // modern.
  return batter != nullptr && batter->Season < kHelmetSeason;
}

// The phrase with "!" unless it has one; written over the last line or added.
void WriteExclaimed(std::string_view phrase, bool over) {
  const std::string_view mark = phrase.ends_with("!") ? "" : "!";
  if (over) {
    ReplacePlayLine({phrase, mark});
  } else {
    AddPlayLine({phrase, mark});
  }
}

// "way inside!" 1 time in 4, or now and then on a pitch thrown at him.
bool WayInside() { return store::RandomInt(4) == 1 || (Retaliation() && store::RandomInt(2) == 1); }

void TellHighPitch() {
  int& code = Game().Play.CurrentInjuryType;
  const int where = store::RandomInt(10);
  // Head 2 in 10, face 2 in 10, arm 6 in 10.
  code = where <= 2 ? kHeadHigh : where <= 4 ? kFaceHigh : kArmHigh;
  AddPlayLine({DescribeBallHighInside()});
  // Each replacement writes over the same location line, so the last one to hit wins: "chin music"
  // beats "brushback".
  if (store::RandomInt(4) == 1 || Retaliation()) ReplacePlayLine({DescribeBallInside()});
  if (OneIn(10)) ReplacePlayLine({"brushback"});
  if (OneIn(10)) ReplacePlayLine({"chin music"});
  WriteExclaimed(Phrase(334), false);
  if (OldTimeBatter()) {
    ReplacePlayLine({Phrase(335)});
    code = kOldTimeHeadBlow;
  }
}

void TellLowPitch() {
  int& code = Game().Play.CurrentInjuryType;
  AddPlayLine({DescribeBallLowInside("low and inside")});
  if (WayInside()) ReplacePlayLine({"way inside!"});
  AddPlayLine({Phrase(336)});
  code = kLowBlow;
  if (Retaliation()) {
    ReplacePlayLine({Phrase(335)});
    code = kBody;
  }
}

void TellInsidePitch() {
  int& code = Game().Play.CurrentInjuryType;
  AddPlayLine({DescribeBallInside()});
  if (WayInside()) ReplacePlayLine({"way inside!"});
  // Has to be read before the next AddPlayLine, while the location is still the current line. If
  // "way inside!" replaced it, the test is false.
  const bool high = PlayLineText(CurrentPlayLine()).starts_with("high");
  AddPlayLine({Phrase(335)});
  code = kBody;
  if (high && OldTimeBatter() && OneIn(10)) {
    WriteExclaimed(Phrase(334), true);
    code = kHeadHigh;
  }
}

void TellPitch() {
  const GameState& g = Game();
  // Out of 100 pitches, 1 is told as high, 29 as low and 70 as inside.
  const int d = store::RandomInt(100);
  if (d == 1) {
    TellHighPitch();
  } else if (d <= 30) {
    TellLowPitch();
  } else {
    TellInsidePitch();
  }
  if (Retaliation() && store::RandomInt(10) <= 9) {
    AddPlayLine({store::RandomInt(10) <= 3 ? "looked like a purpose pitch" : "that one looked intentional"});
  }
  // The line is fixed here so that the sounds go with the last line told so far; the optional
  // phrase added at the end comes after them.
  const int line = CurrentPlayLine();
  SetEffectSound(line, 199);
  if (g.Counts.BattingSide == 2 && OneIn(2)) SetCrowdSound(line, 90);
  SetExtraSound(line, 100);
  if (!Retaliation() && OneIn(3)) AddPlayLine({Phrase(339)});
}

// The forced runners' lines, as told or as entered, and their notation.
void TellForcedRunners(bool entered) {
  const BaseState bases = Game().Counts.BaseSituation;
  const std::string_view second = entered ? " to 2nd" : " to second";
  switch (bases) {
    case BaseState::First:
    case BaseState::FirstThird:
      // The test of entered comes first, so an entered play makes no draw and always gets the
      // plain wording. A runner on third with second empty is not forced and gets no line.
      if (entered || OneIn(2)) {
        AddPlayLine({RunnerName(1), second});
      } else {
        AddPlayLine({RunnerName(1), " ", Phrase(338)});
      }
      AppendNotation(",12 ");
      break;
    case BaseState::FirstSecond:
      if (entered || OneIn(2)) {
        AddPlayLine({RunnerName(2), " to 3rd"});
        AppendNotation(",23 ");
        AddPlayLine({RunnerName(1), " to 2nd"});
        AppendNotation(",12 ");
      } else {
        // One phrase stands for both runners, but the notation still needs an entry for each of
        // them.
        AddPlayLine({Phrase(337)});
        AppendNotation(",23 ");
        AppendNotation(",12 ");
      }
      break;
    case BaseState::Loaded:
      if (entered || OneIn(2)) {
        AddPlayLine({RunnerName(3), " scores"});
        AddPlayLine({RunnerName(2), entered ? " to 3rd" : " to third"});
        AddPlayLine({RunnerName(1), second});
      } else {
        AddPlayLine({Phrase(337)});
      }
      AppendNotation(",3H ");
      AppendNotation(",23 ");
      AppendNotation(",12 ");
      break;
    default:
      break;
  }
}

// Returns true when the run forced home ended the game.
bool MoveForcedRunners() {
  switch (Game().Counts.BaseSituation) {
    case BaseState::First:
    case BaseState::FirstThird:
      AdvanceRunnerFrom(1);
      return false;
    case BaseState::FirstSecond:
      AdvanceRunnerFrom(2);
      AdvanceRunnerFrom(1);
      return false;
    case BaseState::Loaded:
      // The lead runner goes first, so each base is vacated before the next runner arrives. If the
      // run ends the game, the others stay put and the callers don't place the batter.
      if (ScoreRunnerFrom(3)) return true;
      AdvanceRunnerFrom(2);
      AdvanceRunnerFrom(1);
      return false;
    default:
      return false;
  }
}

void BatterTakesFirst() {
  GameCounts& c = Game().Counts;
  // Overwrites slot 1 in all three arrays, so a runner on first must have moved on by now. The
  // arrays have to change together to keep runner and pitchers matched.
  c.RunnerOnBase[1] = c.CurrentBatter;
  c.RunnerResponsiblePitcher[1] = c.CurrentPitcher;
  c.RunnerChargedPitcher[1] = static_cast<std::uint8_t>(c.CurrentPitcher);
}

void PlayEnteredHitBatsman() {
  GameState& g = Game();
  PutBatterInRunnerSlot();
  // Drops the lines told so far. The "HBP" notation from Bookkeeping stays, and the runners'
  // entries follow it.
  g.Play.PlayLines = {};
  g.Play.PlayLineCount = 0;
  g.Scoring.PlayDescription = BatterName();
  g.Scoring.PlayDescription += " hit by pitch";
  AddPlayLine({g.Scoring.PlayDescription.View()});
  TellForcedRunners(true);
  if (MoveForcedRunners()) return;
  BatterTakesFirst();
}

}  // namespace

void ResolveHitByPitch() {
  GameState& g = Game();
  ChooseInjuryType();
  Bookkeeping();
  // With ManualEntryResultsOnly set, a manual game still takes the told path below.
  if (g.Manual.ManualEntryOn && store::League().LeagueRules.ManualEntryResultsOnly == 0) {
    PlayEnteredHitBatsman();
    SettleBases();
    return;
  }
  TellPitch();
  TellForcedRunners(false);
  if (MoveForcedRunners()) return;
  BatterTakesFirst();
  SettleBases();
  SetMarkerCode(CurrentPlayLine(), marker::kWalk);
  g.Play.CatcherNameText = PlayerLastName(g.Counts.FieldingSide, FielderSlot(2));
  const bool pitcherEjected = PlayHitBatsmanIncident();
  // An ejected pitcher is not checked for struggling; otherwise it takes at least 2 in ER.
  if (!pitcherEjected && Pitcher().Pitching[3].ER > 1) CheckPitcherStruggling();
  if (g.Play.PitchIncidentFlag1 == 1 || pitcherEjected) g.Records.HighlightWorthy = true;
}

}  // namespace zephra::engine
