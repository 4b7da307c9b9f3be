#include "exchange/internet_play/game_start_messages.h"

#include <string>

#include "engine/start/initialize_game.h"
#include "engine/turns/game_over.h"
#include "engine/turns/play_box.h"
#include "exchange/internet/connection_state.h"
#include "exchange/internet/game_start_layouts.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet/wire_fields.h"
#include "exchange/internet_play/internet_receives.h"
#include "exchange/internet_play/internet_sends.h"
#include "exchange/internet_play/peer_windows.h"
#include "game/game_view.h"
#include "game/state.h"
#include "gamescreen/drawing/screen_arrangement.h"
#include "gamescreen/game_screen_entry.h"
#include "gamescreen/screen_services.h"
#include "store/eras_parks/park_loader.h"
#include "store/eras_parks/park_tables.h"
#include "store/eras_parks/park_walls.h"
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
#include "teams/lineup_card/card_state.h"

namespace zephra::exchange {

namespace {

using store::Sides;

using Data = GameDataField;
constexpr int kLastPitcherSent = 20;
constexpr int kLastSlot = store::kRosterSlots;

bool IsTeamNumber(int team) { return team >= 1 && team <= store::kMaxTeamNumber; }

template <std::size_t N>
MessageBuffer<N>& Buffer() {
  static MessageBuffer<N> buffer;
  return buffer;
}

// Side s's slot p in the tables of both sides' slots.
int Packed(int side, int slot) { return 100 * (side - 1) + slot - 1; }

// "GAMEDATA": the fields both sides walk. The reader drops what its table
// cannot take; the runners and the park have their own repairs.
template <class Io>
void GameDataFields(Io& io) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  store::LoadedSides& sides = Sides();
  ConnectionState& link = Connection();
  for (int s = 1; s <= 2; ++s) {
    io.Number(Data::SideTeam, s - 1, sides.SideTeam[s]);
    io.Number(Data::DesignatedHitterSpot, s - 1, g.Lineup.DesignatedHitterSpot[s]);
    io.Number(Data::PitchersUsedCount, s - 1, g.PitchersUsedCount[s]);
    io.Number(Data::BattingSpot, s - 1, c.BattingSpot[s]);
    for (int k = 1; k <= game::kLineupSpots; ++k) {
      const int e = 10 * (s - 1) + k - 1;
      io.Number(Data::BattingOrder, e, c.BattingOrder(s, k));
      io.Number(Data::BattingOrderPosition, e, c.BattingOrderPosition(s, k));
      io.Number(Data::Fielders, e, c.Fielders(s, k));
    }
    for (int n = 1; n <= kLastPitcherSent; ++n) io.Number(Data::PitchersUsed, 21 * (s - 1) + n, g.PitchersUsed(s, n));
    for (int p = 1; p <= kLastSlot; ++p) {
      io.Number(Data::GameEntryCodes, Packed(s, p), g.Players.GameEntryCodes(s, p));
      io.Number(Data::UsedInGame, Packed(s, p), sides.UsedInGame(s, p));
    }
  }
  io.Number(Data::RemoteSide, link.RemoteSide);
  io.Number(Data::HostSide, link.HostSide);
  io.Flag(Data::UseDHThisGame, g.Lineup.UseDHThisGame);
  io.Number(Data::CurrentMonth, g.CurrentMonth);
  io.Number(Data::CurrentDay, g.CurrentDay);
  io.Number(Data::Inning, c.Inning);
  io.Number(Data::Outs, c.Outs);
  io.Flag(Data::RestoringGame, g.RestoringGame);
  io.Number(Data::Temperature, g.Weather.Temperature);
  io.Number(Data::WindSpeed, g.Weather.WindSpeed);
  io.Code(Data::WindDirection, g.Weather.Wind, static_cast<int>(game::WindDirection::RightToLeft) + 1);
  io.Line(Data::Precipitation, g.Weather.Precipitation);
  io.Number(Data::CurrentYear, g.Records.CurrentYear);
  io.Number(Data::BattingSide, c.BattingSide);
  io.Number(Data::FieldingSide, c.FieldingSide);
}

void PutGameData(char* out) {
  const game::GameState& g = game::Game();
  FieldWriter w(out, kNetGameDataRecord);
  GameDataFields(w);
  w.Number(Data::CurrentPark, store::Ballparks().CurrentPark);
  w.Number(Data::ParkImageKind, static_cast<int>(store::Ballparks().ParkImageKind));
  w.Number(Data::ParkImageEra, store::Ballparks().ParkImageEra);
  w.Text(Data::GameType, g.GameType == store::GameKind::Exhibition ? "E" : "L");
  w.Number(Data::SideMarker, 2);
  for (int b = 1; b <= 3; ++b) w.Number(Data::RunnerOnBase, b - 1, g.Counts.RunnerOnBase[b]);
  w.Text(Data::DayNight, std::string_view(&g.Records.DayNight, 1));
  w.Number(Data::ShowEstimatedPitchCounts, store::League().LeagueRules.ShowEstimatedPitchCounts);
  w.Number(Data::HideRealStats, store::League().LeagueRules.HideRealStats);
}

void TakeGameData(const FieldReader<GameDataField>& r) {
  game::GameState& g = game::Game();
  GameDataFields(r);
  store::ParkTables& parks = store::Ballparks();
  const int park = r.Value(Data::CurrentPark);
  parks.CurrentPark = park >= 1 && park <= store::kParkCount ? park : 1;
  int kind = -1;
  r.Number(Data::ParkImageKind, kind);
  if (kind >= 0) parks.ParkImageKind = static_cast<store::ParkPhotoKind>(kind);
  // The remote draws the host's park: its picture of the home season's era
  // (the era sent is the one the season gives).
  const int home = Sides().SideTeam[2];
  store::SelectParkConfiguration(IsTeamNumber(home) ? store::Teams(home).Season : 0);
  parks.ParkImageFile = store::EraPhoto(store::Parks(parks.CurrentPark), parks.ParkImageEra, parks.ParkImageKind).Str();
  gamescreen::LoadParkImage();
  // The game start here laid out the labels of the park it knew; the
  // host's park takes those of the picture it now shows.
  store::SetDefaultParkWalls();
  g.GameType = r.Text(Data::GameType) == "E" ? store::GameKind::Exhibition : store::GameKind::League;
  for (int b = 1; b <= 3; ++b) {
    const int slot = r.Value(Data::RunnerOnBase, b - 1);
    g.Counts.RunnerOnBase[b] = slot >= 1 && slot <= kLastSlot ? slot : 0;
  }
  const std::string_view dayNight = r.Text(Data::DayNight);
  if (dayNight == "D" || dayNight == "N") g.Records.DayNight = dayNight.front();
  r.Number(Data::ShowEstimatedPitchCounts, store::League().LeagueRules.ShowEstimatedPitchCounts);
  r.Number(Data::HideRealStats, store::League().LeagueRules.HideRealStats);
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

// The sides' designated-hitter marks are not among the game data's bytes,
// and the game start here worked them out from the last game's teams: a
// side bats a designated hitter in a DH game until its pitcher holds one
// of the nine batting spots, the rule the lineup message keeps.
void KeepDesignatedHitters() {
  game::GameState& g = game::Game();
  for (int side = 1; side <= 2; ++side) {
    bool pitcherBats = false;
    for (int spot = 1; spot <= 9; ++spot) pitcherBats = pitcherBats || g.Counts.BattingOrderPosition(side, spot) == 1;
    g.Rules.SideUsesDH[side] = g.Lineup.UseDHThisGame && !pitcherBats;
  }
}

// Each game of a session starts with neither lineup ready: the marks the
// last game left would start this one at one side's "Ok".
void ForgetLineupsReady() {
  Connection().OpponentLineupReady = false;
  teams::Card().ReadyToPlay = false;
}

// A session's next game closes the box score or "Game Done" window the
// last one left up. A report opened during a game stays, and the game with
// it, when the host sends its rules again.
bool CloseLastGameEnd() {
  if (!engine::LeaveGameEndToNextGame()) return false;
  PeerWindowTable().HideGameEndWindows();
  return true;
}

}  // namespace

void SendRules() {
  if (game::Game().IsInternetClient) return;
  MessageBuffer<kRulesMessage.Length>& m = Buffer<kRulesMessage.Length>();
  m.Start(kRulesMessage.Message, '\0');
  FieldWriter(m.Payload(), kRulesMessage).Image(RulesField::Rules, 0, store::League().LeagueRules);
  SendFromHost(m.View());
}

void ReceiveRules(std::span<const char> message) {
  game::GameState& g = game::Game();
  g.IsInternetClient = true;
  g.GameInProgress = true;
  if (CloseLastGameEnd()) engine::InitializeGame();
  store::LeagueRulesRecord& own = store::League().LeagueRules;
  store::LeagueRulesRecord sent = own;
  FieldReader(message, kRulesMessage).Image(RulesField::Rules, 0, sent);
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
  MessageBuffer<kNetGameDataRecord.Length>& m = Buffer<kNetGameDataRecord.Length>();
  m.Start(kNetGameDataRecord.Message, '\0');
  PutGameData(m.Payload());
  g.LocalInternetSide = Connection().HostSide;
  ForgetLineupsReady();
  SendFromHost(m.View());
}

void ReceiveGameData(std::span<const char> message) {
  game::GameState& g = game::Game();
  ConnectionState& link = Connection();
  const FieldReader r(message, kNetGameDataRecord);
  if (!r.Whole()) return;
  g.Play.Calls = {};
  g.PitchersUsed = {};
  g.PitchesThrown = {};
  g.GameUnderWay = false;
  CloseLastGameEnd();
  g.GameInProgress = true;
  ForgetLineupsReady();
  TakeGameData(r);
  KeepDesignatedHitters();
  link.CallTurnSide = g.Counts.FieldingSide;
  g.Turns.SideToCall = g.Counts.FieldingSide;
  link.HostSide = link.RemoteSide == 1 ? 2 : 1;
  g.LocalInternetSide = link.RemoteSide;
  g.IsInternetClient = true;
  g.IsInternetHost = false;
}

void SendTeamGameData() {
  MessageBuffer<kTeamGameDataMessage.Length>& m = Buffer<kTeamGameDataMessage.Length>();
  m.Start(kTeamGameDataMessage.Message, '\0');
  FieldWriter w(m.Payload(), kTeamGameDataMessage);
  for (int s = 1; s <= 2; ++s) {
    const int team = Sides().SideTeam[s];
    if (IsTeamNumber(team)) w.Image(TeamGameDataField::Teams, s - 1, store::Teams(team));
  }
  SendFromHost(m.View());
}

void ReceiveTeamGameData(std::span<const char> message) {
  const FieldReader r(message, kTeamGameDataMessage);
  for (int s = 1; s <= 2; ++s) {
    const int team = Sides().SideTeam[s];
    if (IsTeamNumber(team)) r.Image(TeamGameDataField::Teams, s - 1, store::Teams(team));
  }
}

// Every slot goes, an empty one with its empty records, because the remote
// counts on all 200.
void SendPlayerGameData(int side, int slot) {
  if (side < 1 || side > 2 || slot < 1 || slot > kLastSlot) return;
  MessageBuffer<kPlayerGameDataMessage.Length>& m = Buffer<kPlayerGameDataMessage.Length>();
  m.Start(kPlayerGameDataMessage.Message, '\0');
  FieldWriter w(m.Payload(), kPlayerGameDataMessage);
  w.Image(PlayerGameDataField::Player, 0, Sides().SidePlayers(side, slot));
  w.Image(PlayerGameDataField::Player2, 0, Sides().SidePlayers2(side, slot));
  w.Number(PlayerGameDataField::Side, side);
  w.Number(PlayerGameDataField::Slot, slot);
  SendFromHost(m.View());
}

void ReceivePlayerGameData(std::span<const char> message) {
  const FieldReader r(message, kPlayerGameDataMessage);
  int side = 0;
  int slot = 0;
  r.Number(PlayerGameDataField::Side, side);
  r.Number(PlayerGameDataField::Slot, slot);
  if (side == 0 || slot == 0) return;
  store::PlayerRecord& player = Sides().SidePlayers(side, slot);
  r.Image(PlayerGameDataField::Player, 0, player);
  r.Image(PlayerGameDataField::Player2, 0, Sides().SidePlayers2(side, slot));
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
  MessageBuffer<kPlayerPlayoffDataMessage.Length>& m = Buffer<kPlayerPlayoffDataMessage.Length>();
  m.Start(kPlayerPlayoffDataMessage.Message, '\0');
  FieldWriter w(m.Payload(), kPlayerPlayoffDataMessage);
  for (int s = 1; s <= 2; ++s) {
    for (int p = 1; p <= kLastSlot; ++p) {
      w.Image(PlayerPlayoffDataField::PlayoffStats, Packed(s, p), Sides().SidePlayoffStats(s, p));
    }
  }
  SendFromHost(m.View());
}

void ReceivePlayerPlayoffData(std::span<const char> message) {
  const FieldReader r(message, kPlayerPlayoffDataMessage);
  for (int s = 1; s <= 2; ++s) {
    for (int p = 1; p <= kLastSlot; ++p) {
      r.Image(PlayerPlayoffDataField::PlayoffStats, Packed(s, p), Sides().SidePlayoffStats(s, p));
    }
  }
}

void SendManagerRecord(int side) {
  if (side < 1 || side > 2 || !IsTeamNumber(Sides().SideTeam[side])) return;
  const WireLayout<ManagerField>& layout = side == 1 ? kManager1Message : kManager2Message;
  MessageBuffer<kManager1Message.Length>& m = Buffer<kManager1Message.Length>();
  m.Start(layout.Message, '\0');
  FieldWriter(m.Payload(), layout).Image(ManagerField::Manager, 0, store::Managers(Sides().SideTeam[side]));
  SendFromHost(m.View());
}

void ReceiveManagerRecord(std::span<const char> message, int side) {
  if (side < 1 || side > 2 || !IsTeamNumber(Sides().SideTeam[side])) return;
  store::ManagerRecord& manager = store::Managers(Sides().SideTeam[side]);
  FieldReader(message, side == 1 ? kManager1Message : kManager2Message).Image(ManagerField::Manager, 0, manager);
  PlainNameOnly(manager.VictorySong);
  PlainNameOnly(manager.ManagerPhoto);
}

// The count travels whole; only the first 220 entries go with it.
void SendPreGamePbpLines() {
  const game::CurrentPlay& play = game::Game().Play;
  MessageBuffer<kNetPreGameLinesRecord.Length>& m = Buffer<kNetPreGameLinesRecord.Length>();
  m.Start(kNetPreGameLinesRecord.Message, '\0');
  FieldWriter w(m.Payload(), kNetPreGameLinesRecord);
  w.Number(PreGameLinesField::PitchLogCount, play.PitchLogCount);
  for (int k = 1; k <= kPitchLogSent; ++k) {
    game::PitchLogEntry sent = play.PitchLog[k];
    sent.Spare = store::SpareBytes<10>{};
    w.Image(PreGameLinesField::PitchLog, k - 1, sent);
  }
  SendFromHost(m.View());
}

void ReceivePreGamePbpLines(std::span<const char> message) {
  game::CurrentPlay& play = game::Game().Play;
  const FieldReader r(message, kNetPreGameLinesRecord);
  if (!r.Whole()) return;
  play.PitchLogCount = std::clamp(r.Value(PreGameLinesField::PitchLogCount), 0, game::kPitchLogCapacity);
  for (int k = 1; k <= kPitchLogSent; ++k) r.Image(PreGameLinesField::PitchLog, k - 1, play.PitchLog[k]);
}

void SendAtBatText(int side) {
  if (side < 1 || side > 2) return;
  const game::Scoresheet& sheet = game::Game().Sheet;
  MessageBuffer<kNetAtBatTextRecord.Length>& m = Buffer<kNetAtBatTextRecord.Length>();
  m.Start(kNetAtBatTextRecord.Message, ' ');
  FieldWriter w(m.Payload(), kNetAtBatTextRecord);
  w.Number(AtBatTextField::Side, side);
  for (int k = 1; k <= game::kScoresheetColumns; ++k) {
    for (int s = 1; s <= kLastSlot; ++s) {
      w.Line(AtBatTextField::ScoresheetCells, 100 * (k - 1) + s - 1, sheet.ScoresheetCells(side, k)[s]);
    }
  }
  SendFromHost(m.View());
}

void ReceiveAtBatText(std::span<const char> message) {
  const FieldReader r(message, kNetAtBatTextRecord);
  int side = 0;
  r.Number(AtBatTextField::Side, side);
  if (side == 0) return;
  game::Scoresheet& sheet = game::Game().Sheet;
  for (int k = 1; k <= game::kScoresheetColumns; ++k) {
    for (int s = 1; s <= kLastSlot; ++s) {
      r.Line(AtBatTextField::ScoresheetCells, 100 * (k - 1) + s - 1, sheet.ScoresheetCells(side, k)[s]);
    }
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
