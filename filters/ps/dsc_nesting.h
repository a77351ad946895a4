// Which DSC comment lines belong to the document itself: comments inside an embedded document
// (%%BeginDocument … %%EndDocument) or inside data sections (%%BeginData / %%BeginBinary …
// their end comments) are content, not structure. An embedded EPS file has its own
// "%%Trailer", and binary data may hold any bytes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace norvik::ps {

class DscNesting {
 public:
  // Input offsets of "%%BeginDocument" comments that the document never closes, ascending (see
  // unclosed()). Such a comment is taken as an ordinary line: the pages after it are the
  // document's own, as a reader that counts pages within each page (as CUPS's pstops does)
  // finds them. The vector must outlive this object.
  void ignore(const std::vector<uint64_t>* unclosed) { ignored_ = unclosed; }

  // Feeds one whole comment line that begins at input offset `offset`; true when it is a
  // comment of the document itself (the opening comment of a nested section counts as the
  // document's own, its contents do not).
  bool feed(std::string_view line, uint64_t offset = UINT64_MAX) {
    if (in_data_) {
      if (begins(line, end_data_)) in_data_ = false;
      return false;
    }
    if (begins(line, "%%BeginData:")) {
      in_data_ = true;
      end_data_ = "%%EndData";
    } else if (begins(line, "%%BeginBinary:")) {
      in_data_ = true;
      end_data_ = "%%EndBinary";
    } else if (begins(line, "%%BeginDocument")) {
      if (ignored_ && std::binary_search(ignored_->begin(), ignored_->end(), offset)) return open_.empty();
      open_.push_back(offset);
      return open_.size() == 1;
    } else if (begins(line, "%%EndDocument")) {
      if (!open_.empty()) open_.pop_back();
      return open_.empty();
    }
    return open_.empty();
  }

  // The offsets of the embedded documents still open, outermost first: after the whole input,
  // the ones that never close.
  const std::vector<uint64_t>& unclosed() const { return open_; }

 private:
  static bool begins(std::string_view line, std::string_view text) { return line.compare(0, text.size(), text) == 0; }
  std::vector<uint64_t> open_;  // offsets of the open "%%BeginDocument" comments
  const std::vector<uint64_t>* ignored_ = nullptr;
  bool in_data_ = false;
  const char* end_data_ = "";
};

}  // namespace norvik::ps
