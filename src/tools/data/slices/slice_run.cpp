/*
 * Drives the whole slice run: it empties the output files, loads and indexes the inputs, then
 * takes one person at a time through peak, completion, rating and writing. The stages hand on one
 * shared peak, whose slice each changes in place, so their order is fixed. A person leaves the
 * loop early when no peak is built or when his finished slice is too small for the master set. The
 * button wraps this in a question and a report of the counts.
 */
#include "tools/data/slices/slice_run.h"

#include <cmath>
#include <string>

#include "platform/talk.h"
#include "platform/upper_case.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/records/players/player_record2.h"
#include "store/setup/edition.h"
#include "tools/data/careers/career_inputs.h"
#include "tools/data/careers/career_seasons.h"
#include "tools/data/careers/slice_peak.h"
#include "tools/data/catalog/catalog_builder.h"
#include "tools/data/history/history_folders.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_progress.h"
#include "tools/data/slices/slice_catalog_fixes.h"
#include "tools/data/slices/slice_completion.h"
#include "tools/data/slices/slice_ratings.h"

namespace zephra::tools::data {
namespace {

namespace fs = std::filesystem;

constexpr char kButton[] = "CreateBBPLAYERSLiceCommand";
constexpr char kForm[] = "BbOrvelsToolForm";
constexpr char kAsk[] = "Create Career Slices?";
constexpr int kProgressDraw = 50;

// The folder is made first so that the file can be created in it.
void EmptyFile(const fs::path& file, std::size_t length) {
  fs::create_directories(file.parent_path());
  store::RecordFile(file, length).Replace({});
}

void ShowProgress(std::size_t p, std::size_t count, const PersonLine& person) {
  // Draws the caption for roughly one person in kProgressDraw, which keeps the display from
  // slowing the run.
  if (store::RandomInt(kProgressDraw) != 1) return;
  Progress().Show(kButton, SliceProgressText(p, count, person));
  Progress().Yield();
}

}  // namespace

// `p` counts from 1, and `count` must be above 0 because it is the divisor.
std::string SliceProgressText(std::size_t p, std::size_t count, const PersonLine& person) {
  const double share = static_cast<double>(p) / static_cast<double>(count) * 100;
  return store::Str(static_cast<std::int64_t>(p)) + "/" + std::to_string(count) + " " +
         store::FormatNumber(share, "##0") + "%  " + person.First + " " + person.Last;
}

SliceSetCounts CreateCareerSlices(const fs::path& input, const fs::path& catalogFile, int editionYear) {
  const int last = editionYear - 1;
  // Making the writer already empties the sets, before any input is read, so a run that stops
  // early leaves them without their former records.
  SliceSetWriter sets(editionYear);
  EmptyFile(HistoryCollectionFolder(kCatalogFolder) / "Missing.txt", 1);
  EmptyFile(HistoryCollectionFolder(kCareerSliceFolder) / "BBplayer", store::kPlayerRecordLength);
  CareerInputs inputs = ReadCareerInputs(input, catalogFile);
  FixSliceCatalogNames(inputs.Catalog, catalogFile);
  AddLastSeason(inputs, last);
  // Indexed last, after the name fixes and the added season, because the club and rating lookups
  // walk the catalog by index range.
  IndexCatalog(inputs);
  Progress().Show(kForm, "");

  // Reused for each person; the slice and totals are read only after BuildRetiredPeak has returned
  // true for him.
  CareerSeasons career;
  SlicePeak peak;
  store::PlayerRecord2 extended;
  for (std::size_t p = 0; p < inputs.People.size(); ++p) {
    PersonLine& person = inputs.People[p];
    ShowProgress(p + 1, inputs.People.size(), person);
    if (!BuildRetiredPeak(inputs, person, last, career, peak)) continue;
    // Completion comes before rating, since the rating reads the club and the split lines that
    // completion fills in.
    CompleteSlice(inputs, career, person, peak, extended);
    RateSlice(inputs, person, peak);
    if (!InMasterSet(peak.Slice)) continue;
    // Stored back in the person's row. The writer translates the name again, which changes
    // nothing: "D.R." has become "Dominican Republic", which is no item of its table.
    person.BirthCountry = SetBirthCountry(platform::Trimmed(person.BirthCountry));
    sets.Write(peak.Slice, extended, career.Totals, DebutYear(person), person.BirthCountry);
  }
  return sets.Counts();
}

void CreateBBPLAYERSLiceCommandClick(platform::Talk& talk) {
  if (!talk.YesNo(kAsk, kAsk)) return;
  const SliceSetCounts counts =
      CreateCareerSlices(InputFolder(InputSet::HistoricalDatabase), CatalogFile(), store::EditionYear);
  const std::string counted = " All Players:" + store::Str(counts.Master) + "  Pitchers:" +
                              store::Str(counts.MasterPitchers) + "\r5000PA:" + store::Str(counts.Long) +
                              "\r500PA:" + store::Str(counts.Short) +
                              "\r\rBe sure to run next button to sort by year!";
  talk.MessageWith(platform::DialogIcon::Critical, counted, counted);
}

}  // namespace zephra::tools::data
