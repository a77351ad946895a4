#include "document_pass.h"

namespace norvik::ps {

void write_document(DocumentContext&, LineReader& document, Output& out) {
  std::string line;
  while (document.next(line)) out.write(line);
}

}  // namespace norvik::ps
