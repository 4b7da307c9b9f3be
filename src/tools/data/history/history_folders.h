#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/talk.h"

// The folders of the history collection under the tools' seasons folder:
// the history database, the catalog, the career folders and the slice sets
// of an edition year ("BBHistory" + year + a set's suffix).
namespace zephra::tools::data {

inline constexpr char kHistoryFolder[] = "BBHistory";
inline constexpr char kCatalogFolder[] = "BBPlayer-Catalog";
inline constexpr char kCareerFolder[] = "BBPlayer-Career";
inline constexpr char kCareerSliceFolder[] = "BBPlayer-CareerSlice";

inline constexpr char kMasterSet[] = "-Master";
inline constexpr char kLongCareerSet[] = "-5000PA-2000IP-500GP";
inline constexpr char kShortCareerSet[] = "-500PA-200IP-50GP";
inline constexpr char kPre1900DebutSet[] = "-Debut-Pre-1900";

inline constexpr int kFirstDebutDecade = 1900;
inline constexpr int kLastDebutDecade = 2020;

// The birth countries with a set of their own, in the order they are made.
inline constexpr std::array<std::string_view, 12> kBirthCountries = {
    "USA",    "Canada",  "Cuba",    "Dominican Republic", "Mexico", "Puerto Rico",
    "Venezuela", "Germany", "Ireland", "Panama",           "United Kingdom", "Japan"};

// A folder of the collection directly under the seasons folder.
std::filesystem::path HistoryCollectionFolder(std::string_view name);

// The slice set "BBHistory" + edition year + suffix.
std::filesystem::path SliceSetFolder(int editionYear, std::string_view suffix);

// The suffix of the debut set of a debut year: its decade 1900..2020, else
// the set before 1900 (a year after 2029 or none included).
std::string DebutSetSuffix(int debutYear);

// Every folder of the collection, in the order they are made.
void MakeHistoryFolders(int editionYear);

// The folder tool's button: the folders, then "DONE!".
void MkDirDebutSubFoldersCommandClick(platform::Talk& talk);

}  // namespace zephra::tools::data
