#pragma once

#include <type_traits>

#include "platform/setting_field.h"
#include "store/setup/setup_state.h"

// Whole-number fields of the live setup record as settings that window
// controls show and store.
namespace zephra::store {

namespace setup_field_detail {

template <auto Member, int Offset>
int Read() {
  return static_cast<int>(Setup().*Member) - Offset;
}

template <auto Member, int Offset>
void Write(int value) {
  auto& field = Setup().*Member;
  field = static_cast<std::remove_reference_t<decltype(field)>>(value + Offset);
}

}  // namespace setup_field_detail

// The field `Member` of `Setup()`. A control shows the stored value less
// `Offset` (a list whose index 0 is stored as `Offset`) and stores its value
// plus `Offset`.
template <auto Member, int Offset = 0>
constexpr platform::SettingField SetupField() {
  return {&setup_field_detail::Read<Member, Offset>, &setup_field_detail::Write<Member, Offset>};
}

}  // namespace zephra::store
