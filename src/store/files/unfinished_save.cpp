/*
 * Keeps an undo record on disk for a save that changes several files. BeginUnfinishedSave rolls
 * back a record that is still there and then writes the new one with a single Replace. Until
 * EndUnfinishedSave removes it, RollBack can read it, hand its files to PutBackFiles and drop it.
 * BeginUnfinishedSave and ReadRecord have to agree byte for byte on the layout, so a change to one
 * needs the same change in the other. The caller must write the record before it changes the first
 * file, since only bytes copied by then can come back.
 */
#include "store/files/unfinished_save.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "store/files/file_error.h"
#include "store/files/file_names.h"

namespace zephra::store {

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Compared whole before anything else is read; a new layout under the same text would have old
// records read by the wrong rules.
constexpr std::string_view kMagic = "ZEPHRA UNFINISHED SAVE 1\n";
// Written last, so a record that does not end with it was not written whole.
constexpr std::string_view kEnd = "SAVE RECORDED\n";

// Where a recorded file lies.
enum class Place : std::uint8_t { League = 0, DataRoot = 1 };

// Low byte first whatever the machine's own order, which is how Number reads it: 0x1234 in two
// bytes is 34 12. Bits above the given width are dropped, so the width has to suit the value.
void Put(Bytes& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void Put(Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

// Reads the record back; every count is checked against what is left.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  // The length is tested first, so the comparison cannot run past the end. The position moves only
  // on a match.
  bool Take(std::string_view text) {
    if (Left() < text.size() || !std::equal(text.begin(), text.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(at_))) return false;
    at_ += text.size();
    return true;
  }
  std::optional<std::uint64_t> Number(int bytes) {
    if (Left() < static_cast<std::size_t>(bytes)) return std::nullopt;
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= std::uint64_t{bytes_[at_++]} << (8 * i);
    return value;
  }
  // The count is compared in 64 bits before it is narrowed, so a huge count is refused rather than
  // cut down to a small one. The result is a view into the bytes given to the Reader and lives no
  // longer than they do.
  std::optional<std::span<const std::uint8_t>> Run(std::uint64_t count) {
    if (Left() < count) return std::nullopt;
    const std::span<const std::uint8_t> run = bytes_.subspan(at_, static_cast<std::size_t>(count));
    at_ += static_cast<std::size_t>(count);
    return run;
  }
  std::size_t Left() const { return bytes_.size() - at_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

// A folder's path in one form, with or without a separator at its end.
fs::path FolderForm(const fs::path& folder) {
  // A path ending in a separator has no file name, so its parent is the same folder without the
  // separator. Only the text is compared; the disk is not asked, so links are not followed.
  fs::path normal = folder.lexically_normal();
  return normal.has_filename() ? normal : normal.parent_path();
}

// The league folder is tried first, so it wins when both folders are the same.
std::optional<std::pair<Place, std::string>> PlaceOf(const SaveFolders& folders, const fs::path& path) {
  const std::string name = path.filename().string();
  if (!IsPlainFileName(name)) return std::nullopt;
  const fs::path parent = FolderForm(path.parent_path());
  if (parent == FolderForm(folders.League)) return std::pair(Place::League, name);
  if (!folders.DataRoot.empty() && parent == FolderForm(folders.DataRoot)) return std::pair(Place::DataRoot, name);
  return std::nullopt;
}

// The files of a record, or nothing for one cut short or not of this
// program; names that are not plain names in the two folders are refused.
std::optional<std::vector<FileBeforeSave>> ReadRecord(const SaveFolders& folders, std::span<const std::uint8_t> bytes) {
  Reader in(bytes);
  if (!in.Take(kMagic)) return std::nullopt;
  const std::optional<std::uint64_t> count = in.Number(4);
  if (!count) return std::nullopt;
  std::vector<FileBeforeSave> files;
  // Nothing is reserved from the count: one far too large simply runs out of bytes and ends at a
  // failed read.
  for (std::uint64_t n = 0; n < *count; ++n) {
    const auto place = in.Number(1);
    const auto length = in.Number(2);
    if (!place || *place > 1 || !length) return std::nullopt;
    const auto name = in.Run(*length);
    const auto existed = in.Number(1);
    const auto size = in.Number(8);
    const auto stretches = in.Number(4);
    if (!name || !existed || !size || !stretches) return std::nullopt;
    const std::string plain(name->begin(), name->end());
    if (!IsPlainFileName(plain)) return std::nullopt;
    FileBeforeSave file;
    const fs::path& folder = *place == 0 ? folders.League : folders.DataRoot;
    // Joined to an empty folder, the name alone would point into the working directory.
    if (folder.empty()) return std::nullopt;
    file.Path = folder / plain;
    file.Existed = *existed != 0;
    file.Size = *size;
    for (std::uint64_t s = 0; s < *stretches; ++s) {
      const auto offset = in.Number(8);
      const auto runLength = in.Number(4);
      if (!offset || !runLength) return std::nullopt;
      const auto run = in.Run(*runLength);
      if (!run || *offset + run->size() > file.Size) return std::nullopt;
      file.Stretches.push_back({*offset, Bytes(run->begin(), run->end())});
    }
    files.push_back(std::move(file));
  }
  // Bytes after the closing text refuse the record too.
  if (!in.Take(kEnd) || in.Left() != 0) return std::nullopt;
  return files;
}

bool RollBack(FileLayer& layer, const SaveFolders& folders) {
  const fs::path path = ResolveFileName(folders.League, kUnfinishedSaveFile);
  if (!layer.FileSize(path)) return false;
  Bytes bytes;
  // A record that cannot be read may still be whole, with files already changed, so it stays and
  // the error goes to the caller.
  if (layer.Read(path, 0, std::numeric_limits<std::size_t>::max(), bytes) != ReadStatus::Read) {
    throw FileError(path, "Could not read the record of an unfinished save");
  }
  const std::optional<std::vector<FileBeforeSave>> files = ReadRecord(folders, bytes);
  // Cut short, it was being written when the program stopped: no file had changed yet.
  if (files) PutBackFiles(layer, *files);
  // Removed only after the files are back: when PutBackFiles throws, the record is still there for
  // another try, and writing the same old bytes again does no harm.
  layer.Remove(path);
  return files.has_value();
}

}  // namespace

void BeginUnfinishedSave(FileLayer& layer, const SaveFolders& folders, std::span<const FileBeforeSave> files) {
  // A record still there is of a save not yet undone: undone first, never
  // written over.
  RollBack(layer, folders);
  // Each file recorded with its place, worked out once, and the record
  // sized before it is written: it holds a day's changed bytes.
  std::vector<std::pair<const FileBeforeSave*, std::pair<Place, std::string>>> recorded;
  // Mirrors the widths put out below. A file with a five-letter name and one stretch of 10 bytes
  // adds 1 + 2 + 5 + 1 + 8 + 4 = 21 and 8 + 4 + 10 = 22.
  std::size_t size = kMagic.size() + 4 + kEnd.size();
  for (const FileBeforeSave& file : files) {
    auto place = PlaceOf(folders, file.Path);
    if (!place) continue;
    size += 1 + 2 + place->second.size() + 1 + 8 + 4;
    for (const SavedStretch& stretch : file.Stretches) size += 8 + 4 + stretch.Bytes.size();
    recorded.emplace_back(&file, std::move(*place));
  }
  Bytes out;
  out.reserve(size);
  Put(out, kMagic);
  // Counts the recorded files, not those passed in; with skipped ones included the reader would
  // look for entries that are not there.
  Put(out, recorded.size(), 4);
  for (const auto& [file, place] : recorded) {
    Put(out, static_cast<std::uint8_t>(place.first), 1);
    Put(out, place.second.size(), 2);
    Put(out, place.second);
    Put(out, file->Existed ? 1 : 0, 1);
    Put(out, file->Size, 8);
    Put(out, file->Stretches.size(), 4);
    for (const SavedStretch& stretch : file->Stretches) {
      Put(out, stretch.Offset, 8);
      Put(out, stretch.Bytes.size(), 4);
      out.insert(out.end(), stretch.Bytes.begin(), stretch.Bytes.end());
    }
  }
  Put(out, kEnd);
  layer.Replace(folders.League / kUnfinishedSaveFile, out);
}

// To be called after the last file is written; any earlier, and a stop in between would leave a
// half-done save with nothing to undo it.
void EndUnfinishedSave(FileLayer& layer, const fs::path& folder) { layer.Remove(folder / kUnfinishedSaveFile); }

void PutBackFiles(FileLayer& layer, std::span<const FileBeforeSave> files) {
  // Every file is put back that can be; the first failure is told after.
  std::exception_ptr failure;
  // Backwards, so that for bytes noted twice the oldest copy is written last and stays.
  for (auto file = files.rbegin(); file != files.rend(); ++file) {
    try {
      if (!file->Existed) {
        layer.Remove(file->Path);
        continue;
      }
      for (auto stretch = file->Stretches.rbegin(); stretch != file->Stretches.rend(); ++stretch) {
        layer.WriteAt(file->Path, stretch->Offset, stretch->Bytes);
      }
      // Cuts off what the save appended: a file of 100 bytes grown to 130 goes back to 100.
      if (layer.FileSize(file->Path).value_or(0) > file->Size) layer.Truncate(file->Path, file->Size);
    } catch (const FileError&) {
      // Only a FileError waits until the end; another exception leaves at once, with the remaining
      // files not yet put back.
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

bool RollBackUnfinishedSave(const SaveFolders& folders) { return RollBack(Files(), folders); }

}  // namespace zephra::store
