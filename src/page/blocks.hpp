// The page's one vector layer: a block of 16 bytes loaded from a text, the bytes of it that match
// (as a bit mask, bit j for byte j), and the masks that the page's scanner, its plain reader and
// the COPY escaping look for. Every x86-64 has SSE2, which the layer uses; built with
// BC2PG_SCALAR_PAGE (the CMake option of that name), or for a processor without SSE2, it is the
// scalar form below with exactly the same results, which the tests run too. No other file of the
// page holds a vector instruction. Pure functions; safe from any thread.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__) && !defined(BC2PG_SCALAR_PAGE)
#define BC2PG_PAGE_SSE2 1
#include <emmintrin.h>
#endif

namespace bc2pg::page {

#if defined(BC2PG_PAGE_SSE2)

// The bytes of a block that match: the top bit of each byte's lane.
class Hits {
 public:
  explicit Hits(__m128i lanes) : lanes_(lanes) {}
  friend Hits operator|(Hits a, Hits b) { return Hits(_mm_or_si128(a.lanes_, b.lanes_)); }
  // Bit j set when byte j matches; the upper 16 bits are 0.
  uint32_t mask() const { return static_cast<uint32_t>(_mm_movemask_epi8(lanes_)); }

 private:
  __m128i lanes_;
};

class Block {
 public:
  static constexpr size_t size = 16;
  // The 16 bytes at `p`, which need no alignment.
  static Block load(const char* p) { return Block(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))); }
  // The same at `p` on a boundary of 16 bytes, which a comparison can read without a load of its own.
  static Block load_aligned(const char* p) {
    return Block(_mm_load_si128(reinterpret_cast<const __m128i*>(p)));
  }
  // Writes the 16 bytes at `out`.
  void store(char* out) const { _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes_); }
  Hits equal(char c) const { return Hits(_mm_cmpeq_epi8(bytes_, _mm_set1_epi8(c))); }
  Hits equal(Block other) const { return Hits(_mm_cmpeq_epi8(bytes_, other.bytes_)); }
  // The bytes from `low` to `high` (unsigned, both included).
  Hits within(uint8_t low, uint8_t high) const {
    const __m128i above = _mm_sub_epi8(bytes_, _mm_set1_epi8(static_cast<char>(low)));
    const __m128i width = _mm_set1_epi8(static_cast<char>(high - low));
    return Hits(_mm_cmpeq_epi8(_mm_min_epu8(above, width), above));
  }
  // The bytes of 0x80 and above.
  Hits wide() const { return Hits(bytes_); }
  // Each byte with the bits of `bits` set.
  Block with_bits(uint8_t bits) const {
    return Block(_mm_or_si128(bytes_, _mm_set1_epi8(static_cast<char>(bits))));
  }

 private:
  explicit Block(__m128i bytes) : bytes_(bytes) {}
  __m128i bytes_;
};

#else

class Hits {
 public:
  explicit Hits(uint32_t mask) : mask_(mask) {}
  friend Hits operator|(Hits a, Hits b) { return Hits(a.mask_ | b.mask_); }
  uint32_t mask() const { return mask_; }

 private:
  uint32_t mask_;
};

class Block {
 public:
  static constexpr size_t size = 16;
  static Block load(const char* p) {
    Block b;
    std::memcpy(b.bytes_, p, size);
    return b;
  }
  static Block load_aligned(const char* p) { return load(p); }
  void store(char* out) const { std::memcpy(out, bytes_, size); }
  Hits equal(char c) const {
    return where([c](unsigned char x) { return x == static_cast<unsigned char>(c); });
  }
  Hits equal(Block other) const {
    uint32_t m = 0;
    for (size_t j = 0; j < size; ++j) m |= static_cast<uint32_t>(bytes_[j] == other.bytes_[j]) << j;
    return Hits(m);
  }
  Hits within(uint8_t low, uint8_t high) const {
    return where([low, high](unsigned char x) { return x >= low && x <= high; });
  }
  Hits wide() const {
    return where([](unsigned char x) { return x >= 0x80; });
  }
  Block with_bits(uint8_t bits) const {
    Block b;
    for (size_t j = 0; j < size; ++j) b.bytes_[j] = static_cast<unsigned char>(bytes_[j] | bits);
    return b;
  }

 private:
  template <class Test>
  Hits where(Test test) const {
    uint32_t m = 0;
    for (size_t j = 0; j < size; ++j) m |= static_cast<uint32_t>(test(bytes_[j])) << j;
    return Hits(m);
  }
  unsigned char bytes_[size] = {};
};

#endif

// The masks the page's readers take, the same in either form.

// Control characters, which JSON allows in no string unescaped.
inline Hits controls(Block b) { return b.within(0x00, 0x1f); }
// Where a string's scan must stop: its closing quote, an escape or a control character.
inline Hits string_stops(Block b) { return b.equal('"') | b.equal('\\') | controls(b); }
// Where the scan of nesting outside strings must stop: a quote, a backslash or a bracket.
inline Hits nesting_stops(Block b) {
  return b.equal('"') | b.equal('\\') | b.equal('[') | b.equal(']') | b.equal('{') | b.equal('}');
}
// What COPY's text format escapes: backslash, tab, line feed and carriage return.
inline Hits copy_escapes(Block b) { return b.equal('\\') | b.equal('\t') | b.equal('\n') | b.equal('\r'); }
// What a JSON number literal may hold: digits, signs, points and exponent letters.
inline Hits number_literal(Block b) {
  return b.within('0', '9') | b.equal('-') | b.equal('+') | b.equal('.') | b.with_bits(0x20).equal('e');
}

// The 64 bytes at `p` as the scanner of nesting needs them, one bit a byte, each byte read once.
struct Masks64 {
  uint64_t backslashes = 0, quotes = 0, opening = 0, closing = 0, controls = 0;
};
inline Masks64 masks64(const char* p) {
  Masks64 m;
  for (size_t k = 0; k < 4; ++k) {
    const Block b = Block::load(p + Block::size * k);
    // '[' and '{', ']' and '}' differ in one bit only, which setting it makes the same.
    const Block folded = b.with_bits(0x20);
    const auto at = [k](Hits h) { return static_cast<uint64_t>(h.mask()) << (Block::size * k); };
    m.backslashes |= at(b.equal('\\'));
    m.quotes |= at(b.equal('"'));
    m.opening |= at(folded.equal('{'));
    m.closing |= at(folded.equal('}'));
    m.controls |= at(controls(b));
  }
  return m;
}

}  // namespace bc2pg::page
