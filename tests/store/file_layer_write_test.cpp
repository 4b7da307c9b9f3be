#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/files/file_error.h"
#include "store/files/file_layer.h"
#include "store/files/memory_files.h"
#include "support/files/temp_folder.h"

namespace zephra::store {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

// A one-off write lands as a writer's would: the file made when missing,
// zeros before the bytes, the rest of the file kept; on the disk and in a
// layer that only opens writers.
TEST(FileLayerWriteTest, AOneOffWriteCreatesPadsAndKeepsTheRest) {
  test::TempFolder folder;
  MemoryFiles memory;
  for (FileLayer* layer : {&Files(), static_cast<FileLayer*>(&memory)}) {
    SCOPED_TRACE(layer == &memory ? "memory" : "disk");
    const std::filesystem::path path = folder / "Highlights";
    layer->Remove(path);
    layer->WriteAt(path, 3, Bytes("ab"));
    std::vector<std::uint8_t> got;
    ASSERT_EQ(layer->Read(path, 0, 100, got), ReadStatus::Read);
    EXPECT_EQ(got, Bytes(std::string(3, '\0') + "ab"));
    layer->WriteAt(path, 1, Bytes("z"));
    ASSERT_EQ(layer->Read(path, 0, 100, got), ReadStatus::Read);
    EXPECT_EQ(got, Bytes(std::string(1, '\0') + "z" + std::string(1, '\0') + "ab"));
  }
}

TEST(FileLayerWriteTest, AWriteIntoAMissingFolderFails) {
  test::TempFolder folder;
  EXPECT_THROW(Files().WriteAt(folder / "no-folder" / "Highlights", 0, Bytes("a")), FileError);
}

}  // namespace
}  // namespace zephra::store
