#include "narration/ball_in_play/phrase_frame.h"

#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/game/play_lines.h"
#include "engine/state.h"
#include "store/random.h"

namespace zephra::narration {

engine::CurrentPlay& BallPlay() { return engine::Game().Play; }
int BallFielderPosition() { return BallPlay().FielderPosition; }
std::string_view BallFielderName() { return BallPlay().FielderNameText.View(); }

std::string_view BatterNameForm(int n) {
  const bool first = store::RandomInt(n) == 1;
  return first && engine::HumanBats() ? engine::BatterFirstName() : engine::BatterName();
}

std::string_view StoredPlayLine(int line) {
  const engine::CurrentPlay& play = engine::Game().Play;
  if (line < 1 || line > play.PlayLineCount) return {};
  return play.PlayLines[line].View();
}

bool StoredLineBegins(int line, std::string_view text) {
  const engine::CurrentPlay& play = engine::Game().Play;
  return line >= 1 && line <= play.PlayLineCount && StoredPlayLine(line).starts_with(text);
}

bool StoredLineEnds(int line, std::string_view text) {
  const engine::CurrentPlay& play = engine::Game().Play;
  return line >= 1 && line <= play.PlayLineCount && StoredPlayLine(line).ends_with(text);
}

std::string_view CurrentLineTrimmed() { return engine::TrimmedText(engine::PlayLineText(engine::CurrentPlayLine())); }

void Exclaim() {
  if (!CurrentLineTrimmed().ends_with("!")) engine::ExtendPlayLine({"!"});
}

std::string_view FielderSubject() {
  const engine::CurrentPlay& play = engine::Game().Play;
  return play.PronounNext == 1 ? std::string_view("he") : play.FielderNameText.View();
}

bool ScreenShown() { return !engine::Game().PlayWithoutScreen; }

}  // namespace zephra::narration
