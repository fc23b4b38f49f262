// The page scanner: splits a page's body, fed in chunks as the transfer delivers it, into the
// top-level members of its object and, for an array member that its reader asks for, into the
// array's elements, each handed over whole as soon as its last byte arrives. It holds only the
// member or element not yet complete, never the page. It checks the envelope's own structure
// (braces, colons, commas, what follows the object) and tracks strings, escapes and nesting;
// the text of each item it hands over is left to the reader to parse and check. One scanner per
// page; one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace bc2pg::page {

class Scanner {
 public:
  class Reader {
   public:
    virtual ~Reader() = default;
    // A member's name token (quotes included, escapes as written) whose value is an array: true
    // hands each element over as a record, false the whole array as the member's value.
    virtual bool array_member(std::string_view key_token) = 0;
    // `readable` bytes after the text's end may be read (never written): a parser that needs
    // room after a text can read the record where it lies.
    virtual void record(std::string_view text, size_t readable) = 0;
    // An element that is an object and starts at `text`, offered where it lies before it is
    // captured: the bytes of `text` it took as a whole record (ended by its closing brace), or 0
    // to have it captured and handed over as usual.
    virtual size_t record_in_place(std::string_view text) = 0;
    virtual void array_end() = 0;
    // A member whose whole value has arrived (a JSON text, not checked).
    virtual void member(std::string_view key_token, std::string_view value_text) = 0;
  };

  // What the body held when it ended, as far as the scanner checks it.
  struct End {
    bool object = false;           // the body's first non-blank byte opens an object
    bool in_string = false;        // it ends inside a string
    bool unescaped = false;        // a string holds a control character
    bool ends_with_brace = false;  // its last non-blank byte is a '}' outside strings
    bool structure_error = false;  // the envelope is broken or unfinished (no item follows a break)
  };

  explicit Scanner(Reader& reader) : reader_(reader) {}

  void feed(std::string_view chunk);
  End finish() const;
  // The body as received when it does not open an object (it is no page, kept whole).
  const std::string& not_a_page() const { return raw_; }

 private:
  enum class State : uint8_t {
    root,           // before the body's first byte
    object_open,    // after '{': a name or '}'
    name,           // after ',': a name
    key,            // inside a name
    after_name,     // ':' expected
    before_value,   // a member's value expected
    value,          // inside a member's value (captured)
    after_value,    // ',' or '}' expected
    array_open,     // after a streamed array's '[': an element or ']'
    element_next,   // after ',' in a streamed array: an element
    element,        // inside an element (captured)
    after_element,  // ',' or ']' expected
    after_root,     // only blanks may follow
    broken,         // structure broken: strings are still tracked to the end
    raw,            // not a page: kept whole
  };

  // One state's step over `chunk` from `i`: where the next step starts. The states that wait
  // for a token are stepped at its first byte, blanks passed.
  size_t step(std::string_view chunk, size_t i);
  size_t at_root(std::string_view chunk, size_t i);
  size_t at_name(std::string_view chunk, size_t i);  // object_open, name
  size_t in_key(std::string_view chunk, size_t i);
  size_t at_colon(std::string_view chunk, size_t i);  // after_name
  size_t at_value(std::string_view chunk, size_t i);  // before_value
  size_t in_value(std::string_view chunk, size_t i);
  size_t after_value(std::string_view chunk, size_t i);
  size_t at_element(std::string_view chunk, size_t i);  // array_open, element_next
  size_t in_element(std::string_view chunk, size_t i);
  size_t after_element(std::string_view chunk, size_t i);
  size_t in_broken(std::string_view chunk, size_t i);
  // Takes the bytes of `chunk` from `i` on while the captured item lasts; true when it ended
  // (at `i`, the first byte after it).
  bool capture(std::string_view chunk, size_t& i);
  // One step of capture over the 64 bytes at `i`, which start inside nesting, outside strings and
  // not escaped: true when the item ended in them (`i` after its closing bracket); false when all
  // 64 were taken, with the string and escape they end in. Backslashes and their runs of either
  // length, across the block's edge too, are told in the same step.
  bool capture_block(std::string_view chunk, size_t& i);
  // Takes the bytes of a string from `i` on; true when its closing quote was taken.
  bool scan_string(std::string_view chunk, size_t& i);
  void start_item(std::string_view chunk, size_t i);
  // The item that ends before `i`; `readable` is set to the bytes after it that may be read.
  std::string_view end_item(std::string_view chunk, size_t i, size_t& readable);
  std::string_view end_item(std::string_view chunk, size_t i) {
    size_t readable;
    return end_item(chunk, i, readable);
  }
  void break_structure() {
    state_ = State::broken;
    item_open_ = false;
  }

  Reader& reader_;
  State state_ = State::root;
  bool in_string_ = false;
  bool escaped_ = false;
  bool unescaped_ = false;
  bool object_ = false;
  char last_ = 0;  // the body's last non-blank byte so far, in a string or not (finish tells)
  // The item being captured: its bytes of earlier chunks, and where it starts in this one.
  std::string item_;
  size_t item_start_ = 0;
  bool item_open_ = false;
  uint32_t depth_ = 0;        // nesting inside the captured item
  bool scalar_ = false;       // the item is a number or a literal, ended by the first delimiter
  bool string_item_ = false;  // the item is a string, ended by its closing quote
  std::string key_;           // the member's name token
  std::string raw_;
};

}  // namespace bc2pg::page
