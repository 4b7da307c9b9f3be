#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "generator/demo_league.h"

// The simple pictures the build draws: the game screen's generic player and
// weather pictures for the program folder, and a logo and two uniforms for
// each demo team. All are uncompressed 24-bit bitmaps.
namespace zephra::generator {

// Writes a width x height bitmap whose pixel (x, y), from the top left,
// has the colour 0x00BBGGRR.
void WriteBitmap(const std::filesystem::path& file, int width, int height,
                 const std::function<std::int32_t(int x, int y)>& colour);

// The generic player pictures and the weather pictures, into `folder`.
void WriteGenericPictures(const std::filesystem::path& folder);

// The logo name a demo team's record carries.
std::string DemoLogoFile(const DemoTeam& team);

// Each team's logo into `logos` and its road and home uniforms, under the
// names its manager record takes at load, into `uniforms`.
void WriteTeamPictures(const std::vector<DemoTeam>& teams, const std::filesystem::path& logos,
                       const std::filesystem::path& uniforms);

}  // namespace zephra::generator
