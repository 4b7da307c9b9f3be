#include <string>
#include <string_view>
#include <vector>

#include "engine/turns/play_box.h"
#include "exchange/internet/connection_state.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet/wire_fields.h"
#include "exchange/internet_play/internet_receives.h"
#include "exchange/internet_play/internet_sends.h"
#include "game/game_view.h"
#include "game/state.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "store/league/league_tables.h"
#include "store/state/cursors.h"

namespace zephra::exchange {

namespace {

constexpr std::size_t kPlayCallMessage = 321;
constexpr std::size_t kPlayBoxMessage = 337;
constexpr int kHoldStep = 15;

std::size_t At(int value) { return static_cast<std::size_t>(value); }

constexpr int kInfieldCodes = static_cast<int>(game::InfieldAlignment::InThird) + 1;
constexpr int kOutfieldCodes = static_cast<int>(game::OutfieldAlignment::NoDoubles) + 1;
constexpr int kHoldCodes = static_cast<int>(game::FirstBaseHold::Behind) + 1;
constexpr int kSqueezeCodes = static_cast<int>(game::SqueezeKind::Suicide) + 1;

int Pitcher(int side) { return game::Game().Counts.Fielders(side, 1); }

// The remote's call matches a button of the box the host now offers: the
// same number, and the button enabled.
bool PlayBoxOffers(std::string_view call) {
  const std::vector<std::string>& items = gamescreen::PlayList().Items;
  for (std::size_t n = 0; n < items.size(); ++n) {
    if (!call.empty() && !items[n].empty() && items[n][0] == call[0]) return gamescreen::CallButtonEnabled(static_cast<int>(n) + 1);
  }
  return false;
}

// A hold change by the remote's first baseman moves the chance that the
// runner on first is held.
void ChangeHold(game::FirstBaseHold previous) {
  game::GameState& g = game::Game();
  const game::FirstBaseHold hold = g.Play.Calls.FirstBaseHoldMode;
  if (Connection().RemoteSide != g.Counts.FieldingSide || hold == previous) return;
  int& percent = g.Records.BasePercent[1];
  if (hold == game::FirstBaseHold::Holding) percent -= kHoldStep;
  if (hold == game::FirstBaseHold::Behind) percent += kHoldStep;
  if (percent >= 100) percent = 99;
  if (percent <= 0) percent = 1;
  game::GameView& view = game::CurrentGameView();
  view.RefreshGameScreen();
  view.ShowFirstBaseHold(hold);
  view.ShowHoldTip(hold == game::FirstBaseHold::Holding ? "Holding the runner" : "Playing behind the runner");
}

}  // namespace

void SendPlayCall(const char* call) {
  const game::GameState& g = game::Game();
  if (call == nullptr || *call == '\0') return;
  static MessageBuffer<kPlayCallMessage> m;
  m.Start(Tag::PlayCall, '\0');
  FieldWriter w(m.Payload());
  const game::PitchCalls& calls = g.Play.Calls;
  w.Text(0, 20, call);
  w.Text(20, 15, game::Text(calls.Infield));
  w.Byte(235, calls.PickoffTargetBase);
  w.Text(236, 1, game::Text(calls.FirstBaseHoldMode));
  w.Bit(237, calls.NoThrowOn);
  w.Text(238, 8, game::Text(calls.Squeeze));
  w.Text(246, 10, game::Text(calls.Outfield));
  SendFromRemote(m.View());
  game::CurrentGameView().ShowTurnLights(false);
}

bool ReceivePlayCall(std::span<const char> message) {
  game::GameState& g = game::Game();
  const std::uint8_t* in = PayloadOf(message);
  FieldReader r(in);
  std::string_view call = platform::RightTrimmed(r.Text(0, 20));
  if (call.empty() || g.Turns.SideToCall != Connection().RemoteSide || !PlayBoxOffers(call)) {
    return false;
  }
  game::PitchCalls& calls = g.Play.Calls;
  const game::FirstBaseHold previous = calls.FirstBaseHoldMode;
  r.Code(236, 1, calls.FirstBaseHoldMode, kHoldCodes);
  r.Code(238, 8, calls.Squeeze, kSqueezeCodes);
  ChangeHold(previous);
  if (g.Step.Calling == game::CallingSide::Defense) {
    r.Code(20, 15, calls.Infield, kInfieldCodes);
    r.Code(246, 10, calls.Outfield, kOutfieldCodes);
    r.Byte(235, calls.PickoffTargetBase, 0, 3);
    if (call == "6-PitchOut" && g.Counts.Balls > 2) call = "1 Pitch";
    if (call == "4 Int BB") calls.IntentionalWalkOn = true;
  }
  g.Turns.PlayCall = call;
  if (Connection().RemoteSide == g.Counts.FieldingSide) game::CurrentGameView().RefreshGameScreen();
  return true;
}

void SendPlayBox() {
  game::GameState& g = game::Game();
  if (g.IsInternetClient) return;
  const game::GameCounts& c = g.Counts;
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  static MessageBuffer<kPlayBoxMessage> m;
  m.Start(Tag::PlayBox, ' ');
  char* out = m.Payload();
  std::fill_n(out, 84, '\0');
  FieldWriter w(out);
  w.Text(0, 20, g.Step.Calling == game::CallingSide::Defense ? "DEFENSE" : "OFFENSE");
  w.Byte(20, c.BattingSide);
  w.Byte(21, c.FieldingSide);
  w.Text(22, 10, game::Text(g.Play.Calls.Infield));
  for (int s = 1; s <= 2; ++s) {
    const int p = Pitcher(s);
    const bool valid = p >= 0 && p <= store::kRosterSlots + 1;
    w.Byte(31 + At(s), valid ? g.PitchesThrown(s, p) : 0);
    w.Byte(33 + At(s), valid ? g.PitcherBallsThrown(s, p) : 0);
    for (int k = 1; k <= 9; ++k) w.Byte(49 + At(9 * (s - 1) + k - 1), g.Records.DoubleSwitchMarks(s, k));
  }
  for (int b = 1; b <= 3; ++b) w.Byte(35 + At(b), std::max(0, g.Records.BasePercent[b]));
  w.Text(39, 1, game::Text(g.Play.Calls.FirstBaseHoldMode));
  w.Byte(40, rules.BullpenWarmUp);
  w.Byte(41, rules.RosterLimitChoice);
  w.Byte(42, rules.SeptemberRosterLimitChoice);
  w.Byte(43, rules.PlayoffRosterLimitChoice);
  w.Byte(44, g.PitchByPitchMode);
  w.Byte(45, c.PickoffThrowCount);
  w.Text(46, 1, g.PlayoffGame ? "Y" : "N");
  w.Byte(47, c.Balls);
  w.Byte(48, c.Strikes);
  w.Text(67, 10, game::Text(g.Play.Calls.Outfield));
  w.Byte(77, rules.MoundTrips);
  w.Byte(78, rules.MinimumBattersFaced);
  w.Byte(82, g.Weather.RainChance);
  w.Byte(83, rules.HideRealStats);
  SendFromHost(m.View());
}

void ReceivePlayBox(std::span<const char> message) {
  game::GameState& g = game::Game();
  const std::uint8_t* in = PayloadOf(message);
  FieldReader r(in);
  const int kept = store::Cursor().CurrentSide;
  const std::string_view calling = platform::RightTrimmed(r.Text(0, 20));
  g.Step.Calling = calling == "OFFENSE" ? game::CallingSide::Offense : game::CallingSide::Defense;
  game::GameCounts& c = g.Counts;
  r.Byte(20, c.BattingSide, 1, 2);
  r.Byte(21, c.FieldingSide, 1, 2);
  r.Byte(47, c.Balls, 0, 3);
  r.Byte(48, c.Strikes, 0, 2);
  r.Code(22, 10, g.Play.Calls.Infield, kInfieldCodes);
  r.Code(67, 10, g.Play.Calls.Outfield, kOutfieldCodes);
  r.Code(39, 1, g.Play.Calls.FirstBaseHoldMode, kHoldCodes);
  r.Byte(44, g.PitchByPitchMode, 0, 1);
  r.Byte(45, c.PickoffThrowCount);
  g.PlayoffGame = in[46] == 'Y';
  r.Byte(82, g.Weather.RainChance, 0, 100);
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  rules.BullpenWarmUp = in[40];
  rules.MoundTrips = in[77];
  rules.MinimumBattersFaced = in[78];
  rules.HideRealStats = in[83] == 1 ? 1 : 0;
  const auto limit = [&](std::uint8_t& own, std::uint8_t sent) {
    if (own != 0 && own <= 50) own = sent;
  };
  limit(rules.RosterLimitChoice, in[41]);
  limit(rules.SeptemberRosterLimitChoice, in[42]);
  limit(rules.PlayoffRosterLimitChoice, in[43]);
  for (int b = 1; b <= 3; ++b) r.Byte(35 + At(b), g.Records.BasePercent[b], 0, 100);
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= 9; ++k) r.Byte(49 + At(9 * (side - 1) + k - 1), g.Records.DoubleSwitchMarks(side, k), 0, 12);
    const int p = Pitcher(side);
    if (p < 1 || p > store::kRosterSlots) continue;
    r.Byte(31 + At(side), g.PitchesThrown(side, p));
    r.Byte(33 + At(side), g.PitcherBallsThrown(side, p));
  }
  game::CurrentGameView().RefreshGameScreen();
  store::Cursor().CurrentSide = kept;
  g.PlayWithoutScreen = false;
  engine::SetPlayBox();
  g.Turns.BaseCoachOpen = false;
}

}  // namespace zephra::exchange
