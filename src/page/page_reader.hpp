// The page reader of one table: a page of the BC API read into its COPY text (Page_text) as its
// body arrives, record by record, so that only the record not yet complete is held of the body;
// reading a whole page is one feed of all its bytes. For a page as fetched, the clean-up's rules
// apply while it is read, so that the outcome is what reading the cleaned page gives; a page
// already cleaned is read as it is. Plain records go through the one-pass reader
// (plain_reader.hpp), every other record through the tree reader (record_decoder.hpp), which
// matches each member to a field by its exact API key, else case-insensitively, and decodes it
// as its field's kind says. One reader per copier; one thread at a time.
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

// What a page's text is: as fetched, read with the clean-up's rules, or already cleaned (the
// clean-up's output), read as it is.
enum class Page_form : uint8_t { fetched, cleaned };

class Page_reader {
 public:
  explicit Page_reader(const Table_def& table);
  Page_reader(const Page_reader&) = delete;
  Page_reader& operator=(const Page_reader&) = delete;
  ~Page_reader();

  // A page as fetched, read as its body arrives: begin empties `into`, which holds the page's
  // records from then on; feed takes the body's bytes in order, in chunks of any size (with the
  // body's announced length, 0 when not known, which sizes `into` at once); end, once the body
  // has ended, gives the record count and the next link, or the error, and leaves `into` empty
  // on an error.
  void begin(Page_text& into);
  void feed(std::string_view bytes, size_t announced = 0);
  Load_rows_result end();
  // The whole of `page`, of either form: begin, one feed of all its bytes, end. A page already
  // cleaned is read so only, as its text serves for the message of a page that is no JSON.
  Load_rows_result read(std::string_view page, Page_form form, Page_text& into);

  // Defined with the reader: the page being read, its envelope and its records.
  class Stream;

 private:
  const Key_index& keys();

  const Table_def* table_;
  std::unique_ptr<Key_index> keys_;  // built on the first page
  std::unique_ptr<Stream> stream_;   // built on the first page
};

}  // namespace page
}  // namespace bc2pg
