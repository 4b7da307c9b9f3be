#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "gamescreen/photos/generic_pictures.h"

// What one leader's photo element shows: his photo or a drawing, his
// caption in his team's colours, its height, and whether it is shown.
namespace zephra::reports {

// Which strip of the "MVP" view a photo belongs to.
enum class AwardStrip { Mvp, Quillon };

struct LeaderPhoto {
  // The photo file in the photo folder; empty when the drawing stands in.
  std::optional<std::filesystem::path> File;
  gamescreen::GenericPicture Drawing = gamescreen::GenericPicture::BatterRight;
  std::string Caption;  // "Last", or "Last\rTEAM" with the team line
  std::int32_t ForeColor = 0xFFFFFF;  // 0x00BBGGRR
  std::int32_t BackColor = 0;
  // The caption's height as a share of the standard caption height.
  double HeightShare = 1;
  bool Shown = false;
};

// `DisplayLeaderImage` for `player` as element `index` of view `view`
// (and `strip` on the award view). The photo is found by the game screen's
// picture rule, so a name with a folder part or ".." gives the drawing.
LeaderPhoto ChooseLeaderPhoto(int player, int view, int index, AwardStrip strip = AwardStrip::Mvp);

}  // namespace zephra::reports
