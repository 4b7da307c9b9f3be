#pragma once

#include <filesystem>

// The park information of an older edition's program folder taken over:
// its layout file, the park pictures, the general park data and the factors
// of a range of seasons.
namespace zephra::teams {

struct ParkImportChoice {
  bool Layouts = false;
  bool Photos = false;
  bool General = false;
  bool Factors = false;
  int StartYear = 1876;
  int LastYear = 2050;
};

// Runs the import from `folder`, telling the user each refusal, failure and
// the completion; returns whether it completed.
bool ImportParkInformation(const ParkImportChoice& choice, const std::filesystem::path& folder);

}  // namespace zephra::teams
