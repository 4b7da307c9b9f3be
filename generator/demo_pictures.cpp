/*
 * Draws every picture by formula: a pixel function gives the colour at a coordinate, and
 * WriteBitmap asks it for each pixel and writes the file. The pixel functions test their shapes
 * from front to back and return at the first hit, so the order of the tests decides what covers
 * what. WriteGenericPictures needs its folder to exist already, while WriteTeamPictures creates
 * its two.
 */
#include "generator/demo_pictures.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include "gamescreen/photos/generic_pictures.h"
#include "store/setup/picture_names.h"

namespace zephra::generator {

namespace fs = std::filesystem;

namespace {

// Red goes in the low byte, so Rgb(255, 204, 0) is 0x0000CCFF. Nothing is masked, so each part
// must be within 0..255.
constexpr std::int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// Appends the low byte first whatever the machine's own byte order: 54 in four bytes becomes 36 00
// 00 00 in hex.
void PutLittle(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

bool InCircle(int x, int y, double cx, double cy, double r) { return std::hypot(x - cx, y - cy) <= r; }

// A player figure, 60 x 90: cap and shirt in the position's colour, the
// glove on the hand that does not throw; `left` mirrors it.
struct Figure {
  // GenericFigure fills this struct by position, so the order of the fields matters.
  std::int32_t Shirt;
  bool Left;
  bool Glove;
  bool Bat;
  bool Mask;
  bool Running;
};

std::int32_t FigurePixel(const Figure& f, int px, int y) {
  // The shapes below are written once, for the unmirrored figure; a mirrored one reads its columns
  // from the other side, so px 0 looks up x 59.
  const int x = f.Left ? 59 - px : px;
  const std::int32_t skin = Rgb(224, 182, 150);
  const std::int32_t trousers = Rgb(235, 235, 235);
  // Bars on every fourth row and fifth column of the head. They are tested before the cap and the
  // face, which would otherwise hide them.
  if (f.Mask && InCircle(x, y, 30, 20, 9) && (y % 4 == 0 || x % 5 == 0)) return Rgb(40, 40, 40);
  if (y >= 8 && y <= 12 && x >= 20 && x <= 40) return f.Shirt;  // cap
  if (InCircle(x, y, 30, 20, 9)) return skin;
  if (y >= 30 && y <= 58 && x >= 18 && x <= 42) return f.Shirt;           // body
  if (y >= 32 && y <= 52 && (x >= 10 && x < 18)) return f.Shirt;          // throwing arm
  if (y >= 32 && y <= 48 && (x > 42 && x <= 50)) return f.Shirt;          // glove arm
  if (f.Glove && InCircle(x, y, 50, 52, 6)) return Rgb(120, 72, 30);
  if (f.Bat && x >= 8 && x <= 11 && y >= 6 && y <= 40) return Rgb(170, 120, 60);
  if (y > 58 && y <= 86) {
    // A runner's legs part by one pixel for every two rows down. At y 86 the spread is 14, which
    // puts the legs at x 6..14 and 46..54.
    const int spread = f.Running ? (y - 58) / 2 : 0;
    if ((x >= 20 - spread && x <= 28 - spread) || (x >= 32 + spread && x <= 40 + spread)) return trousers;
  }
  return Rgb(196, 214, 232);
}

Figure GenericFigure(gamescreen::GenericPicture picture) {
  using gamescreen::GenericPicture;
  const int index = static_cast<int>(picture);
  // Relies on the left-handed pictures having even enum values; reordering GenericPicture would
  // mirror the wrong figures. The base runner has no left and right pair and is never mirrored.
  const bool left = picture != GenericPicture::BaseRunner && index % 2 == 0;
  switch (picture) {
    case GenericPicture::PitcherLeft:
    case GenericPicture::PitcherRight:
      return {Rgb(190, 30, 45), left, true, false, false, false};
    case GenericPicture::CatcherLeft:
    case GenericPicture::CatcherRight:
      return {Rgb(20, 40, 110), left, true, false, true, false};
    case GenericPicture::FirstBasemanLeft:
    case GenericPicture::FirstBasemanRight:
      return {Rgb(20, 120, 60), left, true, false, false, false};
    case GenericPicture::FielderLeft:
    case GenericPicture::FielderRight:
      return {Rgb(230, 120, 20), left, true, false, false, false};
    case GenericPicture::OutfielderLeft:
    case GenericPicture::OutfielderRight:
      return {Rgb(110, 50, 150), left, true, false, false, false};
    case GenericPicture::BatterLeft:
    case GenericPicture::BatterRight:
      return {Rgb(30, 30, 30), left, false, true, false, false};
    case GenericPicture::BaseRunner:
      break;
  }
  return {Rgb(30, 30, 30), false, false, false, false, true};
}

// A 48 x 48 weather picture: sun, clouds and rain as the level rises.
// A white ball with red seams on a pale ground.
std::int32_t BaseballPixel(int x, int y) {
  if (!InCircle(x, y, 41, 43, 38)) return Rgb(225, 232, 240);
  // Each seam is a ring, inside the circle of radius 30 but outside that of 27. The ring centres
  // lie at columns 0 and 82, equally far from the ball's centre at 41, so the seams curve
  // symmetrically.
  const bool seam = InCircle(x, y, 0, 43, 30) != InCircle(x, y, 0, 43, 27) ||
                    InCircle(x, y, 82, 43, 30) != InCircle(x, y, 82, 43, 27);
  // Leaving out every fourth row breaks the seam into stitches.
  if (seam && (y % 4) != 0) return Rgb(200, 30, 30);
  return Rgb(250, 250, 246);
}

// Level 0 shows the sun alone, 1 and 2 add a pale cloud in front of it, 3 swaps the sun for rain,
// and from 4 the cloud and sky turn dark. The cloud is tested first so that it covers the sun.
std::int32_t WeatherPixel(int level, int x, int y) {
  const bool cloud = level >= 1 && (InCircle(x, y, 18, 24, 9) || InCircle(x, y, 30, 22, 11) ||
                                    (y >= 24 && y <= 32 && x >= 12 && x <= 40));
  if (cloud) return level >= 4 ? Rgb(120, 120, 130) : Rgb(240, 240, 240);
  if (level <= 2 && InCircle(x, y, 14, 12, 8)) return Rgb(255, 204, 0);
  if (level >= 3 && y > 34 && (x + y) % 6 == 0) return Rgb(40, 90, 220);
  return level >= 4 ? Rgb(150, 160, 175) : Rgb(120, 180, 240);
}

}  // namespace

void WriteBitmap(const fs::path& file, int width, int height, const std::function<std::int32_t(int x, int y)>& colour) {
  // Bitmap rows are padded to a multiple of four bytes: 83 pixels take 249 bytes, so the row
  // becomes 252.
  const int rowBytes = (3 * width + 3) / 4 * 4;
  const auto pixels = static_cast<std::uint32_t>(rowBytes * height);
  std::string bytes = "BM";
  // The two headers take 14 and 40 bytes, so the pixels start at byte 54 and the file size is that
  // plus the pixel data.
  PutLittle(bytes, 54 + pixels, 4);
  PutLittle(bytes, 0, 4);
  PutLittle(bytes, 54, 4);
  PutLittle(bytes, 40, 4);
  PutLittle(bytes, static_cast<std::uint32_t>(width), 4);
  // A positive height tells readers that the bottom row comes first, which the loop below must
  // match.
  PutLittle(bytes, static_cast<std::uint32_t>(height), 4);
  PutLittle(bytes, 1, 2);
  PutLittle(bytes, 24, 2);
  PutLittle(bytes, 0, 4);
  PutLittle(bytes, pixels, 4);
  PutLittle(bytes, 2835, 4);
  PutLittle(bytes, 2835, 4);
  PutLittle(bytes, 0, 4);
  PutLittle(bytes, 0, 4);
  // Rows bottom-up, each pixel blue, green, red.
  for (int y = height - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < width; ++x) {
      // Called from the bottom row up, so a colour function must not count on being asked from the
      // top.
      const std::int32_t c = colour(x, y);
      row += static_cast<char>((c >> 16) & 0xFF);
      row += static_cast<char>((c >> 8) & 0xFF);
      row += static_cast<char>(c & 0xFF);
    }
    row.resize(static_cast<std::size_t>(rowBytes), '\0');
    bytes += row;
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Also reached when the file could not be opened, as writing to a failed stream leaves it
  // failed.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void WriteGenericPictures(const fs::path& folder) {
  for (int i = 0; i < gamescreen::kGenericPictureCount; ++i) {
    const auto picture = static_cast<gamescreen::GenericPicture>(i);
    const Figure figure = GenericFigure(picture);
    WriteBitmap(folder / gamescreen::GenericPictureName(picture), 60, 90,
                [&](int x, int y) { return FigurePixel(figure, x, y); });
  }
  for (int level = 0; level < gamescreen::kWeatherPictures; ++level) {
    WriteBitmap(folder / gamescreen::WeatherPictureName(level), 48, 48,
                [level](int x, int y) { return WeatherPixel(level, x, y); });
  }
  WriteBitmap(folder / gamescreen::kCardBaseballPicture, 83, 86, BaseballPixel);
}

// Teams sharing an abbreviation would share this file, and the later one drawn would remain.
std::string DemoLogoFile(const DemoTeam& team) { return team.Abbreviation + "-Logo.bmp"; }

void WriteTeamPictures(const std::vector<DemoTeam>& teams, const fs::path& logos, const fs::path& uniforms) {
  fs::create_directories(logos);
  fs::create_directories(uniforms);
  for (const DemoTeam& team : teams) {
    // A ring in the team's colours around a diagonal stripe.
    WriteBitmap(logos / DemoLogoFile(team), 64, 64, [&](int x, int y) {
      if (!InCircle(x, y, 31.5, 31.5, 31)) return Rgb(255, 255, 255);
      if (!InCircle(x, y, 31.5, 31.5, 25)) return team.BackColor;
      // The stripe is 13 pixels wide along each row, since x may differ from y by up to 6 either
      // way.
      return std::abs(x - y) <= 6 ? team.BackColor : team.ForeColor;
    });
    // A shirt: the home one in the text colour trimmed with the background
    // colour, the road one the other way round.
    const auto shirt = [](std::int32_t body, std::int32_t trim) {
      // The colours are captured by value because the returned function outlives this call's
      // parameters.
      return [body, trim](int x, int y) {
        const bool sleeve = y >= 4 && y <= 22 && (x < 12 || x >= 28);
        const bool torso = y >= 4 && y <= 58 && x >= 10 && x < 30;
        if (!sleeve && !torso) return Rgb(255, 255, 255);
        // Trim falls on the top edge, rows 4 to 6, on the cuffs, rows 20 to 22, and down the front
        // at column 20.
        if (y <= 6 || (sleeve && y >= 20) || x == 20) return trim;
        return body;
      };
    };
    const std::string road = store::RoadUniformFile(team.City);
    const std::string home = store::HomeUniformFile(team.City);
    // An empty name would make the target the folder itself, so that uniform is skipped.
    if (!road.empty()) WriteBitmap(uniforms / road, 40, 60, shirt(team.BackColor, team.ForeColor));
    if (!home.empty()) WriteBitmap(uniforms / home, 40, 60, shirt(team.ForeColor, team.BackColor));
  }
}

}  // namespace zephra::generator
