#include "exchange/internet_play/game_start_messages.h"

#include <string>

#include "engine/turns/play_box.h"
#include "exchange/internet/connection_state.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet/wire_fields.h"
#include "exchange/internet_play/internet_receives.h"
#include "exchange/internet_play/internet_sends.h"
#include "game/game_view.h"
#include "game/state.h"
#include "gamescreen/drawing/screen_arrangement.h"
#include "gamescreen/game_screen_entry.h"
#include "gamescreen/screen_services.h"
#include "store/eras_parks/park_loader.h"
#include "store/eras_parks/park_tables.h"
#include "store/files/file_names.h"
#include "store/formulas/fielding_values.h"
#include "store/formulas/usage/side_usage_tables.h"
#include "store/formulas/usage/usage_values.h"
#include "store/league/league_tables.h"
#include "store/league/open/league_rule_defaults.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"

namespace zephra::exchange {

namespace {

using store::Sides;

constexpr std::size_t kRulesMessage = 10020;
constexpr std::size_t kGameDataMessage = 1020;
constexpr std::size_t kTeamsMessage = 2020;
constexpr std::size_t kPlayerMessage = 6226;
constexpr std::size_t kPlayoffMessage = 100020;
constexpr std::size_t kManagerMessage = 20020;
constexpr std::size_t kPbpMessage = 32020;
constexpr std::size_t kAtBatMessage = 32020;
constexpr std::size_t kPlayerSideAt = 6200;  // payload offset of the side digits
constexpr int kPitchLogSent = 220;
constexpr std::size_t kPitchLogImage = 143;
constexpr int kLastPitcherSent = 20;
constexpr int kLastSlot = store::kRosterSlots;
constexpr int kLastInning = 50;

std::size_t At(int value) { return static_cast<std::size_t>(value); }

bool IsTeamNumber(int team) { return team >= 1 && team <= store::kMaxTeamNumber; }

template <std::size_t N>
MessageBuffer<N>& Buffer() {
  static MessageBuffer<N> buffer;
  return buffer;
}

// "GAMEDATA": the fields both sides walk. The reader drops what its table
// cannot take; the runners and the park have their own repairs.
template <class Io>
void GameDataFields(Io& io) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  store::LoadedSides& sides = Sides();
  ConnectionState& link = Connection();
  for (int s = 1; s <= 2; ++s) {
    io.Byte(At(s - 1), sides.SideTeam[s], 1, store::kMaxTeamNumber);
    io.Byte(47 + At(s), g.Lineup.DesignatedHitterSpot[s], 1, game::kLineupSpots);
    io.Byte(361 + At(s), g.PitchersUsedCount[s], 0, kLastPitcherSent);
    io.Byte(366 + At(s), c.BattingSpot[s], 1, game::kLineupSpots);
    for (int k = 1; k <= game::kLineupSpots; ++k) {
      const std::size_t e = At(10 * (s - 1) + k - 1);
      io.Byte(50 + e, c.BattingOrder(s, k), 0, kLastSlot);
      io.Byte(70 + e, c.BattingOrderPosition(s, k), 0, 12);
      io.Byte(90 + e, c.Fielders(s, k), 0, kLastSlot);
    }
    for (int n = 1; n <= kLastPitcherSent; ++n) io.Byte(120 + At(21 * (s - 1) + n), g.PitchersUsed(s, n), 0, kLastSlot);
    for (int p = 1; p <= kLastSlot; ++p) {
      const std::size_t e = At(100 * (s - 1) + p - 1);
      io.Byte(162 + e, g.Players.GameEntryCodes(s, p));
      io.Byte(372 + e, sides.UsedInGame(s, p), 0, 1);
    }
  }
  io.Byte(2, link.RemoteSide, 1, 2);
  io.Byte(3, link.HostSide, 1, 2);
  io.Flag(4, g.Lineup.UseDHThisGame);
  io.Byte(9, g.CurrentMonth, 1, 12);
  io.Byte(10, g.CurrentDay, 1, 31);
  io.Byte(11, c.Inning, 1, kLastInning);
  io.Byte(12, c.Outs, 0, 3);
  io.Flag(13, g.RestoringGame);
  io.Short(14, g.Weather.Temperature);
  io.Byte(16, g.Weather.WindSpeed);
  io.Code(17, 15, g.Weather.Wind, static_cast<int>(game::WindDirection::RightToLeft) + 1);
  io.Line(32, 15, g.Weather.Precipitation);
  io.Short(118, g.Records.CurrentYear, 1800, 2200);
  io.Byte(364, c.BattingSide, 1, 2);
  io.Byte(365, c.FieldingSide, 1, 2);
}

void PutGameData(char* out) {
  const game::GameState& g = game::Game();
  FieldWriter w(out);
  GameDataFields(w);
  w.Short(5, store::Ballparks().CurrentPark);
  w.Byte(7, static_cast<int>(store::Ballparks().ParkImageKind));
  w.Byte(8, store::Ballparks().ParkImageEra);
  w.Text(47, 1, g.GameType == store::GameKind::Exhibition ? "E" : "L");
  out[366] = 2;
  for (int b = 1; b <= 3; ++b) w.Byte(368 + At(b), g.Counts.RunnerOnBase[b]);
  w.Text(575, 1, std::string_view(&g.Records.DayNight, 1));
  w.Byte(574, store::League().LeagueRules.ShowEstimatedPitchCounts);
  w.Byte(576, store::League().LeagueRules.HideRealStats);
}

void TakeGameData(const std::uint8_t* in) {
  game::GameState& g = game::Game();
  FieldReader r(in);
  GameDataFields(r);
  store::ParkTables& parks = store::Ballparks();
  const int park = ShortAt(in + 5);
  parks.CurrentPark = park >= 1 && park <= store::kParkCount ? park : 1;
  if (in[7] <= 2) parks.ParkImageKind = static_cast<store::ParkPhotoKind>(in[7]);
  // The remote draws the host's park: its picture of the home season's era
  // (the era sent is the one the season gives).
  const int home = Sides().SideTeam[2];
  store::SelectParkConfiguration(IsTeamNumber(home) ? store::Teams(home).Season : 0);
  parks.ParkImageFile = store::EraPhoto(store::Parks(parks.CurrentPark), parks.ParkImageEra, parks.ParkImageKind).Str();
  gamescreen::LoadParkImage();
  g.GameType = in[47] == 'E' ? store::GameKind::Exhibition : store::GameKind::League;
  for (int b = 1; b <= 3; ++b) {
    const int slot = in[368 + At(b)];
    g.Counts.RunnerOnBase[b] = slot >= 1 && slot <= kLastSlot ? slot : 0;
  }
  if (in[575] == 'D' || in[575] == 'N') g.Records.DayNight = static_cast<char>(in[575]);
  if (in[574] <= 1) store::League().LeagueRules.ShowEstimatedPitchCounts = in[574];
  if (in[576] <= 1) store::League().LeagueRules.HideRealStats = in[576];
}

// The rules' file names are names on the remote's own machine.
void KeepOwnFileNames(store::LeagueRulesRecord& sent, const store::LeagueRulesRecord& own) {
  sent.LeagueZipName = own.LeagueZipName;
  sent.ExportName = own.ExportName;
  sent.RulesScheduleName = own.RulesScheduleName;
  sent.LeagueLogoFile = own.LeagueLogoFile;
}

// A file name from the peer that is not a plain name is dropped.
template <class Text>
void PlainNameOnly(Text& name) {
  if (!store::IsPlainFileName(name.Str())) name = std::string_view();
}

void PutPitchLogEntry(char* at, const game::PitchLogEntry& e) {
  game::PitchLogEntry sent = e;
  sent.Spare = store::SpareBytes<10>{};
  PutRecord(at, sent);
}

// Catcher rest is known only once the players are in: the same rule as a
// team load, for both sides of the game.
void MarkTiredCatchers() {
  const store::Cursors kept = store::Cursor();
  const bool catcherFatigue = store::League().LeagueRules.CatcherFatigue == 1;
  for (int side = 1; side <= 2; ++side) {
    store::Cursor().CurrentSide = side;
    store::Cursor().CurrentTeam = Sides().SideTeam[side];
    for (int slot = 1; slot <= kLastSlot; ++slot) {
      store::Cursor().PlayerSlot = slot;
      std::int32_t& fatigue = Sides().PlayerFatigue(side, slot);
      fatigue = 0;
      if (!catcherFatigue || !store::IsTeamPlayer(side, slot)) continue;
      store::CalcCatcherMaxConsecutive();
      if (Sides().SidePlayers(side, slot).ConsecutiveGamesCaught > store::UsageTables().CatcherMaxConsecutive) fatigue = 1;
    }
  }
  store::Cursor() = kept;
}

// With both rosters in, the fielding values of every team player of both
// sides, as a team load leaves them: the field labels and cards show them.
void DeriveFieldingValues() {
  const store::Cursors kept = store::Cursor();
  for (int side = 1; side <= 2; ++side) {
    store::Cursor().CurrentSide = side;
    store::Cursor().CurrentTeam = Sides().SideTeam[side];
    for (int slot = 1; slot <= kLastSlot; ++slot) {
      if (!store::IsTeamPlayer(side, slot)) continue;
      store::Cursor().PlayerSlot = slot;
      store::SetFieldingValues();
    }
  }
  store::Cursor() = kept;
}

}  // namespace

void SendRules() {
  if (game::Game().IsInternetClient) return;
  MessageBuffer<kRulesMessage>& m = Buffer<kRulesMessage>();
  m.Start(Tag::Rules, '\0');
  PutRecord(m.Payload(), store::League().LeagueRules);
  SendFromHost(m.View());
}

void ReceiveRules(std::span<const char> message) {
  game::GameState& g = game::Game();
  g.IsInternetClient = true;
  g.GameInProgress = true;
  store::LeagueRulesRecord& own = store::League().LeagueRules;
  store::LeagueRulesRecord sent = own;
  TakeRecord(PayloadOf(message), kRulesMessage - kTagWidth, sent);
  store::RulesContext context;
  context.EditionYear = store::EditionYear;
  context.LeagueFolder = store::Folders().LeagueFolder.string();
  // The season is the host's league's: the box score is dated with it.
  context.FirstInLeagueSeason = sent.ScheduleSeasonYear;
  store::ApplyRuleDefaults(sent, context);
  KeepOwnFileNames(sent, own);
  own = sent;
}

void SendGameData() {
  game::GameState& g = game::Game();
  MessageBuffer<kGameDataMessage>& m = Buffer<kGameDataMessage>();
  m.Start(Tag::GameData, '\0');
  PutGameData(m.Payload());
  g.LocalInternetSide = Connection().HostSide;
  SendFromHost(m.View());
}

void ReceiveGameData(std::span<const char> message) {
  game::GameState& g = game::Game();
  ConnectionState& link = Connection();
  g.Play.Calls = {};
  g.PitchersUsed = {};
  g.PitchesThrown = {};
  g.GameUnderWay = false;
  g.GameInProgress = true;
  TakeGameData(PayloadOf(message));
  link.CallTurnSide = g.Counts.FieldingSide;
  g.Turns.SideToCall = g.Counts.FieldingSide;
  link.HostSide = link.RemoteSide == 1 ? 2 : 1;
  g.LocalInternetSide = link.RemoteSide;
  g.IsInternetClient = true;
  g.IsInternetHost = false;
}

void SendTeamGameData() {
  MessageBuffer<kTeamsMessage>& m = Buffer<kTeamsMessage>();
  m.Start(Tag::TeamGameData, '\0');
  for (int s = 1; s <= 2; ++s) {
    const int team = Sides().SideTeam[s];
    if (IsTeamNumber(team)) PutRecord(m.Payload() + At(s - 1) * store::kTeamRecordLength, store::Teams(team));
  }
  SendFromHost(m.View());
}

void ReceiveTeamGameData(std::span<const char> message) {
  for (int s = 1; s <= 2; ++s) {
    const int team = Sides().SideTeam[s];
    if (!IsTeamNumber(team)) continue;
    TakeRecord(PayloadOf(message) + At(s - 1) * store::kTeamRecordLength, store::kTeamRecordLength, store::Teams(team));
  }
}

// Every slot goes, an empty one with its empty records, because the remote
// counts on all 200.
void SendPlayerGameData() {
  const int side = store::Cursor().CurrentSide;
  const int slot = store::Cursor().PlayerSlot;
  if (side < 1 || side > 2 || slot < 1 || slot > kLastSlot) return;
  MessageBuffer<kPlayerMessage>& m = Buffer<kPlayerMessage>();
  m.Start(Tag::PlayerGameData, '\0');
  PutRecord(m.Payload(), Sides().SidePlayers(side, slot));
  PutRecord(m.Payload() + store::kPlayerRecordLength, Sides().SidePlayers2(side, slot));
  FieldWriter w(m.Payload());
  w.Text(kPlayerSideAt, 3, std::to_string(side));
  w.Text(kPlayerSideAt + 3, 3, std::to_string(slot));
  SendFromHost(m.View());
}

void ReceivePlayerGameData(std::span<const char> message) {
  const std::uint8_t* in = PayloadOf(message);
  FieldReader r(in);
  const std::string_view sideText = platform::Trimmed(r.Text(kPlayerSideAt, 3));
  const std::string_view slotText = platform::Trimmed(r.Text(kPlayerSideAt + 3, 3));
  const int side = sideText == "1" ? 1 : sideText == "2" ? 2 : 0;
  int slot = 0;
  for (const char ch : slotText) slot = ch >= '0' && ch <= '9' && slot <= kLastSlot ? slot * 10 + (ch - '0') : kLastSlot + 1;
  if (side == 0 || slot < 1 || slot > kLastSlot) return;
  store::PlayerRecord& player = Sides().SidePlayers(side, slot);
  TakeRecord(in, store::kPlayerRecordLength, player);
  TakeRecord(in + store::kPlayerRecordLength, store::kPlayerRecord2Length, Sides().SidePlayers2(side, slot));
  PlainNameOnly(player.PhotoFile);
  const game::GameState& g = game::Game();
  Sides().PlayerAvailability(side, slot) = 0;
  const int today = g.CurrentMonth * 100 + g.CurrentDay;
  const int back = player.ReturnMonth * 100 + player.ReturnDay;
  if (back > today) {
    Sides().UsedInGame(side, slot) = 1;
    Sides().PlayerAvailability(side, slot) = 1;
  }
  if (side == 2 && slot == kLastSlot) {
    MarkTiredCatchers();
    DeriveFieldingValues();
  }
}

void SendPlayerPlayoffData() {
  MessageBuffer<kPlayoffMessage>& m = Buffer<kPlayoffMessage>();
  m.Start(Tag::PlayerPlayoffData, '\0');
  for (int s = 1; s <= 2; ++s) {
    for (int p = 1; p <= kLastSlot; ++p) {
      PutRecord(m.Payload() + At(100 * (s - 1) + p - 1) * store::kPlayoffStatsRecordLength, Sides().SidePlayoffStats(s, p));
    }
  }
  SendFromHost(m.View());
}

void ReceivePlayerPlayoffData(std::span<const char> message) {
  for (int s = 1; s <= 2; ++s) {
    for (int p = 1; p <= kLastSlot; ++p) {
      TakeRecord(PayloadOf(message) + At(100 * (s - 1) + p - 1) * store::kPlayoffStatsRecordLength,
                 store::kPlayoffStatsRecordLength, Sides().SidePlayoffStats(s, p));
    }
  }
}

void SendManagerRecord() {
  const int side = store::Cursor().CurrentSide;
  if (side < 1 || side > 2 || !IsTeamNumber(Sides().SideTeam[side])) return;
  MessageBuffer<kManagerMessage>& m = Buffer<kManagerMessage>();
  m.Start(side == 1 ? Tag::Manager1 : Tag::Manager2, '\0');
  PutRecord(m.Payload(), store::Managers(Sides().SideTeam[side]));
  SendFromHost(m.View());
}

void ReceiveManagerRecord(std::span<const char> message) {
  const int side = store::Cursor().CurrentSide;
  if (side < 1 || side > 2 || !IsTeamNumber(Sides().SideTeam[side])) return;
  store::ManagerRecord& manager = store::Managers(Sides().SideTeam[side]);
  TakeRecord(PayloadOf(message), store::kManagerRecordLength, manager);
  PlainNameOnly(manager.VictorySong);
  PlainNameOnly(manager.ManagerPhoto);
}

// The count travels whole; only the first 220 entries go with it.
void SendPreGamePbpLines() {
  const game::CurrentPlay& play = game::Game().Play;
  MessageBuffer<kPbpMessage>& m = Buffer<kPbpMessage>();
  m.Start(Tag::PreGamePbpLines, '\0');
  PutShort(m.Payload(), play.PitchLogCount);
  for (int k = 1; k <= kPitchLogSent; ++k) {
    PutPitchLogEntry(m.Payload() + 2 + At(k - 1) * kPitchLogImage, play.PitchLog[k]);
  }
  SendFromHost(m.View());
}

void ReceivePreGamePbpLines(std::span<const char> message) {
  game::CurrentPlay& play = game::Game().Play;
  const int count = ShortAt(PayloadOf(message));
  play.PitchLogCount = std::clamp(count, 0, game::kPitchLogCapacity);
  for (int k = 1; k <= kPitchLogSent; ++k) {
    TakeRecord(PayloadOf(message) + 2 + At(k - 1) * kPitchLogImage, kPitchLogImage, play.PitchLog[k]);
  }
}

void SendAtBatText(int side) {
  if (side < 1 || side > 2) return;
  const game::Scoresheet& sheet = game::Game().Sheet;
  MessageBuffer<kAtBatMessage>& m = Buffer<kAtBatMessage>();
  m.Start(Tag::AbText, ' ');
  m.Payload()[0] = static_cast<char>(side);
  FieldWriter w(m.Payload() + 1);
  for (int k = 1; k <= game::kScoresheetColumns; ++k) {
    for (int s = 1; s <= kLastSlot; ++s) w.Text(At(100 * (k - 1) + s - 1) * 20, 20, sheet.ScoresheetCells(side, k)[s].View());
  }
  SendFromHost(m.View());
}

void ReceiveAtBatText(std::span<const char> message) {
  const std::uint8_t* in = PayloadOf(message);
  const int side = in[0];
  if (side < 1 || side > 2) return;
  game::Scoresheet& sheet = game::Game().Sheet;
  FieldReader r(in + 1);
  for (int k = 1; k <= game::kScoresheetColumns; ++k) {
    for (int s = 1; s <= kLastSlot; ++s) r.Line(At(100 * (k - 1) + s - 1) * 20, 20, sheet.ScoresheetCells(side, k)[s]);
  }
}

// After "TIRED": the remote stands on its own side; a game under way goes
// straight to the game window, a new one first to the starting lineup.
void StartRemotePlay() {
  game::GameState& g = game::Game();
  const int side = Connection().RemoteSide;
  if (side < 1 || side > 2) return;
  store::Cursor().CurrentSide = side;
  store::Cursor().CurrentTeam = Sides().SideTeam[side];
  g.LocalInternetSide = side;
  if (g.Counts.Outs > 0 || g.Counts.Inning > 1) g.RestoringGame = true;
  if (!g.RestoringGame) {
    gamescreen::ScreenServiceTable().ShowBBROSTER();
    return;
  }
  g.IsInternetClient = true;
  g.GameUnderWay = true;
  g.Step.Calling = game::CallingSide::Defense;
  engine::SetPlayBox();
  gamescreen::ArrangeGameScreen();
  game::CurrentGameView().RefreshGameScreen();
  g.RestoringGame = false;
  gamescreen::ScreenServiceTable().ShowGameWindow();
}

void SendGameDone() {
  static constexpr std::string_view kDone = "GAMEDONE            ";
  SendFromHost(std::span<const char>(kDone.data(), kDone.size()));
}

}  // namespace zephra::exchange
