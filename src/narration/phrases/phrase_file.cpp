/*
 * Moves the play-by-play phrases between the phrase file and the table in memory. The file is a
 * plain run of fixed-width records, ten variants for each id, so a record's place follows from its
 * id and variant alone. Loading sets the defaults, reads or rebuilds the file, fills the table,
 * applies the fix-ups and then writes back what differs; saving is that last step alone. A file
 * that cannot be read or written leads to one message and not to a failure, and the built-in
 * wording fills whatever the file does not supply.
 */
#include "narration/phrases/phrase_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <span>

#include "narration/phrases/phrase_defaults.h"
#include "narration/phrases/phrase_fixups.h"
#include "narration/startup_tables.h"
#include "narration/state.h"
#include "platform/dialogs.h"
#include "store/files/file_error.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/records/record_file.h"
#include "store/records/league/setup_record.h"
#include "store/setup/setup_state.h"
#include "store/setup/text_items.h"
#include "store/state/state.h"

namespace zephra::narration {

namespace fs = std::filesystem;

namespace {

// A file shorter than this is from an older edition, or empty: it is
// refilled from the built-in texts before it is read.
constexpr std::size_t kShortestPhraseFile = 151000;

// LoadPlayPhrases copies these into slots 1 to 6 with a fixed bound, so a change in their number
// has to be made there too.
constexpr std::array<std::string_view, 6> kReviewPhrases = {
    "this one is under review", "the play is under review", "we're reviewing this one",
    "they'll review that play", "they'll review that one",  "the office is reviewing this one",
};

// Ids and variants both count from 1. Id 1, variant 1 lies at byte 0; id 2, variant 3 is record 1
// * 10 + 3 - 1 = 12 counted from 0, so it lies at 12 * kPhraseWidth.
std::size_t RecordOffset(int id, int variant) {
  return static_cast<std::size_t>((id - 1) * kPhraseVariants + variant - 1) * kPhraseWidth;
}

// The record at offset, or the part of it the file holds.
std::string_view RecordAt(std::string_view file, std::size_t offset) {
  // substr throws for a start beyond the end, so a record the file does not reach comes back
  // empty.
  return offset < file.size() ? file.substr(offset, kPhraseWidth) : std::string_view();
}

// Only the last reported path is remembered. A second problem with the same file stays silent,
// while a report on another file makes the first one reportable again.
void ReportOnce(const fs::path& path, std::string_view problem) {
  PhraseTables& phrases = Phrases();
  if (phrases.ReportedPhraseFile == path) return;
  phrases.ReportedPhraseFile = path;
  platform::CurrentDialogs().ShowMessage("The play-by-play phrase file " + path.string() + " " + std::string(problem),
                                         "Play-by-Play Phrases");
}

// Every id 1..500 in all ten variants, each its built-in text.
std::string BuiltInPhraseFile() {
  // Starting from blanks pads each text to its record width and leaves the ids past those in use
  // blank.
  std::string file(static_cast<std::size_t>(kPhraseIds * kPhraseVariants * kPhraseWidth), ' ');
  for (int id = 1; id <= kPhraseIdsInUse; ++id) {
    const std::string_view text = kBuiltInPhrases[static_cast<std::size_t>(id - 1)];
    for (int variant = 1; variant <= kPhraseVariants; ++variant) {
      // As many bytes are replaced as are put in, so the file keeps its length and later offsets
      // stay right.
      file.replace(RecordOffset(id, variant), text.size(), text);
    }
  }
  return file;
}

// A blank record gives the id's default; ids past those in use are empty
// whatever the file holds; variant 1 is always the default wording.
void ReadPhraseTable(std::string_view file) {
  PhraseTables& phrases = Phrases();
  for (int id = 1; id <= kPhraseIds; ++id) {
    const std::string_view byDefault = phrases.DefaultPhrases[id];
    for (int variant = 1; variant <= kPhraseVariants; ++variant) {
      const std::string_view text =
          id > kPhraseIdsInUse ? std::string_view() : TrimmedText(RecordAt(file, RecordOffset(id, variant)));
      // A record that is blank, or lies past the end of a short file, trims to nothing and takes
      // the default. An empty file therefore yields the complete built-in table.
      phrases.Table.Set(id, variant, text.empty() ? byDefault : text);
    }
    // Overrides whatever the loop took from the file for variant 1, so an edit to that variant
    // does not survive a load.
    phrases.Table.Set(id, 1, byDefault);
  }
}

// Writes the records of ids in use that differ from the file's bytes, each
// run of neighbouring records in one write.
void WriteChangedRecords(const fs::path& path, std::string_view file) {
  // Changed records collect in run until an unchanged one ends it. If records 3, 4 and 6 differ, 3
  // and 4 go out in one write and 6 in another. A run may cross from variant 10 of one id to
  // variant 1 of the next, since the two are neighbours in the file.
  const PhraseTable& table = Phrases().Table;
  store::RecordFile out(path, kPhraseWidth);
  std::string run;
  long runStart = 0;
  const auto flush = [&] {
    if (run.empty()) return;
    out.WriteBytes(runStart, std::span(reinterpret_cast<const std::uint8_t*>(run.data()), run.size()));
    run.clear();
  };
  for (int id = 1; id <= kPhraseIdsInUse; ++id) {
    for (int variant = 1; variant <= kPhraseVariants; ++variant) {
      const std::size_t offset = RecordOffset(id, variant);
      const std::string_view record = table.Record(id, variant);
      // A record cut short by the end of the file cannot equal a full-width one, so it is written
      // again in full.
      if (record == RecordAt(file, offset)) {
        flush();
        continue;
      }
      // Record numbers start at 1: id 1, variant 3 has offset 2 * kPhraseWidth and so number 3.
      if (run.empty()) runStart = static_cast<long>(offset / kPhraseWidth) + 1;
      run.append(record);
    }
  }
  // Writes a run that reaches the last record, which no unchanged record has closed.
  flush();
}

// Swallows the write error after reporting it, so a read-only file does not stop the program; the
// table in memory stays usable.
void WriteBack(const fs::path& path, std::string_view file) {
  try {
    WriteChangedRecords(path, file);
  } catch (const store::FileError&) {
    ReportOnce(path, "cannot be written. Changes to the phrases are not saved in it.");
  }
}

}  // namespace

bool IsPhraseFileName(std::string_view name) {
  constexpr std::string_view kEnding = ".bbp";
  // A name that is only the ending is refused, as is one that is not a plain file name.
  if (!store::IsPlainFileName(name) || name.size() <= kEnding.size()) return false;
  // Only the name's characters are lowered, so kEnding itself must stay in lower case.
  return std::ranges::equal(name.substr(name.size() - kEnding.size()), kEnding,
                            [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Worked out from the setup on each call, so a change of the name takes effect at the next load or
// save. A name that is not a phrase file name falls back to the standard file.
fs::path PhraseFilePath() {
  const std::string name = store::Setup().PhraseFileName.Str();
  return store::ResolveFileName(store::Folders().ProgramFolder,
                                IsPhraseFileName(name) ? name : std::string(store::kDefaultPhraseFile));
}

std::vector<std::string> ListPhraseFiles() {
  std::vector<std::string> names;
  for (std::string& name : store::Files().FileNames(store::Folders().ProgramFolder)) {
    if (IsPhraseFileName(name)) names.push_back(std::move(name));
  }
  // Plain byte order, in which capital letters come before small ones.
  std::ranges::sort(names);
  return names;
}

void LoadPlayPhrases() {
  PhraseTables& phrases = Phrases();
  for (int i = 1; i <= 6; ++i) phrases.ReviewPhrases[i] = kReviewPhrases[static_cast<std::size_t>(i - 1)];
  // The defaults must be in place before ReadPhraseTable runs, since it falls back on them; ids
  // past those in use get an empty one.
  for (int id = 1; id <= kPhraseIds; ++id) {
    phrases.DefaultPhrases[id] = id <= kPhraseIdsInUse ? kBuiltInPhrases[static_cast<std::size_t>(id - 1)] : "";
  }

  const fs::path path = PhraseFilePath();
  std::optional<std::string> file = store::ReadTextFile(path);
  bool usable = file.has_value();
  if (!usable) {
    ReportOnce(path, "cannot be read. The built-in phrases are used instead.");
  } else if (file->size() < kShortestPhraseFile) {
    // The new content replaces the short file as a whole, so any wording it held is lost. It is
    // also kept in file, so the table can be filled even if the write fails.
    file = BuiltInPhraseFile();
    try {
      store::WriteFileAtomically(path, *file);
    } catch (const store::FileError&) {
      // Skips the write-back below, which would try the same file again.
      usable = false;
      ReportOnce(path, "cannot be written. The built-in phrases are used instead.");
    }
  }
  ReadPhraseTable(file.value_or(std::string()));
  // Runs after the table is filled and before the write-back, so whatever it changes reaches the
  // file as well.
  ApplyPhraseFixUps(phrases.Table);
  // A file that could not be read is left as it is, not overwritten.
  if (usable) WriteBack(path, *file);
}

void SavePlayPhrase() {
  const fs::path path = PhraseFilePath();
  // The file is read afresh to find what differs from it now. If it cannot be read, the comparison
  // is with an empty text and every record of the ids in use is written.
  WriteBack(path, store::ReadTextFile(path).value_or(std::string()));
}

}  // namespace zephra::narration
