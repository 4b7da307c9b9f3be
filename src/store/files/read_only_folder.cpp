/*
 * Puts a file layer over the installed one that diverts changes under one folder, and to two
 * record books outside it, into memory. Inside decides for each path: others go straight to the
 * base, while those inside are looked up in the held files, then the removed keys, then the base.
 * The free functions own the single layer and must install and uninstall it in step with its
 * lifetime.
 */
#include "store/files/read_only_folder.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <set>
#include <string>

#include "store/files/file_layer.h"
#include "store/league/record_book.h"
#include "store/files/memory_files.h"
#include "store/files/path_key.h"
#include "store/setup/folders_state.h"

namespace zephra::store {

namespace fs = std::filesystem;

namespace {

std::string KeyOf(const fs::path& path) {
  std::string buffer;
  return std::string(PathKey(path, buffer));
}

// A path is never both in held_ and in removed_: Remove drops the held file before marking it,
// while Replace and Own clear the mark.
class HeldFolder : public FileLayer {
 public:
  // The keys are made once, here, so a data root changed later is not followed.
  HeldFolder(FileLayer& base, const fs::path& folder)
      : base_(base),
        folder_(KeyOf(folder)),
        // The record books a league's games write outside its folder: the
        // one beside the league folders and the data root's.
        outside_{KeyOf(folder.parent_path() / kRecordBookFile), KeyOf(Folders().DataRoot / kRecordBookFile)} {}
  FileLayer& Base() { return base_; }
  const std::string& Folder() const { return folder_; }

  std::optional<std::uint64_t> FileSize(const fs::path& path) override {
    if (FileLayer* holder = Holder(path)) return holder->FileSize(path);
    return std::nullopt;
  }
  fs::file_time_type WriteTime(const fs::path& path) override {
    if (FileLayer* holder = Holder(path)) return holder->WriteTime(path);
    return fs::file_time_type{};
  }
  ReadStatus Read(const fs::path& path, std::uint64_t offset, std::size_t count,
                  std::vector<std::uint8_t>& bytes) override {
    if (FileLayer* holder = Holder(path)) return holder->Read(path, offset, count, bytes);
    bytes.clear();
    return ReadStatus::Missing;
  }
  ReadStatus ReadInto(const fs::path& path, std::uint64_t offset, std::span<std::uint8_t> out,
                      std::size_t& got) override {
    if (FileLayer* holder = Holder(path)) return holder->ReadInto(path, offset, out, got);
    got = 0;
    return ReadStatus::Missing;
  }
  std::unique_ptr<FileWriter> OpenForWriting(const fs::path& path) override {
    if (!Inside(path)) return base_.OpenForWriting(path);
    Own(path);
    return held_.OpenForWriting(path);
  }
  void Replace(const fs::path& path, std::span<const std::uint8_t> bytes) override {
    if (!Inside(path)) return base_.Replace(path, bytes);
    removed_.erase(KeyOf(path));
    held_.Put(path, bytes);
  }
  void Remove(const fs::path& path) override {
    if (!Inside(path)) return base_.Remove(path);
    held_.Remove(path);
    // Marked even when the base has no such file; Holder then answers nullptr instead of asking
    // the base.
    removed_.insert(KeyOf(path));
  }
  bool IsFolder(const fs::path& folder) override {
    return (Inside(folder) && held_.IsFolder(folder)) || base_.IsFolder(folder);
  }
  void MakeFolder(const fs::path& folder) override {
    if (Inside(folder)) {
      held_.MakeFolder(folder);
    } else {
      base_.MakeFolder(folder);
    }
  }
  std::vector<std::string> FileNames(const fs::path& folder) override {
    std::vector<std::string> names = base_.FileNames(folder);
    if (!Inside(folder)) return names;
    // Works on the base's names alone; held files are added after, and one that is also on the
    // base is listed once.
    std::erase_if(names, [&](const std::string& name) { return removed_.count(KeyOf(folder / name)) > 0; });
    for (std::string& name : held_.FileNames(folder)) {
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    }
    return names;
  }

 private:
  bool Inside(const fs::path& path) const {
    const std::string key = KeyOf(path);
    if (outside_.contains(key)) return true;
    // The character after the prefix must be a slash: with folder_ "d/ab", "d/ab/x" is inside, but
    // "d/abc" has 'c' at index 4 and is not.
    return key == folder_ || (key.size() > folder_.size() && key.compare(0, folder_.size(), folder_) == 0 &&
                              key[folder_.size()] == '/');
  }
  // The layer that holds path now; nullptr when it was removed here.
  FileLayer* Holder(const fs::path& path) {
    if (!Inside(path)) return &base_;
    if (held_.FileSize(path)) return &held_;
    if (removed_.count(KeyOf(path)) > 0) return nullptr;
    return &base_;
  }
  // Takes the disk's bytes of path into memory before its first write.
  void Own(const fs::path& path) {
    // Later opens keep what was already written in memory; reading the base again would undo it.
    if (held_.FileSize(path)) return;
    std::vector<std::uint8_t> bytes;
    // erase returns 1 for a file removed here, which then starts empty instead of getting its old
    // bytes back. Otherwise the largest count asks for the whole file.
    if (removed_.erase(KeyOf(path)) == 0) {
      base_.Read(path, 0, std::numeric_limits<std::size_t>::max(), bytes);
    }
    // Put even with no bytes, so that from now on Holder finds the file in held_.
    held_.Put(path, bytes);
  }

  FileLayer& base_;
  std::string folder_;
  std::set<std::string> outside_;
  MemoryFiles held_;
  std::set<std::string> removed_;
};

// The one owner of the layer; InstallFileLayer is given just a bare pointer to it.
std::unique_ptr<HeldFolder>& Kept() {
  static std::unique_ptr<HeldFolder> kept;
  return kept;
}

}  // namespace

void KeepFolderReadOnly(const fs::path& folder) {
  // Comes first so that Files() below is no longer the old layer, which the assignment to Kept()
  // would destroy under the new one.
  EndReadOnlyFolder();
  Kept() = std::make_unique<HeldFolder>(Files(), folder);
  InstallFileLayer(Kept().get());
}

void EndReadOnlyFolder() {
  if (Kept() == nullptr) return;
  // Done before the reset, or Files() would refer to a destroyed layer. When another layer is
  // installed by now, it stays.
  if (&Files() == Kept().get()) InstallFileLayer(&Kept()->Base());
  Kept().reset();
}

// Compares the whole key: a folder below the kept one answers false.
bool KeptReadOnly(const fs::path& folder) { return Kept() != nullptr && Kept()->Folder() == KeyOf(folder); }

}  // namespace zephra::store
