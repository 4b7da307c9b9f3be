#include "store/save_journal.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "store/file_error.h"
#include "store/file_layer.h"

namespace zephra::store {

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// What a file held before the save touched it: nothing (it was missing),
// its whole bytes, or its size and the ranges the save wrote over.
struct FileBefore {
  bool Existed = false;
  std::uint64_t Size = 0;
  std::optional<Bytes> Whole;
  std::vector<std::pair<std::uint64_t, Bytes>> Ranges;
};

class JournalLayer : public FileLayer {
 public:
  explicit JournalLayer(FileLayer& base) : base_(base) {}
  FileLayer& Base() { return base_; }

  std::optional<std::uint64_t> FileSize(const fs::path& path) override { return base_.FileSize(path); }
  fs::file_time_type WriteTime(const fs::path& path) override { return base_.WriteTime(path); }
  ReadStatus Read(const fs::path& path, std::uint64_t offset, std::size_t count, Bytes& bytes) override {
    return base_.Read(path, offset, count, bytes);
  }
  ReadStatus ReadInto(const fs::path& path, std::uint64_t offset, std::span<std::uint8_t> out,
                      std::size_t& got) override {
    return base_.ReadInto(path, offset, out, got);
  }
  std::unique_ptr<FileWriter> OpenForWriting(const fs::path& path) override;
  void WriteAt(const fs::path& path, std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    NoteRange(path, offset, bytes.size());
    base_.WriteAt(path, offset, bytes);
  }
  bool CanWrite(const fs::path& path) override {
    Note(path);
    return base_.CanWrite(path);
  }
  void Replace(const fs::path& path, std::span<const std::uint8_t> bytes) override {
    NoteWhole(path);
    base_.Replace(path, bytes);
  }
  void Rename(const fs::path& from, const fs::path& to) override {
    NoteWhole(from);
    NoteWhole(to);
    base_.Rename(from, to);
  }
  void Remove(const fs::path& path) override {
    NoteWhole(path);
    base_.Remove(path);
  }
  bool IsFolder(const fs::path& folder) override { return base_.IsFolder(folder); }
  void MakeFolder(const fs::path& folder) override { base_.MakeFolder(folder); }
  std::vector<std::string> FileNames(const fs::path& folder) override { return base_.FileNames(folder); }
  std::optional<std::string> FindIgnoringCase(const fs::path& folder, std::string_view name) override {
    return base_.FindIgnoringCase(folder, name);
  }
  // Reads pass straight through, so reading in place is as good as a read;
  // writes come back through this layer's writers all the same.
  LeagueImage* Image() override { return base_.Image(); }

  void NoteRange(const fs::path& path, std::uint64_t offset, std::size_t count) {
    FileBefore& before = Note(path);
    if (!before.Existed || before.Whole || offset >= before.Size) return;
    Bytes old;
    if (base_.Read(path, offset, count, old) == ReadStatus::Read) before.Ranges.emplace_back(offset, std::move(old));
  }

  // Puts every noted file back, the last touched first. A file that cannot
  // be put back is left; the save's own error is what the caller reports.
  void PutBack() {
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
      const fs::path& path = *it;
      const FileBefore& before = files_.at(path.string());
      try {
        PutBack(path, before);
      } catch (const FileError&) {
      }
    }
  }

 private:
  FileBefore& Note(const fs::path& path) {
    // A save writes a file's records one after another: the file noted
    // last is asked for again, with no lookup.
    if (last_ != nullptr && path.native() == lastKey_) return *last_;
    const auto [it, added] = files_.try_emplace(path.string());
    if (added) {
      order_.push_back(path);
      const std::optional<std::uint64_t> size = base_.FileSize(path);
      it->second.Existed = size.has_value();
      it->second.Size = size.value_or(0);
    }
    lastKey_ = it->first;
    last_ = &it->second;
    return it->second;
  }

  // The whole file as it was: read now, with the ranges written since put
  // back into the copy.
  void NoteWhole(const fs::path& path) {
    FileBefore& before = Note(path);
    if (!before.Existed || before.Whole) return;
    Bytes bytes;
    if (base_.Read(path, 0, std::numeric_limits<std::size_t>::max(), bytes) != ReadStatus::Read) {
      throw FileError(path, "Could not read the file before changing it");
    }
    bytes.resize(before.Size);
    for (auto it = before.Ranges.rbegin(); it != before.Ranges.rend(); ++it) {
      std::copy(it->second.begin(), it->second.end(), bytes.begin() + static_cast<std::ptrdiff_t>(it->first));
    }
    before.Ranges.clear();
    before.Whole = std::move(bytes);
  }

  void PutBack(const fs::path& path, const FileBefore& before) {
    if (!before.Existed) {
      base_.Remove(path);
      return;
    }
    if (before.Whole) {
      base_.Replace(path, *before.Whole);
      return;
    }
    for (auto it = before.Ranges.rbegin(); it != before.Ranges.rend(); ++it) base_.WriteAt(path, it->first, it->second);
    if (base_.FileSize(path).value_or(0) > before.Size) {
      Bytes kept;
      base_.Read(path, 0, before.Size, kept);
      base_.Replace(path, kept);
    }
  }

  FileLayer& base_;
  std::map<std::string, FileBefore> files_;
  std::vector<fs::path> order_;
  std::string lastKey_;
  FileBefore* last_ = nullptr;
};

// A writer that notes each range before it writes it.
class JournalWriter : public FileWriter {
 public:
  JournalWriter(JournalLayer& journal, fs::path path, std::unique_ptr<FileWriter> writer)
      : journal_(journal), path_(std::move(path)), writer_(std::move(writer)) {}
  void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    journal_.NoteRange(path_, offset, bytes.size());
    writer_->WriteAt(offset, bytes);
  }

 private:
  JournalLayer& journal_;
  fs::path path_;
  std::unique_ptr<FileWriter> writer_;
};

std::unique_ptr<FileWriter> JournalLayer::OpenForWriting(const fs::path& path) {
  // Noted before the open, which creates a missing file.
  NoteRange(path, 0, 0);
  return std::make_unique<JournalWriter>(*this, path, base_.OpenForWriting(path));
}

JournalLayer*& Current() {
  static JournalLayer* current = nullptr;
  return current;
}

}  // namespace

SaveJournal::SaveJournal() : outer_(Current() == nullptr) {
  if (!outer_) return;
  Current() = new JournalLayer(Files());
  InstallFileLayer(Current());
}

SaveJournal::~SaveJournal() {
  if (!outer_) return;
  std::unique_ptr<JournalLayer> journal(Current());
  Current() = nullptr;
  InstallFileLayer(&journal->Base());
  if (!kept_) journal->PutBack();
}

void SaveJournal::Keep() { kept_ = true; }

}  // namespace zephra::store
