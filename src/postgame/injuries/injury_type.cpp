#include "postgame/injuries/injury_type.h"

#include "game/state.h"
#include "store/state/cursors.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

using store::RandomInt;

// Injury codes: 1..21 ordinary, 51..60 uncommon, 80..101 major; 53 is not
// used and reads as undisclosed.
constexpr int kUnusedCode = 53;
constexpr int kUndisclosed = 20;
constexpr int kArm = 12;
constexpr int kShoulder = 11;
constexpr int kMajorShoulder = 87;
constexpr int kElbow = 6;

int DrawInjuryCode(int days) {
  int code = RandomInt(21);
  if (RandomInt(10) == 1) code = 50 + RandomInt(10);
  if (days > 20 + RandomInt(20)) code = 79 + RandomInt(22);
  return code == kUnusedCode ? kUndisclosed : code;
}

// A short pitching injury is one of the arm, half the time named more
// closely.
void ApplyPitchingRule(int& code, int days) {
  if (!(game::Game().Play.InjuryKind == std::string_view("Pitching")) || days >= RandomInt(30)) return;
  code = kArm;
  if (RandomInt(2) != 1) return;
  const int d = RandomInt(10);
  code = d <= 3 ? kShoulder : d <= 5 ? kMajorShoulder : kElbow;
}

}  // namespace

void ChooseInjuryType() {
  game::GameState& g = game::Game();
  const store::Cursors& cursor = store::Cursor();
  store::PlayerRecord2& player = store::Sides().SidePlayers2(cursor.CurrentSide, cursor.PlayerSlot);
  player.Suspended = 0;
  int& code = g.Play.CurrentInjuryType;
  if (code == 0) code = DrawInjuryCode(g.Injuries.InjuryDays);
  ApplyPitchingRule(code, g.Injuries.InjuryDays);
  player.InjuryType = store::ClampToByte(code);
}

}  // namespace zephra::postgame
