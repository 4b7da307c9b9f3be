/*
 * Carries one play from the host to the remote as a single fixed-length record, and paces the two
 * machines around it. SendPlayByPlay fills the record from the game state; TakePlayByPlay checks
 * length and edition, clears the old points and fills the remote's state, after which
 * ReceivePlayByPlay shows the play and reports it viewed. The field walkers are templates run by
 * both the writer and the reader, so the two ends cannot drift apart in fields or elements. On the
 * host, PlaySendPending, PlaySendComplete and PeerViewedPlayFlag track the message: SendPlayByPlay
 * sets them up, and the two waits then read them.
 */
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
#include "exchange/internet/play_layout.h"
#include "exchange/internet/wire_fields.h"
#include "exchange/internet_play/play_box_notes.h"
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

using F = PlayField;
using Writer = FieldWriter<PlayField>;
using Reader = FieldReader<PlayField>;
constexpr const WireLayout<PlayField>& kLayout = kNetPlayRecord;

// The index is the value of DoubleKind and the text is what travels, so the order must follow the
// enum. Index 3, for example, goes out as "GROUND" and is found again at 3.
constexpr std::array<std::string_view, 8> kDoubleKindTexts = {
    "", "HUSTLE", "LINEDRIVE", "GROUND", "FLY", "GR-FLY", "GR-INTERFERENCE", "IF-COLLISION"};

// The single values of the record, walked alike by the host's writer and
// the remote's reader; the ranges the remote takes are the table's.
template <class Io>
void SingleFields(Io& io) {
  // The references matter: the writer reads these variables and the reader stores into the same
  // ones. A field added here therefore travels without further code, but it needs its place in the
  // record's table.
  game::GameState& g = game::Game();
  game::CurrentPlay& p = g.Play;
  game::GameCounts& c = g.Counts;
  // The last argument of a Code line is the highest code plus one, here StretchTriple, so it must
  // grow with the enum.
  io.Code(F::ContinuationCode, p.Continuation, static_cast<int>(game::ContinuationCode::StretchTriple) + 1);
  io.Number(F::DecidingSide, p.Advance.DecidingSide);
  io.Number(F::BallsBeforePitch, g.Step.BallsBeforePitch);
  io.Number(F::StrikesBeforePitch, g.Step.StrikesBeforePitch);
  io.Number(F::PitchSpeed, g.Step.PitchSpeed);
  io.Number(F::Balls, c.Balls);
  io.Number(F::Strikes, c.Strikes);
  io.Number(F::BatterHand, g.Outcome.BatterHand);
  io.Number(F::FielderPosition, p.FielderPosition);
  io.Code(F::ChanceResultCode, p.ChanceResult, static_cast<int>(game::ResultCode::Unhandled) + 1);
  io.Code(F::ResultCode, p.Result, static_cast<int>(game::ResultCode::Unhandled) + 1);
  io.Number(F::HitLocation, p.HitLocation);
  io.Flag(F::ThrowToCoverFlag, p.ThrowToCoverFlag);
  io.Flag(F::FielderCoversBase, p.FielderCoversBase);
  io.Code(F::HitDepthDetail, p.HitDepthDetail, static_cast<int>(game::BallDepth::LongPlusPlus) + 1);
  io.Code(F::HitDepth, p.HitDepth, static_cast<int>(game::BallDepth::LongPlusPlus) + 1);
  io.Number(F::BuntPhraseFlag, p.BuntPhraseFlag);
  io.Code(F::BattedBallType, p.BattedBallType, static_cast<int>(game::BattedBall::InfieldCollision) + 1);
  io.Line(F::ErrorCodeText, g.Step.ErrorCodeText);
  io.Flag(F::BuntOn, p.Calls.BuntOn);
  io.Flag(F::PickoffAttempt, p.Calls.PickoffAttempt);
  io.Bit(F::RainDelayOccurred, g.Records.RainDelayOccurred);
  io.Line(F::RunnerSafe, p.RunnerSafe);
  io.Number(F::HitDistance, g.Scoring.HitDistance);
  // The wire indexes differ: for k = 1 the target base is element 1, while the marked line and the
  // going flag are element 0. Both ends pass through here, so they agree.
  for (int k = 1; k <= 3; ++k) {
    io.Number(F::RunnerTargetBase, k, p.Steal.RunnerTargetBase[k]);
    io.Number(F::MarkedLines, k - 1, p.MarkedLines[k]);
    io.Flag(F::RunnerGoing, k - 1, p.Calls.RunnerGoing[k]);
  }
  io.Number(F::HomeRunPlayLine, p.HomeRunPlayLine);
  io.Number(F::BootFlag, p.BootFlag);
  io.Code(F::PitchStrategy, p.Calls.Strategy, static_cast<int>(game::PitchStrategy::Aggressive) + 1);
  io.Flag(F::RunnersGoing, p.Calls.RunnersGoing);
  io.Flag(F::DoublePlayRecorded, g.Scoring.DoublePlayRecorded);
  io.Number(F::PopUpCode, p.PopUpCode);
  io.Number(F::FoulErrorFlag, p.FoulErrorFlag);
  // The game's time so far, which only the host works out: the remote's
  // box shows the host's.
  io.Number(F::GameTimeHours, g.Records.GameTimeHours);
  io.Number(F::GameTimeMinutes, g.Records.GameTimeMinutes);
  io.Line(F::GameTimeMinutesText, g.Records.GameTimeMinutesText);
  io.Number(F::PitchIncidentFlag1, p.PitchIncidentFlag1);
  io.Number(F::PitchIncidentFlag2, p.PitchIncidentFlag2);
  io.Number(F::PitchIncidentFlag3, p.PitchIncidentFlag3);
  io.Number(F::SlideKind, p.SlideKind);
  io.Code(F::OutfieldAlignment, p.Calls.Outfield, static_cast<int>(game::OutfieldAlignment::NoDoubles) + 1);
  io.Code(F::InfieldAlignment, p.Calls.Infield, static_cast<int>(game::InfieldAlignment::InThird) + 1);
  io.Number(F::OutsBeforePlay, p.OutsBeforePlay);
  io.Number(F::ForcedPitchingChange, g.Records.ForcedPitchingChange);
  io.Number(F::GrounderPhraseDone, p.GrounderPhraseDone);
  io.Number(F::ThrowTargetBase, g.Step.ThrowTargetBase);
  io.Number(F::UnassistedFlag, p.UnassistedFlag);
  io.Number(F::NoDoublesPhraseFlag, p.NoDoublesPhraseFlag);
  io.Number(F::WallCatchChance, p.WallCatchChance);
  io.Flag(F::CollisionFlag, p.CollisionFlag);
  io.Number(F::ErrorFielderSlot, p.ErrorFielderSlot);
  io.Number(F::InjuredPlayerSlot, p.InjuredPlayerSlot);
  io.Number(F::InjuredPlayerSide, p.InjuredPlayerSide);
  io.Number(F::StealRunnerSlot, p.StealRunnerSlot);
  io.Number(F::PlayEventFlagB, p.PlayEventFlagB);
  io.Number(F::WeakGrounderFlag, p.WeakGrounderFlag);
  io.Number(F::FlyPhraseFlag, p.FlyPhraseFlag);
  io.Number(F::PlayEventFlagA, p.PlayEventFlagA);
}

// The tables of each play line 1..40.
template <class Io>
void LineFields(Io& io, int line) {
  game::CurrentPlay& p = game::Game().Play;
  io.Number(F::PlayEffectSounds, line, p.PlayEffectSounds[line]);
  io.Number(F::PlayCrowdSounds, line, p.PlayCrowdSounds[line]);
  io.Number(F::PlayExtraSounds, line, p.PlayExtraSounds[line]);
  io.Double(F::PlayCrowdVolumes, line, p.PlayCrowdVolumes[line]);
  io.Number(F::PlayFieldingGrade, line, p.Cues.PlayFieldingGrade[line]);
}

template <class Io>
void LineMarks(Io& io, int line) {
  // The marker code sits at line - 1 and the marker flags at line. Unlike LineFields, this runs
  // for all kLinesSent lines, so marks past the last line of the play travel as well.
  game::PlayLineCues& cues = game::Game().Play.Cues;
  io.Number(F::PlayMarkerCode, line - 1, cues.PlayMarkerCode[line]);
  io.Number(F::PlayMarkerFlags, line, cues.PlayMarkerFlags[line]);
}

// Element `j` of line `line`'s points, `per` points a line.
int PointAt(int line, int j, int per) { return per * (line - 1) + (j - 1); }

// Tops are sent as spot codes, since pixel positions differ between pictures; a top that matches
// no spot goes out as 0. The remote places its points from these codes and does not read the left
// values.
void PutPoints(Writer& w) {
  const game::PlayLineCues& cues = game::Game().Play.Cues;
  for (int line = 1; line <= kLinesSent; ++line) {
    for (int j = 1; j <= kThrowPointsSent; ++j) {
      w.Number(F::PlayThrowLeft, PointAt(line, j, kThrowPointsSent), cues.PlayThrowLeft(line, j));
      w.Number(F::PlayThrowTop, PointAt(line, j, kThrowPointsSent), SpotCode(cues.PlayThrowTop(line, j)));
    }
    for (int j = 1; j <= 3; ++j) {
      w.Number(F::PlayPathLeft, PointAt(line, j, kPathPointsSent), cues.PlayPathLeft(line, j));
      w.Number(F::PlayPathTop, PointAt(line, j, kPathPointsSent), SpotCode(cues.PlayPathTop(line, j)));
    }
    w.Number(F::PlayBallLeft, line - 1, cues.PlayBallLeft[line]);
    w.Number(F::PlayBallTop, line - 1, SpotCode(cues.PlayBallTop[line]));
  }
}

// Where the spot code of element `k` puts its point on this machine's
// picture; false for a code that names no spot.
bool SpotAt(Reader& r, F field, int k, int& left, int& top) {
  // Starting from 0 makes an element that the reader does not take count as naming no spot.
  int code = 0;
  r.Number(field, k, code);
  return SpotOf(code, left, top);
}

// Each point whose code names a spot is put on this machine's spot.
void TakePoints(Reader& r) {
  // One pair of variables serves the three kinds of point. It is read just after SpotAt has
  // returned true, so a spot found for an earlier point is not used for a later one.
  game::PlayLineCues& cues = game::Game().Play.Cues;
  int left = 0;
  int top = 0;
  for (int line = 1; line <= kLinesSent; ++line) {
    for (int j = 1; j <= kThrowPointsSent; ++j) {
      if (!SpotAt(r, F::PlayThrowTop, PointAt(line, j, kThrowPointsSent), left, top)) continue;
      cues.PlayThrowTop(line, j) = top;
      // A throw point stands 100 to the left of its spot, while path and ball points stand on it:
      // a spot at 340 gives a throw at 240.
      cues.PlayThrowLeft(line, j) = left - 100;
    }
    for (int j = 1; j <= 3; ++j) {
      if (!SpotAt(r, F::PlayPathTop, PointAt(line, j, kPathPointsSent), left, top)) continue;
      cues.PlayPathTop(line, j) = top;
      cues.PlayPathLeft(line, j) = left;
    }
    if (SpotAt(r, F::PlayBallTop, line - 1, left, top)) {
      cues.PlayBallTop[line] = top;
      cues.PlayBallLeft[line] = left;
    }
  }
}

// The record has seven places for runners, but just the first three are bases; places 4 to 7 go
// out as 0. The base situation is sent as text, though the remote works out its own from the
// runners.
void PutRunnersAndBases(Writer& w) {
  const game::GameState& g = game::Game();
  for (int base = 1; base <= 7; ++base) {
    w.Number(F::RunnerOnBase, base - 1, base <= 3 ? g.Counts.RunnerOnBase[base] : 0);
  }
  w.Text(F::BaseSituation, game::Text(g.Counts.BaseSituation));
  w.Text(F::DoubleKind, kDoubleKindTexts[static_cast<std::size_t>(g.Play.Double)]);
  w.Double(F::BallHangTime, g.Play.BallHangTime);
  w.Number(F::DisplayVideoChalkboard, store::Setup().DisplayVideoChalkboard);
}

// The bases are the remote's own: rebuilt from the runners that arrive.
void TakeRunnersAndBases(Reader& r) {
  game::GameState& g = game::Game();
  // Must come before the loop and the new situation, or the bases before the play would be those
  // after it.
  g.Play.BasesBeforePlay = g.Counts.BaseSituation;
  int bits = 0;
  for (int base = 1; base <= 3; ++base) {
    const int slot = r.Value(F::RunnerOnBase, base - 1);
    // A slot outside 1..kRosterSlots leaves the base empty, so later lookups by runner stay within
    // the roster.
    g.Counts.RunnerOnBase[base] = slot >= 1 && slot <= store::kRosterSlots ? slot : 0;
    // First base is 1, second 2 and third 4: runners on first and third give 5, which is cast to
    // the BaseState of that value.
    if (g.Counts.RunnerOnBase[base] != 0) bits |= 1 << (base - 1);
  }
  g.Counts.BaseSituation = static_cast<game::BaseState>(bits);
  const std::string_view kind = platform::Trimmed(r.Text(F::DoubleKind));
  for (std::size_t i = 0; i < kDoubleKindTexts.size(); ++i) {
    // Text that matches no entry leaves the double kind as it was.
    if (kDoubleKindTexts[i] == kind) g.Play.Double = static_cast<game::DoubleKind>(i);
  }
  // Kept apart from the remote's own setup, which this message does not change.
  g.HostVideoOn = r.Value(F::DisplayVideoChalkboard) != 0;
  double hang = 0;
  r.Double(F::BallHangTime, hang);
  // The limit keeps the rounded value within an int, and a NaN fails the comparison too, so in
  // both cases the old time stays. A time of 4.6 is stored as 5.
  if (std::abs(hang) < 1e6) g.Play.BallHangTime = static_cast<int>(std::lround(hang));
}

// Runs before SingleFields, which fills RunnerTargetBase, and before TakePoints, which skips
// points without a spot. Without it, path and throw points of the previous play would be drawn
// again; run later, it would wipe what had just arrived.
void ClearPoints() {
  game::CurrentPlay& p = game::Game().Play;
  p.Steal.RunnerTargetBase = {};
  p.Cues.PlayPathLeft = {};
  p.Cues.PlayPathTop = {};
  p.Cues.PlayThrowLeft = {};
  p.Cues.PlayThrowTop = {};
  p.Cues.PlayMarkerCode = {};
}

// The file lies beside the data root, not inside it, and the quotes are part of its content.
// Earlier content is dropped; if the file cannot be opened, nothing is written and nobody is told.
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
  platform::Tell(text, "Incompatible Game Editions!", platform::DialogIcon::Critical);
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

// Locations 64, 1 and 8 depend on the batter's hand: location 8 gives 4 for hand 1 and 6
// otherwise. The first list gives 4 for either hand, and a location in neither list gives 6.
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

// Reads the result, the double kind, the depth, the location and the hand, so it must run after
// SingleFields and TakeRunnersAndBases; the double kind arrives in the latter.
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
      // These four kinds have no cut-off man. The others, such as Fly, get one by location.
      const bool none = k == game::DoubleKind::Hustle || k == game::DoubleKind::Ground ||
                        k == game::DoubleKind::InfieldCollision || k == game::DoubleKind::LineDrive;
      return none ? 0 : RightOrShort(location, hand);
    }
    case game::ResultCode::Triple:
      // This list is tested first. A location in it gives 6 or 0 by the extra-base flag and does
      // not reach the choice between 4 and 6 below.
      if (OneOfLocations(location, {70, 7, 78, 50, 5, 56, 8, 89, 64, 1, 4})) {
        return p.ExtraBaseHitFlag == 0 ? 0 : 6;
      }
      return OneOfLocations(location, {9, 90, 3, 43, 30}) ? 4 : 6;
    case game::ResultCode::FlyOut: {
      bool deep = p.HitDepthDetail == game::BallDepth::LongPlus || p.HitDepthDetail == game::BallDepth::LongPlusPlus;
      // LongPlus and LongPlusPlus count as deep outright, but a Long fly needs two draws: the
      // first must give 1, then the fielder's arm must not exceed the second. A higher arm value
      // therefore makes a cut-off man less likely. A fielder who is not found counts as arm 0.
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
  // The flags are set before the message goes, so that a completion or a viewed notice that comes
  // quickly is not wiped afterwards.
  c.PlaySendComplete = false;
  c.PlaySendPending = true;
  c.PeerViewedPlayFlag = false;
  static MessageBuffer<kLayout.Length> m;
  m.Start(kLayout.Message, '\0');
  Writer w(m.Payload(), kLayout);
  std::fill_n(w.At(F::Padding), kLayout[F::Padding].Width, '*');
  w.Number(F::EditionYear, store::EditionYear);
  w.Number(F::PlayLineCount, g.Play.PlayLineCount);
  // The full count is sent, but text goes for no more than kLinesSent lines. The remote cuts the
  // count the same way, so it does not expect text that was left out.
  const int lines = std::min(g.Play.PlayLineCount, kLinesSent);
  for (int line = 1; line <= lines; ++line) {
    w.Text(F::PlayLines, line - 1, g.Play.PlayLines[line].View());
    LineFields(w, line);
  }
  for (int line = 1; line <= kLinesSent; ++line) LineMarks(w, line);
  SingleFields(w);
  PutPoints(w);
  PutRunnersAndBases(w);
  if (SendFromHost(m.View())) return true;
  // After a failed send no notice can come. Clearing the first flag makes AwaitPlaySent return at
  // once, and setting the second meets the condition of AwaitPlayViewed, so the host is not held
  // up.
  c.PlaySendPending = false;
  c.PeerViewedPlayFlag = true;
  return false;
}

// With no send pending this returns at once. Both flags are cleared after the wait whether the
// send completed or the time ran out, so a second call does not wait again for the same play.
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
  Reader r(message, kLayout);
  if (!r.Whole()) return false;
  // A play from another edition is laid out by another program: none of
  // its fields is taken.
  if (r.Value(F::EditionYear) != store::EditionYear) {
    RefuseEdition();
    return false;
  }
  // The order counts: the clearing comes first, then the codes and runners, then the cut-off man
  // worked out from them.
  ClearPoints();
  SingleFields(r);
  TakeRunnersAndBases(r);
  g.Play.CutoffPosition = RemoteCutoffPosition();
  // Held to kLinesSent, as the loop below reads one text element of the record for each line
  // counted.
  const int lines = std::min(r.Value(F::PlayLineCount), kLinesSent);
  g.Play.PlayLineCount = lines;
  for (int line = 1; line <= kLinesSent; ++line) LineMarks(r, line);
  for (int line = 1; line <= lines; ++line) {
    g.Play.PlayLines[line] = platform::Trimmed(r.Text(F::PlayLines, line - 1));
    LineFields(r, line);
  }
  TakePoints(r);
  g.ZoomTarget = std::string_view("N");
  return true;
}

void ReceivePlayByPlay(std::span<const char> message) {
  // Must come before the play is taken, which overwrites the runners, the bases and the counts
  // that the notes need.
  NoteStateBeforePlay();
  if (!TakePlayByPlay(message)) return;
  engine::ShowPlayResult();
  static constexpr std::string_view kViewed = "CLIENT-VIEWED-PBP   ";
  // Sent once ShowPlayResult has returned, because the host waits for the play to be shown, not
  // just received. A message that was refused gets no such answer. The text is padded to 20
  // characters and goes without a terminating zero.
  SendFromRemote(std::span<const char>(kViewed.data(), kViewed.size()));
}

}  // namespace zephra::exchange
