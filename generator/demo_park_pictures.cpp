#include "generator/demo_park_pictures.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "store/records/setup_record.h"

namespace zephra::generator {

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 720;

// Field geometry in percent of the picture, matching the demo label layouts.
constexpr double kHomeU = 50, kHomeV = 82;
constexpr double kMoundV = 66;
constexpr double kBaseReach = 16;  // home to first, as the diamond's half diagonal
constexpr double kFence = 66;      // home to the outfield wall
constexpr double kTrack = 3;
constexpr double kWall = 2.5;
constexpr double kInfieldArc = 40;

constexpr std::uint32_t kSky = 0x87B6E0, kStands = 0x5A6470, kStandRow = 0x4C5560, kGrass = 0x3C8D2F,
                        kGrassStripe = 0x46A035, kFoulGrass = 0x347A2A, kDirt = 0xB5835A, kTrackDirt = 0x9C6B45,
                        kChalk = 0xF4F4F0;

constexpr std::array<std::uint32_t, 6> kWallColours = {0x1F4D2B, 0x1D3557, 0x5C1F1F, 0x2F2F2F, 0x3B2A5C, 0x6B4B1F};

bool NearPoint(double u, double v, double pu, double pv, double half) {
  return std::abs(u - pu) <= half && std::abs(v - pv) <= half * kWidth / kHeight;
}

std::uint32_t ColourAt(double u, double v, std::uint32_t wall) {
  const double du = u - kHomeU;
  const double dv = kHomeV - v;
  const double reach = std::hypot(du, dv);
  const bool fair = dv >= 0 && std::abs(du) <= dv;
  const bool inPark = reach <= kFence + kTrack && v <= 95;
  if (!inPark) {
    if (reach <= kFence + kTrack + kWall) return wall;
    if (v < 4) return kSky;
    return static_cast<int>(v * 2) % 3 == 0 ? kStandRow : kStands;
  }
  // Bases and plate, then the chalk of the foul lines.
  const double baseV = kHomeV - kBaseReach;
  if (NearPoint(u, v, kHomeU + kBaseReach, baseV, 0.9) || NearPoint(u, v, kHomeU, baseV - kBaseReach, 0.9) ||
      NearPoint(u, v, kHomeU - kBaseReach, baseV, 0.9) || NearPoint(u, v, kHomeU, kHomeV, 0.8)) {
    return kChalk;
  }
  if (dv >= 0 && std::abs(std::abs(du) - dv) < 0.25 && reach <= kFence) return kChalk;
  if (reach > kFence) return kTrackDirt;
  if (std::hypot(du, (kHomeV - kMoundV) - dv) <= 2.2) return kDirt;  // the mound
  if (reach <= 4) return kDirt;                                        // round home plate
  const bool infieldGrass = std::abs(du) + std::abs(v - kMoundV) <= kBaseReach - 3;
  if (!infieldGrass && reach <= kInfieldArc && dv >= 0 && std::abs(du) <= dv + 3) return kDirt;
  if (!fair) return kFoulGrass;
  return static_cast<int>(reach / 4) % 2 == 0 ? kGrass : kGrassStripe;
}

}  // namespace

Picture DrawBallpark(std::uint32_t wallColour) {
  Picture picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const double u = 100.0 * (x + 0.5) / kWidth;
      const double v = 100.0 * (y + 0.5) / kHeight;
      picture.At(x, y) = ColourAt(u, v, wallColour);
    }
  }
  return picture;
}

void WriteDemoParkPictures(const std::vector<DemoPark>& parks, const std::filesystem::path& ballparkFolder) {
  WritePicture(ballparkFolder / store::kStockParkPicture, DrawBallpark(kWallColours[0]));
  for (const DemoPark& park : parks) {
    const std::uint32_t wall = kWallColours[static_cast<std::size_t>(park.Number) % kWallColours.size()];
    WritePicture(ballparkFolder / DemoParkPicture(park), DrawBallpark(wall));
  }
}

}  // namespace zephra::generator
