#include "tools/data/slices/slice_catalog_fixes.h"

#include <string>
#include <string_view>

#include "store/records/record_file.h"

namespace zephra::tools::data {
namespace {

// The catalog's first name of one player, by his last and first name.
constexpr std::string_view kFirstFixLast = "Alexander";
constexpr std::string_view kFirstFixFirst = "Grover";
constexpr std::string_view kFirstFixName = "Pete";
// The catalog's last name of one player, by "first last".
constexpr std::string_view kLastFixKey = "Jim O Rourke";
constexpr std::string_view kLastFixName = "O'Rourke";

}  // namespace

bool FixSliceCatalogName(store::PlayerRecord& record) {
  const std::string first = record.FirstName.Str();
  const std::string last = record.LastName.Str();
  if (last == kFirstFixLast && first == kFirstFixFirst) {
    record.FirstName.Set(kFirstFixName);
    return true;
  }
  if (first + " " + last == kLastFixKey) {
    record.LastName.Set(kLastFixName);
    return true;
  }
  return false;
}

void FixSliceCatalogNames(std::vector<store::PlayerRecord>& catalog, const std::filesystem::path& catalogFile) {
  store::RecordFile file(catalogFile, store::kPlayerRecordLength);
  for (std::size_t i = 0; i < catalog.size(); ++i) {
    if (FixSliceCatalogName(catalog[i])) file.Write(static_cast<long>(i + 1), catalog[i]);
  }
}

}  // namespace zephra::tools::data
