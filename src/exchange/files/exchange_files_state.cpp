#include "exchange/files/exchange_files_state.h"

#include <memory>

namespace zephra::exchange::files {

namespace {

// Large (the played dates of every team): on the heap.
std::unique_ptr<ExchangeFileState>& Held() {
  static std::unique_ptr<ExchangeFileState> state = std::make_unique<ExchangeFileState>();
  return state;
}

}  // namespace

ExchangeFileState& ExchangeFiles() { return *Held(); }

void ResetExchangeFileState() { Held() = std::make_unique<ExchangeFileState>(); }

}  // namespace zephra::exchange::files
