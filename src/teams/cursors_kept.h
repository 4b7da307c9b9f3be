#pragma once

#include "store/state/cursors.h"

namespace zephra::teams {

// League-wide tools load and save teams through the cursors; the caller gets them back.
class CursorsKept {
 public:
  CursorsKept() : saved_(store::Cursor()) {}
  ~CursorsKept() { store::Cursor() = saved_; }
  CursorsKept(const CursorsKept&) = delete;
  CursorsKept& operator=(const CursorsKept&) = delete;

 private:
  store::Cursors saved_;
};

}  // namespace zephra::teams
