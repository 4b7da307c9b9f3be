/*
 * Resolves a pitch that hits the batter. Bookkeeping comes before any telling, since it refreshes
 * BaseSituation, which decides the forced runners' lines as well as their moves. A play entered in
 * full gets one plain line and the runners' lines; otherwise TellPitch draws a high, low or inside
 * pitch, and the wording it picks also sets CurrentInjuryType. Runners are told before they move,
 * because the lines name them by the base they still hold. The drawn play then goes on to
 * PlayHitBatsmanIncident, which may cost the pitcher his place.
 */
#include <array>
#include <string_view>

#include "engine/credits/byte_counters.h"
#include "engine/credits/credit_parties.h"
#include "engine/events/pitch_calls/ball_locations.h"
#include "engine/events/pitch_calls/hit_batsman_note.h"
#include "engine/events/pitch_calls/hit_by_pitch_fight.h"
#include "engine/events/pitch_calls/pitch_resolvers.h"
#include "engine/frame/entered_runners.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/outcome/pitcher_struggling.h"
#include "game/helpers/game_flags.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/parts/player_names.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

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

bool Retaliation() { return game::Game().Play.RetaliationPitch == 1; }

void ChooseInjuryType() {
  int& code = game::Game().Play.CurrentInjuryType;
  // One time in ten the type is 1 to 6, otherwise 8 to 20. One time in three the result is then
  // swapped for an entry of the table below, half of which are 21.
  code = store::RandomInt(10) == 1 ? store::RandomInt(6) : store::RandomInt(13) + 7;
  if (!game::OneIn(3)) return;
  constexpr std::array<int, 6> kReplacements = {6, 10, 12, 21, 21, 21};
  code = kReplacements[static_cast<std::size_t>(store::RandomInt(6) - 1)];
}

// No at-bat: the batter's and the pitcher's lines by hand, and outside the
// playoffs the batter's pinch-hitting and two-out lines.
void CreditHitByPitch() {
  game::GameState& g = game::Game();
  const auto p = CurrentParties("CreditHitByPitch");
  // Without a valid batter and pitcher nothing is credited at all.
  if (!p) return;
  if (g.PlayoffGame) {
    // Each line is split by the opponent's hand: the batter's by the pitcher's hand, the pitcher's
    // by the batter's.
    RaiseByteTo255(p->BatterPlayoffs().PlayoffBatting[p->PitcherHand].HBP);
    RaiseByteTo255(p->PitcherPlayoffs().PlayoffAgainst[p->BatterHand].HBP);
    return;
  }
  store::PlayerRecord& batter = p->BatterRecord();
  for (int set = 2; set <= 3; ++set) {
    RaiseByteTo255(batter.Batting(set, p->PitcherHand).HBP);
    RaiseByteTo255(p->PitcherRecord().Against(set, p->BatterHand).HBP);
  }
  // The two-out and pinch-hitting lines come on top of the sets above, and one plate appearance
  // can raise both.
  if (g.PlateAppearance.TwoOutRispFlag) {
    RaiseByteTo255(batter.BattingTwoOutRisp.HBP);
    ++g.BoxTables.GameTwoOutRispHitByPitch(p->BattingSide, p->Batter);
  }
  if (p->PinchHitting) {
    RaiseByteTo255(batter.BattingPinch.HBP);
    ++g.BoxTables.GamePinchHitHitByPitch(p->BattingSide, p->Batter);
  }
}

void Bookkeeping() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  ++c.HalfInningHitBatsmen;
  g.Scoring.PlayDescription = g.Play.PlayBatterName.View();
  g.Scoring.PlayDescription += " hit by pitch";
  AppendNotation("HBP ");
  if (c.FieldingSide >= 1 && c.FieldingSide <= 2 && c.CurrentPitcher >= 0 && c.CurrentPitcher <= 101) {
    ++g.PitcherBallsThrown(c.FieldingSide, c.CurrentPitcher);
  }
  c.BaseSituation = game::BasesFromRunners(c);
  NoteHitBatsman(c.BattingSide, c.CurrentBatter, c.FieldingSide, c.CurrentPitcher);
  CreditHitByPitch();
}

bool OldTimeBatter() {
  const game::GameCounts& c = game::Game().Counts;
  const store::PlayerRecord* batter = game::PlayerAt(c.BattingSide, c.CurrentBatter);
  // A season of 1969 counts as old-time, 1970 does not, and neither does a batter without a
  // record.
  return batter != nullptr && batter->Season < kHelmetSeason;
}

// The phrase with "!" unless it has one; written over the last line or added.
void WriteExclaimed(std::string_view phrase, bool over) {
  const std::string_view mark = phrase.ends_with("!") ? "" : "!";
  if (over) {
    game::ReplacePlayLine({phrase, mark});
  } else {
    game::AddPlayLine({phrase, mark});
  }
}

// "way inside!" 1 time in 4, or now and then on a pitch thrown at him.
bool WayInside() { return store::RandomInt(4) == 1 || (Retaliation() && store::RandomInt(2) == 1); }

void TellHighPitch() {
  int& code = game::Game().Play.CurrentInjuryType;
  const int where = store::RandomInt(10);
  // Two draws in ten are a blow to the head, two to the face and six to the arm.
  code = where <= 2 ? kHeadHigh : where <= 4 ? kFaceHigh : kArmHigh;
  game::AddPlayLine({DescribeBallHighInside()});
  // These three replacements all write over the location line, so the last one that comes up is
  // the one that is read.
  if (store::RandomInt(4) == 1 || Retaliation()) game::ReplacePlayLine({DescribeBallInside()});
  if (game::OneIn(10)) game::ReplacePlayLine({"brushback"});
  if (game::OneIn(10)) game::ReplacePlayLine({"chin music"});
  WriteExclaimed(narration::Phrase(334), false);
  if (OldTimeBatter()) {
    // Writes over the line just added, and the injury type changes with it, so that wording and
    // type stay in step.
    game::ReplacePlayLine({narration::Phrase(335)});
    code = kOldTimeHeadBlow;
  }
}

void TellLowPitch() {
  int& code = game::Game().Play.CurrentInjuryType;
  game::AddPlayLine({DescribeBallLowInside("low and inside")});
  // WayInside holds one time in four, but five in eight when the pitch is a retaliation: 1/4 plus
  // half of the remaining 3/4.
  if (WayInside()) game::ReplacePlayLine({"way inside!"});
  game::AddPlayLine({narration::Phrase(336)});
  code = kLowBlow;
  // In retaliation the blow is told as one to the body, so both the line and the type set just
  // above are replaced.
  if (Retaliation()) {
    game::ReplacePlayLine({narration::Phrase(335)});
    code = kBody;
  }
}

void TellInsidePitch() {
  int& code = game::Game().Play.CurrentInjuryType;
  game::AddPlayLine({DescribeBallInside()});
  if (WayInside()) game::ReplacePlayLine({"way inside!"});
  // Must be read before the next line is added, while the location is still the current line. Once
  // "way inside!" has replaced it, the pitch no longer counts as high.
  const bool high = game::PlayLineText(game::CurrentPlayLine()).starts_with("high");
  game::AddPlayLine({narration::Phrase(335)});
  code = kBody;
  if (high && OldTimeBatter() && game::OneIn(10)) {
    // Written over the body-blow line, not added, so only one blow is told.
    WriteExclaimed(narration::Phrase(334), true);
    code = kHeadHigh;
  }
}

void TellPitch() {
  const game::GameState& g = game::Game();
  // Out of 100 draws, 1 is a high pitch, 2 to 30 are low ones and the other 70 are inside.
  const int d = store::RandomInt(100);
  if (d == 1) {
    TellHighPitch();
  } else if (d <= 30) {
    TellLowPitch();
  } else {
    TellInsidePitch();
  }
  if (Retaliation() && store::RandomInt(10) <= 9) {
    game::AddPlayLine({store::RandomInt(10) <= 3 ? "looked like a purpose pitch" : "that one looked intentional"});
  }
  // Taken after the remark about intent, so the sounds go with that remark when there is one; the
  // phrase added below gets none of them.
  const int line = game::CurrentPlayLine();
  game::SetEffectSound(line, 199);
  if (g.Counts.BattingSide == 2 && game::OneIn(2)) game::SetCrowdSound(line, 90);
  game::SetExtraSound(line, 100);
  if (!Retaliation() && game::OneIn(3)) game::AddPlayLine({narration::Phrase(339)});
}

// The forced runners' lines, as told or as entered, and their notation.
void TellForcedRunners(bool entered) {
  const game::BaseState bases = game::Game().Counts.BaseSituation;
  const std::string_view second = entered ? " to 2nd" : " to second";
  // The runner on third with second open is not forced and is not mentioned; with first open there
  // is nothing to tell.
  switch (bases) {
    case game::BaseState::First:
    case game::BaseState::FirstThird:
      if (entered || game::OneIn(2)) {
        game::AddPlayLine({game::RunnerName(1), second});
      } else {
        game::AddPlayLine({game::RunnerName(1), " ", narration::Phrase(338)});
      }
      AppendNotation(",12 ");
      break;
    case game::BaseState::FirstSecond:
      if (entered || game::OneIn(2)) {
        game::AddPlayLine({game::RunnerName(2), " to 3rd"});
        AppendNotation(",23 ");
        game::AddPlayLine({game::RunnerName(1), " to 2nd"});
        AppendNotation(",12 ");
      } else {
        // One phrase covers both runners here, yet the notation still records each of them.
        game::AddPlayLine({narration::Phrase(337)});
        AppendNotation(",23 ");
        AppendNotation(",12 ");
      }
      break;
    case game::BaseState::Loaded:
      if (entered || game::OneIn(2)) {
        game::AddPlayLine({game::RunnerName(3), " scores"});
        game::AddPlayLine({game::RunnerName(2), entered ? " to 3rd" : " to third"});
        game::AddPlayLine({game::RunnerName(1), second});
      } else {
        game::AddPlayLine({narration::Phrase(337)});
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
  switch (game::Game().Counts.BaseSituation) {
    case game::BaseState::First:
    case game::BaseState::FirstThird:
      AdvanceRunnerFrom(1);
      return false;
    case game::BaseState::FirstSecond:
      // Lead runner first, so that each base is empty before the next man reaches it.
      AdvanceRunnerFrom(2);
      AdvanceRunnerFrom(1);
      return false;
    case game::BaseState::Loaded:
      // When this run ends the game, the other runners stay put, and the caller leaves the batter
      // off first.
      if (ScoreRunnerFrom(3)) return true;
      AdvanceRunnerFrom(2);
      AdvanceRunnerFrom(1);
      return false;
    default:
      return false;
  }
}

void BatterTakesFirst() {
  game::GameCounts& c = game::Game().Counts;
  c.RunnerOnBase[1] = c.CurrentBatter;
  // Unlike a batter who reaches on a passed ball, the hit batsman stays the pitcher's
  // responsibility, so both fields name him.
  c.RunnerResponsiblePitcher[1] = c.CurrentPitcher;
  c.RunnerChargedPitcher[1] = static_cast<std::uint8_t>(c.CurrentPitcher);
}

void PlayEnteredHitBatsman() {
  game::GameState& g = game::Game();
  PutBatterInRunnerSlot();
  // Clears the lines already there, so the entered description becomes the first one.
  g.Play.PlayLines = {};
  g.Play.PlayLineCount = 0;
  g.Scoring.PlayDescription = game::BatterName();
  g.Scoring.PlayDescription += " hit by pitch";
  game::AddPlayLine({g.Scoring.PlayDescription.View()});
  TellForcedRunners(true);
  if (MoveForcedRunners()) return;
  BatterTakesFirst();
}

}  // namespace

void ResolveHitByPitch() {
  game::GameState& g = game::Game();
  // An entered play keeps the type drawn here; in a drawn play TellPitch sets its own over it.
  ChooseInjuryType();
  Bookkeeping();
  if (game::PlayEnteredInFull()) {
    PlayEnteredHitBatsman();
    SettleBases();
    return;
  }
  TellPitch();
  TellForcedRunners(false);
  // A game that ends here skips the batter's base, SettleBases and the incident after the pitch.
  if (MoveForcedRunners()) return;
  BatterTakesFirst();
  SettleBases();
  // Goes on the last line told so far, before the incident can add more.
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kWalk);
  g.Play.CatcherNameText = game::PlayerLastName(g.Counts.FieldingSide, game::FielderSlot(2));
  const bool pitcherEjected = PlayHitBatsmanIncident();
  // A pitch thrown at the batter on purpose tells nothing of his control.
  if (!pitcherEjected && !Retaliation() && game::Pitcher().Pitching[3].ER > 1) CheckPitcherStruggling();
  if (g.Play.PitchIncidentFlag1 == 1 || pitcherEjected) g.Records.HighlightWorthy = true;
}

}  // namespace zephra::engine
