#pragma once

#include <cstdint>
#include <string>

// The preview of a scheduled game picked on the opening screen: the two
// teams with their records in their home colours, and the date.
namespace zephra::shell {

struct PreviewTeam {
  std::string Text;  // city, a line break, wins-losses
  std::uint32_t Fore = 0;  // 0x00BBGGRR
  std::uint32_t Back = 0;
};

struct GamePreview {
  PreviewTeam Teams[2];  // visitors, home
  std::string GameDateLabel;
};

GamePreview BuildGamePreview(int scheduleGame);

// Set by "Play Now!"; the caller clears it before showing the preview and
// starts the game only when it is set afterwards.
bool& PlayNowChosen();

}  // namespace zephra::shell
