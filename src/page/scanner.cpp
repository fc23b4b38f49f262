#include "page/scanner.hpp"

#include <bit>
#include <cstdint>

#include "page/blocks.hpp"

namespace bc2pg::page {

namespace {

// The first byte from `i` on that a string's scan must look at (a quote, a backslash or a control
// character), or the chunk's end. A block at a time: a record's texts are most of its bytes.
size_t next_in_string(std::string_view c, size_t i) {
  const size_t n = c.size();
  for (; i + Block::size <= n; i += Block::size)
    if (const uint32_t mask = string_stops(Block::load(c.data() + i)).mask())
      return i + static_cast<size_t>(std::countr_zero(mask));
  for (; i < n; ++i) {
    auto ch = static_cast<unsigned char>(c[i]);
    if (ch == '"' || ch == '\\' || ch < 0x20) return i;
  }
  return n;
}

// The first byte from `i` on that nesting outside strings must look at (a quote, a bracket or a
// backslash), or the chunk's end.
size_t next_in_nesting(std::string_view c, size_t i) {
  const size_t n = c.size();
  for (; i + Block::size <= n; i += Block::size)
    if (const uint32_t mask = nesting_stops(Block::load(c.data() + i)).mask())
      return i + static_cast<size_t>(std::countr_zero(mask));
  for (; i < n; ++i) {
    char ch = c[i];
    if (ch == '"' || ch == '\\' || ch == '[' || ch == ']' || ch == '{' || ch == '}') return i;
  }
  return n;
}

bool is_blank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// What ends a number or a literal: the parser takes none of these as part of one.
bool ends_scalar(char c) {
  return is_blank(c) || c == ',' || c == '}' || c == ']' || c == '{' || c == '[' || c == ':' || c == '"';
}

// What cannot begin a value.
bool bad_value_start(char c) { return c == ',' || c == '}' || c == ']' || c == ':'; }

// Bit j is the parity of the bits 0 to j: with the quotes' bits, the bytes inside strings (an
// opening quote counted in, a closing one out).
uint64_t prefix_parity(uint64_t x) {
  x ^= x << 1;
  x ^= x << 2;
  x ^= x << 4;
  x ^= x << 8;
  x ^= x << 16;
  x ^= x << 32;
  return x;
}
}  // namespace

// Scans inside a string from `i`: true when its closing quote was taken (`i` after it).
bool Scanner::scan_string(std::string_view c, size_t& i) {
  const size_t n = c.size();
  while (i < n) {
    auto ch = static_cast<unsigned char>(c[i]);
    if (escaped_) {
      escaped_ = false;
      if (ch < 0x20) unescaped_ = true;
      ++i;
      continue;
    }
    if (ch != '"' && ch != '\\' && ch >= 0x20) {
      i = next_in_string(c, i);
      continue;
    }
    if (ch == '"') {
      in_string_ = false;
      ++i;
      return true;
    }
    if (ch == '\\')
      escaped_ = true;
    else if (ch < 0x20)
      unescaped_ = true;
    ++i;
  }
  return false;
}

void Scanner::start_item(std::string_view chunk, size_t i) {
  item_.clear();
  item_start_ = i;
  item_open_ = true;
  depth_ = 0;
  char c = chunk[i];
  string_item_ = c == '"';
  scalar_ = !string_item_ && c != '{' && c != '[';
}

std::string_view Scanner::end_item(std::string_view chunk, size_t i, size_t& readable) {
  item_open_ = false;
  std::string_view here = chunk.substr(item_start_, i - item_start_);
  if (item_.empty()) {
    readable = chunk.size() - i;
    return here;
  }
  item_.append(here);
  readable = item_.capacity() - item_.size();
  return item_;
}

bool Scanner::capture_block(std::string_view c, size_t& i) {
  const Masks64 m = masks64(c.data() + i);
  // A backslash escapes the byte after it, inside strings and outside, as the parser reads a
  // body: the bytes after a run of backslashes of odd length are escaped, those after an even
  // run are not. Each run's length is told apart by where it starts (an even or an odd bit),
  // with one addition that carries through the run.
  uint64_t escaped = 0;
  bool escape_carries = false;
  if (m.backslashes != 0) {
    constexpr uint64_t even_bits = 0x5555555555555555ULL;
    const uint64_t follows_backslash = m.backslashes << 1;
    const uint64_t odd_starts = m.backslashes & ~even_bits & ~follows_backslash;
    uint64_t even_run_ends = 0;
    escape_carries = __builtin_add_overflow(odd_starts, m.backslashes, &even_run_ends);
    escaped = (even_bits ^ (even_run_ends << 1)) & follows_backslash;
  }
  const uint64_t in_strings = prefix_parity(m.quotes & ~escaped);
  if (m.controls & in_strings) unescaped_ = true;
  const uint64_t outside = ~in_strings & ~escaped;
  const uint64_t opening = m.opening & outside;
  uint64_t brackets = opening | (m.closing & outside);
  while (brackets) {
    int at = __builtin_ctzll(brackets);
    if (opening >> at & 1) {
      ++depth_;
    } else if (--depth_ == 0) {
      i += static_cast<size_t>(at) + 1;
      return true;
    }
    brackets &= brackets - 1;
  }
  in_string_ = in_strings >> 63 & 1;
  escaped_ = escape_carries;
  i += 64;
  return false;
}

bool Scanner::capture(std::string_view c, size_t& i) {
  const size_t n = c.size();
  while (i < n) {
    // Inside an object or array, outside strings and escapes, 64 bytes at a time.
    if (!in_string_ && !escaped_ && !scalar_ && depth_ > 0 && n - i >= 64) {
      if (capture_block(c, i)) return true;
      continue;
    }
    if (in_string_) {
      if (!scan_string(c, i)) return false;
      if (string_item_) return true;
      continue;
    }
    char ch = c[i];
    if (scalar_) {
      if (ends_scalar(ch)) return true;
      ++i;
      continue;
    }
    // No valid item holds a backslash outside its strings; where one does, the byte after it
    // is escaped, as the parser reads the body, so that where strings begin and end stays as
    // the parser finds it.
    if (escaped_) {
      escaped_ = false;
      ++i;
      continue;
    }
    if (ch == '\\') {
      escaped_ = true;
      ++i;
      continue;
    }
    if (ch != '"' && ch != '{' && ch != '}' && ch != '[' && ch != ']') {
      i = next_in_nesting(c, i);
      continue;
    }
    ++i;
    switch (ch) {
      case '"':
        in_string_ = true;
        break;
      case '{':
      case '[':
        ++depth_;
        break;
      case '}':
      case ']':
        if (--depth_ == 0) return true;
        break;
      default:
        break;
    }
  }
  return false;
}

size_t Scanner::at_root(std::string_view c, size_t i) {
  const size_t n = c.size();
  while (i < n && is_blank(c[i])) raw_ += c[i++];
  if (i == n) return i;
  if (c[i] != '{') {
    state_ = State::raw;
    raw_.append(c.substr(i));
    return n;
  }
  raw_.clear();
  object_ = true;
  state_ = State::object_open;
  return i + 1;
}

size_t Scanner::at_name(std::string_view c, size_t i) {
  if (c[i] == '"') {
    start_item(c, i);
    in_string_ = true;
    state_ = State::key;
    return i + 1;
  }
  if (c[i] == '}' && state_ == State::object_open) {
    state_ = State::after_root;
    return i + 1;
  }
  break_structure();
  return i;
}

size_t Scanner::in_key(std::string_view c, size_t i) {
  if (!scan_string(c, i)) return i;
  key_.assign(end_item(c, i));
  state_ = State::after_name;
  return i;
}

size_t Scanner::at_colon(std::string_view c, size_t i) {
  if (c[i] != ':') {
    break_structure();
    return i;
  }
  state_ = State::before_value;
  return i + 1;
}

size_t Scanner::at_value(std::string_view c, size_t i) {
  if (bad_value_start(c[i])) {
    break_structure();
    return i;
  }
  if (c[i] == '[' && reader_.array_member(key_)) {
    state_ = State::array_open;
    return i + 1;
  }
  start_item(c, i);
  state_ = State::value;
  return i;
}

size_t Scanner::in_value(std::string_view c, size_t i) {
  if (!capture(c, i)) return i;
  reader_.member(key_, end_item(c, i));
  state_ = State::after_value;
  return i;
}

size_t Scanner::after_value(std::string_view c, size_t i) {
  if (c[i] == ',')
    state_ = State::name;
  else if (c[i] == '}')
    state_ = State::after_root;
  else {
    break_structure();
    return i;
  }
  return i + 1;
}

size_t Scanner::at_element(std::string_view c, size_t i) {
  if (c[i] == ']' && state_ == State::array_open) {
    reader_.array_end();
    state_ = State::after_value;
    return i + 1;
  }
  if (bad_value_start(c[i])) {
    break_structure();
    return i;
  }
  if (c[i] == '{') {
    if (size_t taken = reader_.record_in_place(c.substr(i))) {
      state_ = State::after_element;
      return i + taken;
    }
  }
  start_item(c, i);
  state_ = State::element;
  return i;
}

size_t Scanner::in_element(std::string_view c, size_t i) {
  if (!capture(c, i)) return i;
  size_t readable = 0;
  std::string_view text = end_item(c, i, readable);
  reader_.record(text, readable);
  state_ = State::after_element;
  return i;
}

size_t Scanner::after_element(std::string_view c, size_t i) {
  if (c[i] == ',') {
    state_ = State::element_next;
  } else if (c[i] == ']') {
    reader_.array_end();
    state_ = State::after_value;
  } else {
    break_structure();
    return i;
  }
  return i + 1;
}

size_t Scanner::in_broken(std::string_view c, size_t i) {
  // Only where strings begin and end still counts; as the parser reads a body, a backslash
  // escapes the byte after it outside strings too.
  const size_t n = c.size();
  while (i < n) {
    if (in_string_) {
      scan_string(c, i);
      continue;
    }
    if (escaped_) {
      escaped_ = false;
      ++i;
      continue;
    }
    const char ch = c[i++];
    if (ch == '"')
      in_string_ = true;
    else if (ch == '\\')
      escaped_ = true;
  }
  return i;
}

size_t Scanner::step(std::string_view c, size_t i) {
  switch (state_) {
    case State::root:
      return at_root(c, i);
    case State::key:
      return in_key(c, i);
    case State::value:
      return in_value(c, i);
    case State::element:
      return in_element(c, i);
    case State::broken:
      return in_broken(c, i);
    case State::raw:
      raw_.append(c.substr(i));
      return c.size();
    default:
      break;
  }
  // The other states wait for a byte after blanks.
  while (i < c.size() && is_blank(c[i])) ++i;
  if (i == c.size()) return i;
  switch (state_) {
    case State::object_open:
    case State::name:
      return at_name(c, i);
    case State::after_name:
      return at_colon(c, i);
    case State::before_value:
      return at_value(c, i);
    case State::after_value:
      return after_value(c, i);
    case State::array_open:
    case State::element_next:
      return at_element(c, i);
    case State::after_element:
      return after_element(c, i);
    default:  // after_root: only blanks may follow
      break_structure();
      return i;
  }
}

void Scanner::feed(std::string_view c) {
  if (c.empty()) return;
  if (state_ == State::raw) {
    raw_.append(c);
    return;
  }
  // The last non-blank byte of the body so far.
  for (size_t j = c.size(); j > 0; --j)
    if (!is_blank(c[j - 1])) {
      last_ = c[j - 1];
      break;
    }
  item_start_ = 0;
  for (size_t i = 0; i < c.size();) i = step(c, i);
  if (item_open_) item_.append(c.substr(item_start_));
}

Scanner::End Scanner::finish() const {
  End end;
  end.object = object_;
  end.in_string = in_string_;
  end.unescaped = unescaped_;
  end.ends_with_brace = !in_string_ && last_ == '}';
  end.structure_error = state_ != State::after_root;
  return end;
}

}  // namespace bc2pg::page
