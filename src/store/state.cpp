#include "store/state.h"

namespace zephra::store {

Cursors& Cursor() {
  static Cursors cursors;
  return cursors;
}

void ResetStoreState() { Cursor() = Cursors{}; }

}  // namespace zephra::store
