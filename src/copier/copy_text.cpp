/*
 * Appends a value in COPY's text format, writing backslash, tab, newline and carriage return as
 * two-character backslash escapes and copying every other byte as it is.
 */
#include "copier/copy_text.hpp"

namespace bc2pg {

void append_copy_text(std::string& out, std::string_view v) {
  size_t run_start = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    char esc;
    switch (v[i]) {
      case '\\':
        esc = '\\';
        break;
      case '\t':
        esc = 't';
        break;
      case '\n':
        esc = 'n';
        break;
      case '\r':
        esc = 'r';
        break;
      default:
        continue;
    }
    // Copies the unescaped run in one append. For "a\tb" this appends "a", then "\t" as two
    // characters, then sets run_start to 2, so the final append gives "b".
    out.append(v.data() + run_start, i - run_start);
    out += '\\';
    out += esc;
    run_start = i + 1;
  }
  out.append(v.data() + run_start, v.size() - run_start);
}

}  // namespace bc2pg
