// The page stream: the pages and the trailer copied with covers, inserted sheets and
// transparency backing sheets placed between them.
#pragma once

#include <string>
#include <vector>

#include "document_state.h"

namespace norvik::ps {

// True when the job asks for covers, inserted sheets or interleaving.
bool page_stream_wanted(const DocumentState& doc);

// Copies the pages and the trailer, from the line after the setup section to the end of the
// input, inserting the extra sheets before the right "%%Page:" comments and before the trailer.
// Only lines that begin with "%%" are looked at; page content goes out in blocks. Pages are
// found by counting the document's own "%%Page:" comments (those of embedded documents and
// data sections do not count), so page labels never matter. With the Ledgerline connection on,
// the accounting comments are written as the trailer stage writes them.
void copy_page_stream(DocumentState& doc);

// The insert page list: the first 10 comma-separated numbers, in ascending order without
// repeats (numbers below 1 are dropped).
std::vector<int> insert_page_list(const std::string& text);

}  // namespace norvik::ps
