/*
 * Resolves a grounder with the bases empty as a throw to first, and adds occasional colour to the
 * telling. ResolveGroundOutToFirst chooses the receiver before the throw is cued and told, then
 * reads PlayFinished to decide between charging a bad throw and settling the out. The praise comes
 * last and checks the same flag, so a bad throw earns none.
 */
#include <string_view>

#include "engine/grounders/grounder_resolvers.h"
#include "engine/grounders/throw_to_first.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

// Now and then a fielder throws out the batter who plays his own position.
void TellCounterpart() {
  const game::CurrentPlay& play = game::Game().Play;
  // The draw comes first, so the positions are compared only one time in a hundred.
  if (store::RandomInt(100) == 1 && game::BatterFieldPosition() == play.FielderPosition) {
    game::ReplacePlayLine({"and he throws out his counterpart"});
  }
  if (store::RandomInt(3) == 1) narration::DescribeOutCount();
}

// The fielder's name in the praise: his first name, or now and then his
// nickname when he has a real one.
std::string_view PraisedName(int position) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::PlayerRecord* fielder = game::FielderAt(position);
  // With no record for the position the name is left empty.
  std::string_view name = fielder != nullptr ? game::TrimmedText(fielder->FirstName.Raw()) : std::string_view();
  if (store::RandomInt(5) != 1) return name;
  const bool favoured = !game::HumanBatting() || (c.FieldingSide == 2 && store::RandomInt(3) == 1);
  const int slot = game::FielderSlot(position);
  // Without a slot there is no nickname to look up, so the first name stands.
  if (!favoured || slot == 0) return name;
  const std::string_view nickname = game::TrimmedText(store::Sides().PlayerNicknames(c.FieldingSide, slot));
  // Four characters are the least that counts as a real nickname; shorter text falls back to the
  // first name.
  return nickname.size() > 3 ? nickname : name;
}

void PraiseTheStop() {
  const game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  // ClearStartingState sets HitPhraseFlag to 0, so praise needs a later step to have set it to 1,
  // and even then comes one time in two.
  if (g.Scoring.PlayFinished || game::HumanBatting() || play.HitPhraseFlag != 1 ||
      store::RandomInt(2) != 1) {
    return;
  }
  const int k = store::RandomInt(10);
  const std::string_view opening = k == 1 ? "sensational play by " : k == 2 ? "great play by " : "what a play by ";
  game::AddPlayLine({opening, PraisedName(play.FielderPosition), "!"});
}

}  // namespace

void ResolveGroundOutToFirst() {
  const game::GameState& g = game::Game();
  ChooseReceiver(FirstBasePlay::BasesEmpty);
  CueReceiverAtFirst();
  TellThrowToFirst(FirstBasePlay::BasesEmpty);
  if (g.Scoring.PlayFinished) {
    ChargeBadThrowToFirst();
  } else {
    SettleThrowToFirst(FirstBasePlay::BasesEmpty);
    // TellCounterpart may replace a line with words about an out, which would not fit a dropped
    // throw.
    if (!g.Play.Throw.DroppedThrowFlag) TellCounterpart();
  }
  PraiseTheStop();
}

}  // namespace zephra::engine
