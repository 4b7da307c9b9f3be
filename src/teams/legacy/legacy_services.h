#pragma once

// What the legacy roll asks of the season area above it. Start-up fills the
// table (shell::InstallServices); until then each entry leaves the schedule
// as it is.
namespace zephra::teams {

struct LegacyServices {
  // entries: 2
  // The open league's schedule written in date order, then reshuffled by
  // exchanging teams of one division.
  void (*ShuffleSchedule)() = [] {};
  // The open league's schedule written in date order.
  void (*UnloadSortedSchedule)() = [] {};
};

LegacyServices& LegacyServiceTable();

}  // namespace zephra::teams
