/*
 * Steps through a record file in number order, reading it in large blocks and copying one
 * zero-padded slot at a time. WriteIfChanged compares with the slot ReadSlot last filled, so it
 * follows that call.
 */
#include "store/records/record_pass.h"

#include <algorithm>

#include "store/files/file_layer.h"
#include "store/basics/numbers.h"

namespace zephra::store {

namespace {

constexpr std::size_t kBlockBytes = 1 << 20;

}  // namespace

RecordPass::RecordPass(const std::filesystem::path& path, std::size_t recordLength)
    : file_(path, recordLength), slot_(recordLength, 0) {}

std::int64_t RecordPass::CountRecords(double roundUp) const {
  // 1800 bytes of 1200-byte records with roundUp 0.5 give Int(2.0).
  return Int(static_cast<double>(file_.ByteLength()) / static_cast<double>(file_.RecordLength()) + roundUp);
}

void RecordPass::ReadSlot() {
  ++number_;
  const std::size_t length = slot_.size();
  const std::size_t index = static_cast<std::size_t>(number_ - 1);
  if (index < blockFirst_ || index >= blockFirst_ + blockRecords_) {
    blockFirst_ = index;
    // 1200-byte records come 873 to a block; one longer than kBlockBytes is read alone.
    blockRecords_ = std::max<std::size_t>(1, kBlockBytes / length);
    if (Files().Read(file_.Path(), index * length, blockRecords_ * length, block_) != ReadStatus::Read) {
      block_.clear();
    }
  }
  const std::size_t within = (index - blockFirst_) * length;
  held_ = within < block_.size() ? std::min(length, block_.size() - within) : 0;
  std::fill(slot_.begin(), slot_.end(), 0);
  std::copy_n(block_.begin() + static_cast<std::ptrdiff_t>(within), held_, slot_.begin());
}

bool RecordPass::WriteIfChanged(const std::vector<std::uint8_t>& bytes) {
  if (number_ < 1) return false;
  // Bytes reaching past held_ are written even when they equal the padding, because the file lacks
  // them.
  if (bytes.size() <= held_ && std::equal(bytes.begin(), bytes.end(), slot_.begin())) return false;
  file_.WriteBytes(number_, bytes);
  return true;
}

}  // namespace zephra::store
