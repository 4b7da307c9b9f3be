#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/state.h"

// The live frame of an unattended game: after each play the frame shows
// the play and the score, applies the league's pause rules and, when they
// fire, waits for the user. The window implements the view; without one
// (a headless run) nothing is shown and nothing waits.
namespace zephra::season {

// What the frame shows after a play.
struct FrameContents {
  std::array<int, 2> Teams{};              // visitor, home
  std::array<std::string, 2> TeamLabel;    // " City"
  std::array<std::string, 2> ScoreLabel;   // runs and two blanks
  std::string QuarterLabel;                // inning, outs and bases, or "Final"
  int BattingSide = 1;
  bool FirstPlay = false;  // the game's first play: colours, logos and list prepared anew
};

class LiveFrameView {
 public:
  virtual ~LiveFrameView() = default;
  // The window shows its "Live" tab and the game screen is hidden.
  virtual bool ShowsLivePlays() const = 0;
  virtual void ClearPlayLines() = 0;
  virtual void AddPlayLine(std::string_view line) = 0;
  virtual void Paint(const FrameContents& frame) = 0;
  // Lets the user act until `AutoPlayPaused` is off, then puts the frame's
  // commands back as they are while the game runs.
  virtual void WaitWhilePaused() = 0;
};

// The view fed after each play; null (the default) for none.
void SetLiveFrameView(LiveFrameView* view);

// The inning line: "  Inning: 3   Out: 1   On: 12  ", or "Final" with the
// inning count after more than nine innings.
std::string QuarterText(const game::GameState& g);

// Builds the frame from the game state; the game's first call marks the
// frame started.
FrameContents DrawNowPlayingFrame();

// After each play of a game played without the screen: the play's lines to
// the frame, then the frame painted, the rules applied and the wait.
void UpdateLivePlayList();
void UpdateNowPlayingFrame();

// A club logo the frame may show: a picture name of at least six
// characters, a known picture ending, a file of at least 50 bytes.
bool UsableLogo(const std::filesystem::path& folder, std::string_view name);

// The frame's commands while a game waits.
void ContinueLiveGame();
void NextLivePlay();
void FinishLiveGame();
// True when the game may be taken over on the game screen (under way, not over).
bool CanJoinLiveGame();
// Hands the game to the game screen with both sides human.
void JoinLiveGame();
// Abandons the game unposted, puts every selected game back unplayed and
// saves the schedule.
void ExitLiveGame();

}  // namespace zephra::season
