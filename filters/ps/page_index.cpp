/*
 * PageIndex is fed the comment lines in document order, so its entries rise in both ordinal and
 * offset; ordinal_at and last_within depend on that order for their binary searches. Only every
 * stride_-th page is noted, and the stride doubles whenever the entries reach kCapacity.
 */
#include "page_index.h"

#include <algorithm>

namespace norvik::ps {

namespace {

bool begins(std::string_view line, std::string_view text) { return line.compare(0, text.size(), text) == 0; }

}  // namespace

void PageIndex::feed(std::string_view line, bool whole, uint64_t offset) {
  // Nothing is counted after the trailer, and nesting_ rejects lines inside embedded documents and
  // data sections.
  if (!whole || trailer_ || !begins(line, "%%") || !nesting_.feed(line, offset)) return;
  if (begins(line, "%%Trailer") || begins(line, "%%EOF")) {
    trailer_ = Entry{pages_, offset};
    return;
  }
  if (!begins(line, "%%Page:")) return;
  pages_++;
  if ((pages_ - 1) % stride_ != 0) return;
  // With stride 1, pages 1 to 512 fill the index; page 513 doubles the stride to 2, keeping pages
  // 1, 3, …, 511, and is then noted itself.
  if (entries_.size() == kCapacity) {
    // Keep the pages that a stride twice as long notes.
    stride_ *= 2;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& e) { return (e.ordinal - 1) % stride_ != 0; }),
                   entries_.end());
    if ((pages_ - 1) % stride_ != 0) return;
  }
  entries_.push_back(Entry{pages_, offset});
}

std::optional<int> PageIndex::ordinal_at(uint64_t offset) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), offset,
                             [](const Entry& e, uint64_t at) { return e.offset < at; });
  // Only a page noted at exactly this offset gives an ordinal.
  if (it == entries_.end() || it->offset != offset) return std::nullopt;
  return it->ordinal;
}

const PageIndex::Entry* PageIndex::last_within(int lowest, int highest) const {
  auto it = std::upper_bound(entries_.begin(), entries_.end(), highest,
                             [](int ordinal, const Entry& e) { return ordinal < e.ordinal; });
  if (it == entries_.begin()) return nullptr;
  --it;
  return it->ordinal >= lowest ? &*it : nullptr;
}

PageIndex index_pages(LineReader& document) {
  PageIndex index;
  for_each_comment_line(document, [&](std::string_view line, bool whole, uint64_t at) { index.feed(line, whole, at); });
  return index;
}

}  // namespace norvik::ps
