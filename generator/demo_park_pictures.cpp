#include "generator/demo_park_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "store/records/league/setup_record.h"

namespace zephra::generator {

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 720;

// Field geometry in percent of the picture, matching the demo label layouts.
constexpr double kHomeU = 50, kHomeV = 82;
constexpr double kMoundV = 66;
constexpr double kBaseReach = 16;  // home to first, as the diamond's half diagonal
constexpr double kFence = 66;      // home to the outfield wall of the neutral park
constexpr double kTrack = 3;
constexpr double kWall = 2.5;      // the depth of an 8-foot wall
// A park's wall is drawn on the neutral one, moved out for each foot it
// stands deeper; a higher wall is drawn deeper too.
constexpr double kReachPerFoot = 0.15;
constexpr double kNeutralHeight = 8;
const DemoPark kNeutralWalls{};
constexpr double kInfieldArc = 40;

constexpr std::uint32_t kSky = 0x87B6E0, kStands = 0x5A6470, kStandRow = 0x4C5560, kGrass = 0x3C8D2F,
                        kGrassStripe = 0x46A035, kFoulGrass = 0x347A2A, kDirt = 0xB5835A, kTrackDirt = 0x9C6B45,
                        kChalk = 0xF4F4F0;

constexpr std::array<std::uint32_t, 6> kWallColours = {0x1F4D2B, 0x1D3557, 0x5C1F1F, 0x2F2F2F, 0x3B2A5C, 0x6B4B1F};

bool NearPoint(double u, double v, double pu, double pv, double half) {
  return std::abs(u - pu) <= half && std::abs(v - pv) <= half * kWidth / kHeight;
}

// A wall value at the angle from centre field (-45 degrees the left field
// line, 45 the right), between the five the park gives.
double WallAt(const std::array<int, 5>& values, double degrees) {
  const double at = (std::clamp(degrees, -45.0, 45.0) + 45.0) / 22.5;
  const auto below = std::min<std::size_t>(static_cast<std::size_t>(at), 3);
  const double share = at - static_cast<double>(below);
  return values[below] * (1 - share) + values[below + 1] * share;
}

std::uint32_t ColourAt(double u, double v, const DemoPark& park, std::uint32_t wall) {
  const double du = u - kHomeU;
  const double dv = kHomeV - v;
  const double reach = std::hypot(du, dv);
  const bool fair = dv >= 0 && std::abs(du) <= dv;
  const double degrees = std::atan2(du, dv) * 180 / std::numbers::pi;
  const double fence =
      kFence + kReachPerFoot * (WallAt(park.WallDistances, degrees) - WallAt(kNeutralWalls.WallDistances, degrees));
  const double wallDepth = kWall * std::sqrt(WallAt(park.WallHeights, degrees) / kNeutralHeight);
  const bool inPark = reach <= fence + kTrack && v <= 95;
  if (!inPark) {
    if (reach <= fence + kTrack + wallDepth) return wall;
    if (v < 4) return kSky;
    return static_cast<int>(v * 2) % 3 == 0 ? kStandRow : kStands;
  }
  // Bases and plate, then the chalk of the foul lines.
  const double baseV = kHomeV - kBaseReach;
  if (NearPoint(u, v, kHomeU + kBaseReach, baseV, 0.9) || NearPoint(u, v, kHomeU, baseV - kBaseReach, 0.9) ||
      NearPoint(u, v, kHomeU - kBaseReach, baseV, 0.9) || NearPoint(u, v, kHomeU, kHomeV, 0.8)) {
    return kChalk;
  }
  if (dv >= 0 && std::abs(std::abs(du) - dv) < 0.25 && reach <= fence) return kChalk;
  if (reach > fence) return kTrackDirt;
  if (std::hypot(du, (kHomeV - kMoundV) - dv) <= 2.2) return kDirt;  // the mound
  if (reach <= 4) return kDirt;                                        // round home plate
  const bool infieldGrass = std::abs(du) + std::abs(v - kMoundV) <= kBaseReach - 3;
  if (!infieldGrass && reach <= kInfieldArc && dv >= 0 && std::abs(du) <= dv + 3) return kDirt;
  if (!fair) return kFoulGrass;
  return static_cast<int>(reach / 4) % 2 == 0 ? kGrass : kGrassStripe;
}

}  // namespace

Picture DrawBallpark(const DemoPark& park, std::uint32_t wallColour) {
  Picture picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const double u = 100.0 * (x + 0.5) / kWidth;
      const double v = 100.0 * (y + 0.5) / kHeight;
      picture.At(x, y) = ColourAt(u, v, park, wallColour);
    }
  }
  return picture;
}

void WriteDemoParkPictures(const std::vector<DemoPark>& parks, const std::filesystem::path& ballparkFolder) {
  WritePicture(ballparkFolder / store::kStockParkPicture, DrawBallpark(kNeutralWalls, kWallColours[0]));
  for (const DemoPark& park : parks) {
    const std::uint32_t wall = kWallColours[static_cast<std::size_t>(park.Number) % kWallColours.size()];
    WritePicture(ballparkFolder / DemoParkPicture(park), DrawBallpark(park, wall));
  }
}

}  // namespace zephra::generator
