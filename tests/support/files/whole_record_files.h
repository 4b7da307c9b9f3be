#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zephra::test {

// The league's record files in folder whose length, as the installed file
// layer tells it, is no whole number of records: "NAME: n bytes of m-byte
// records" for each. A missing file passes.
std::vector<std::string> PartRecordFiles(const std::filesystem::path& folder);

}  // namespace zephra::test
