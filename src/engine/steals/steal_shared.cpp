/*
 * Small helpers for steal and pickoff plays: reading and setting the state of the attempt, placing
 * throw and runner markers, and telling stock lines. They keep no data of their own and work on
 * the shared game state, so results depend on what earlier steps left there. Marker helpers act on
 * the current play line, which makes them sensitive to when a line is added.
 */
#include "engine/bookkeeping/plate_appearance_reset.h"
#include "engine/frame/play_runners.h"
#include "engine/steals/steal_steps.h"
#include "game/helpers/marker_spots.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "gamescreen/presentation/narrator_state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/state.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"

namespace zephra::engine {

std::string_view BaseWord(int base) {
  constexpr std::string_view kWords[] = {"first", "second", "third"};
  // Bases outside 1 to 3 give an empty word instead of reading past the table.
  return base >= 1 && base <= 3 ? kWords[base - 1] : std::string_view();
}

int StealTarget() { return game::Game().Step.ThrowTargetBase; }

// The range check comes before the lookup, so base 0 or 4 simply answers false.
bool RunnerGoing(int base) { return base >= 1 && base <= 3 && game::Game().Play.Calls.RunnerGoing[base]; }

// Any text other than "Y", an unset one included, counts as not safe.
bool RunnerSafe() { return game::Game().Play.RunnerSafe == std::string_view("Y"); }

void SetRunnerSafe(bool safe) { game::Game().Play.RunnerSafe = safe ? std::string_view("Y") : std::string_view("N"); }

int StealCover(int base) {
  constexpr int kSecondBaseman = 4;
  constexpr int kShortstop = 6;
  // `base` is where the runner starts; the result is the position number of the man who takes the
  // throw. From second that is the third baseman, 5, and from third the catcher, 2.
  switch (base) {
    case 1:
      return game::Game().Outcome.BatterHand == 2 ? kSecondBaseman : kShortstop;
    case 2:
      return 5;
    default:
      return 2;
  }
}

void DescriptionIntoPitchLog() {
  game::CurrentPlay& play = game::Game().Play;
  const int entry = play.PitchLogCount;
  // Log entries count from 1. With no entry yet, or with the count past the capacity, the
  // description is not logged.
  if (entry >= 1 && entry <= game::kPitchLogCapacity)
    play.PitchLog[entry].Description = game::Game().Scoring.PlayDescription.View();
}

void MarkThrow(int code, int spot, int position, int pathIndex) {
  constexpr int kMarkerLift = 40;  // a throw arrives above the base's spot
  const int line = game::CurrentPlayLine();
  game::SetMarkerCode(line, code);
  game::SetThrowTarget(line, position, spot);
  // The lift changes the stored top, so it follows the call that sets the throw's target. The path
  // point set next is not lifted.
  if (position >= 1 && position <= 9) game::Game().Play.Cues.PlayThrowTop(line, position) -= kMarkerLift;
  game::SetPathPoint(line, pathIndex, spot);
}

void RunnerTowardSpot(int base, int toward) {
  const int line = game::CurrentPlayLine();
  if (line > game::kPlayLineCapacity || base < 1 || base > 3 || toward < 1 || toward > game::kMarkerSpots) return;
  const game::MarkerSpotTable& spots = game::MarkerSpots();
  // Places the runner seven tenths of the way along: from 100 toward 200 gives 0.7 * 200 + 0.3 *
  // 100 = 170.
  const auto part = [](int to, int from) { return static_cast<int>(store::RoundHalfEven(0.7 * to + 0.3 * from)); };
  game::PlayLineCues& cues = game::Game().Play.Cues;
  cues.PlayPathLeft(line, base) = part(spots.MarkerSpotLeft[toward], spots.MarkerSpotLeft[base]);
  cues.PlayPathTop(line, base) = part(spots.MarkerSpotTop[toward], spots.MarkerSpotTop[base]);
}

void RunnerAtSpot(int base, int spot) {
  constexpr int kMarkerLift = 40;
  const int line = game::CurrentPlayLine();
  if (line > game::kPlayLineCapacity || base < 1 || base > 3) return;
  game::SetPathPoint(line, base, spot);
  // Subtracts from the top that SetPathPoint has just placed, so the two lines must keep this
  // order.
  game::Game().Play.Cues.PlayPathTop(line, base) -= kMarkerLift;
}

bool PickoffThrowsPileUp() {
  const game::GameState& g = game::Game();
  // True from the sixth throw in pitch-by-pitch mode 1 and from the third otherwise.
  // ApplyStealOutcome sets the count back to 0.
  return g.Counts.PickoffThrowCount > (g.PitchByPitchMode == 1 ? 5 : 2);
}

void TellManyThrows() {
  const int d = store::RandomInt(10);
  if (d <= 4) {
    game::AddPlayLine({"lots of throws over there"});
  } else if (d <= 6) {
    game::AddPlayLine({"wasting lots of throws over there"});
  } else {
    game::AddPlayLine({"he's throwing over quite a bit"});
  }
}

void ReannounceBatterAfterThirdOut() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // The caller must have counted the out already. The side is checked because it indexes the
  // scoresheet columns.
  if (c.Outs < 3 || c.BattingSide < 1 || c.BattingSide > 2) return;
  gamescreen::ForgetBatterAnnounced(g.Sheet.ScoresheetColumn[c.BattingSide], c.BattingSide, c.CurrentBatter);
}

bool ScoreFromThirdWithoutRbi() {
  game::GameState& g = game::Game();
  // The flag is up only while this one run is scored. Left standing, it would also mark later runs
  // as scored during a throw elsewhere.
  g.Scoring.ScoredWhileThrowElsewhere = true;
  const bool over = ScoreRunnerFrom(3);
  g.Scoring.ScoredWhileThrowElsewhere = false;
  return over;
}

void TellPickedOff(LineWrite write) {
  const int d = store::RandomInt(10);
  const auto tell = [write](std::initializer_list<std::string_view> parts) {
    if (write == LineWrite::Add) {
      game::AddPlayLine(parts);
    } else {
      game::ReplacePlayLine(parts);
    }
  };
  if (d <= 2) {
    tell({game::PitcherName(), " ", narration::Phrase(270)});
  } else if (d <= 4) {
    tell({"he's picked off"});
  } else if (d <= 6) {
    tell({"they have him picked off"});
  } else {
    tell({narration::Phrase(316)});
  }
}

void TellSeasonPickoffs(int pickoffs, std::string_view thrower, int coin, int least) {
  // `least` shifts the threshold: with 1, the line is told from the third pickoff on. The caller
  // makes the draw and passes it as `coin`, of which only 1 tells the line.
  if (game::Game().PlayoffGame || coin != 1 || pickoffs < 2 + least) return;
  game::AddPlayLine({"the ", narration::Names().OrdinalTexts[pickoffs], " pickoff on the year for ", thrower});
}

void ResetPlayKeepingLines() {
  game::CurrentPlay& play = game::Game().Play;
  // These are copies by value, because `play` refers to the very object that ResetPlateAppearance
  // works on. A further field that must outlive the reset needs both a copy here and a line after
  // the call that puts it back.
  const game::PlayLineCues cues = play.Cues;
  const auto crowd = play.PlayCrowdSounds;
  const auto volumes = play.PlayCrowdVolumes;
  const auto extra = play.PlayExtraSounds;
  const auto effect = play.PlayEffectSounds;
  const bool missed = play.HitAndRunMissed;
  const game::StealPlay steal = play.Steal;
  const game::FixedLine<4> safe = play.RunnerSafe;
  const int relay = play.RelayPosition;
  const int dove = play.HitPhraseFlag;
  ResetPlateAppearance();
  play.Cues = cues;
  play.PlayCrowdSounds = crowd;
  play.PlayCrowdVolumes = volumes;
  play.PlayExtraSounds = extra;
  play.PlayEffectSounds = effect;
  play.HitAndRunMissed = missed;
  play.Steal = steal;
  play.RunnerSafe = safe;
  play.RelayPosition = relay;
  play.HitPhraseFlag = dove;
}

}  // namespace zephra::engine
