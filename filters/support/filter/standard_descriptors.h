// Standard input, output and error of a filter.
#pragma once

namespace norvik {

// Opens /dev/null on any of the descriptors 0, 1 and 2 that is closed, so that no file or
// connection the filter opens later (the PPD fetch, the spool file) can take one of their
// numbers and be read as the document or written as the printer job. Call it first.
void ensure_standard_descriptors();

}  // namespace norvik
