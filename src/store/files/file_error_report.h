#pragma once

#include <string_view>

#include "store/files/file_error.h"

namespace zephra::store {

// Tells the user that an operation stopped on a file it could not write or
// read, naming the file: at the boundary of a window's handler or a run of
// games, where the error would otherwise end the program.
void ShowFileError(const FileError& failure, std::string_view title);

}  // namespace zephra::store
