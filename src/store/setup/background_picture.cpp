/*
 * Resolves the texture's name against the program folder as set at each call.
 */
#include "store/setup/background_picture.h"

#include "store/files/file_names.h"
#include "store/setup/folders_state.h"

namespace zephra::store {

std::filesystem::path BackgroundPicture() { return ResolveFileName(Folders().ProgramFolder, kBackgroundPicture); }

}  // namespace zephra::store
