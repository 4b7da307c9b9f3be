#include <algorithm>
#include <string>

#include "exchange/internet/connection_state.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet/wire_fields.h"
#include "exchange/internet_play/internet_receives.h"
#include "exchange/internet_play/internet_sends.h"
#include "exchange/internet_play/peer_windows.h"
#include "exchange/internet_play/play_message.h"
#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "narration/play_display/play_by_play.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"

namespace zephra::exchange {

namespace {

constexpr std::size_t kBaseCoachMessage = 126;
constexpr std::size_t kChanceGridMessage = 220;
constexpr std::size_t kQuickPrintMessage = 520;
constexpr std::string_view kViewed = "CLIENT-VIEWED-PBP   ";

std::size_t At(int value) { return static_cast<std::size_t>(value); }

char Digit(int value) { return static_cast<char>('0' + std::clamp(value, 0, 9)); }

// The digits at the start of `text`; -1 when it starts with none.
int LeadingNumber(std::string_view text) {
  int n = -1;
  for (const char c : text) {
    if (c < '0' || c > '9' || n > 999) break;
    n = (n < 0 ? 0 : n * 10) + (c - '0');
  }
  return n;
}

void PutLong(char* at, int value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) at[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

int LongAt(const std::uint8_t* at) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
                                   (static_cast<std::uint32_t>(at[2]) << 16) |
                                   (static_cast<std::uint32_t>(at[3]) << 24));
}

template <class Io>
void ChanceFields(Io& io) {
  game::GameState& g = game::Game();
  game::ChanceTable& t = g.Outcome.Chances;
  io.Double(0, t.HomeRunChance);
  io.Double(8, t.TripleChance);
  io.Double(16, t.DoubleChance);
  io.Double(24, t.HitChance);
  io.Double(32, t.WalkChance);
  io.Double(40, t.StrikeoutChance);
  io.Double(48, t.HitByPitchChance);
  io.Double(64, g.Outcome.Pitch.StrikeChance);
  io.Byte(72, g.PitchByPitchMode, 0, 1);
}

void SendViewed() { SendFromRemote(std::span<const char>(kViewed.data(), kViewed.size())); }

// While it works on a peer's message the remote stands on its own side.
void OwnSide() {
  const int side = game::Game().LocalInternetSide;
  if (side < 1 || side > 2) return;
  store::Cursor().CurrentSide = side;
  store::Cursor().CurrentTeam = store::Sides().SideTeam[side];
}

}  // namespace

void SendBaseCoachQuery() {
  const game::GameState& g = game::Game();
  static MessageBuffer<kBaseCoachMessage> m;
  m.Start(Tag::BaseCoach, ' ');
  char* out = m.Payload();
  FieldWriter w(out);
  w.Text(0, 50, g.Play.Advance.BaseCoachQuestion.View());
  out[50] = Digit(g.Play.Advance.DecidingSide);
  out[51] = std::to_string(std::max(0, g.Play.FielderPosition))[0];
  w.Text(52, 3, std::to_string(std::clamp(g.Play.Advance.DecisionRunnerSlot, 0, 999)));
  w.Text(55, 50, g.Records.HitLabelText.View());
  out[105] = '0';
  SendFromHost(m.View());
}

void ReceiveBaseCoachQuery(std::span<const char> message) {
  FieldReader r(PayloadOf(message));
  const int side = LeadingNumber(r.Text(50, 1));
  const int fielder = LeadingNumber(r.Text(51, 1));
  const int runner = LeadingNumber(r.Text(52, 3));
  PeerWindowTable().ReceiveBaseCoachQuestion(r.Text(0, 50), side, fielder, runner, platform::RightTrimmed(r.Text(55, 50)));
}

void SendBaseCoachChoice(bool yes) {
  std::array<char, 21> m{};
  m.fill(' ');
  std::string_view("BASECOACHCHOICE").copy(m.data(), 15);
  m[20] = yes ? 'Y' : 'N';
  SendFromRemote(m);
}

void SendCloseBaseChoice() {
  static constexpr std::string_view kClose = "CLOSEBASECHOICE     ";
  SendFromHost(std::span<const char>(kClose.data(), kClose.size()));
}

void SendChanceGrid() {
  if (game::Game().IsInternetClient) return;
  static MessageBuffer<kChanceGridMessage> m;
  m.Start(Tag::ChanceGrid, '\0');
  FieldWriter w(m.Payload());
  ChanceFields(w);
  SendFromHost(m.View());
}

void ReceiveChanceGrid(std::span<const char> message) {
  FieldReader r(PayloadOf(message));
  ChanceFields(r);
  const store::Cursors kept = store::Cursor();
  OwnSide();
  gamescreen::DisplayOutcomeAnalysis();
  store::Cursor() = kept;
}

// The newest line as the host redraws it; the host's own count of lines
// stays as it is, only the copy names at most line 40.
bool SendQuickPrint() {
  const game::GameState& g = game::Game();
  if (g.IsInternetClient) return false;
  const int line = std::min(g.Play.PlayLineCount, kLinesSent);
  if (line < 1) return false;
  const game::CurrentPlay& p = g.Play;
  static MessageBuffer<kQuickPrintMessage> m;
  m.Start(Tag::QuickPrint, '\0');
  char* out = m.Payload();
  std::fill(out + 169, out + (kQuickPrintMessage - kTagWidth), '*');
  FieldWriter w(out);
  out[0] = static_cast<char>(line);
  w.Text(1, 40, p.PlayLines[line].View());
  w.Text(41, 1, " ");
  PutShort(out + 43, p.Cues.PlayMarkerCode[line]);
  PutShort(out + 45, p.PlayEffectSounds[line]);
  PutShort(out + 47, p.PlayCrowdSounds[line]);
  PutShort(out + 49, p.PlayExtraSounds[line]);
  for (int j = 1; j <= 3; ++j) {
    PutLong(out + 63 + 4 * At(j - 1), SpotCode(p.Cues.PlayPathTop(line, j)));
    PutLong(out + 83 + 4 * At(j - 1), p.Steal.RunnerTargetBase[j]);
  }
  PutLong(out + 79, SpotCode(p.Cues.PlayBallTop[line]));
  for (int j = 1; j <= 9; ++j) PutLong(out + 131 + 4 * At(j - 1), SpotCode(p.Cues.PlayThrowTop(line, j)));
  out[167] = static_cast<char>(ClampedByte(g.Step.ThrowTargetBase));
  out[168] = static_cast<char>(static_cast<std::int8_t>(std::clamp(p.Cues.PlayFieldingGrade[line], -9, 9)));
  Connection().PeerViewedPlayFlag = false;
  if (SendFromHost(m.View())) return true;
  Connection().PeerViewedPlayFlag = true;
  return false;
}

void ReceiveQuickPrint(std::span<const char> message) {
  game::GameState& g = game::Game();
  const std::uint8_t* in = PayloadOf(message);
  const int line = std::min<int>(in[0], kLinesSent);
  if (line >= 1) {
    game::CurrentPlay& p = g.Play;
    FieldReader r(in);
    p.PlayLineCount = line;
    p.PlayLines[line] = platform::Trimmed(r.Text(1, 40));
    r.Short(43, p.Cues.PlayMarkerCode[line], 0, 999);
    r.Short(45, p.PlayEffectSounds[line], 0, 255);
    r.Short(47, p.PlayCrowdSounds[line], 0, 255);
    r.Short(49, p.PlayExtraSounds[line], 0, 255);
    r.Byte(167, g.Step.ThrowTargetBase, 0, 4);
    p.Cues.PlayFieldingGrade[line] = std::clamp<int>(static_cast<std::int8_t>(in[168]), -9, 9);
    int left = 0;
    int top = 0;
    for (int j = 1; j <= 3; ++j) {
      const int target = LongAt(in + 83 + 4 * At(j - 1));
      p.Steal.RunnerTargetBase[j] = target >= 0 && target <= 4 ? target : 0;
      if (!SpotOf(LongAt(in + 63 + 4 * At(j - 1)), left, top)) continue;
      p.Cues.PlayPathTop(line, j) = top;
      p.Cues.PlayPathLeft(line, j) = left;
    }
    if (SpotOf(LongAt(in + 79), left, top)) {
      p.Cues.PlayBallTop[line] = top;
      p.Cues.PlayBallLeft[line] = left;
    }
    for (int j = 1; j <= 9; ++j) {
      if (!SpotOf(LongAt(in + 131 + 4 * At(j - 1)), left, top)) continue;
      p.Cues.PlayThrowTop(line, j) = top;
      p.Cues.PlayThrowLeft(line, j) = left - 100;
    }
    narration::RefreshPlayByPlay();
  }
  SendViewed();
  OwnSide();
}

}  // namespace zephra::exchange
