// Which DSC comment lines belong to the document itself: comments inside an embedded document
// (%%BeginDocument … %%EndDocument) or inside data sections (%%BeginData / %%BeginBinary …
// their end comments) are content, not structure. An embedded EPS file has its own
// "%%Trailer", and binary data may hold any bytes.
#pragma once

#include <string_view>

namespace norvik::ps {

class DscNesting {
 public:
  // Feeds one whole comment line; true when it is a comment of the document itself (the
  // opening comment of a nested section counts as the document's own, its contents do not).
  bool feed(std::string_view line) {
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
      return depth_++ == 0;
    } else if (begins(line, "%%EndDocument")) {
      if (depth_ > 0) depth_--;
      return depth_ == 0;
    }
    return depth_ == 0;
  }

 private:
  static bool begins(std::string_view line, std::string_view text) { return line.compare(0, text.size(), text) == 0; }
  int depth_ = 0;
  bool in_data_ = false;
  const char* end_data_ = "";
};

}  // namespace norvik::ps
