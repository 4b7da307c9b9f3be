#pragma once

#include <filesystem>
#include <string>

#include "teams/manager_settings/player_pictures.h"

// The roster screen's row of team pictures (logo, uniforms, manager, home
// park) and the strip of player photos under the grid. Names come from
// records: each is a name inside its picture folder, never a path.
namespace zephra::teams {

// The file to show, empty when the picture stays hidden.
std::filesystem::path TeamLogoPicture(int team);
// Uniform 1 or 2 of the team's manager profile.
std::filesystem::path UniformPicture(int team, int uniform);
std::filesystem::path CoachPicture(int team);

struct ParkPicture {
  std::filesystem::path File;  // empty: hidden
  std::string ToolTip;
};
// The day picture of the home park for the era that holds `season`.
ParkPicture HomeParkPicture(int team, int season);

// How many photo places fit a strip: its width over a place's width (the
// label plus 1.5 times the first label's left offset), rounded, at most 20.
int PhotoStripCapacity(double stripWidth, double labelWidth, double firstLabelLeft);

// The strip label of a roster slot outside a game: last name and his main
// position's abbreviation ("DH" without fielding games).
std::string StripLabel(int side, int slot);
// During a game: batting place, "-", last name and the place's position.
std::string StripGameLabel(int side, int place);

// The strip photo of a slot: a photo above 50 bytes, else the generic
// picture of his main position and throwing hand; slot 0 is empty.
PlayerPicture StripPicture(int side, int slot);

}  // namespace zephra::teams
