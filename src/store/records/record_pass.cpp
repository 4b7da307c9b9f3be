#include "store/records/record_pass.h"

#include <algorithm>

#include "store/numbers.h"

namespace zephra::store {

RecordPass::RecordPass(const std::filesystem::path& path, std::size_t recordLength)
    : file_(path, recordLength), slot_(recordLength, 0) {
  in_ = std::fopen(file_.Path().c_str(), "rb");
}

RecordPass::~RecordPass() {
  if (in_ != nullptr) std::fclose(in_);
}

std::int64_t RecordPass::CountRecords(double roundUp) const {
  return Int(static_cast<double>(file_.ByteLength()) / static_cast<double>(file_.RecordLength()) + roundUp);
}

void RecordPass::ReadSlot() {
  ++number_;
  std::fill(slot_.begin(), slot_.end(), 0);
  held_ = in_ != nullptr ? std::fread(slot_.data(), 1, slot_.size(), in_) : 0;
}

bool RecordPass::WriteIfChanged(const std::vector<std::uint8_t>& bytes) {
  if (number_ < 1) return false;
  if (bytes.size() <= held_ && std::equal(bytes.begin(), bytes.end(), slot_.begin())) return false;
  file_.WriteBytes(number_, bytes);
  return true;
}

}  // namespace zephra::store
