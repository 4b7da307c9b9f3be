#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gamescreen/screen_table.h"

// The frames of the last shown play, recorded at every frame step, and the
// sounds started during it, which the video replay (`PlayVideoReplay`,
// screen_commands.h) plays back.
namespace zephra::gamescreen {

// Markers of a frame: fielders 1..9, runners 10..12, batter boxes 13..14.
inline constexpr int kReplayMarkers = 14;

struct ReplayMarker {
  bool PictureVisible = false;
  TwipsRect Picture;
  bool FrameVisible = false;
  TwipsRect Frame;
  bool LabelVisible = false;
  TwipsRect Label;
  bool PhotoVisible = false;
  TwipsRect Photo;
};

struct ReplayFrame {
  ReplayMarker Markers[kReplayMarkers];
  double BallLeft = 0;
  double BallTop = 0;
  bool BallVisible = false;
  double BlackBallLeft = 0;
  double BlackBallTop = 0;
  bool BlackBallVisible = false;
};

// The media players the replay's sounds restart on.
enum class ReplaySoundKind { Effect = 4, Umpire = 5, Crowd = 6 };

struct ReplaySound {
  int Frame = 0;
  ReplaySoundKind Kind = ReplaySoundKind::Effect;
  std::string Name;  // a file of the sound folder
  double Volume = 0;
};

struct ReplayStore {
  ReplayStore();
  // Frames 1..ReplayFrameCount are at [0, ReplayFrameCount); the vector
  // keeps the longest play's size, so a capture never allocates again.
  std::vector<ReplayFrame> Frames;
  int ReplayFrameCount = 0;
  std::vector<ReplaySound> Sounds;
  bool ReplayPlaying = false;
  // As they stood at the last capture.
  std::string ReplayFielderCaptions[9];
  std::string ReplayRunnerCaptions[3];
  std::string ReplayBatterCaption;
  std::string ReplayBatterText;
  double ReplayParkWidth = 0;
  double ReplayParkHeight = 0;
  std::int32_t ReplayFielderTextColor = kNoColor;
  std::int32_t ReplayFielderFillColor = kNoColor;
  std::int32_t ReplayBatterTextColor = kNoColor;
  std::int32_t ReplayBatterFillColor = kNoColor;
};

ReplayStore& Replay();

// A new shown play: no frames, no sounds.
void ClearReplay();
// Records one frame; nothing while the replay runs.
void CaptureReplayFrame();
// The sound started at the present frame, for the replay to start again.
void RecordReplaySound(ReplaySoundKind kind, std::string_view name, double volume);

}  // namespace zephra::gamescreen
