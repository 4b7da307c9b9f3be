#pragma once

#include <filesystem>

namespace zephra::test {

// Writes one team of a small test league into folder through the store's
// records: its team record with players first..first + count - 1 on the
// roster, those players' five records and its manager and sound records.
void WriteTestTeam(const std::filesystem::path& folder, int team, int firstPlayer, int count);

}  // namespace zephra::test
