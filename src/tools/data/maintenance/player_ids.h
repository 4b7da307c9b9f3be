#pragma once

#include <filesystem>

#include "platform/talk.h"

// "Re-Register Player Id To Match The Team": each rostered player of every
// in-league club carries his roster record number as his id; "DONE!".
namespace zephra::tools::data {

void ReRegisterPlayerIds(const std::filesystem::path& league, platform::Talk& talk);

}  // namespace zephra::tools::data
