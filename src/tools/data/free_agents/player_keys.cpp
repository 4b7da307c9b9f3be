/*
 * Joins a record's stored name fields with its age and hand letters into longer strings. The bar
 * in IdentityKey marks where the age's digits end and the bats and throws text begins.
 */
#include "tools/data/free_agents/player_keys.h"

namespace zephra::tools::data {

std::string NameKey(const store::PlayerRecord& p) {
  return std::string(p.FirstName.Raw()) + std::string(p.LastName.Raw());
}

std::string NameAgeKey(const store::PlayerRecord& p) { return NameKey(p) + std::to_string(p.Age); }

std::string IdentityKey(const store::PlayerRecord& p) {
  return NameAgeKey(p) + "|" + std::string(p.Bats.Raw()) + std::string(p.Throws.Raw());
}

std::string NameHandsKey(const store::PlayerRecord& p) {
  return NameKey(p) + std::string(p.Bats.Raw()) + std::string(p.Throws.Raw());
}

}  // namespace zephra::tools::data
