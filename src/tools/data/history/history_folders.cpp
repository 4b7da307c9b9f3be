/*
 * Builds the paths of the history collection and creates its folders. Each path goes through
 * HistoryCollectionFolder, so the root is decided in one place. MakeHistoryFolders gathers the
 * complete list first and creates the folders in that order.
 */
#include "tools/data/history/history_folders.h"

#include <system_error>

#include "store/setup/edition.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

namespace fs = std::filesystem;

fs::path HistoryCollectionFolder(std::string_view name) { return ToolSeasonsFolder() / std::string(name); }

fs::path SliceSetFolder(int editionYear, std::string_view suffix) {
  return HistoryCollectionFolder(kHistoryFolder + std::to_string(editionYear) + std::string(suffix));
}

// Integer division drops the last digit: 1987 / 10 * 10 is 1980 and gives "-Debut-1980s". The
// upper limit is 2020 + 9, so 2029 still belongs to the last decade.
std::string DebutSetSuffix(int debutYear) {
  if (debutYear < kFirstDebutDecade || debutYear > kLastDebutDecade + 9) return kPre1900DebutSet;
  return "-Debut-" + std::to_string(debutYear / 10 * 10) + "s";
}

void MakeHistoryFolders(int editionYear) {
  std::vector<fs::path> folders;
  for (const char* name : {kHistoryFolder, kCatalogFolder, kCareerFolder, kCareerSliceFolder}) {
    folders.push_back(HistoryCollectionFolder(name));
  }
  for (const char* suffix : {kMasterSet, kLongCareerSet, kShortCareerSet, kPre1900DebutSet}) {
    folders.push_back(SliceSetFolder(editionYear, suffix));
  }
  // Steps through 13 decades, taking the names from DebutSetSuffix so that they match the suffix
  // of any year in the decade.
  for (int decade = kFirstDebutDecade; decade <= kLastDebutDecade; decade += 10) {
    folders.push_back(SliceSetFolder(editionYear, DebutSetSuffix(decade)));
  }
  for (std::string_view country : kBirthCountries) {
    folders.push_back(SliceSetFolder(editionYear, "-" + std::string(country)));
  }
  // A folder that exists stays as it is, and one that cannot be made is skipped.
  for (const fs::path& folder : folders) {
    // With an error_code argument a failure is reported there instead of thrown, so the loop goes
    // on.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
  }
}

void MkDirDebutSubFoldersCommandClick(platform::Talk& talk) {
  MakeHistoryFolders(store::EditionYear);
  TellDone(talk);
}

}  // namespace zephra::tools::data
