#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/talk.h"
#include "tools/data/kit/people_file.h"
#include "tools/data/slices/slice_sets.h"

// The career slice run: every person whose career has ended made one slice
// (his peak averaged, completed and rated) and written to his sets.
namespace zephra::tools::data {

// Reads the historical database of `input` and the catalog, and writes the
// sets of `editionYear`; the last completed season is the year before.
SliceSetCounts CreateCareerSlices(const std::filesystem::path& input, const std::filesystem::path& catalogFile,
                                  int editionYear);

// The progress caption of person `p` of `count`: " 3/8 38%  " and his names.
std::string SliceProgressText(std::size_t p, std::size_t count, const PersonLine& person);

// The slice tool's button: asked first, the run, its counts.
void CreateBBPLAYERSLiceCommandClick(platform::Talk& talk);

}  // namespace zephra::tools::data
