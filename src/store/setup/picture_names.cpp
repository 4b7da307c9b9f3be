/*
 * Builds and checks the file names of player, logo, uniform and manager pictures. IsPictureName
 * refuses blank names and names with a separator or two dots in a row, so that a stored name
 * cannot lead out of its picture folder. The repaired photo, uniform and manager names come back
 * empty when they fail their checks.
 */
#include "store/setup/picture_names.h"

#include <algorithm>
#include <cctype>

#include "platform/text_helpers.h"
#include "store/files/file_names.h"
#include "store/basics/numbers.h"

namespace zephra::store {

namespace {

using platform::Trimmed;

// Whether text in capitals would end with one of the endings (given in
// capitals), compared a letter at a time with no capitals built: every
// player of a team loaded has his photo name checked.
bool EndsWithAny(std::string_view text, std::initializer_list<std::string_view> endings) {
  return std::any_of(endings.begin(), endings.end(), [&](std::string_view ending) {
    // Without this test the subtraction below would wrap round and substr would throw.
    if (text.size() < ending.size()) return false;
    const std::string_view tail = text.substr(text.size() - ending.size());
    return std::equal(tail.begin(), tail.end(), ending.begin(), [](char c, char upper) {
      return std::toupper(static_cast<unsigned char>(c)) == static_cast<unsigned char>(upper);
    });
  });
}

bool IsUsablePhotoFile(std::string_view stored) {
  const std::string_view trimmed = Trimmed(stored);
  // Six characters means "a.jpg" is too short and "ab.jpg" just fits. The leading blank is looked
  // for in the stored text because trimming hides it.
  if (!IsPictureName(trimmed) || trimmed.size() < 6 || stored.empty() || stored.front() == ' ') return false;
  return HasPictureEnding(trimmed);
}

std::string NamePhotoFile(std::string_view a, std::string_view b) {
  std::string name = std::string(Trimmed(a)) + "_" + std::string(Trimmed(b));
  // The stem is cut to 26 characters, 30 with the ending; the trim that follows drops a blank the
  // cut may leave last.
  if (name.size() > 26) name.resize(26);
  return std::string(Trimmed(name)) + ".jpg";
}

}  // namespace

bool IsPictureName(std::string_view name) {
  return !Trimmed(name).empty() && name.find_first_of("/\\") == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

bool HasPictureEnding(std::string_view name) {
  return EndsWithAny(name, {".JPG", ".BMP", ".GIF", ".WMF", ".JPEG"});
}

bool IsUsableLogoFile(std::string_view trimmed) {
  return IsPictureName(trimmed) && trimmed.size() >= 6 &&
         EndsWithAny(trimmed, {".JPG", "JPEG", ".WMF", ".BMP"});
}

std::string RepairedPhotoFile(std::string_view stored, std::string_view firstName, std::string_view lastName) {
  std::string name = IsUsablePhotoFile(stored) ? std::string(stored) : NamePhotoFile(firstName, lastName);
  const unsigned char first = name.empty() ? ' ' : static_cast<unsigned char>(name.front());
  const bool letter = std::toupper(first) >= 'A' && std::toupper(first) <= 'Z';
  // The name must begin with a letter or a digit from 1 to 9. With a blank first name the built
  // name starts with "_", so the result is empty.
  if ((!letter && Val(std::string_view(name).substr(0, 1)) < 1) || !IsPictureName(name)) return {};
  return name;
}

std::string LastFirstPhotoFile(std::string_view firstName, std::string_view lastName) {
  // Ann Lee gives "Lee_Ann.jpg", where RepairedPhotoFile would build "Ann_Lee.jpg".
  return NamePhotoFile(lastName, firstName);
}

namespace {

std::string UniformFile(std::string_view prefix, std::string_view city) {
  const std::string name = std::string(prefix) + std::string(Trimmed(CleanFileName(Trimmed(city)))) + ".jpg";
  return IsPictureName(name) ? name : std::string();
}

}  // namespace

std::string RoadUniformFile(std::string_view city) { return UniformFile("Uni-Road-", city); }
std::string HomeUniformFile(std::string_view city) { return UniformFile("Uni-Home-", city); }

std::string ManagerPhotoFile(std::string_view trimmed) {
  // Tested before the ending is added, since ".jpg" alone would no longer count as blank.
  return IsPictureName(trimmed) ? std::string(trimmed) + ".jpg" : std::string();
}

}  // namespace zephra::store
