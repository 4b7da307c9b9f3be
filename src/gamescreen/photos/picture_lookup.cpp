/*
 * Turns a padded name from a record into a usable file. The tests run in a fixed order: the name
 * alone, the resolved file's length, then a trial load through the screen services. The first
 * failure ends the search with no result.
 */
#include "gamescreen/photos/picture_lookup.h"

#include <array>
#include <cctype>
#include <string>

#include "gamescreen/screen_services.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/setup/picture_names.h"

namespace zephra::gamescreen {

namespace {

using platform::Trimmed;

// Expects the name in capitals, since the endings are compared exactly. "JPEG" is listed without
// its dot.
bool KnownEnding(const std::string& upper, PictureKind kind) {
  constexpr std::array<std::string_view, 5> kEndings = {".JPG", "JPEG", ".BMP", ".GIF", ".WMF"};
  for (std::string_view ending : kEndings) {
    if (ending == ".WMF" && kind == PictureKind::FielderPhoto) continue;
    if (upper.ends_with(ending)) return true;
  }
  return false;
}

bool IsPhoto(PictureKind kind) { return kind == PictureKind::FielderPhoto || kind == PictureKind::PlayerPhoto; }

}  // namespace

bool AcceptedPictureName(std::string_view trimmed, PictureKind kind) {
  // Leaves at least two characters before a three-letter extension: "ab.jpg" passes, "a.jpg" does
  // not.
  if (trimmed.size() < 6) return false;
  if (trimmed.find_first_of("/\\") != std::string_view::npos || !store::IsPictureName(trimmed)) return false;
  const std::string upper = platform::UpperCase(trimmed);
  if (!KnownEnding(upper, kind)) return false;
  if (IsPhoto(kind)) {
    // The character before the dot of ".jpeg" or ".jpg".
    const std::size_t extension = upper.ends_with("JPEG") ? 4 : 3;
    // "Smith_.jpg" has 10 characters, so index 10 - 3 - 2 = 5 is the underscore and the name is
    // refused.
    if (trimmed.size() >= extension + 2 && trimmed[trimmed.size() - extension - 2] == '_') return false;
  }
  return true;
}

std::optional<std::filesystem::path> FindPicture(const std::filesystem::path& folder, std::string_view stored,
                                                 PictureKind kind) {
  const std::string_view name = Trimmed(stored);
  if (!AcceptedPictureName(name, kind)) return std::nullopt;
  const std::filesystem::path file = store::ResolveFileName(folder, name);
  const std::optional<std::uint64_t> size = store::Files().FileSize(file);
  if (!size) return std::nullopt;
  // The two limits differ at the boundary: a photo of exactly 10 bytes fails, while a logo or
  // uniform of exactly 50 passes.
  if (IsPhoto(kind) ? *size <= kLongestUnusablePhoto : *size < kShortestTeamPicture) return std::nullopt;
  if (!ScreenServiceTable().PictureLoads(file.string().c_str())) return std::nullopt;
  return file;
}

}  // namespace zephra::gamescreen
