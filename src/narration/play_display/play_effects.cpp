/*
 * Prepares what goes with a shown play: the home-run banner, the graded fielder, the animation
 * codes, the count lights, and the sound, speech and label text of its lines. Most functions read
 * the game state and the setup record and either return a value or call the current game view.
 * RewriteMarkers and PlayLineSounds also change the play's own cues, so what reads those
 * afterwards sees the changed values.
 */
#include "narration/play_display/play_effects.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "game/game_view.h"
#include "game/helpers/game_flags.h"
#include "game/helpers/game_lines.h"
#include "game/parts/fixed_line.h"
#include "game/parts/lines/play_lines.h"
#include "game/parts/game_start_snapshot.h"
#include "game/parts/league_files/game_film_record.h"
#include "game/parts/lines/play_cues.h"
#include "game/state.h"
#include "narration/play_display/play_display.h"
#include "platform/upper_case.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::narration {

namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 2;
constexpr int kLastRewrittenLine = 40;
// The animation codes the rewrites read: the main play's line, the fielder
// stepping on first, the throws to first and third, and the special play.
constexpr int kMainPlay = game::marker::kWalk;
constexpr int kStepsOnFirst = game::marker::kStepsOnFirst;
constexpr int kThrowToFirst = game::marker::kThrowToFirst;
constexpr int kThrowToThird = game::marker::kThrowToFirst + 2;
constexpr int kSpecialPlay = game::marker::kNoThrow;

// In the playoffs the count is what was added since the game began: 3 and 2 now against 2 and 2 at
// the start give 1. Otherwise it is the sum of two batting lines of the player's record. Both
// paths index by side and slot, so the caller checks them first.
int HomeRunsOf(int side, int slot) {
  const game::GameState& g = game::Game();
  const store::LoadedSides& sides = store::Sides();
  if (g.PlayoffGame) {
    const auto& lines = sides.SidePlayoffStats(side, slot).PlayoffBatting;
    const auto& start = game::GameStart().PlayoffStatsAtGameStart(side, slot);
    return lines[1].HR + lines[2].HR - start[1].HR - start[2].HR;
  }
  const store::PlayerRecord& player = sides.SidePlayers(side, slot);
  return player.Batting(2, 1).HR + player.Batting(2, 2).HR;
}

}  // namespace

std::string HomeRunBannerText() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int side = c.BattingSide;
  const int slot = c.CurrentBatter;
  const bool known = side >= 1 && side <= 2 && slot >= 1 && slot <= store::kRosterSlots;
  std::string banner = "HOME RUN";
  if (g.GameType != game::GameKind::Exhibition) {
    // An unknown batter counts as 0, and an internet client adds one to its own count: 4 there
    // shows as "#5".
    const int number = (known ? HomeRunsOf(side, slot) : 0) + (g.IsInternetClient ? 1 : 0);
    banner += " #" + std::to_string(number);
  }
  // This replaces the whole text, so the number is lost too.
  if (c.BaseSituation == game::BaseState::Loaded) banner = "GRAND SLAM";
  if (c.Inning > 8 && c.TeamRuns[kVisitors] < c.TeamRuns[kHome]) banner = "WALK OFF HR";
  std::string name;
  if (known) {
    const store::PlayerRecord& batter = store::Sides().SidePlayers(side, slot);
    name = std::string(game::TrimmedText(batter.FirstName.Raw())) + " " +
           std::string(game::TrimmedText(batter.LastName.Raw()));
  }
  // The carriage return parts the banner from the name; it is there even when the batter is
  // unknown and the name is empty.
  return banner + "\r" + platform::UpperCase(name);
}

// Nobody is graded when the play was entered in full. Otherwise the grade holds the position as
// well: 6 and 106 both mean position 6, and -4 means position 4. A grade outside these ranges is
// returned with position 0, and the slot is then not looked up.
GradedFielder FindGradedFielder() {
  const game::GameState& g = game::Game();
  GradedFielder graded;
  if (game::PlayEnteredInFull()) return graded;
  const int count = std::min(g.Play.PlayLineCount, game::kPlayLineCapacity);
  for (int line = 1; line <= count; ++line) {
    const int grade = g.Play.Cues.PlayFieldingGrade[line];
    // The loop does not stop at the first grade, so the last graded line of the play decides.
    if (grade != 0) graded.Grade = grade;
  }
  const int grade = graded.Grade;
  if (grade >= 1 && grade <= 9) graded.Position = grade;
  if (grade >= 101 && grade <= 109) graded.Position = grade - 100;
  if (grade <= -1 && grade >= -9) graded.Position = -grade;
  if (graded.Position != 0) graded.Slot = g.Counts.Fielders(g.Counts.FieldingSide, graded.Position);
  return graded;
}

// Moves the main-play code to the line where the ball was put in play and recodes throws that come
// before a step on first. The lines are walked from last to first, so that a step is met before
// the throws of earlier lines.
void RewriteMarkers() {
  game::GameState& g = game::Game();
  const game::ResultCode result = g.Play.Result;
  auto& codes = g.Play.Cues.PlayMarkerCode;
  const int last = std::min({g.Play.PlayLineCount, kLastRewrittenLine, game::kPlayLineCapacity});
  // For these four results the main-play code stays where it is.
  const bool ballHit = !(result == game::ResultCode::Walk || result == game::ResultCode::HitByPitch ||
                         result == game::ResultCode::WildPitch || result == game::ResultCode::PassedBall);
  const int hitLine = g.Play.BallInPlayLine;
  bool pastStep = false;
  for (int line = last; line >= 1; --line) {
    if (ballHit) {
      if (codes[line] == kMainPlay) codes[line] = 0;
      // This follows the clearing above, so the line keeps the code even if it already had it. A
      // hit line outside 1 to `last` leaves no line with the code.
      if (line == hitLine) codes[line] = kMainPlay;
    }
    if (codes[line] == kStepsOnFirst) pastStep = true;
    if (pastStep && (codes[line] == kThrowToFirst || codes[line] == kThrowToThird)) {
      codes[line] = kSpecialPlay;
    }
  }
}

CountLights CountLightsNow() {
  const game::GameCounts& c = game::Game().Counts;
  CountLights lights;
  // A count the lights cannot show, such as a fourth ball or a third strike, turns them off
  // instead of stopping at the highest.
  lights.Balls = c.Balls >= 0 && c.Balls <= 3 ? c.Balls : 0;
  lights.Strikes = c.Strikes >= 0 && c.Strikes <= 2 ? c.Strikes : 0;
  return lights;
}

// Grade 0 would fall through to the last text, so the caller has to rule it out.
const char* FieldingBannerText(int grade) {
  if (grade < 0) return " Poor Play ";
  if (grade > 100) return " WEB GEM! ";
  return " Great Play! ";
}

void PlayLineSounds(int line) {
  game::GameState& g = game::Game();
  if (line < 1 || line > game::kPlayLineCapacity) return;
  const store::SetupRecord& prefs = store::Setup();
  // A reference, so the sound dropped below is gone from the play itself, even when sound effects
  // are off or there is no screen.
  int& effect = g.Play.PlayEffectSounds[line];
  if (prefs.ShortPlayByPlayNoVideo == 1 && (effect == 1 || effect == 2 || effect == 4)) effect = 0;
  if (prefs.SoundEffectsOn == 1 && !g.PlayWithoutScreen) game::CurrentGameView().PlayLineSounds(line);
}

void SpeakLine(int line) {
  const game::GameState& g = game::Game();
  const store::SetupRecord& prefs = store::Setup();
  if (prefs.NarratorOn != 1 || prefs.NarratorFullPlayByPlay == 0 || g.PlayWithoutScreen || g.Manual.ManualEntryOn) return;
  const std::string_view text = game::TrimmedText(game::PlayLineText(line));
  // A line of just two dots is shown but not spoken.
  if (text != "..") game::CurrentGameView().SpeakPlayLine(text);
}

void FitRowsToLayout() {
  constexpr int kNormalLayoutRows = 10;
  // With diamond size 1 the row count stays as it was set elsewhere.
  if (store::Setup().DiamondSize != 1) PlayDisplay().PlayByPlayRows = kNormalLayoutRows;
}

namespace {

void ShowTextOnRow(int row, std::string_view text) {
  // The label takes a blank and at most 55 characters; the tip carries the text beyond that cut,
  // with a blank on each side.
  game::FixedLine<1 + kPlayLabelWidth> caption(" ");
  caption += text.substr(0, kPlayLabelWidth);
  game::FixedLine<2 + game::kPlayLineWidth> tip(" ");
  tip += text;
  tip += " ";
  game::CurrentGameView().ShowPlayLabel(row, caption.View(), tip.View());
}

}  // namespace

void ShowPlayLineOnRow(int row, int line) { ShowTextOnRow(row, game::TrimmedText(game::PlayLineText(line))); }

void ShowLastFilmedPlay() {
  const game::GameSaves& saves = game::Game().Saves;
  // The newest page is the one numbered by the count, so a count of 0 or one beyond the capacity
  // has no page to show.
  if (saves.FilmPageCount < 1 || saves.FilmPageCount > game::kFilmPageCapacity) return;
  const game::GameFilmRecord& page = saves.FilmPages[saves.FilmPageCount];
  // These are views into the page's own lines, which must stay unchanged until the rows are shown.
  std::array<std::string_view, game::kFilmPlayLines> lines{};
  int count = 0;
  for (int k = 1; k <= game::kFilmPlayLines; ++k) {
    // A filmed play's unused lines hold "-".
    const std::string_view text = game::TrimmedText(page.Lines[k].Raw());
    if (!text.empty() && text != "-") lines[static_cast<std::size_t>(count++)] = text;
  }
  // As the rows scrolled: the last lines of the play, as many as the box has rows.
  FitRowsToLayout();
  const int rows = std::clamp(PlayDisplay().PlayByPlayRows, 1, kPlayByPlayLabels);
  int row = 0;
  for (int k = std::max(0, count - rows); k < count; ++k) ShowTextOnRow(++row, lines[static_cast<std::size_t>(k)]);
}

}  // namespace zephra::narration
