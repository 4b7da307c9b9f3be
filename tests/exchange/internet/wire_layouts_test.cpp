#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "exchange/internet/message_tags.h"
#include "exchange/internet/wire_layout.h"

namespace zephra::exchange {
namespace {

std::size_t KindWidth(WireKind kind) {
  switch (kind) {
    case WireKind::Byte:
    case WireKind::SignedByte:
      return 1;
    case WireKind::Short:
      return 2;
    case WireKind::Long:
      return 4;
    case WireKind::Double:
      return 8;
    default:
      return 0;  // any width
  }
}

// Every message that carries a payload has one table, as long as its tag
// says; in each table no two fields share a byte, each field ends inside
// its message, and a number's bytes and range fit its kind.
TEST(WireLayoutsTest, NoTwoFieldsOverlapAndEachEndsInsideItsMessage) {
  std::set<Tag> tables;
  for (const AnyWireLayout& layout : WireLayouts()) {
    const TagEntry& entry = EntryOf(layout.Message);
    SCOPED_TRACE(std::string(entry.Name));
    EXPECT_TRUE(tables.insert(layout.Message).second) << "a second table";
    EXPECT_EQ(layout.Length, entry.Length);
    ASSERT_FALSE(layout.Fields.empty());
    std::vector<const WireField*> fields;
    for (const WireField& f : layout.Fields) {
      SCOPED_TRACE(std::string(f.Name));
      EXPECT_GT(f.Width, 0u);
      EXPECT_GT(f.Count, 0u);
      EXPECT_LE(f.End(), entry.Length - kTagWidth) << "ends past its message";
      if (KindWidth(f.Kind) != 0) {
        EXPECT_EQ(f.Width, KindWidth(f.Kind));
      }
      if (f.Kind != WireKind::Text && f.Kind != WireKind::Image && f.Kind != WireKind::Double) {
        EXPECT_LE(f.Low, f.High);
      }
      fields.push_back(&f);
    }
    std::sort(fields.begin(), fields.end(),
              [](const WireField* a, const WireField* b) { return a->Offset < b->Offset; });
    for (std::size_t i = 1; i < fields.size(); ++i) {
      EXPECT_LE(fields[i - 1]->End(), fields[i]->Offset) << fields[i - 1]->Name << " overlaps " << fields[i]->Name;
    }
  }
  for (const TagEntry& entry : TagTable()) {
    EXPECT_EQ(tables.count(entry.Id) == 1, entry.Length > kTagWidth) << entry.Name;
  }
}

}  // namespace
}  // namespace zephra::exchange
