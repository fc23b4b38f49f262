// The page's vector layer against the bytes' own definitions: each mask, for every byte value at
// every place of a block, in whichever form (vector or scalar) the build chose.
#include "page/blocks.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace bc2pg::page {
namespace {

// Pairs a mask under test with the byte-by-byte rule it must match: `mask` gives the Hits of a
// whole Block, `holds` judges a single byte.
struct Mask_case {
  const char* name;
  std::function<Hits(Block)> mask;
  std::function<bool(unsigned char)> holds;
};

// Covers every case, every byte value 0 to 255, every place in the block, and two fillers. With
// 'a' around it, the expected mask has just the one bit, so '"' at place 3 gives 1 << 3 for
// quotes. Among copies of itself, a held byte sets every bit and an unheld one none.
TEST(Blocks, EachMaskHoldsExactlyTheBytesItNames) {
  const Mask_case cases[] = {
      {"quotes", [](Block b) { return b.equal('"'); }, [](unsigned char c) { return c == '"'; }},
      {"controls", controls, [](unsigned char c) { return c < 0x20; }},
      {"wide", [](Block b) { return b.wide(); }, [](unsigned char c) { return c >= 0x80; }},
      {"digits", [](Block b) { return b.within('0', '9'); },
       [](unsigned char c) { return c >= '0' && c <= '9'; }},
      {"string stops", string_stops, [](unsigned char c) { return c == '"' || c == '\\' || c < 0x20; }},
      {"nesting stops", nesting_stops,
       [](unsigned char c) { return c == '"' || c == '\\' || c == '[' || c == ']' || c == '{' || c == '}'; }},
      {"copy escapes", copy_escapes,
       [](unsigned char c) { return c == '\\' || c == '\t' || c == '\n' || c == '\r'; }},
      {"number literal", number_literal,
       [](unsigned char c) {
         // The view's length runs up to the terminator, so its 15 characters leave out NUL and
         // byte 0 is not held.
         return std::string_view("0123456789+-.eE").find(static_cast<char>(c)) != std::string_view::npos;
       }},
  };
  for (const Mask_case& c : cases) {
    for (int value = 0; value < 256; ++value) {
      for (size_t at = 0; at < Block::size; ++at) {
        // The byte among others that the mask does not hold, and among copies of itself.
        for (char around : {'a', static_cast<char>(value)}) {
          std::string bytes(Block::size, around);
          bytes[at] = static_cast<char>(value);
          // Bit j stands for byte j, as in mask(). Since it is built from the bytes as placed, any
          // filler byte the rule holds counts too.
          uint32_t want = 0;
          for (size_t j = 0; j < Block::size; ++j)
            want |= static_cast<uint32_t>(c.holds(static_cast<unsigned char>(bytes[j]))) << j;
          ASSERT_EQ(c.mask(Block::load(bytes.data())).mask(), want)
              << c.name << ", byte " << value << " at " << at;
        }
      }
    }
  }
}

TEST(Blocks, SixtyFourBytesGiveEachMaskOfTheirFourBlocks) {
  std::mt19937 random(7);
  // Holds every byte the five masks name, controls at both ends of their range (0x01 and 0x1f),
  // and space, letters and 0xff, which none of the five holds.
  const std::string alphabet = "\"\\[]{}\x01\x1f az\xff";
  for (int round = 0; round < 2000; ++round) {
    std::string bytes(64, ' ');
    for (char& b : bytes) b = alphabet[random() % alphabet.size()];
    const Masks64 m = masks64(bytes.data());
    Masks64 want;
    for (size_t j = 0; j < 64; ++j) {
      const auto c = static_cast<unsigned char>(bytes[j]);
      want.backslashes |= static_cast<uint64_t>(c == '\\') << j;
      want.quotes |= static_cast<uint64_t>(c == '"') << j;
      want.opening |= static_cast<uint64_t>(c == '[' || c == '{') << j;
      want.closing |= static_cast<uint64_t>(c == ']' || c == '}') << j;
      want.controls |= static_cast<uint64_t>(c < 0x20) << j;
    }
    ASSERT_EQ(m.backslashes, want.backslashes) << bytes;
    ASSERT_EQ(m.quotes, want.quotes) << bytes;
    ASSERT_EQ(m.opening, want.opening) << bytes;
    ASSERT_EQ(m.closing, want.closing) << bytes;
    ASSERT_EQ(m.controls, want.controls) << bytes;
  }
}

TEST(Blocks, AStoredBlockIsTheBytesLoaded) {
  // Sixteen characters and the terminator. The 16-byte alignment is for load_aligned, while from +
  // 1 is an unaligned load whose last byte is the terminator.
  alignas(16) char from[Block::size + 1] = "0123456789abcdef";
  char out[Block::size] = {};
  Block::load_aligned(from).store(out);
  EXPECT_EQ(std::string(out, Block::size), "0123456789abcdef");
  EXPECT_EQ(Block::load(from + 1).equal(Block::load(from + 1)).mask(), 0xffffu);
  // Shifted by one, no place holds the same byte: '0' meets '1' and so on, and 'f' meets the
  // terminator.
  EXPECT_EQ(Block::load(from).equal(Block::load(from + 1)).mask(), 0u);
}

}  // namespace
}  // namespace bc2pg::page
