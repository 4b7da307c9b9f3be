/*
 * Puts the newest play line on the window when it is added, and paces the lines with a pause. The
 * row counter lives in the shared display state and survives between calls, so lines fill the box
 * downwards until it is full and then push the older ones up. RefreshPlayByPlay takes one line per
 * call through rows, film, list, speech, sound and banner; PauseBetweenPlays also serves
 * ShowPlayLines, which shows a whole play.
 */
#include <string_view>

#include "game/game_view.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/game_flags.h"
#include "game/helpers/game_lines.h"
#include "game/helpers/play_list_focus.h"
#include "game/parts/fixed_line.h"
#include "game/parts/lines/play_lines.h"
#include "game/services.h"
#include "game/state.h"
#include "narration/play_display/play_by_play.h"
#include "narration/play_display/play_display.h"
#include "narration/play_display/play_effects.h"
#include "store/eras_parks/park_tables.h"
#include "platform/playback/waits.h"
#include "store/setup/setup_state.h"

namespace zephra::narration {

namespace {

// Of a game film page, the lines a play may fill.
constexpr int kFilmPageLines = 34;
constexpr int kRowsKept = 20;

using game::Zooming;

// Past the last row the rows move up one; the rows below are emptied.
void Scroll(int line) {
  PlayDisplayState& d = PlayDisplay();
  game::GameView& view = game::CurrentGameView();
  d.PlayByPlayRow = d.PlayByPlayRows;
  for (int k = 1; k < d.PlayByPlayRows; ++k) {
    const int shown = line - k;
    if (shown < 0) view.ShowPlayLabel(d.PlayByPlayRows - k, "", "");
    if (shown > 0) ShowPlayLineOnRow(d.PlayByPlayRows - k, shown);
  }
  for (int row = d.PlayByPlayRow; row <= kRowsKept; ++row) view.ShowPlayLabel(row, "", "");
}

void KeepOnFilm(int line) {
  game::GameSaves& saves = game::Game().Saves;
  const int page = saves.FilmPageCount;
  // A line past 34 or a page out of range is dropped, so nothing is written outside the film's
  // arrays.
  if (line > kFilmPageLines || page < 1 || page > game::kFilmPageCapacity) return;
  saves.FilmPages[page].Lines[line].Set(std::string(game::TrimmedText(game::PlayLineText(line))));
}

// The fielding banner of a line graded 1..9 or below 0, unless the
// post-play card of its kind shows the play.
void Banner(int line) {
  const game::GameState& g = game::Game();
  const store::SetupRecord& prefs = store::Setup();
  const int grade = g.Play.Cues.PlayFieldingGrade[line];
  if (grade == 0 || grade > 9 || prefs.GameDisplayOptionGreatPoorPlayIcon != 1 || g.Records.SubstitutionPending) return;
  const bool cardShown = grade < 0 ? prefs.PostPlayPlayerCardPoorPlays != 0 : prefs.PostPlayPlayerCardGreatPlays != 0;
  if (cardShown) return;
  // The size of the grade is the fielder's position: -6 shows " Poor Play " at position 6.
  game::CurrentGameView().ShowFieldingBanner(FieldingBannerText(grade), grade, grade < 0 ? -grade : grade);
}

}  // namespace

void RefreshPlayByPlay() {
  game::GameState& g = game::Game();
  // Without the screen nothing is shown, and an unviewed game's film holds
  // only what its scorer writes.
  if (g.PlayWithoutScreen) return;
  const int line = g.Play.PlayLineCount;
  if (line < 1 || line > game::kPlayLineCapacity) return;
  const std::string_view text = game::TrimmedText(game::PlayLineText(line));
  // From the third line on, a line equal to the one before it is not shown again. Texts of up to
  // four characters, such as "...", may repeat.
  if (line > 2 && text.size() > 4 && text == game::TrimmedText(game::PlayLineText(line - 1))) return;
  if (Zooming()) return;
  PlayDisplayState& d = PlayDisplay();
  game::GameView& view = game::CurrentGameView();
  d.PlayByPlayShowing = true;
  view.HideBallInPlay();
  // This is a reference, so an unset 0 becomes park 1 in the store itself.
  int& park = store::Ballparks().CurrentPark;
  if (park == 0) park = 1;
  FitRowsToLayout();
  // Needs the row count FitRowsToLayout has just set: with ten rows the eleventh line makes the
  // counter 11, and Scroll brings it back to 10.
  if (++d.PlayByPlayRow > d.PlayByPlayRows) Scroll(line);
  ShowPlayLineOnRow(d.PlayByPlayRow, line);
  KeepOnFilm(line);
  game::FixedLine<1 + kPlayLabelWidth> item(" ");
  item += text.substr(0, kPlayLabelWidth);
  view.AddPlayListItem(item.View());
  SpeakLine(line);
  if (store::Setup().DisplayVideoChalkboard == 1 && !g.Records.SubstitutionPending) view.AnimateAddedLine(line);
  game::SetGameEndCrowd();
  d.ShownPlayLine = line;
  if (!g.Records.SubstitutionPending && !g.IsInternetClient) PlayLineSounds(line);
  PauseBetweenPlays();
  d.PlayByPlayShowing = false;
  Banner(line);
  game::FocusPlayList();
  if (g.IsInternetHost) game::Services().ShowLineToRemote();
}

void PauseBetweenPlays() {
  const game::GameState& g = game::Game();
  const store::SetupRecord& prefs = store::Setup();
  const bool video = prefs.DisplayVideoChalkboard == 1;
  const bool none = Zooming() || prefs.ShortPlayByPlayNoVideo == 1 || (video && PlayDisplay().PlayAnimated) ||
                    (video && prefs.DiamondSize == 1 && prefs.HideStatsDuringVideo != 0) ||
                    (prefs.NarratorFullPlayByPlay != 0 && prefs.NarratorOn == 1) || g.PlayWithoutScreen;
  if (none) return;
  // A PlaySpeed of 20 gives 2001 / 1000.0 = 2.001 seconds, and 0 still gives 0.001.
  platform::CurrentWaiter().Sleep((prefs.PlaySpeed * 100 + 1) / 1000.0);
}

}  // namespace zephra::narration
