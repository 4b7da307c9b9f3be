/*
 * Carries one side's lineup between the two machines of an internet game, with the substitution
 * state that goes with it. The sender packs its own side, adds both sides' entry codes and pitcher
 * lists when it is the host, then clears the pending entry code. The receiver unpacks the message
 * into the opposite side, 3 minus its local side. A host filters what its peer claims about
 * removed players and runners, while a remote takes the host's word. The lineup goes in before the
 * pitcher, pinch-runner and announcement steps, because those read the new order from the game
 * counts.
 */
#include <string>

#include "engine/turns/play_box.h"
#include "exchange/internet/call_layouts.h"
#include "exchange/internet/connection_state.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet/wire_fields.h"
#include "exchange/internet_play/game_state_message.h"
#include "exchange/internet_play/internet_receives.h"
#include "exchange/internet_play/internet_sends.h"
#include "exchange/internet_play/player_messages.h"
#include "exchange/internet_play/peer_windows.h"
#include "game/game_view.h"
#include "game/parts/lines/play_lines.h"
#include "game/services.h"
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

using F = LineupField;
constexpr const WireLayout<LineupField>& kLayout = kNetLineupRecord;
constexpr int kLastSlot = store::kRosterSlots;
// Pitchers listed per side in the message. Both ends hold to it: the sender writes this many
// entries and the receiver caps the count it reads.
constexpr int kLastPitcherSent = 20;
// Entry codes for fielders are 90 plus the position, so 91 is position 1, the pitcher, and 92 to
// 99 are positions 2 to 9.
constexpr int kNewPitcher = 91;
constexpr int kPinchHitter = 100;
// Written with every lineup. A receiver that reads another value here leaves its used-player flags
// alone.
constexpr std::uint8_t kUsedBlockMarker = 99;
constexpr int kLogOnly = 199;  // a pitch-log entry with text only

std::size_t At(int value) { return static_cast<std::size_t>(value); }

// The short name of field position 0..12 ("SS"), empty for any other.
std::string PositionShortName(int position) {
  return position >= 0 && position <= 12 ? std::string(narration::kPositionAbbreviations[At(position)]) : std::string();
}
bool IsSlot(int slot) { return slot >= 1 && slot <= kLastSlot; }
// Slots pass through here on the way out and on the way in, so an out-of-range number becomes 0,
// an empty place, before it can index a roster.
int SlotOrZero(int slot) { return IsSlot(slot) ? slot : 0; }

// Empty when the side has no team in the valid range, so the team table isn't indexed with a bad
// number.
std::string CityOf(int side) {
  const int team = Sides().SideTeam[side];
  return team >= 1 && team <= store::kMaxTeamNumber ? store::Teams(team).City.Str() : std::string();
}

std::string FirstAndLast(int side, int slot) {
  const store::PlayerRecord& p = Sides().SidePlayers(side, slot);
  return p.FirstName.Str() + " " + p.LastName.Str();
}

// Entries count from 1, hence the increment before use. A full log drops the text silently, and
// the entry is cleared first so that nothing from an earlier use shows beside it.
void LogEntry(const std::string& text) {
  game::CurrentPlay& play = game::Game().Play;
  if (play.PitchLogCount >= game::kPitchLogCapacity) return;
  game::PitchLogEntry& e = play.PitchLog[++play.PitchLogCount];
  e = {};
  e.Inning = kLogOnly;
  e.Description = text;
}

// The lineup a peer sends may not bring back a player who has left the game.
bool RevivesRemovedPlayer(const FieldReader<LineupField>& r, int side) {
  const game::GameCounts& c = game::Game().Counts;
  // Looks at the lineup held before the message is applied. A used player who is in neither the
  // batting order nor the field there has left the game, so this test must run ahead of TakeLineup
  // and of the new used flags.
  const auto inLineup = [&](int slot) {
    for (int k = 1; k <= game::kLineupSpots; ++k) {
      if (c.BattingOrder(side, k) == slot || c.Fielders(side, k) == slot) return true;
    }
    return false;
  };
  for (const F field : {F::BattingOrder, F::Fielders}) {
    for (int k = 0; k < game::kLineupSpots; ++k) {
      const int slot = r.Value(field, k);
      if (IsSlot(slot) && Sides().UsedInGame(side, slot) == 1 && !inLineup(slot)) return true;
    }
  }
  return false;
}

// Message indexes start at 0 and the game's spots at 1. Bad slots and positions above 12 are
// stored as 0 rather than rejecting the whole lineup.
void TakeLineup(const FieldReader<LineupField>& r, int side) {
  game::GameCounts& c = game::Game().Counts;
  for (int k = 1; k <= game::kLineupSpots; ++k) {
    c.BattingOrder(side, k) = SlotOrZero(r.Value(F::BattingOrder, k - 1));
    const int position = r.Value(F::BattingOrderPosition, k - 1);
    c.BattingOrderPosition(side, k) = position <= 12 ? position : 0;
    c.Fielders(side, k) = SlotOrZero(r.Value(F::Fielders, k - 1));
  }
}

bool InBattingOrder(int side, int slot) {
  const game::GameCounts& c = game::Game().Counts;
  for (int k = 1; k <= game::kLineupSpots; ++k) {
    if (c.BattingOrder(side, k) == slot) return true;
  }
  return false;
}

// The sender's pinch runners: a base of the batting side takes the runner
// the peer names only where he has just come into its batting order in
// place of the runner there; a peer moves no other runner. True when one
// came in.
bool TakePinchRunners(const FieldReader<LineupField>& r, int side) {
  // Relies on TakeLineup having run. Say slot 7 stands on first and the message names 15 there: 15
  // goes in if he is now in the batting order, 7 no longer is, and 15 is on no other base. If the
  // host refused the lineup, 7 is still in the order and the base stays as it was.
  game::GameCounts& c = game::Game().Counts;
  if (c.BattingSide != side) return false;
  bool taken = false;
  for (int b = 1; b <= 3; ++b) {
    const int runner = c.RunnerOnBase[b];
    const int named = SlotOrZero(r.Value(F::RunnerOnBase, b - 1));
    if (!IsSlot(runner) || !IsSlot(named) || named == runner) continue;
    const bool onBase = c.RunnerOnBase[1] == named || c.RunnerOnBase[2] == named || c.RunnerOnBase[3] == named;
    if (onBase || !InBattingOrder(side, named) || InBattingOrder(side, runner)) continue;
    c.RunnerOnBase[b] = named;
    taken = true;
  }
  return taken;
}

// The peer's pitcher as the roster's opposing-pitcher label names him.
void ShowOpponentPitcher(int side) {
  const int slot = game::Game().Counts.Fielders(side, 1);
  if (!IsSlot(slot)) {
    PeerWindowTable().ShowOpponentPitcher(" Opp:", {});
    return;
  }
  const store::PlayerRecord& p = Sides().SidePlayers(side, slot);
  PeerWindowTable().ShowOpponentPitcher(" Opp:" + p.ShortName.Str() + " " + p.Throws.Str(),
                                        " Click to view " + FirstAndLast(side, slot) + " Stats ");
}

// Builds the sentence from the lineup already stored, not from the message. Code 93, for example,
// names whoever is now at position 3. An empty result means there is nothing to announce.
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
    // The pinch hitter isn't named by the code; he is whoever now fills the side's current batting
    // spot.
    const int spot = c.BattingSpot[side];
    const int slot = spot >= 1 && spot <= game::kLineupSpots ? c.BattingOrder(side, spot) : 0;
    return IsSlot(slot) ? Sides().SidePlayers(side, slot).ShortName.Str() + " is batting for " + team : std::string();
  }
  return {};
}

void Announce(int code, int side) {
  game::GameState& g = game::Game();
  const std::string text = Announcement(code, side);
  // Logged ahead of the checks below, so the host's pitch log gets the new pitcher even when no
  // play line can be added.
  if (g.IsInternetHost && code == kNewPitcher && g.Counts.Inning > 0 && IsSlot(g.Counts.Fielders(side, 1))) {
    LogEntry(">" + Sides().SidePlayers(side, g.Counts.Fielders(side, 1)).LastName.Str() + " pitching");
  }
  if (code == kPinchHitter && !text.empty()) LogEntry(">" + text + " batting");
  const bool remotePitching = code == kNewPitcher && g.IsInternetClient;
  // A remote adds no play line for a new pitcher, and neither machine adds one once 40 lines are
  // held.
  if (text.empty() || code < kNewPitcher || code > kPinchHitter + 1 || g.Play.PlayLineCount >= 40 || remotePitching) return;
  const int before = g.Play.PlayLineCount;
  // Raised just for the one added line and lowered again at once, so later lines are not taken for
  // substitutions.
  g.Records.SubstitutionPending = true;
  game::AddPlayLine({text});
  g.Records.SubstitutionPending = false;
  // A line that repeats the one before it doesn't redraw the play-by-play.
  if (before < 1 || game::PlayLineText(before) != game::PlayLineText(before + 1)) narration::RefreshPlayByPlay();
}

}  // namespace

// Does nothing unless the local side is 1 or 2. Besides sending, it tidies the local state:
// designated-hitter spot, DH rule and game-under-way flag may change here.
void SendLineup() {
  game::GameState& g = game::Game();
  const int s = g.LocalInternetSide;
  if (s < 1 || s > 2) return;
  game::GameCounts& c = g.Counts;
  if (c.Inning > 1 || c.Outs > 0) g.GameUnderWay = true;
  // A reference, so a spot outside 1 to 10 is corrected to 10 in the game's state as well as in
  // the message.
  int& dh = g.Lineup.DesignatedHitterSpot[s];
  if (dh > 10 || dh <= 0) dh = 10;
  // Static, so the one buffer is reused and refilled from the start on each call.
  static MessageBuffer<kLayout.Length> m;
  m.Start(kLayout.Message, '\0');
  FieldWriter w(m.Payload(), kLayout);
  for (int k = 1; k <= game::kLineupSpots; ++k) {
    const int position = c.BattingOrderPosition(s, k);
    w.Number(F::BattingOrder, k - 1, SlotOrZero(c.BattingOrder(s, k)));
    w.Number(F::BattingOrderPosition, k - 1, position >= 1 && position <= 12 ? position : 0);
    w.Number(F::Fielders, k - 1, SlotOrZero(c.Fielders(s, k)));
    // Position 1 among the first nine spots means the pitcher bats, so the side gives up its DH.
    // This has to precede the writes of both values further down, or the peer would receive the
    // old ones.
    if (k <= 9 && position == 1) {
      g.Rules.SideUsesDH[s] = false;
      g.Lineup.PitcherDHSpot[s] = 0;
    }
  }
  for (int p = 1; p <= kLastSlot; ++p) {
    // The bullpen block has room for both sides and is indexed by side: slot 1 is at 1 for side 1
    // and at 102 for side 2. The receiver uses the same formula. The used flags cover the sender's
    // side alone and start at 0.
    w.Number(F::BullpenStatus, 101 * (s - 1) + p, g.Players.BullpenStatus(s, p));
    w.Number(F::UsedInGame, p - 1, Sides().UsedInGame(s, p));
  }
  // The host keeps these records for both sides; a remote leaves them out, and a receiving host
  // doesn't read them.
  if (g.IsInternetHost) {
    for (int side = 1; side <= 2; ++side) {
      for (int p = 1; p <= kLastSlot; ++p) {
        w.Number(F::GameEntryCodes, 100 * (side - 1) + p - 1, g.Players.GameEntryCodes(side, p));
      }
      w.Number(F::PitchersUsedCount, side - 1, g.PitchersUsedCount[side]);
      for (int n = 1; n <= kLastPitcherSent; ++n) {
        w.Number(F::PitchersUsed, 20 * (side - 1) + n - 1, SlotOrZero(g.PitchersUsed(side, n)));
      }
    }
  }
  w.Number(F::DesignatedHitterSpot, dh);
  for (int b = 1; b <= 3; ++b) w.Number(F::RunnerOnBase, b - 1, SlotOrZero(c.RunnerOnBase[b]));
  w.Flag(F::CancelLineupMarker, s - 1, g.Rules.SideUsesDH[s]);
  w.Number(F::PendingEntryCode, g.Records.PendingEntryCode);
  w.Number(F::PitcherDHSpot, s - 1, g.Lineup.PitcherDHSpot[s]);
  w.Number(F::PinchRunnerSpot, g.Lineup.PinchRunnerSpot);
  w.Bit(F::PinchHitterIn, g.PlateAppearance.PinchHitterIn);
  w.Number(F::UsedBlockMarker, kUsedBlockMarker);
  if (g.IsInternetClient) {
    SendFromRemote(m.View());
    store::Cursor().CurrentSide = s;
  } else {
    SendFromHost(m.View());
    // As after the remote's change, the game's state follows: the pitch
    // log's note of the change is among its last entries now, and the
    // host's new pitcher or pinch hitter is the one the next play's
    // records are of.
    if (g.GameUnderWay) {
      SendGameUpdate();
    } else {
      NoteUpdatedPlayers();
    }
  }
  // The code announces one change. Left set, it would make the next lineup announce that change
  // again.
  g.Records.PendingEntryCode = 0;
}

void ReceiveLineup(std::span<const char> message) {
  game::GameState& g = game::Game();
  if (g.LocalInternetSide == 0) g.LocalInternetSide = 1;
  const int o = 3 - g.LocalInternetSide;
  if (o < 1 || o > 2) return;
  const bool host = !g.IsInternetClient;
  const store::Cursors kept = store::Cursor();
  const FieldReader r(message, kLayout);
  // An incomplete message is dropped before any of its fields is applied.
  if (!r.Whole()) return;
  game::GameCounts& c = g.Counts;
  r.Number(F::DesignatedHitterSpot, g.Lineup.DesignatedHitterSpot[o]);
  g.PlateAppearance.PinchHitterIn = r.Value(F::PinchHitterIn) != 0;
  r.Number(F::PinchRunnerSpot, g.Lineup.PinchRunnerSpot);
  r.Flag(F::CancelLineupMarker, o - 1, g.Rules.SideUsesDH[o]);
  r.Number(F::PitcherDHSpot, o - 1, g.Lineup.PitcherDHSpot[o]);
  // A host that finds a removed player keeps its current batting order, positions and fielders,
  // but still applies the other fields. A remote skips the check.
  if (!host || !RevivesRemovedPlayer(r, o)) TakeLineup(r, o);
  for (int k = 1; k <= 9; ++k) {
    if (c.BattingOrderPosition(o, k) == 1) g.Lineup.PitcherDHSpot[o] = 0;
  }
  const int code = r.Value(F::PendingEntryCode);
  const int pitcher = c.Fielders(o, 1);
  // Uses the bullpen status held here before the message's own values overwrite it below. A
  // reliever at 0 gets level 2, one at 1 gets level 1, and one at 2 is left out of this step.
  if (code == kNewPitcher && store::League().LeagueRules.BullpenWarmUp != 0 && IsSlot(pitcher) &&
      g.Players.BullpenStatus(o, pitcher) != 2) {
    g.Players.ColdRelieverLevel[o] = 2 - g.Players.BullpenStatus(o, pitcher);
  }
  if (r.Value(F::UsedBlockMarker) == kUsedBlockMarker) {
    for (int p = 1; p <= kLastSlot; ++p) {
      const int used = r.Value(F::UsedInGame, p - 1) != 0 ? 1 : 0;
      // The host never lets a peer put a player back into the game.
      if (!host || used == 1) Sides().UsedInGame(o, p) = used;
    }
  }
  for (int p = 1; p <= kLastSlot; ++p) {
    const int status = r.Value(F::BullpenStatus, 101 * (o - 1) + p);
    // Values above 2 are not a status, so the stored one stays.
    if (status > 2) continue;
    g.Players.BullpenStatus(o, p) = status;
    if (status == 0) g.Players.WarmUpCount(o, p) = 0;
  }
  if (host) {
    const int count = g.PitchersUsedCount[o];
    const int last = count >= 1 && count <= kLastPitcherSent ? g.PitchersUsed(o, count) : 0;
    // Adds the pitcher only when he differs from the last one listed. During play a count of 1
    // becomes 2, and at 20 the last entry is overwritten; before play he replaces entry 1, so
    // changing starters doesn't lengthen the list.
    if (IsSlot(pitcher) && pitcher != last) {
      const int next = g.GameUnderWay ? std::min(count + 1, kLastPitcherSent) : 1;
      g.PitchersUsedCount[o] = next;
      g.PitchersUsed(o, next) = pitcher;
    }
    // The steal chances depend on who is on base, so they are worked out again when a runner was
    // swapped.
    if (TakePinchRunners(r, o)) game::Services().CalcStealChances();
  } else {
    for (int b = 1; b <= 3; ++b) c.RunnerOnBase[b] = SlotOrZero(r.Value(F::RunnerOnBase, b - 1));
    for (int side = 1; side <= 2; ++side) {
      for (int p = 1; p <= kLastSlot; ++p) {
        g.Players.GameEntryCodes(side, p) = r.Value(F::GameEntryCodes, 100 * (side - 1) + p - 1);
      }
      const int count = std::min(r.Value(F::PitchersUsedCount, side - 1), kLastPitcherSent);
      g.PitchersUsedCount[side] = count;
      for (int n = 1; n <= count; ++n) {
        g.PitchersUsed(side, n) = SlotOrZero(r.Value(F::PitchersUsed, 20 * (side - 1) + n - 1));
      }
    }
  }
  // A roster showing the peer's own card names this machine's pitcher there.
  if (kept.CurrentSide != o) ShowOpponentPitcher(o);
  game::GameView& view = game::CurrentGameView();
  if (!g.GameUnderWay && kept.CurrentSide == o) PeerWindowTable().DisplayLineupCard();
  if (g.GameUnderWay) view.RefreshGameScreen();
  // A change during play hands the call back to the defense. The turn is set before the play box
  // is rebuilt, and the update goes out last so the remote gets the resulting state.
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
