/*
 * Gives the phrase builders short ways to the play in progress: its fielder, the names to use and
 * the lines already told. Nothing is kept here; each call reads the shared game state, so answers
 * change as lines are added or the fielder's name is set.
 */
#include "narration/ball_in_play/phrase_frame.h"

#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::narration {

game::CurrentPlay& BallPlay() { return game::Game().Play; }
int BallFielderPosition() { return BallPlay().FielderPosition; }
std::string_view BallFielderName() { return BallPlay().FielderNameText.View(); }

std::string_view BatterNameForm(int n) {
  // Drawn before asking who bats, so the draw is used up in either case.
  const bool first = store::RandomInt(n) == 1;
  return first && game::HumanBats() ? game::BatterFirstName() : game::BatterName();
}

std::string_view StoredPlayLine(int line) {
  const game::CurrentPlay& play = game::Game().Play;
  if (line < 1 || line > play.PlayLineCount) return {};
  return play.PlayLines[line].View();
}

bool StoredLineBegins(int line, std::string_view text) {
  const game::CurrentPlay& play = game::Game().Play;
  // The range is tested here too because an empty text would match the empty view StoredPlayLine
  // gives for a line outside the play.
  return line >= 1 && line <= play.PlayLineCount && StoredPlayLine(line).starts_with(text);
}

bool StoredLineEnds(int line, std::string_view text) {
  const game::CurrentPlay& play = game::Game().Play;
  return line >= 1 && line <= play.PlayLineCount && StoredPlayLine(line).ends_with(text);
}

std::string_view CurrentLineTrimmed() { return game::TrimmedText(game::PlayLineText(game::CurrentPlayLine())); }

void Exclaim() {
  // A second call in a row adds nothing.
  if (!CurrentLineTrimmed().ends_with("!")) game::ExtendPlayLine({"!"});
}

std::string_view FielderSubject() {
  const game::CurrentPlay& play = game::Game().Play;
  return play.PronounNext == 1 ? std::string_view("he") : play.FielderNameText.View();
}

bool ScreenShown() { return !game::Game().PlayWithoutScreen; }

}  // namespace zephra::narration
