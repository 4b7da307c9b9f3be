#include <string_view>

#include "engine/frame/play_people.h"
#include "engine/game/play_lines.h"
#include "engine/grounders/grounder_resolvers.h"
#include "engine/grounders/throw_to_first.h"
#include "engine/outcome/matchup_players.h"
#include "engine/state.h"
#include "narration/phrase_builders.h"
#include "store/random.h"
#include "store/sides.h"

namespace zephra::engine {

namespace {

// Now and then a fielder throws out the batter who plays his own position.
void TellCounterpart() {
  const CurrentPlay& play = Game().Play;
  if (store::RandomInt(100) == 1 && BatterFieldPosition() == play.FielderPosition) {
    ReplacePlayLine({"and he throws out his counterpart"});
  }
  if (store::RandomInt(3) == 1) narration::DescribeOutCount();
}

// The fielder's name in the praise: his first name, or now and then his
// nickname when he has a real one.
std::string_view PraisedName(int position) {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  const store::PlayerRecord* fielder = FielderAt(position);
  std::string_view name = fielder != nullptr ? TrimmedText(fielder->FirstName.Raw()) : std::string_view();
  if (store::RandomInt(5) != 1) return name;
  const bool favoured = !HumanBatting() || (c.FieldingSide == 2 && store::RandomInt(3) == 1);
  const int slot = FielderSlot(position);
  if (!favoured || slot == 0) return name;
  const std::string_view nickname = TrimmedText(store::Sides().PlayerNicknames(c.FieldingSide, slot));
  return nickname.size() > 3 ? nickname : name;
}

void PraiseTheStop() {
  const GameState& g = Game();
  const CurrentPlay& play = g.Play;
  if (g.Scoring.PlayFinished || HumanBatting() || play.HitPhraseFlag != 1 ||
      store::RandomInt(2) != 1) {
    return;
  }
  const int k = store::RandomInt(10);
  const std::string_view opening = k == 1 ? "sensational play by " : k == 2 ? "great play by " : "what a play by ";
  AddPlayLine({opening, PraisedName(play.FielderPosition), "!"});
}

}  // namespace

void ResolveGroundOutToFirst() {
  const GameState& g = Game();
  ChooseReceiver(FirstBasePlay::BasesEmpty);
  CueReceiverAtFirst();
  TellThrowToFirst(FirstBasePlay::BasesEmpty);
  if (g.Scoring.PlayFinished) {
    ChargeBadThrowToFirst();
  } else {
    SettleThrowToFirst(FirstBasePlay::BasesEmpty);
    if (!g.Play.Throw.DroppedThrowFlag) TellCounterpart();
  }
  PraiseTheStop();
}

}  // namespace zephra::engine
