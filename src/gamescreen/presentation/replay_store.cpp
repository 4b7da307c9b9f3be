/*
 * Records a play as numbered frames of marker, ball and shadow positions plus the sounds begun
 * along the way, then plays them back on the same screen controls. One shared store holds it all:
 * ClearReplay empties it before a play, CaptureReplayFrame appends the screen's current state, and
 * RecordReplaySound ties a sound to the latest frame. PlayVideoReplay restores photos, colours and
 * captions once, then positions and visibility frame by frame, and finally rearranges the screen.
 * While it runs, capturing is blocked.
 */
#include "gamescreen/presentation/replay_store.h"

#include <array>
#include <cmath>

#include "game/game_view.h"
#include "game/state.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/presentation/frame_step.h"
#include "gamescreen/presentation/markers/marker_names.h"
#include "gamescreen/drawing/screen_arrangement.h"
#include "gamescreen/screen_commands.h"
#include "gamescreen/drawing/screen_refresh.h"
#include "platform/dialogs.h"
#include "platform/playback/media_players.h"
#include "platform/text_helpers.h"
#include "platform/playback/waits.h"
#include "store/files/file_names.h"
#include "store/basics/numbers.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

// Index 0 to 8 stands for fielders 1 to 9, 9 to 11 for runners 1 to 3, and 12 onward for the
// batter boxes. Recording, painting and showing share this order, so changing it means changing
// Names, SaveImageNames and the caption lookups together.
constexpr int kFirstRunner = 9;
constexpr int kFirstBatter = 12;
// Longer than the longest play animation seen, so captures seldom grow it.
constexpr std::size_t kFramesReserved = 500;
constexpr std::size_t kCaptionReserved = 64;

// Marker k of a frame: fielders, runners, batter boxes.
const MarkerControls& Names(int k) {
  if (k < kFirstRunner) return FielderMarker(k + 1);
  if (k < kFirstBatter) return RunnerMarker(k - kFirstRunner + 1);
  return BatterMarker(k - kFirstBatter + 1);
}

// The photo store: fielders 1..9, runners 10..12, batter boxes 14..15.
const std::array<std::string, kReplayMarkers>& SaveImageNames() {
  // Built once, on the first call. Index 11 gives number 12 and index 12 gives 14, as number 13 is
  // skipped.
  static const std::array<std::string, kReplayMarkers> names = [] {
    std::array<std::string, kReplayMarkers> n;
    for (int k = 0; k < kReplayMarkers; ++k) n[k] = Item("SaveImage", k < kFirstBatter ? k + 1 : k + 2);
    return n;
  }();
  return names;
}

bool SmallIcons() { return store::Setup().ChalkboardSize == 0; }

void RecordFrame(ReplayFrame& f) {
  ScreenTable& t = GameScreen();
    for (int k = 0; k < kReplayMarkers; ++k) {
    ReplayMarker& m = f.Markers[k];
    const ControlEntry& picture = t.Get(Names(k).Picture);
    const ControlEntry& frame = t.Get(Names(k).Frame);
    const ControlEntry& label = t.Get(Names(k).Label);
    const ControlEntry& photo = t.Get(Names(k).Photo);
    m = {picture.Visible, picture.Rect, frame.Visible, frame.Rect, label.Visible, label.Rect, photo.Visible, photo.Rect};
  }
  const ControlEntry& ball = t.Get("Ball");
  const ControlEntry& shadow = t.Get("BlackBall");
  f.BallLeft = ball.Rect.Left;
  f.BallTop = ball.Rect.Top;
  f.BallVisible = ball.Visible;
  f.BlackBallLeft = shadow.Rect.Left;
  f.BlackBallTop = shadow.Rect.Top;
  f.BlackBallVisible = shadow.Visible;
}

// Runs on every capture and overwrites the values before it, so a replay uses those of the last
// captured frame for all its frames.
void RecordKeptValues(ReplayStore& r) {
  ScreenTable& t = GameScreen();
    const TwipsRect park = t.Get("ParkImage").Rect;
  r.ReplayParkWidth = park.Width;
  r.ReplayParkHeight = park.Height;
  // Box 1 counts as the batter's if its frame is showing; otherwise box 2 is assumed, even when
  // neither shows.
  const int box = t.Get(Names(kFirstBatter).Frame).Visible ? 1 : 2;
  const std::string& batterLabel = Names(kFirstBatter + box - 1).Label;
  r.ReplayBatterText = SmallIcons() ? t.Get(batterLabel).Caption : Drawing().BatterNameText;
  r.ReplayFielderTextColor = t.Get(Names(0).Label).Fore;
  r.ReplayFielderFillColor = t.Get(Names(0).Frame).Back;
  r.ReplayBatterFillColor = t.Get(Names(kFirstBatter + box - 1).Frame).Back;
  r.ReplayBatterTextColor = t.Get(batterLabel).Fore;
  for (int p = 0; p < 9; ++p) r.ReplayFielderCaptions[p] = t.Get(Names(p).Label).Caption;
  for (int b = 0; b < 3; ++b) r.ReplayRunnerCaptions[b] = t.Get(Names(kFirstRunner + b).Label).Caption;
  r.ReplayBatterCaption = t.Get(Names(kFirstBatter + 1).Label).Caption;
}

void SavePhotos() {
  ScreenTable& t = GameScreen();
  for (int k = 0; k < kReplayMarkers; ++k) t.SetPicture(SaveImageNames()[k], t.Get(Names(k).Photo).Picture);
}

// The batter boxes are hidden only until the first ShowFrame, which sets their visibility from the
// recording. The statistics panels go only when the setup asks for it and DiamondSize is 1.
void HideAroundReplay() {
  ScreenTable& t = GameScreen();
  for (const char* name : {"PitcherStatusLabel", "BallStrikeFoulLabel", "ExtraBatterLabel", "PitchCountLabel", "ChanceGrid",
                           "ExtraBatterImage", "ExtraPitcherImage", "NewsLabel", "BullpenPicture", "FatigueLabel",
                           "HoldLabel", "ExtraPitcherLabel", "NewPitcherLabel"}) {
    t.SetVisible(name, false);
  }
  for (int box = 1; box <= 2; ++box) {
    const MarkerControls& n = Names(kFirstBatter + box - 1);
    for (const std::string* name : {&n.Frame, &n.Label, &n.Picture, &n.Photo}) t.SetVisible(*name, false);
  }
  const store::SetupRecord& prefs = store::Setup();
  if (prefs.HideStatsDuringVideo == 0 || prefs.DiamondSize != 1) return;
  for (const char* name : {"TeamBox(1)", "TeamBox(2)", "BatterLabel2011", "ScorePicture", "PbpPicture", "PlayCallPicture",
                           "PlayerStatBoxPicture(0)", "PlayerStatBoxPicture(1)", "TeamImage(1)", "TeamImage(2)",
                           "TickerPicture", "TickerOnOffLabel"}) {
    t.SetVisible(name, false);
  }
}

// The kept colours and captions on every marker.
void PaintMarkers(const ReplayStore& r) {
  ScreenTable& t = GameScreen();
  for (int k = 0; k < kReplayMarkers; ++k) {
    const MarkerControls& n = Names(k);
    const bool fielder = k < kFirstRunner;
    // No separate runner colours are kept, so runners take the batter's fill and text colours.
    const std::int32_t fill = fielder ? r.ReplayFielderFillColor : r.ReplayBatterFillColor;
    const std::int32_t text = fielder ? r.ReplayFielderTextColor : r.ReplayBatterTextColor;
    t.SetColors(n.Label, text, fill);
    // The frame's own foreground colour is passed back unchanged; only its fill and border follow
    // the kept colours.
    t.SetColors(n.Frame, t.Get(n.Frame).Fore, fill);
    t.SetBorderColor(n.Frame, text);
    const std::string& caption = fielder                 ? r.ReplayFielderCaptions[k]
                                 : k < kFirstBatter      ? r.ReplayRunnerCaptions[k - kFirstRunner]
                                                         : r.ReplayBatterCaption;
    t.SetCaption(n.Label, platform::Trimmed(caption));
  }
}

void ShowFrame(const ReplayStore& r, const ReplayFrame& f) {
  ScreenTable& t = GameScreen();
  const bool small = SmallIcons();
  for (int k = 0; k < kReplayMarkers; ++k) {
    const MarkerControls& n = Names(k);
    const ReplayMarker& m = f.Markers[k];
    t.SetRect(n.Picture, m.Picture);
    t.SetVisible(n.Picture, m.PictureVisible);
    t.SetRect(n.Frame, m.Frame);
    // Visibility of a fielder's frame is not replayed: for indexes 0 to 8 it stays as the screen
    // has it, though its position is still set.
    if (k >= kFirstRunner) t.SetVisible(n.Frame, m.FrameVisible);
    // A copy is shifted, so the recorded rectangle stays intact and repeated replays do not push
    // the label further. With small icons a runner's label 500 wide moves 200 to the right.
    TwipsRect label = m.Label;
    if (small && k >= kFirstRunner && k < kFirstBatter) label.Left += 0.4 * label.Width;
    t.SetRect(n.Label, label);
    t.SetVisible(n.Label, m.LabelVisible);
    t.SetRect(n.Photo, m.Photo);
    t.SetVisible(n.Photo, m.PhotoVisible);
    // Replaces the caption PaintMarkers gave the batter's label, so this text is the one seen
    // during the replay.
    if (k >= kFirstBatter) t.SetCaption(n.Label, r.ReplayBatterText);
  }
  const TwipsRect park = t.Get("ParkImage").Rect;
  // Ball and shadow are rescaled in case the park picture has changed size since the capture.
  // Recorded at 6000 wide and shown at 9000, the factor is 1.5 and a ball at 2000 goes to 3000. A
  // recorded size of zero gives factor 1 instead of a division by zero.
  const double across = r.ReplayParkWidth > 0 ? park.Width / r.ReplayParkWidth : 1;
  const double down = r.ReplayParkHeight > 0 ? park.Height / r.ReplayParkHeight : 1;
  t.Move("Ball", f.BallLeft * across, f.BallTop * down);
  t.SetVisible("Ball", f.BallVisible);
  t.Move("BlackBall", f.BlackBallLeft * across, f.BlackBallTop * down);
  t.SetVisible("BlackBall", f.BlackBallVisible);
  t.Raise("Ball");
}

// The sounds started at frame n, each on its own player; a name that is no
// plain file name of the sound folder plays nothing.
void RestartSounds(const ReplayStore& r, int n) {
  platform::MediaPlayers& players = platform::CurrentMediaPlayers();
  for (const ReplaySound& s : r.Sounds) {
    if (s.Frame != n || !store::IsPlainFileName(s.Name)) continue;
    // The kind's numeric value is the player number, so renumbering ReplaySoundKind redirects the
    // sounds. Two sounds of one kind on the same frame go to the same player in recorded order.
    const int player = static_cast<int>(s.Kind);
    // Halves round to the even neighbour: 62.5 becomes 62.
    players.SetVolume(player, static_cast<int>(store::RoundHalfEven(s.Volume)));
    players.SetFile(player, (store::Folders().SoundFolder / s.Name).string());
  }
}

void EndReplay() {
  ScreenTable& t = GameScreen();
  t.SetVisible("VideoReplayLabel", false);
  // Runs before the two pictures are shown below, which HideAroundReplay may have hidden.
  if (store::Setup().HideStatsDuringVideo != 0) ArrangeGameScreen();
  RefreshGameScreen();
  t.SetVisible("PbpPicture", true);
  t.SetVisible("PlayCallPicture", true);
  game::CurrentGameView().RefreshControls();
}

}  // namespace

// Captions are assigned again on every capture; reserving room up front keeps those assignments
// from allocating in the middle of an animation.
ReplayStore::ReplayStore() {
  Frames.reserve(kFramesReserved);
  for (std::string* s : {&ReplayBatterCaption, &ReplayBatterText}) s->reserve(kCaptionReserved);
  for (std::string& s : ReplayFielderCaptions) s.reserve(kCaptionReserved);
  for (std::string& s : ReplayRunnerCaptions) s.reserve(kCaptionReserved);
}

ReplayStore& Replay() {
  static ReplayStore store;
  return store;
}

// Frames keeps its old entries for reuse, so ReplayFrameCount, not Frames.size(), tells how many
// frames are valid.
void ClearReplay() {
  ReplayStore& r = Replay();
  r.ReplayFrameCount = 0;
  r.Sounds.clear();
}

void CaptureReplayFrame() {
  ReplayStore& r = Replay();
  // Frames drawn by the playback must not be captured, or the count its loop runs to would grow
  // with each step.
  if (r.ReplayPlaying) return;
  const int n = ++r.ReplayFrameCount;
  // Grows only past the longest play so far; otherwise the entry of an earlier play is
  // overwritten.
  if (static_cast<std::size_t>(n) > r.Frames.size()) r.Frames.resize(n);
  // Photos are copied once per play, at the second frame, rather than with every capture.
  if (n == 2) SavePhotos();
  RecordKeptValues(r);
  RecordFrame(r.Frames[n - 1]);
}

void RecordReplaySound(ReplaySoundKind kind, std::string_view name, double volume) {
  ReplayStore& r = Replay();
  // The stamp is the number of the last captured frame, or 0 before the first.
  r.Sounds.push_back({r.ReplayFrameCount, kind, std::string(name), volume});
}

void PlayVideoReplay() {
  ReplayStore& r = Replay();
  if (r.ReplayPlaying) return;
  // Set before the message and the waits, so a second call during them returns at once. Each way
  // out has to clear it, or later captures and replays would stay blocked.
  r.ReplayPlaying = true;
  if (r.ReplayFrameCount == 0) {
    platform::CurrentDialogs().ShowMessage("Video Replay Not Available!", "Video Replay Not Available!");
    r.ReplayPlaying = false;
    return;
  }
  ScreenTable& t = GameScreen();
  t.SetCaption("BallMarkerLabel", "");
  t.SetVisible("BallMarkerLabel", false);
  t.SetVisible("BallMarkerShape", false);
  for (int k = 0; k < kReplayMarkers; ++k) t.SetPicture(Names(k).Photo, t.Get(SaveImageNames()[k]).Picture);
  HideAroundReplay();
  PaintMarkers(r);
  for (int n = 1; n <= r.ReplayFrameCount; ++n) {
    if (n == 1) {
      platform::CurrentWaiter().Sleep(0.5);
    } else {
      AnimationFrameStep();
    }
    ShowFrame(r, r.Frames[n - 1]);
    // Sounds stamped 0 or 1, begun before the second capture, are not restarted.
    if (n >= 2) RestartSounds(r, n);
  }
  game::CurrentGameView().RefreshControls();
  // Holds the last frame for a second before EndReplay restores the screen.
  platform::CurrentWaiter().Sleep(1);
  r.ReplayPlaying = false;
  EndReplay();
}

}  // namespace zephra::gamescreen
