#include "engine/credits/at_bat_credits.h"
#include "engine/credits/sacrifice_credits.h"
#include "engine/saves/highlights.h"
#include "engine/step/notes/pitch_log_description.h"
#include "engine/step/play_notes.h"
#include "game/helpers/matchup_players.h"
#include "game/state.h"

namespace zephra::engine {

namespace {

constexpr int kLastTrackedPosition = 5;

// A bunt is a sacrifice only when it moved a runner up: not when the bases
// stand as they were or were empty, nor when the batter himself ended on
// second while an out was made.
void CreditSacrifice() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::PlayScoring& s = g.Scoring;
  const game::BaseState before = g.Play.BasesBeforePlay;
  const bool batterOnSecondAfterOut = g.Play.Calls.BuntOn && s.PlayFinished && c.RunnerOnBase[2] == c.CurrentBatter &&
                                      c.Outs > g.Play.OutsBeforePlay;
  if (game::BasesFromRunners(c) == before || before == game::BaseState::Empty || batterOnSecondAfterOut) {
    s.SacrificePending = false;
  }
  if (!s.SacrificePending) return;
  CreditSacrificeBunt();
  RemoveAtBat();
}

// A batter who reached after a dropped foul extended his turn is nobody's
// earned run: nor is the runner just ahead of him in an unbroken line.
void ForgiveDroppedFoul() {
  game::GameCounts& c = game::Game().Counts;
  if (!game::Game().PlateAppearance.DroppedFoulThisAtBat || c.CurrentBatter == 0) return;
  int p = 0;
  for (int position = 1; position <= kLastTrackedPosition; ++position) {
    if (c.RunnerOnBase[position] == c.CurrentBatter) {
      p = position;
      break;
    }
  }
  int q = p;
  for (int position = p + 1; p > 0 && position <= kLastTrackedPosition && c.RunnerOnBase[position] != 0; ++position) {
    q = position;
  }
  if (q > 0) c.RunnerResponsiblePitcher[q] = 0;
}

void NoteInjury() {
  game::GameState& g = game::Game();
  if (g.Play.InjuryBoxNote.Empty()) return;
  g.Scoring.PlayDescription += ", ";
  g.Scoring.PlayDescription += g.Play.InjuryBoxNote.View();
  if (game::PitchLogEntry* entry = CurrentPitchLogEntry()) entry->Description = g.Scoring.PlayDescription.View();
}

// In regulation, a runner nobody was charged with belongs to the pitcher
// on the mound.
void ChargeRunners() {
  game::GameCounts& c = game::Game().Counts;
  if (c.Inning > c.ScheduledInnings || c.Outs >= 3) return;
  const int pitcher = c.Fielders(c.FieldingSide, 1);
  for (int base = 1; base <= 3; ++base) {
    if (c.RunnerOnBase[base] == 0 || c.RunnerChargedPitcher[base] != 0) continue;
    c.RunnerChargedPitcher[base] = static_cast<std::uint8_t>(pitcher);
    c.RunnerResponsiblePitcher[base] = pitcher;
  }
}

bool IsNotApplicable(std::string_view text) {
  return text.size() == 3 && (text[0] == 'N' || text[0] == 'n') && text[1] == '/' && (text[2] == 'A' || text[2] == 'a');
}

// An entry left "N/A" by the play's resolvers gets the play's description
// with its outs.
void FillNotApplicable() {
  game::GameState& g = game::Game();
  game::PitchLogEntry* entry = CurrentPitchLogEntry();
  if (entry == nullptr || !IsNotApplicable(game::TrimmedText(entry->Description.Raw()))) return;
  if (entry->Outs != g.Counts.Outs || g.Counts.Outs == 3) AppendOutsToPlayDescription();
  entry->Description = g.Scoring.PlayDescription.View();
}

}  // namespace

void CompletePlayRecord() {
  CreditSacrifice();
  ForgiveDroppedFoul();
  DescribePlayInPitchLog();
  NoteInjury();
  ChargeRunners();
  if (game::Game().Records.HighlightWorthy) SaveHighlight();
  FillNotApplicable();
}

}  // namespace zephra::engine
