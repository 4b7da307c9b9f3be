/*
 * Reads the people file into one PersonLine per row, keeping the file order. Texts are handed on
 * untrimmed, and numeric items become whole numbers.
 */
#include "tools/data/kit/people_file.h"

#include <optional>

#include "store/basics/numbers.h"
#include "store/files/file_names.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

namespace {

// Halves go to the even neighbour: 70.5 becomes 70 and 71.5 becomes 72.
int Whole(const CsvRows& rows, int column) { return static_cast<int>(store::RoundHalfEven(rows.Number(column))); }

}  // namespace

PersonLine ReadPerson(const CsvRows& rows) {
  using C = PeopleColumns;
  // Fills PersonLine by position, so the order must follow its fields; swapping two texts such as
  // First and Last would still compile.
  return {rows.Item(C::Key),    Whole(rows, C::BirthYear), rows.Item(C::BirthCountry), rows.Item(C::BirthState),
          rows.Item(C::First),  rows.Item(C::Last),        rows.Item(C::Given),        Whole(rows, C::Weight),
          Whole(rows, C::Height), rows.Item(C::Bats),      rows.Item(C::Throws),       rows.Item(C::Debut)};
}

std::vector<PersonLine> ReadPeopleFile(const std::filesystem::path& folder) {
  std::optional<CsvRows> rows = CsvRows::Open(store::ResolveFileName(folder, kPeopleFile), kPeopleItems);
  if (!rows) throw ToolStop("The file " + (folder / kPeopleFile).string() + " is missing!");
  // Without this the column titles would become the first person and shift every later one by one
  // place.
  rows->SkipHeader();
  std::vector<PersonLine> people;
  while (rows->Next()) people.push_back(ReadPerson(*rows));
  return people;
}

}  // namespace zephra::tools::data
