// The buffer that a page's COPY text and its field indices grow in (Page_text, page_text.hpp).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <span>
#include <utility>

namespace bc2pg {

// A growing buffer of a page's COPY text or of its field indices, which a reader writes into
// where it stands after asking for room once per value, instead of appending piece by piece
// (a call that the compiler does not always inline). Its memory is kept when it is emptied. For
// values that are copied as bytes; one thread at a time; move-only.
template <class T>
class Page_buffer {
 public:
  Page_buffer() = default;
  Page_buffer(Page_buffer&& other) noexcept { *this = std::move(other); }
  Page_buffer& operator=(Page_buffer&& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    return *this;
  }
  Page_buffer(const Page_buffer&) = delete;
  Page_buffer& operator=(const Page_buffer&) = delete;
  ~Page_buffer() { std::free(data_); }

  const T* data() const { return data_; }
  size_t size() const { return size_; }
  size_t capacity() const { return capacity_; }
  const T& operator[](size_t i) const { return data_[i]; }
  std::span<const T> values() const { return {data_, size_}; }
  void clear() { size_ = 0; }
  // Keeps the first `size` values (never more than it holds).
  void shrink_to(size_t size) { size_ = size; }
  // Grows at least twofold, as pages of one table differ a little in size: grown to each
  // page's exact size, a buffer would be taken afresh, and its memory faulted in, for every
  // page a little larger than the one before. Room never written costs no memory.
  void reserve(size_t capacity) {
    if (capacity > capacity_) regrow(std::max(capacity, 2 * capacity_));
  }
  // Where `n` more values may be written; `written` then takes those up to `end`.
  [[gnu::always_inline]] T* room(size_t n) {
    if (capacity_ - size_ < n) [[unlikely]]
      regrow(std::max(2 * capacity_, size_ + n));
    return data_ + size_;
  }
  void written(const T* end) { size_ = static_cast<size_t>(end - data_); }
  [[gnu::always_inline]] void push_back(T v) {
    *room(1) = v;
    ++size_;
  }

 private:
  [[gnu::noinline]] void regrow(size_t capacity) {
    // malloc's memory is left as it is: every value below `size_` is written before it is read.
    T* data = static_cast<T*>(std::malloc(capacity * sizeof(T)));
    if (data == nullptr) throw std::bad_alloc();
    if (size_ != 0) std::memcpy(data, data_, size_ * sizeof(T));
    std::free(data_);
    data_ = data;
    capacity_ = capacity;
  }

  T* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

}  // namespace bc2pg
