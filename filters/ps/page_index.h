// Where the document's pages begin, noted while the document is spooled. The page stream
// uses it to send the run of pages between two extra sheets as one block, which the kernel
// copies, instead of reading every line of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "dsc_nesting.h"
#include "line_reader.h"

namespace norvik::ps {

class PageIndex {
 public:
  // Entries kept at most: the memory stays the same whatever the document's length. Beyond
  // it every other entry is dropped and only every second page is noted from then on.
  static constexpr size_t kCapacity = 512;

  struct Entry {
    int ordinal;      // the page's number among the document's own "%%Page:" comments; for the
                      // trailer, the number of pages before it
    uint64_t offset;  // where its comment line begins in the input
  };

  // Feeds each line that begins with "%%" at a line start, with the input offset where it
  // begins. Pages are counted as the page stream counts them: whole lines only, outside
  // embedded documents and data sections, up to the first "%%Trailer" or "%%EOF".
  void feed(std::string_view line, bool whole, uint64_t offset);

  // The ordinal of the noted page whose comment begins at `offset`.
  std::optional<int> ordinal_at(uint64_t offset) const;
  // The noted page with the highest ordinal in [lowest, highest]; null when there is none.
  const Entry* last_within(int lowest, int highest) const;
  // Embedded documents left open so far: after the whole document, the ones never closed.
  const std::vector<uint64_t>& unclosed_documents() const { return nesting_.unclosed(); }
  // Takes the embedded documents at these offsets (found never closed by a first pass) as
  // ordinary lines; the vector must outlive the index.
  void ignore(const std::vector<uint64_t>* unclosed) {
    ignored_ = unclosed;
    nesting_.ignore(unclosed);
  }
  const std::vector<uint64_t>* ignored() const { return ignored_; }
  // The trailer comment, once one was found.
  const std::optional<Entry>& trailer() const { return trailer_; }

 private:
  DscNesting nesting_;
  const std::vector<uint64_t>* ignored_ = nullptr;
  std::vector<Entry> entries_;  // ascending ordinals and offsets
  int pages_ = 0;
  int stride_ = 1;              // every stride-th page is noted (the 1st, the stride+1th, …)
  std::optional<Entry> trailer_;
};

// The index of a whole document, read the way the program reads it while spooling.
PageIndex index_pages(LineReader& document);

}  // namespace norvik::ps
