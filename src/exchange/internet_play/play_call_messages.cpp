/*
 * The host sends the state of its call box with SendPlayBox, and ReceivePlayBox lays it into the
 * remote's game state and rebuilds the box there. The remote's answer goes out through
 * SendPlayCall, and ReceivePlayCall takes it at the host when it is the remote's turn and the
 * host's own box offers the same call. Writers and readers share the record tables and the code
 * counts below, so the two directions must change together. Both meet in the game state, chiefly
 * the pitch calls, the counts and the base percentages.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/turns/play_box.h"
#include "exchange/internet/call_layouts.h"
#include "exchange/internet/connection_state.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet/wire_fields.h"
#include "exchange/internet_play/internet_receives.h"
#include "exchange/internet_play/internet_sends.h"
#include "game/game_view.h"
#include "game/helpers/turn_lights.h"
#include "game/helpers/weather.h"
#include "game/state.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "store/league/league_tables.h"
#include "store/state/cursors.h"

namespace zephra::exchange {

namespace {

using Call = PlayCallField;
using Box = PlayBoxField;
// Taken off BasePercent[1] when the runner is held and added when the first baseman plays behind
// him: 60 becomes 45 or 75.
constexpr int kHoldStep = 15;

// These counts are the highest code a field may carry plus one, as codes start at 0. The same
// count goes to the writer and the reader, so an enumerator added past the one named needs a
// change here.
constexpr int kInfieldCodes = static_cast<int>(game::InfieldAlignment::InThird) + 1;
constexpr int kOutfieldCodes = static_cast<int>(game::OutfieldAlignment::NoDoubles) + 1;
constexpr int kHoldCodes = static_cast<int>(game::FirstBaseHold::Behind) + 1;
constexpr int kSqueezeCodes = static_cast<int>(game::SqueezeKind::Suicide) + 1;

// Fielding position 1 is the pitcher. The slot comes back unchecked, so the callers test its range
// before they index by it.
int Pitcher(int side) { return game::Game().Counts.Fielders(side, 1); }

// The remote's call matches a button of the box the host now offers: the
// same number, and the call allowed (the host's own buttons are held while
// the remote calls).
bool PlayBoxOffers(std::string_view call) {
  // Items count from 0 and buttons from 1, so items[3] is asked about as button 4.
  const std::vector<std::string>& items = gamescreen::PlayList().Items;
  for (std::size_t n = 0; n < items.size(); ++n) {
    // Just the first character is compared: "4 Int BB" matches the first item that begins with 4,
    // whatever text follows. That item settles the answer, even when its button is not allowed.
    if (!call.empty() && !items[n].empty() && items[n][0] == call[0]) return gamescreen::CallOffered(static_cast<int>(n) + 1);
  }
  return false;
}

// A hold change by the remote's first baseman moves the chance that the
// runner on first is held.
void ChangeHold(game::FirstBaseHold previous) {
  game::GameState& g = game::Game();
  const game::FirstBaseHold hold = g.Play.Calls.FirstBaseHoldMode;
  // An unchanged hold must leave here, or a call sent with the same setting would move the
  // percentage again. A remote that is batting has no first baseman to move.
  if (Connection().RemoteSide != g.Counts.FieldingSide || hold == previous) return;
  int& percent = g.Records.BasePercent[1];
  if (hold == game::FirstBaseHold::Holding) percent -= kHoldStep;
  if (hold == game::FirstBaseHold::Behind) percent += kHoldStep;
  // The percentage stays within 1..99, so neither outcome becomes certain: 90 + 15 gives 105 and
  // is cut to 99, 10 - 15 gives -5 and is raised to 1.
  if (percent >= 100) percent = 99;
  if (percent <= 0) percent = 1;
  game::GameView& view = game::CurrentGameView();
  view.RefreshGameScreen();
  view.ShowFirstBaseHold(hold);
  view.ShowHoldTip(hold == game::FirstBaseHold::Holding ? "Holding the runner" : "Playing behind the runner");
}

}  // namespace

// The settings travel with the text of the call, because the host learns of the remote's
// alignments, hold and squeeze from this message. A null or empty call sends nothing and leaves
// the turn lights as they are.
void SendPlayCall(const char* call) {
  const game::GameState& g = game::Game();
  if (call == nullptr || *call == '\0') return;
  static MessageBuffer<kNetPlayCallRecord.Length> m;
  m.Start(kNetPlayCallRecord.Message, '\0');
  FieldWriter w(m.Payload(), kNetPlayCallRecord);
  const game::PitchCalls& calls = g.Play.Calls;
  w.Text(Call::PlayCall, call);
  w.Code(Call::InfieldAlignment, calls.Infield, kInfieldCodes);
  w.Number(Call::PickoffBase, calls.PickoffTargetBase);
  w.Code(Call::FirstBaseHoldMode, calls.FirstBaseHoldMode, kHoldCodes);
  w.Bit(Call::NoThrow, calls.NoThrowOn);
  w.Code(Call::SqueezeKind, calls.Squeeze, kSqueezeCodes);
  w.Code(Call::OutfieldAlignment, calls.Outfield, kOutfieldCodes);
  SendFromRemote(m.View());
  game::SetTurnLights(false);
}

// False means that nothing in the game state was changed, since every test comes before the first
// field is stored.
bool ReceivePlayCall(std::span<const char> message) {
  game::GameState& g = game::Game();
  const FieldReader r(message, kNetPlayCallRecord);
  std::string_view call = platform::RightTrimmed(r.Text(Call::PlayCall));
  // A call that comes while a step still shows its play is not taken: the
  // step's end sends the remote its box again.
  if (call.empty() || g.Step.PlayUnderWay || g.Turns.SideToCall != Connection().RemoteSide || !PlayBoxOffers(call)) {
    return false;
  }
  game::PitchCalls& calls = g.Play.Calls;
  // The old hold must be read before the next line overwrites it: ChangeHold works from the
  // difference between the two.
  const game::FirstBaseHold previous = calls.FirstBaseHoldMode;
  r.Code(Call::FirstBaseHoldMode, calls.FirstBaseHoldMode, kHoldCodes);
  r.Code(Call::SqueezeKind, calls.Squeeze, kSqueezeCodes);
  ChangeHold(previous);
  // The hold and the squeeze are read for either side, but the alignments and the pickoff base
  // just while the defense calls, so a batting remote cannot move the host's fielders.
  if (g.Step.Calling == game::CallingSide::Defense) {
    r.Code(Call::InfieldAlignment, calls.Infield, kInfieldCodes);
    r.Code(Call::OutfieldAlignment, calls.Outfield, kOutfieldCodes);
    r.Number(Call::PickoffBase, calls.PickoffTargetBase);
    // With three balls a pitchout is taken as an ordinary pitch. At two balls it stays a pitchout.
    if (call == "6-PitchOut" && g.Counts.Balls > 2) call = "1 Pitch";
    if (call == "4 Int BB") calls.IntentionalWalkOn = true;
  }
  g.Turns.PlayCall = call;
  if (Connection().RemoteSide == g.Counts.FieldingSide) game::CurrentGameView().RefreshGameScreen();
  return true;
}

// The host alone sends this, and it reads the game state without changing it, so it can be sent
// again whenever the remote needs its box back.
void SendPlayBox() {
  game::GameState& g = game::Game();
  if (g.IsInternetClient) return;
  const game::GameCounts& c = g.Counts;
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  static MessageBuffer<kNetPlayBoxRecord.Length> m;
  m.Start(kNetPlayBoxRecord.Message, ' ');
  char* out = m.Payload();
  // The payload starts as spaces. The part before Reserved is zeroed, so a field not written below
  // reads as 0, while Reserved keeps its spaces.
  std::fill_n(out, kNetPlayBoxRecord[Box::Reserved].Offset, '\0');
  FieldWriter w(out, kNetPlayBoxRecord);
  w.Text(Box::CallingSide, g.Step.Calling == game::CallingSide::Defense ? "DEFENSE" : "OFFENSE");
  w.Number(Box::BattingSide, c.BattingSide);
  w.Number(Box::FieldingSide, c.FieldingSide);
  w.Code(Box::InfieldAlignment, g.Play.Calls.Infield, kInfieldCodes);
  for (int s = 1; s <= 2; ++s) {
    const int p = Pitcher(s);
    // A slot outside the table would index past the pitch counts, so such a side sends 0 for both
    // of them.
    const bool valid = p >= 0 && p <= store::kRosterSlots + 1;
    w.Number(Box::PitchesThrown, s - 1, valid ? g.PitchesThrown(s, p) : 0);
    w.Number(Box::PitcherBallsThrown, s - 1, valid ? g.PitcherBallsThrown(s, p) : 0);
    for (int k = 1; k <= 9; ++k) {
      // Nine marks for side 1 come first, then nine for side 2: side 2, k = 3 is element 9 + 3 - 1
      // = 11.
      w.Number(Box::DoubleSwitchMarks, 9 * (s - 1) + k - 1, g.Records.DoubleSwitchMarks(s, k));
    }
  }
  for (int b = 1; b <= 3; ++b) w.Number(Box::BasePercent, b - 1, std::max(0, g.Records.BasePercent[b]));
  w.Code(Box::FirstBaseHoldMode, g.Play.Calls.FirstBaseHoldMode, kHoldCodes);
  w.Number(Box::BullpenWarmUp, rules.BullpenWarmUp);
  w.Number(Box::RosterLimit, rules.RosterLimitChoice);
  w.Number(Box::SeptemberRosterLimit, rules.SeptemberRosterLimitChoice);
  w.Number(Box::PlayoffRosterLimit, rules.PlayoffRosterLimitChoice);
  w.Number(Box::PitchByPitchMode, g.PitchByPitchMode);
  w.Number(Box::PickoffThrowCount, c.PickoffThrowCount);
  w.Flag(Box::PlayoffGame, g.PlayoffGame);
  w.Number(Box::Balls, c.Balls);
  w.Number(Box::Strikes, c.Strikes);
  w.Code(Box::OutfieldAlignment, g.Play.Calls.Outfield, kOutfieldCodes);
  w.Number(Box::MoundTrips, rules.MoundTrips);
  w.Number(Box::MinimumBattersFaced, rules.MinimumBattersFaced);
  w.Number(Box::RainChance, g.Weather.RainChance);
  w.Number(Box::HideRealStats, rules.HideRealStats);
  SendFromHost(m.View());
}

void ReceivePlayBox(std::span<const char> message) {
  game::GameState& g = game::Game();
  const FieldReader r(message, kNetPlayBoxRecord);
  if (!r.Whole()) return;
  // Put back once the screen is redrawn, so that SetPlayBox runs with the side the cursor had when
  // the message came.
  const int kept = store::Cursor().CurrentSide;
  const std::string_view calling = platform::RightTrimmed(r.Text(Box::CallingSide));
  // Text other than "OFFENSE" counts as the defense calling.
  g.Step.Calling = calling == "OFFENSE" ? game::CallingSide::Offense : game::CallingSide::Defense;
  game::GameCounts& c = g.Counts;
  r.Number(Box::BattingSide, c.BattingSide);
  r.Number(Box::FieldingSide, c.FieldingSide);
  r.Number(Box::Balls, c.Balls);
  r.Number(Box::Strikes, c.Strikes);
  r.Code(Box::InfieldAlignment, g.Play.Calls.Infield, kInfieldCodes);
  r.Code(Box::OutfieldAlignment, g.Play.Calls.Outfield, kOutfieldCodes);
  r.Code(Box::FirstBaseHoldMode, g.Play.Calls.FirstBaseHoldMode, kHoldCodes);
  r.Number(Box::PitchByPitchMode, g.PitchByPitchMode);
  r.Number(Box::PickoffThrowCount, c.PickoffThrowCount);
  r.Flag(Box::PlayoffGame, g.PlayoffGame);
  r.Number(Box::RainChance, g.Weather.RainChance);
  // The host's weather level does not travel; it follows from the sky the
  // last "UPDATE" named and this chance of rain, as it does at the host.
  game::GetPrecipitationLevel();
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  r.Number(Box::BullpenWarmUp, rules.BullpenWarmUp);
  r.Number(Box::MoundTrips, rules.MoundTrips);
  r.Number(Box::MinimumBattersFaced, rules.MinimumBattersFaced);
  rules.HideRealStats = r.Value(Box::HideRealStats) == 1 ? 1 : 0;
  // A limit is replaced just where the remote's own is 1..50. An own value of 0 or above 50 is
  // kept, whatever the host sends.
  const auto limit = [&](std::uint8_t& own, Box field) {
    if (own != 0 && own <= 50) r.Number(field, own);
  };
  limit(rules.RosterLimitChoice, Box::RosterLimit);
  limit(rules.SeptemberRosterLimitChoice, Box::SeptemberRosterLimit);
  limit(rules.PlayoffRosterLimitChoice, Box::PlayoffRosterLimit);
  for (int b = 1; b <= 3; ++b) r.Number(Box::BasePercent, b - 1, g.Records.BasePercent[b]);
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= 9; ++k) {
      r.Number(Box::DoubleSwitchMarks, 9 * (side - 1) + k - 1, g.Records.DoubleSwitchMarks(side, k));
    }
    const int p = Pitcher(side);
    if (p < 1 || p > store::kRosterSlots) continue;
    // A count below this pitcher's own is of another pitcher, whom the host
    // has on its mound already: the "UPDATE" after the box names him.
    if (r.Value(Box::PitchesThrown, side - 1) < std::min(g.PitchesThrown(side, p), 255)) continue;
    // Reached when the host's count is at least this pitcher's own, which is compared as no more
    // than 255: with 40 of his own, 52 is taken and 12 is not.
    r.Number(Box::PitchesThrown, side - 1, g.PitchesThrown(side, p));
    r.Number(Box::PitcherBallsThrown, side - 1, g.PitcherBallsThrown(side, p));
  }
  game::CurrentGameView().RefreshGameScreen();
  store::Cursor().CurrentSide = kept;
  g.PlayWithoutScreen = false;
  // The box is built after the calling side, the counts and the rules have been stored, so it is
  // not built from the state of the previous turn.
  engine::SetPlayBox();
  g.Turns.BaseCoachOpen = false;
}

}  // namespace zephra::exchange
