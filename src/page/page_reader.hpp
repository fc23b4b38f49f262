// The page reader of one table: a page of the BC API read into its COPY text (Page_text), either
// whole (a page already cleaned, or one as fetched) or as its body arrives, record by record,
// so that only the record not yet complete is held of the body. For a page as fetched, the
// clean-up's rules apply while it is read, so that the outcome is what reading the cleaned page
// gives. Plain records go through the one-pass reader (plain_reader.hpp), every other record
// through the tree reader, which matches each member to a field by its exact API key, else
// case-insensitively, and decodes it as its field's kind says. One reader per copier; one thread
// at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "page/load_rows_result.hpp"
#include "page/page_text.hpp"
#include "page/table_def.hpp"
#include "platform/error.hpp"

namespace bc2pg {
namespace page {

struct Key_index;

class Page_reader {
 public:
  explicit Page_reader(const Table_def& table);
  Page_reader(const Page_reader&) = delete;
  Page_reader& operator=(const Page_reader&) = delete;
  ~Page_reader();

  // Reads the whole of `page` (with `clean`, as fetched) into `into`, which is emptied first;
  // on an error `into` is left as it was.
  Load_rows_result read(std::string_view page, bool clean, Page_text& into);

  // A page as fetched, read as its body arrives: begin empties `into`, which holds the page's
  // records from then on; feed takes the body's bytes in order, in chunks of any size (with the
  // body's announced length, 0 when not known, which sizes `into` at once); end, once the body
  // has ended, gives what read gives for the whole body, and leaves `into` empty on an error.
  void begin(Page_text& into);
  void feed(std::string_view bytes, size_t announced = 0);
  Load_rows_result end();

  // Defined with the reader: the page being read as it arrives.
  class Stream;

 private:
  // Decodes `page` into `into` (emptied first; left empty on an error). `padded`: the page's
  // buffer has the parser's padding after its end, so it is parsed in place.
  Load_rows_result read_page(std::string_view page, bool padded, bool clean, Page_values& into);
  const Key_index& keys();

  const Table_def* table_;
  std::unique_ptr<Key_index> keys_;  // built on the first page
  std::unique_ptr<Stream> stream_;   // built on the first page read as it arrives
};

}  // namespace page
}  // namespace bc2pg
