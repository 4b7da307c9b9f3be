#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "shell/opening/logos.h"
#include "shell/opening/standings.h"

// What the opening screen shows after a paint: the heading, its badges,
// the captions, the standings of the left half, the lists and the logos.
// The main window draws it; every text is the program's single-byte text.
namespace zephra::shell {

// How far a paint went: the heading alone (an internet host), the frame of
// the two halves as well (a game in progress, an internet remote, a league
// reload), or the whole screen.
enum class OpeningReach { Heading, Frame, Full };

struct OpeningPaint {
  OpeningReach Reach = OpeningReach::Full;
  std::string CurrentLabel;  // the league name between blanks
  std::string CurrentLabelTip;
  std::string PlayerDirLabel;
  std::string LeadersCaption;  // `RealLifeLeadersLabel`
  std::string CopyrightLabel;
  bool LegacyBadges = false;
  bool HideRealStatsBadge = false;
  bool UserCreatedBadge = false;
  bool AlternateRealityBadge = false;
  bool ProjectionBadge = false;
  bool PlayoffBracket = false;
  bool NoTeams = false;
  std::string NoTeamsText;
  // The recent-leagues box: its texts and the folder behind each.
  std::vector<std::string> RecentTexts;
  std::vector<std::string> RecentFolders;
  std::vector<std::string> LeaderViews;  // `LeaderPictureList`
  int LeaderView = 0;
  int GamesView = 0;  // `StandingsPictureList`
  StandingsPaint Standings;
  std::vector<StandingsLogo> DivisionLogos;  // by block
  std::optional<std::filesystem::path> LeagueLogo;
  // The screen the user chose to start on, opened after the first paint of
  // the program's run: 0 none, 1..7 as the setup's start-screen list.
  int StartScreen = 0;
};

// The size of the left half the standings are laid out in, and the page.
struct OpeningSize {
  double Width = 0;   // twips
  double Height = 0;
  double WindowAspect = 0;
  int Page = 1;
};

// Builds the opening screen from the league in memory; nothing when a
// game is shown or being saved. Only the heading during internet play as
// host; the frame as well, but neither standings nor lists, while a game
// is in progress, on an internet remote or while a reload blocks it.
std::optional<OpeningPaint> BuildOpeningPaint(const OpeningSize& size);

// A league that could not be read shows nothing of it: its name and
// folder, the recent leagues to choose another from, and what failed.
OpeningPaint UnreadLeaguePaint(const std::string& text);

// The right half's fixed views, then one per league team by city.
std::vector<std::string> LeaderViewNames();

}  // namespace zephra::shell
