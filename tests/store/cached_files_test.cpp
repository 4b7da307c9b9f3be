/*
 * Checks a file cache laid over a counting in-memory disk: what it answers from memory, which
 * writes it passes down and when it notices a change made underneath. Each test acts through
 * `files_` and then compares the counters and contents of `disk_`, which it may also change
 * directly to go behind the cache.
 */
#include "store/cached_files.h"

#include <gtest/gtest.h>

#include <vector>

#include "store/memory_files.h"

namespace zephra::store {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Memory standing in for the disk, counting what reaches it.
class CountedFiles : public MemoryFiles {
 public:
  ReadStatus Read(const fs::path& path, std::uint64_t offset, std::size_t count, Bytes& bytes) override {
    ++reads;
    return MemoryFiles::Read(path, offset, count, bytes);
  }
  std::unique_ptr<FileWriter> OpenForWriting(const fs::path& path) override {
    ++opens;
    return MemoryFiles::OpenForWriting(path);
  }
  void Replace(const fs::path& path, std::span<const std::uint8_t> bytes) override {
    ++replaces;
    MemoryFiles::Replace(path, bytes);
  }
  int reads = 0;
  int opens = 0;
  int replaces = 0;
};

class CachedFilesTest : public ::testing::Test {
 protected:
  // Put leaves the open and replace counters at zero, so the tests can count from here.
  void SetUp() override { disk_.Put(path_, Bytes{1, 2, 3, 4, 5, 6}); }
  Bytes ReadAll() {
    Bytes bytes;
    EXPECT_EQ(files_.Read(path_, 0, 100, bytes), ReadStatus::Read);
    return bytes;
  }

  const fs::path path_ = "/league/BBTEAMS";
  CountedFiles disk_;
  // Declared after `disk_`, which must exist before the cache over it is built and outlive it.
  CachedFiles files_{disk_};
};

TEST_F(CachedFilesTest, AFileIsReadFromBelowOnceAndThenFromMemory) {
  Bytes bytes;
  ASSERT_EQ(files_.Read(path_, 2, 3, bytes), ReadStatus::Read);
  EXPECT_EQ(bytes, (Bytes{3, 4, 5}));
  // Six bytes are stored, so 100 asked from offset 4 give the last two; a start past the end still
  // reports Read, with no bytes.
  ASSERT_EQ(files_.Read(path_, 4, 100, bytes), ReadStatus::Read);
  EXPECT_EQ(bytes, (Bytes{5, 6}));
  ASSERT_EQ(files_.Read(path_, 9, 1, bytes), ReadStatus::Read);
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(disk_.reads, 1);
  EXPECT_EQ(files_.Read("/league/none", 0, 1, bytes), ReadStatus::Missing);
}

TEST_F(CachedFilesTest, OnlyChangedBytesReachTheFileBelow) {
  ReadAll();
  // Offsets 1 and 2 already hold 2 and 3, so the file below is not even opened.
  files_.OpenForWriting(path_)->WriteAt(1, Bytes{2, 3});
  EXPECT_EQ(disk_.opens, 0);
  // Three bytes from offset 4 end at 7, one past the old length, so this write also grows the
  // file.
  files_.OpenForWriting(path_)->WriteAt(4, Bytes{9, 9, 9});
  EXPECT_EQ(disk_.opens, 1);
  EXPECT_EQ(disk_.Contents(path_), (Bytes{1, 2, 3, 4, 9, 9, 9}));
  EXPECT_EQ(ReadAll(), (Bytes{1, 2, 3, 4, 9, 9, 9}));
  EXPECT_EQ(disk_.reads, 1);
}

TEST_F(CachedFilesTest, AReplaceWithTheSameBytesWritesNothing) {
  files_.Replace(path_, Bytes{1, 2, 3, 4, 5, 6});
  EXPECT_EQ(disk_.replaces, 0);
  files_.Replace(path_, Bytes{7});
  EXPECT_EQ(disk_.replaces, 1);
  EXPECT_EQ(ReadAll(), (Bytes{7}));
}

TEST_F(CachedFilesTest, AFileChangedBelowIsReadAgain) {
  ReadAll();
  // Goes straight to the disk, past the cache, whose copy still starts with 1.
  disk_.OpenForWriting(path_)->WriteAt(0, Bytes{8});
  EXPECT_EQ(ReadAll(), (Bytes{8, 2, 3, 4, 5, 6}));
  disk_.Remove(path_);
  Bytes bytes;
  EXPECT_EQ(files_.Read(path_, 0, 1, bytes), ReadStatus::Missing);
}

TEST_F(CachedFilesTest, WritingAMissingFileCreatesIt) {
  const fs::path fresh = "/league/BBNEWS";
  files_.OpenForWriting(fresh)->WriteAt(2, Bytes{5});
  // The two bytes before the first one written are filled with zeros.
  EXPECT_EQ(disk_.Contents(fresh), (Bytes{0, 0, 5}));
  Bytes bytes;
  ASSERT_EQ(files_.Read(fresh, 0, 10, bytes), ReadStatus::Read);
  EXPECT_EQ(bytes, (Bytes{0, 0, 5}));
  files_.Remove(fresh);
  EXPECT_FALSE(disk_.Contents(fresh).has_value());
}

}  // namespace
}  // namespace zephra::store
