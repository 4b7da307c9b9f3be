#include "exchange/internet_play/play_message.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/turns/show_play_result.h"
#include "exchange/internet/connection_state.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet/peer_wait.h"
#include "exchange/internet/wire_fields.h"
#include "exchange/internet_play/internet_receives.h"
#include "exchange/internet_play/internet_sends.h"
#include "game/game_view.h"
#include "game/helpers/marker_spots.h"
#include "game/helpers/matchup_players.h"
#include "game/state.h"
#include "platform/dialogs.h"
#include "store/basics/display_random.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"

namespace zephra::exchange {

namespace {

constexpr std::size_t kPlayMessage = 6980;
constexpr std::size_t kImage = 6627;
constexpr std::size_t kCountAt = 15;
constexpr std::size_t kLinesAt = 16;
constexpr std::size_t kMarkerAt = 2442;
constexpr std::size_t kThrowLeftAt = 2522;
constexpr std::size_t kThrowTopAt = 3242;
constexpr std::size_t kPathLeftAt = 3962;
constexpr std::size_t kPathTopAt = 4282;
constexpr std::size_t kEffectAt = 4757;
constexpr std::size_t kCrowdAt = 4808;
constexpr std::size_t kExtraAt = 4859;
constexpr std::size_t kCrowdVolumeAt = 4910;
constexpr std::size_t kBallLeftAt = 5791;
constexpr std::size_t kBallTopAt = 5871;
constexpr std::size_t kMarkerFlagsAt = 6032;
constexpr std::size_t kGradeAt = 6161;
constexpr std::size_t kDoubleKindAt = 4700;
constexpr int kPathPointsSent = 4;
constexpr int kLastSlot = 100;
constexpr int kLastPosition = 10;

std::size_t At(int value) { return static_cast<std::size_t>(value); }

constexpr std::array<std::string_view, 8> kDoubleKindTexts = {
    "", "HUSTLE", "LINEDRIVE", "GROUND", "FLY", "GR-FLY", "GR-INTERFERENCE", "IF-COLLISION"};

// The single values of the record, walked alike by the host's writer and
// the remote's reader; the ranges are those a remote table can take.
template <class Io>
void SingleFields(Io& io) {
  game::GameState& g = game::Game();
  game::CurrentPlay& p = g.Play;
  game::GameCounts& c = g.Counts;
  io.Code(2416, 20, p.Continuation, static_cast<int>(game::ContinuationCode::StretchTriple) + 1);
  io.Byte(2436, p.Advance.DecidingSide, 0, 2);
  io.Byte(2437, g.Step.BallsBeforePitch, 0, 4);
  io.Byte(2438, g.Step.StrikesBeforePitch, 0, 3);
  io.Byte(2439, g.Step.PitchSpeed);
  io.Byte(2440, c.Balls, 0, 4);
  io.Byte(2441, c.Strikes, 0, 3);
  io.Byte(4602, g.Outcome.BatterHand, 1, 2);
  io.Byte(4603, p.FielderPosition, 0, kLastPosition);
  io.Code(4604, 30, p.ChanceResult, static_cast<int>(game::ResultCode::Unhandled) + 1);
  io.Code(4634, 30, p.Result, static_cast<int>(game::ResultCode::Unhandled) + 1);
  io.Short(4664, p.HitLocation, 0, 999);
  io.Flag(4666, p.ThrowToCoverFlag);
  io.Flag(4667, p.FielderCoversBase);
  io.Code(4680, 2, p.HitDepthDetail, static_cast<int>(game::BallDepth::LongPlusPlus) + 1);
  io.Code(4682, 2, p.HitDepth, static_cast<int>(game::BallDepth::LongPlusPlus) + 1);
  io.Byte(4684, p.BuntPhraseFlag);
  io.Code(4685, 15, p.BattedBallType, static_cast<int>(game::BattedBall::InfieldCollision) + 1);
  io.Line(4755, 2, g.Step.ErrorCodeText);
  io.Flag(5789, p.Calls.BuntOn);
  io.Flag(5790, p.Calls.PickoffAttempt);
  io.Bit(5954, g.Records.RainDelayOccurred);
  io.Line(5957, 1, p.RunnerSafe);
  io.Short(5958, g.Scoring.HitDistance, 0, 999);
  for (int k = 1; k <= 3; ++k) {
    io.Byte(5960 + At(k), p.Steal.RunnerTargetBase[k], 0, 4);
    io.Byte(5965 + At(k), p.MarkedLines[k], 0, kLinesSent);
    io.Flag(6017 + At(k), p.Calls.RunnerGoing[k]);
  }
  io.Byte(5970, p.HomeRunPlayLine, 0, kLinesSent);
  io.Byte(5996, p.BootFlag);
  io.Code(6007, 10, p.Calls.Strategy, static_cast<int>(game::PitchStrategy::Aggressive) + 1);
  io.Flag(6017, p.Calls.RunnersGoing);
  io.Flag(6023, g.Scoring.DoublePlayRecorded);
  io.Byte(6028, p.PopUpCode);
  io.Byte(6074, p.FoulErrorFlag);
  // The game's time so far, which only the host works out: the remote's
  // box shows the host's.
  io.Byte(6136, g.Records.GameTimeHours, 0, 99);
  io.Byte(6137, g.Records.GameTimeMinutes, 0, 59);
  io.Line(6138, 4, g.Records.GameTimeMinutesText);
  io.Byte(6142, p.PitchIncidentFlag1);
  io.Byte(6143, p.PitchIncidentFlag2);
  io.Byte(6144, p.PitchIncidentFlag3);
  io.Byte(6157, p.SlideKind);
  io.Code(6263, 15, p.Calls.Outfield, static_cast<int>(game::OutfieldAlignment::NoDoubles) + 1);
  io.Code(6278, 15, p.Calls.Infield, static_cast<int>(game::InfieldAlignment::InThird) + 1);
  io.Byte(6396, p.OutsBeforePlay, 0, 3);
  io.Byte(6443, g.Records.ForcedPitchingChange, 0, 2);
  io.Byte(6495, p.GrounderPhraseDone);
  io.Byte(6540, g.Step.ThrowTargetBase, 0, 4);
  io.Byte(6548, p.UnassistedFlag);
  io.Byte(6549, p.NoDoublesPhraseFlag);
  io.Byte(6550, p.WallCatchChance);
  io.Flag(6551, p.CollisionFlag);
  io.Byte(6553, p.ErrorFielderSlot, 0, kLastSlot);
  io.Byte(6618, p.InjuredPlayerSlot, 0, kLastSlot);
  io.Byte(6619, p.InjuredPlayerSide, 0, 2);
  io.Byte(6620, p.StealRunnerSlot, 0, kLastSlot);
  io.Byte(6621, p.PlayEventFlagB);
  io.Byte(6622, p.WeakGrounderFlag);
  io.Byte(6623, p.FlyPhraseFlag);
  io.Byte(6624, p.PlayEventFlagA);
}

// The tables of each play line 1..40.
template <class Io>
void LineFields(Io& io, int line) {
  game::CurrentPlay& p = game::Game().Play;
  const std::size_t k = At(line);
  io.Byte(kEffectAt + k, p.PlayEffectSounds[line]);
  io.Byte(kCrowdAt + k, p.PlayCrowdSounds[line]);
  io.Byte(kExtraAt + k, p.PlayExtraSounds[line]);
  io.Double(kCrowdVolumeAt + 8 * k, p.PlayCrowdVolumes[line]);
  io.Short(kGradeAt + 2 * k, p.Cues.PlayFieldingGrade[line], -9, 9);
}

template <class Io>
void LineMarks(Io& io, int line) {
  game::PlayLineCues& cues = game::Game().Play.Cues;
  io.Short(kMarkerAt + 2 * At(line - 1), cues.PlayMarkerCode[line], 0, 999);
  io.Byte(kMarkerFlagsAt + At(line), cues.PlayMarkerFlags[line]);
}

void SetTop(char* at, int top) { PutShort(at, SpotCode(top)); }

void PutPoints(char* out) {
  const game::PlayLineCues& cues = game::Game().Play.Cues;
  for (int line = 1; line <= kLinesSent; ++line) {
    const std::size_t l = At(line - 1);
    for (int j = 1; j <= 9; ++j) {
      PutShort(out + kThrowLeftAt + 2 * (9 * l + At(j - 1)), cues.PlayThrowLeft(line, j));
      SetTop(out + kThrowTopAt + 2 * (9 * l + At(j - 1)), cues.PlayThrowTop(line, j));
    }
    for (int j = 1; j <= 3; ++j) {
      PutShort(out + kPathLeftAt + 2 * (kPathPointsSent * l + At(j - 1)), cues.PlayPathLeft(line, j));
      SetTop(out + kPathTopAt + 2 * (kPathPointsSent * l + At(j - 1)), cues.PlayPathTop(line, j));
    }
    PutShort(out + kBallLeftAt + 2 * l, cues.PlayBallLeft[line]);
    SetTop(out + kBallTopAt + 2 * l, cues.PlayBallTop[line]);
  }
}

// Each point whose code names a spot is put on this machine's spot.
void TakePoints(const std::uint8_t* in) {
  game::PlayLineCues& cues = game::Game().Play.Cues;
  int left = 0;
  int top = 0;
  for (int line = 1; line <= kLinesSent; ++line) {
    const std::size_t l = At(line - 1);
    for (int j = 1; j <= 9; ++j) {
      if (!SpotOf(ShortAt(in + kThrowTopAt + 2 * (9 * l + At(j - 1))), left, top)) continue;
      cues.PlayThrowTop(line, j) = top;
      cues.PlayThrowLeft(line, j) = left - 100;
    }
    for (int j = 1; j <= 3; ++j) {
      if (!SpotOf(ShortAt(in + kPathTopAt + 2 * (kPathPointsSent * l + At(j - 1))), left, top)) continue;
      cues.PlayPathTop(line, j) = top;
      cues.PlayPathLeft(line, j) = left;
    }
    if (SpotOf(ShortAt(in + kBallTopAt + 2 * l), left, top)) {
      cues.PlayBallTop[line] = top;
      cues.PlayBallLeft[line] = left;
    }
  }
}

void PutRunnersAndBases(char* out) {
  const game::GameState& g = game::Game();
  for (int base = 1; base <= 7; ++base) {
    const int slot = base <= 3 ? g.Counts.RunnerOnBase[base] : 0;
    out[4668 + At(base - 1)] = static_cast<char>(ClampedByte(slot));
  }
  FieldWriter(out).Text(5951, 3, game::Text(g.Counts.BaseSituation));
  FieldWriter(out).Text(kDoubleKindAt, 15, kDoubleKindTexts[static_cast<std::size_t>(g.Play.Double)]);
  FieldWriter(out).Double(5988, g.Play.BallHangTime);
  out[5733] = static_cast<char>(ClampedByte(store::Setup().DisplayVideoChalkboard));
}

// The bases are the remote's own: rebuilt from the runners that arrive.
void TakeRunnersAndBases(const std::uint8_t* in) {
  game::GameState& g = game::Game();
  g.Play.BasesBeforePlay = g.Counts.BaseSituation;
  int bits = 0;
  for (int base = 1; base <= 3; ++base) {
    const int slot = in[4668 + At(base - 1)];
    g.Counts.RunnerOnBase[base] = slot >= 1 && slot <= kLastSlot ? slot : 0;
    if (g.Counts.RunnerOnBase[base] != 0) bits |= 1 << (base - 1);
  }
  g.Counts.BaseSituation = static_cast<game::BaseState>(bits);
  const std::string_view kind = platform::Trimmed(FieldReader(in).Text(kDoubleKindAt, 15));
  for (std::size_t i = 0; i < kDoubleKindTexts.size(); ++i) {
    if (kDoubleKindTexts[i] == kind) g.Play.Double = static_cast<game::DoubleKind>(i);
  }
  double hang = 0;
  FieldReader(in).Double(5988, hang);
  if (std::abs(hang) < 1e6) g.Play.BallHangTime = static_cast<int>(std::lround(hang));
}

void ClearPoints() {
  game::CurrentPlay& p = game::Game().Play;
  p.Steal.RunnerTargetBase = {};
  p.Cues.PlayPathLeft = {};
  p.Cues.PlayPathTop = {};
  p.Cues.PlayThrowLeft = {};
  p.Cues.PlayThrowTop = {};
  p.Cues.PlayMarkerCode = {};
}

void WriteClosedStatus() {
  const std::filesystem::path folder = store::Folders().DataRoot.parent_path();
  std::ofstream out(folder / "Baseball-status.txt", std::ios::trunc);
  out << "\"Closed\"\n";
}

// A remote of another edition cannot show the host's plays: the game
// window goes and the connection ends, which ends the host's wait too.
void RefuseEdition() {
  const std::string text = "Incompatible Game Editions! Your opponent is NOT running the " +
                           std::to_string(store::EditionYear) + " game. Game screen will be closed.";
  platform::Tell(text, "Incompatible Game Editions!");
  WriteClosedStatus();
  game::CurrentGameView().HideForNewGame();
  RemoteLink().Close();
}

bool OneOfLocations(int location, std::initializer_list<int> set) {
  for (const int v : set) {
    if (v == location) return true;
  }
  return false;
}

int RightOrShort(int location, int hand) {
  if (OneOfLocations(location, {89, 9, 90, 4, 3, 43, 30})) return 4;
  if (OneOfLocations(location, {64, 1, 8})) return hand == 1 ? 4 : 6;
  return 6;
}

}  // namespace

int SpotCode(int top) {
  const game::MarkerSpotTable& spots = game::MarkerSpots();
  for (int k = 1; k <= 4; ++k) {
    if (spots.MarkerSpotTop[k] == top) return k;
  }
  return 0;
}

bool SpotOf(int code, int& left, int& top) {
  if (code < 1 || code > 4) return false;
  left = game::MarkerSpots().MarkerSpotLeft[code];
  top = game::MarkerSpots().MarkerSpotTop[code];
  return true;
}

int RemoteCutoffPosition() {
  const game::GameState& g = game::Game();
  const game::CurrentPlay& p = g.Play;
  const int location = p.HitLocation;
  const int hand = g.Outcome.BatterHand;
  switch (p.Result) {
    case game::ResultCode::HomeRun:
      return p.FielderPosition == 9 || (p.FielderPosition == 8 && hand == 2) ? 4 : 6;
    case game::ResultCode::Double: {
      const game::DoubleKind k = p.Double;
      const bool none = k == game::DoubleKind::Hustle || k == game::DoubleKind::Ground ||
                        k == game::DoubleKind::InfieldCollision || k == game::DoubleKind::LineDrive;
      return none ? 0 : RightOrShort(location, hand);
    }
    case game::ResultCode::Triple:
      if (OneOfLocations(location, {70, 7, 78, 50, 5, 56, 8, 89, 64, 1, 4})) {
        return p.ExtraBaseHitFlag == 0 ? 0 : 6;
      }
      return OneOfLocations(location, {9, 90, 3, 43, 30}) ? 4 : 6;
    case game::ResultCode::FlyOut: {
      bool deep = p.HitDepthDetail == game::BallDepth::LongPlus || p.HitDepthDetail == game::BallDepth::LongPlusPlus;
      if (!deep && p.HitDepthDetail == game::BallDepth::Long && store::DisplayRandomInt(2) == 1) {
        const store::PlayerRecord* fielder = game::FielderAt(p.FielderPosition);
        deep = (fielder != nullptr ? fielder->OutfieldArm : 0) <= store::DisplayRandomInt(10);
      }
      return deep ? RightOrShort(location, hand) : 0;
    }
    default:
      return 0;
  }
}

bool SendPlayByPlay() {
  game::GameState& g = game::Game();
  if (g.IsInternetClient) return false;
  ConnectionState& c = Connection();
  c.PlaySendComplete = false;
  c.PlaySendPending = true;
  c.PeerViewedPlayFlag = false;
  static MessageBuffer<kPlayMessage> m;
  m.Start(Tag::PlayByPlay, '\0');
  char* out = m.Payload();
  std::fill(out + kImage, out + (kPlayMessage - kTagWidth), '*');
  PutShort(out, store::EditionYear);
  out[kCountAt] = static_cast<char>(ClampedByte(g.Play.PlayLineCount));
  const int lines = std::min(g.Play.PlayLineCount, kLinesSent);
  FieldWriter writer(out);
  for (int line = 1; line <= lines; ++line) {
    writer.Text(kLinesAt + 60 * At(line - 1), 60, g.Play.PlayLines[line].View());
    LineFields(writer, line);
  }
  for (int line = 1; line <= kLinesSent; ++line) LineMarks(writer, line);
  SingleFields(writer);
  PutPoints(out);
  PutRunnersAndBases(out);
  if (SendFromHost(m.View())) return true;
  c.PlaySendPending = false;
  c.PeerViewedPlayFlag = true;
  return false;
}

void AwaitPlaySent() {
  ConnectionState& c = Connection();
  if (!c.PlaySendPending) return;
  AwaitPeer([] { return Connection().PlaySendComplete; }, kPlayWaitSeconds);
  c.PlaySendPending = false;
  c.PlaySendComplete = false;
}

void AwaitPlayViewed() {
  AwaitPeer([] { return Connection().PeerViewedPlayFlag; }, kPlayWaitSeconds);
}

void ShowLineToRemote() {
  if (SendQuickPrint()) AwaitPlayViewed();
}

bool TakePlayByPlay(std::span<const char> message) {
  game::GameState& g = game::Game();
  if (message.size() < kPlayMessage) return false;
  const std::uint8_t* in = PayloadOf(message);
  ClearPoints();
  FieldReader reader(in);
  SingleFields(reader);
  TakeRunnersAndBases(in);
  g.Play.CutoffPosition = RemoteCutoffPosition();
  const int lines = std::min<int>(in[kCountAt], kLinesSent);
  g.Play.PlayLineCount = lines;
  for (int line = 1; line <= kLinesSent; ++line) LineMarks(reader, line);
  for (int line = 1; line <= lines; ++line) {
    g.Play.PlayLines[line] = platform::Trimmed(reader.Text(kLinesAt + 60 * At(line - 1), 60));
    LineFields(reader, line);
  }
  TakePoints(in);
  g.ZoomTarget = std::string_view("N");
  if (ShortAt(in) != store::EditionYear) {
    RefuseEdition();
    return false;
  }
  return true;
}

void ReceivePlayByPlay(std::span<const char> message) {
  if (!TakePlayByPlay(message)) return;
  engine::ShowPlayResult();
  static constexpr std::string_view kViewed = "CLIENT-VIEWED-PBP   ";
  SendFromRemote(std::span<const char>(kViewed.data(), kViewed.size()));
}

}  // namespace zephra::exchange
