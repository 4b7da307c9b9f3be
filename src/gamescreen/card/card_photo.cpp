/*
 * Resolves a player record to a picture path, trying the player's own photo first and a stock
 * picture second, and returns an empty string when neither applies. The photos setting governs
 * only the stock picture, because a usable own photo is returned before the setting is read.
 */
#include "gamescreen/card/card_photo.h"

#include <filesystem>
#include <optional>

#include "gamescreen/photos/generic_pictures.h"
#include "gamescreen/screen_services.h"
#include "platform/text_helpers.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/setup/folders_state.h"
#include "store/setup/picture_names.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

std::string CardPhotoFile(int side, int slot, std::string_view kind, int position) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  // A photo name from a player record is a name in the photo folder, never a path.
  const std::string name = std::string(platform::Trimmed(p.PhotoFile.Raw()));
  if (store::IsPictureName(name)) {
    const std::filesystem::path file = store::ResolveFileName(store::Folders().PhotoFolder, name);
    const std::optional<std::uint64_t> size = store::Files().FileSize(file);
    // A missing, empty or unloadable photo is no error; control drops to the stock picture.
    if (size && *size > 0 && ScreenServiceTable().PictureLoads(file.string().c_str())) return file.string();
  }
  if (store::Setup().PlayerPhotosOn != 1) return "";
  GenericPicture generic;
  if (kind == "BATTER") {
    // Only an exact "L" picks the left-handed picture; other codes get the right-handed one.
    generic = p.Bats.Str() == "L" ? GenericPicture::BatterLeft : GenericPicture::BatterRight;
  } else if (kind == "PITCHER") {
    generic = p.Throws.Str() == "L" ? GenericPicture::PitcherLeft : GenericPicture::PitcherRight;
  } else if (position >= 1 && position <= 9) {
    generic = FielderPicture(position, p.Throws.Str() != "R");
  } else {
    return "";
  }
  return GenericPictureFile(generic);
}

}  // namespace zephra::gamescreen
