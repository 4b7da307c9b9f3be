/*
 * Sends and takes the messages for base-running decisions, outcome chances and the newest play
 * line. The host asks the remote a question, the remote answers with one letter, and the host can
 * close the question again. Sends copy fields out of the shared game state through a message's
 * table, and receives find them through the same table. After a play line the remote sends an
 * acknowledgement, and the host's PeerViewedPlayFlag is false between the two.
 */
#include <algorithm>
#include <string>

#include "exchange/internet/coach_layouts.h"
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

using Coach = BaseCoachField;
using Grid = ChanceGridField;
using Print = QuickPrintField;
// A message that is only its tag, padded with blanks to 20 characters.
constexpr std::string_view kViewed = "CLIENT-VIEWED-PBP   ";

// One list serves both directions: Io is a FieldWriter when sending and a const FieldReader when
// receiving. A field added here is therefore both sent and taken, and it must use a call that both
// classes have.
template <class Io>
void ChanceFields(Io& io) {
  game::GameState& g = game::Game();
  game::ChanceTable& t = g.Outcome.Chances;
  io.Double(Grid::HomeRunChance, t.HomeRunChance);
  io.Double(Grid::TripleChance, t.TripleChance);
  io.Double(Grid::DoubleChance, t.DoubleChance);
  io.Double(Grid::HitChance, t.HitChance);
  io.Double(Grid::WalkChance, t.WalkChance);
  io.Double(Grid::StrikeoutChance, t.StrikeoutChance);
  io.Double(Grid::HitByPitchChance, t.HitByPitchChance);
  io.Double(Grid::StrikeChance, g.Outcome.Pitch.StrikeChance);
  io.Number(Grid::PitchByPitchMode, g.PitchByPitchMode);
}

void SendViewed() { SendFromRemote(std::span<const char>(kViewed.data(), kViewed.size())); }

// While it works on a peer's message the remote stands on its own side.
void OwnSide() {
  const int side = game::Game().LocalInternetSide;
  // Until a valid side is known, the cursor stays where it is.
  if (side < 1 || side > 2) return;
  store::Cursor().CurrentSide = side;
  store::Cursor().CurrentTeam = store::Sides().SideTeam[side];
}

}  // namespace

void SendBaseCoachQuery() {
  const game::GameState& g = game::Game();
  // The buffer is static and reused by each call, so a call must not start while another is still
  // filling it.
  static MessageBuffer<kBaseCoachMessage.Length> m;
  m.Start(kBaseCoachMessage.Message, ' ');
  FieldWriter w(m.Payload(), kBaseCoachMessage);
  w.Line(Coach::BaseCoachQuestion, g.Play.Advance.BaseCoachQuestion);
  // The clamp keeps the side to one digit without a sign; the runner slot below is kept to three,
  // so 1200 would go as 999.
  w.Number(Coach::DecidingSide, std::clamp(g.Play.Advance.DecidingSide, 0, 9));
  // The first digit of the position.
  w.Number(Coach::FielderPosition, std::max(0, g.Play.FielderPosition));
  w.Number(Coach::BaseCoachRunnerSlot, std::clamp(g.Play.Advance.DecisionRunnerSlot, 0, 999));
  w.Line(Coach::HitLabelText, g.Records.HitLabelText);
  w.Number(Coach::FirstAndThirdBothGo, 0);
  SendFromHost(m.View());
}

// A number that does not arrive stays -1, which names no side, fielder or
// runner.
void ReceiveBaseCoachQuery(std::span<const char> message) {
  const FieldReader r(message, kBaseCoachMessage);
  // An incomplete message is dropped here, before any window is opened with half a question.
  if (!r.Whole()) return;
  int side = -1;
  int fielder = -1;
  int runner = -1;
  r.Number(Coach::DecidingSide, side);
  r.Number(Coach::FielderPosition, fielder);
  r.Number(Coach::BaseCoachRunnerSlot, runner);
  PeerWindowTable().ReceiveBaseCoachQuestion(r.Text(Coach::BaseCoachQuestion), side, fielder, runner,
                                             platform::RightTrimmed(r.Text(Coach::HitLabelText)));
}

void SendBaseCoachChoice(bool yes) {
  static MessageBuffer<kBaseCoachChoiceMessage.Length> m;
  m.Start(kBaseCoachChoiceMessage.Message, ' ');
  // The host takes this letter in either case and gives its window the entire message, tag
  // included.
  FieldWriter(m.Payload(), kBaseCoachChoiceMessage).Text(BaseCoachChoiceField::BaseCoachAsked, yes ? "Y" : "N");
  SendFromRemote(m.View());
}

void SendCloseBaseChoice() {
  static constexpr std::string_view kClose = "CLOSEBASECHOICE     ";
  SendFromHost(std::span<const char>(kClose.data(), kClose.size()));
}

void SendChanceGrid() {
  // The remote gets its chances from the host, so it has none to send.
  if (game::Game().IsInternetClient) return;
  static MessageBuffer<kNetChanceGridRecord.Length> m;
  m.Start(kNetChanceGridRecord.Message, '\0');
  FieldWriter w(m.Payload(), kNetChanceGridRecord);
  ChanceFields(w);
  SendFromHost(m.View());
}

void ReceiveChanceGrid(std::span<const char> message) {
  const FieldReader r(message, kNetChanceGridRecord);
  ChanceFields(r);
  // The remote's outcome box shows the analysed chances: the host sent
  // them from its analysis.
  game::Game().Outcome.AnalysisChances = game::Game().Outcome.Chances;
  // The drawing is done with the cursor on the remote's own side. The cursors are copied first and
  // put back after, so the caller does not find them moved.
  const store::Cursors kept = store::Cursor();
  OwnSide();
  gamescreen::DisplayOutcomeAnalysis();
  store::Cursor() = kept;
}

// The newest line as the host redraws it; the host's own count of lines
// stays as it is, only the copy names at most line 40.
bool SendQuickPrint() {
  const game::GameState& g = game::Game();
  // False means that no line went out: this is the remote, there is no line yet, or the send
  // failed.
  if (g.IsInternetClient) return false;
  const int line = std::min(g.Play.PlayLineCount, kLinesSent);
  if (line < 1) return false;
  const game::CurrentPlay& p = g.Play;
  static MessageBuffer<kNetQuickPrintRecord.Length> m;
  m.Start(kNetQuickPrintRecord.Message, '\0');
  FieldWriter w(m.Payload(), kNetQuickPrintRecord);
  std::fill_n(w.At(Print::Padding), kNetQuickPrintRecord[Print::Padding].Width, '*');
  w.Number(Print::PlayLineCount, line);
  w.Line(Print::PlayLine, p.PlayLines[line]);
  w.Text(Print::StretchSafeFlag, " ");
  w.Number(Print::PlayMarkerCode, p.Cues.PlayMarkerCode[line]);
  w.Number(Print::PlayEffectSounds, p.PlayEffectSounds[line]);
  w.Number(Print::PlayCrowdSounds, p.PlayCrowdSounds[line]);
  w.Number(Print::PlayExtraSounds, p.PlayExtraSounds[line]);
  for (int j = 1; j <= 3; ++j) {
    // The game's arrays count from 1 and a field's elements from 0, so j = 3 fills element 2. Only
    // the top is given to SpotCode; the receiver gets both left and top back from the one code.
    w.Number(Print::PlayPathTop, j - 1, SpotCode(p.Cues.PlayPathTop(line, j)));
    w.Number(Print::RunnerTargetBase, j - 1, p.Steal.RunnerTargetBase[j]);
  }
  w.Number(Print::PlayBallTop, SpotCode(p.Cues.PlayBallTop[line]));
  for (int j = 1; j <= kThrowPointsSent; ++j) {
    w.Number(Print::PlayThrowTop, j - 1, SpotCode(p.Cues.PlayThrowTop(line, j)));
  }
  w.Number(Print::ThrowTargetBase, g.Step.ThrowTargetBase);
  w.Number(Print::PlayFieldingGrade, std::clamp(p.Cues.PlayFieldingGrade[line], -9, 9));
  // The flag is lowered before the send, so an acknowledgement that comes quickly cannot be
  // overwritten. A failed send raises it again, since nobody will acknowledge a line that never
  // left.
  Connection().PeerViewedPlayFlag = false;
  if (SendFromHost(m.View())) return true;
  Connection().PeerViewedPlayFlag = true;
  return false;
}

// Where the spot code of element `k` puts its point on this machine's
// picture; false for a code that names no spot.
bool SpotAt(const FieldReader<QuickPrintField>& r, Print field, int k, int& left, int& top) {
  int code = 0;
  r.Number(field, k, code);
  return SpotOf(code, left, top);
}

void ReceiveQuickPrint(std::span<const char> message) {
  game::GameState& g = game::Game();
  const FieldReader r(message, kNetQuickPrintRecord);
  // The line number is used as an index, so it is held to the highest line sent; below 1 nothing
  // is stored.
  const int line = std::min(r.Value(Print::PlayLineCount), kLinesSent);
  if (line >= 1) {
    game::CurrentPlay& p = g.Play;
    p.PlayLineCount = line;
    p.PlayLines[line] = platform::Trimmed(r.Text(Print::PlayLine));
    r.Number(Print::PlayMarkerCode, p.Cues.PlayMarkerCode[line]);
    r.Number(Print::PlayEffectSounds, p.PlayEffectSounds[line]);
    r.Number(Print::PlayCrowdSounds, p.PlayCrowdSounds[line]);
    r.Number(Print::PlayExtraSounds, p.PlayExtraSounds[line]);
    r.Number(Print::ThrowTargetBase, g.Step.ThrowTargetBase);
    p.Cues.PlayFieldingGrade[line] = std::clamp(r.Value(Print::PlayFieldingGrade), -9, 9);
    int left = 0;
    int top = 0;
    for (int j = 1; j <= 3; ++j) {
      const int target = r.Value(Print::RunnerTargetBase, j - 1);
      // A base outside 0..4 becomes 0 instead of leaving the last play's target in place. It is
      // stored before the spot is tested, so a runner without a path point still gets his target.
      p.Steal.RunnerTargetBase[j] = target >= 0 && target <= 4 ? target : 0;
      // A code that names no spot leaves the point stored earlier for this line as it was.
      if (!SpotAt(r, Print::PlayPathTop, j - 1, left, top)) continue;
      p.Cues.PlayPathTop(line, j) = top;
      p.Cues.PlayPathLeft(line, j) = left;
    }
    if (SpotAt(r, Print::PlayBallTop, 0, left, top)) {
      p.Cues.PlayBallTop[line] = top;
      p.Cues.PlayBallLeft[line] = left;
    }
    for (int j = 1; j <= kThrowPointsSent; ++j) {
      if (!SpotAt(r, Print::PlayThrowTop, j - 1, left, top)) continue;
      p.Cues.PlayThrowTop(line, j) = top;
      // A throw's left is kept 100 less than the spot's: a spot at 340 is stored as 240. The path
      // and ball points above are stored unshifted.
      p.Cues.PlayThrowLeft(line, j) = left - 100;
    }
    narration::RefreshPlayByPlay();
  }
  // The acknowledgement goes out even when the line was not usable, because the host's flag stays
  // down until it comes.
  SendViewed();
  // Here the cursor stays on the remote's own side; it is not put back as it is after the chances.
  OwnSide();
}

}  // namespace zephra::exchange
