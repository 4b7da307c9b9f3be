#include <string>

#include "engine/turns/play_box.h"
#include "exchange/internet/connection_state.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet/wire_fields.h"
#include "exchange/internet_play/game_state_message.h"
#include "exchange/internet_play/internet_receives.h"
#include "exchange/internet_play/internet_sends.h"
#include "exchange/internet_play/peer_windows.h"
#include "game/game_view.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/play_display/play_by_play.h"
#include "narration/vocabulary/word_lists.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"

namespace zephra::exchange {

namespace {

using store::Sides;

constexpr std::size_t kLineupMessage = 670;
constexpr int kLastSlot = store::kRosterSlots;
constexpr int kLastPitcherSent = 20;
constexpr int kNewPitcher = 91;
constexpr int kPinchHitter = 100;
constexpr std::uint8_t kUsedBlockMarker = 99;
constexpr int kLogOnly = 199;  // a pitch-log entry with text only

std::size_t At(int value) { return static_cast<std::size_t>(value); }

// The short name of field position 0..12 ("SS"), empty for any other.
std::string PositionShortName(int position) {
  return position >= 0 && position <= 12 ? std::string(narration::kPositionAbbreviations[At(position)]) : std::string();
}
bool IsSlot(int slot) { return slot >= 1 && slot <= kLastSlot; }
int SlotOrZero(int slot) { return IsSlot(slot) ? slot : 0; }

std::string CityOf(int side) {
  const int team = Sides().SideTeam[side];
  return team >= 1 && team <= store::kMaxTeamNumber ? store::Teams(team).City.Str() : std::string();
}

std::string FirstAndLast(int side, int slot) {
  const store::PlayerRecord& p = Sides().SidePlayers(side, slot);
  return p.FirstName.Str() + " " + p.LastName.Str();
}

void LogEntry(const std::string& text) {
  game::CurrentPlay& play = game::Game().Play;
  if (play.PitchLogCount >= game::kPitchLogCapacity) return;
  game::PitchLogEntry& e = play.PitchLog[++play.PitchLogCount];
  e = {};
  e.Inning = kLogOnly;
  e.Description = text;
}

// The lineup a peer sends may not bring back a player who has left the game.
bool RevivesRemovedPlayer(const std::uint8_t* in, int side) {
  const game::GameCounts& c = game::Game().Counts;
  const auto inLineup = [&](int slot) {
    for (int k = 1; k <= game::kLineupSpots; ++k) {
      if (c.BattingOrder(side, k) == slot || c.Fielders(side, k) == slot) return true;
    }
    return false;
  };
  for (int k = 0; k < 30; ++k) {
    if (k >= 10 && k < 20) continue;
    const int slot = in[k];
    if (IsSlot(slot) && Sides().UsedInGame(side, slot) == 1 && !inLineup(slot)) return true;
  }
  return false;
}

void TakeLineup(const std::uint8_t* in, int side) {
  game::GameCounts& c = game::Game().Counts;
  for (int k = 1; k <= game::kLineupSpots; ++k) {
    c.BattingOrder(side, k) = SlotOrZero(in[At(k - 1)]);
    c.BattingOrderPosition(side, k) = in[At(9 + k)] <= 12 ? in[At(9 + k)] : 0;
    c.Fielders(side, k) = SlotOrZero(in[At(19 + k)]);
  }
}

std::string Announcement(int code, int side) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const std::string team = CityOf(side);
  if (code == kNewPitcher) {
    const int slot = c.Fielders(side, 1);
    return IsSlot(slot) ? FirstAndLast(side, slot) + " is now pitching for " + team : std::string();
  }
  if (code > kNewPitcher && code < kPinchHitter) {
    if (c.Inning > 0 && c.BattingSide == 1) return {};
    const int slot = c.Fielders(side, code - 90);
    if (!IsSlot(slot)) return {};
    return Sides().SidePlayers(side, slot).ShortName.Str() + " is now playing " +
           PositionShortName(code - 90) + " for " + team;
  }
  if (code == kPinchHitter) {
    const int spot = c.BattingSpot[side];
    const int slot = spot >= 1 && spot <= game::kLineupSpots ? c.BattingOrder(side, spot) : 0;
    return IsSlot(slot) ? Sides().SidePlayers(side, slot).ShortName.Str() + " is batting for " + team : std::string();
  }
  return {};
}

void Announce(int code, int side) {
  game::GameState& g = game::Game();
  const std::string text = Announcement(code, side);
  if (g.IsInternetHost && code == kNewPitcher && g.Counts.Inning > 0 && IsSlot(g.Counts.Fielders(side, 1))) {
    LogEntry(">" + Sides().SidePlayers(side, g.Counts.Fielders(side, 1)).LastName.Str() + " pitching");
  }
  if (code == kPinchHitter && !text.empty()) LogEntry(">" + text + " batting");
  const bool remotePitching = code == kNewPitcher && g.IsInternetClient;
  if (text.empty() || code < kNewPitcher || code > kPinchHitter + 1 || g.Play.PlayLineCount >= 40 || remotePitching) return;
  const int before = g.Play.PlayLineCount;
  g.Records.SubstitutionPending = true;
  game::AddPlayLine({text});
  g.Records.SubstitutionPending = false;
  if (before < 1 || game::PlayLineText(before) != game::PlayLineText(before + 1)) narration::RefreshPlayByPlay();
}

}  // namespace

void SendLineup() {
  game::GameState& g = game::Game();
  const int s = g.LocalInternetSide;
  if (s < 1 || s > 2) return;
  game::GameCounts& c = g.Counts;
  if (c.Inning > 1 || c.Outs > 0) g.GameUnderWay = true;
  int& dh = g.Lineup.DesignatedHitterSpot[s];
  if (dh > 10 || dh <= 0) dh = 10;
  static MessageBuffer<kLineupMessage> m;
  m.Start(Tag::Lineup, '\0');
  char* out = m.Payload();
  for (int k = 1; k <= game::kLineupSpots; ++k) {
    out[k - 1] = static_cast<char>(SlotOrZero(c.BattingOrder(s, k)));
    out[9 + k] = static_cast<char>(c.BattingOrderPosition(s, k) >= 1 && c.BattingOrderPosition(s, k) <= 12 ? c.BattingOrderPosition(s, k) : 0);
    out[19 + k] = static_cast<char>(SlotOrZero(c.Fielders(s, k)));
    if (k <= 9 && c.BattingOrderPosition(s, k) == 1) {
      g.Rules.SideUsesDH[s] = false;
      g.Lineup.PitcherDHSpot[s] = 0;
    }
  }
  for (int p = 1; p <= kLastSlot; ++p) {
    out[30 + 101 * (s - 1) + p] = static_cast<char>(ClampedByte(g.Players.BullpenStatus(s, p)));
    out[487 + p - 1] = static_cast<char>(ClampedByte(Sides().UsedInGame(s, p)));
  }
  if (g.IsInternetHost) {
    for (int side = 1; side <= 2; ++side) {
      for (int p = 1; p <= kLastSlot; ++p) out[232 + 100 * (side - 1) + p - 1] = static_cast<char>(ClampedByte(g.Players.GameEntryCodes(side, p)));
      out[432 + side - 1] = static_cast<char>(ClampedByte(g.PitchersUsedCount[side]));
      for (int n = 1; n <= kLastPitcherSent; ++n) out[434 + 20 * (side - 1) + n - 1] = static_cast<char>(SlotOrZero(g.PitchersUsed(side, n)));
    }
  }
  out[474] = static_cast<char>(dh);
  for (int b = 1; b <= 3; ++b) out[474 + b] = static_cast<char>(SlotOrZero(c.RunnerOnBase[b]));
  out[477 + s] = g.Rules.SideUsesDH[s] ? 'Y' : 'N';
  out[480] = static_cast<char>(ClampedByte(g.Records.PendingEntryCode));
  out[481 + s] = static_cast<char>(ClampedByte(g.Lineup.PitcherDHSpot[s]));
  out[484] = static_cast<char>(ClampedByte(g.Lineup.PinchRunnerSpot));
  out[485] = static_cast<char>(g.PlateAppearance.PinchHitterIn ? 1 : 0);
  out[486] = static_cast<char>(kUsedBlockMarker);
  if (g.IsInternetClient) {
    SendFromRemote(m.View());
    store::Cursor().CurrentSide = s;
  } else {
    SendFromHost(m.View());
  }
  g.Records.PendingEntryCode = 0;
}

void ReceiveLineup(std::span<const char> message) {
  game::GameState& g = game::Game();
  if (g.LocalInternetSide == 0) g.LocalInternetSide = 1;
  const int o = 3 - g.LocalInternetSide;
  if (o < 1 || o > 2) return;
  const bool host = !g.IsInternetClient;
  const store::Cursors kept = store::Cursor();
  const std::uint8_t* in = PayloadOf(message);
  game::GameCounts& c = g.Counts;
  if (in[474] >= 1 && in[474] <= 10) g.Lineup.DesignatedHitterSpot[o] = in[474];
  g.PlateAppearance.PinchHitterIn = in[485] != 0;
  if (in[484] <= 10) g.Lineup.PinchRunnerSpot = in[484];
  g.Rules.SideUsesDH[o] = in[477 + o] == 'Y';
  if (in[481 + o] <= 10) g.Lineup.PitcherDHSpot[o] = in[481 + o];
  if (!host || !RevivesRemovedPlayer(in, o)) TakeLineup(in, o);
  for (int k = 1; k <= 9; ++k) {
    if (c.BattingOrderPosition(o, k) == 1) g.Lineup.PitcherDHSpot[o] = 0;
  }
  const int code = in[480];
  const int pitcher = c.Fielders(o, 1);
  if (code == kNewPitcher && store::League().LeagueRules.BullpenWarmUp != 0 && IsSlot(pitcher) &&
      g.Players.BullpenStatus(o, pitcher) != 2) {
    g.Players.ColdRelieverLevel[o] = 2 - g.Players.BullpenStatus(o, pitcher);
  }
  if (in[486] == kUsedBlockMarker) {
    for (int p = 1; p <= kLastSlot; ++p) {
      const int used = in[487 + p - 1] != 0 ? 1 : 0;
      // The host never lets a peer put a player back into the game.
      if (!host || used == 1) Sides().UsedInGame(o, p) = used;
    }
  }
  for (int p = 1; p <= kLastSlot; ++p) {
    const int status = in[30 + 101 * (o - 1) + p];
    if (status > 2) continue;
    g.Players.BullpenStatus(o, p) = status;
    if (status == 0) g.Players.WarmUpCount(o, p) = 0;
  }
  if (host) {
    const int count = g.PitchersUsedCount[o];
    const int last = count >= 1 && count <= kLastPitcherSent ? g.PitchersUsed(o, count) : 0;
    if (IsSlot(pitcher) && pitcher != last) {
      const int next = g.GameUnderWay ? std::min(count + 1, kLastPitcherSent) : 1;
      g.PitchersUsedCount[o] = next;
      g.PitchersUsed(o, next) = pitcher;
    }
  } else {
    for (int b = 1; b <= 3; ++b) c.RunnerOnBase[b] = SlotOrZero(in[474 + b]);
    for (int side = 1; side <= 2; ++side) {
      for (int p = 1; p <= kLastSlot; ++p) g.Players.GameEntryCodes(side, p) = in[232 + 100 * (side - 1) + p - 1];
      const int count = std::min<int>(in[432 + side - 1], kLastPitcherSent);
      g.PitchersUsedCount[side] = count;
      for (int n = 1; n <= count; ++n) g.PitchersUsed(side, n) = SlotOrZero(in[434 + 20 * (side - 1) + n - 1]);
    }
  }
  game::GameView& view = game::CurrentGameView();
  if (!g.GameUnderWay && kept.CurrentSide == o) PeerWindowTable().DisplayLineupCard();
  if (g.GameUnderWay) view.RefreshGameScreen();
  if (host && g.GameUnderWay) {
    Connection().CallTurnSide = c.FieldingSide;
    g.Turns.SideToCall = c.FieldingSide;
    g.Step.Calling = game::CallingSide::Defense;
    engine::SetPlayBox();
    SendGameUpdate();
  }
  Announce(code, o);
  view.RefreshGameScreen();
  // The redraw walks the sides with the cursor; the roster open on this
  // machine goes on with this machine's side.
  store::Cursor() = kept;
  store::Cursor().CurrentSide = g.LocalInternetSide;
  store::Cursor().CurrentTeam = Sides().SideTeam[g.LocalInternetSide];
}

}  // namespace zephra::exchange
