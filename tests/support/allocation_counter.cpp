/*
 * Replaces global new and delete with counted malloc and free.
 */
#include "support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

long allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  // malloc(0) may return null, so an empty request asks for one byte.
  if (void* p = std::malloc(size != 0 ? size : 1)) return p;
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace zephra::test {

long AllocationCount() { return allocations; }

}  // namespace zephra::test
