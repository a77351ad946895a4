// Setup rules that rewrite device features: duplex, DorEzuva, colour model, gloss mode and
// media type, and the capture of the input-slot code for cover and insert sheets. Each is
// called on the "%%BeginFeature:" line of its option and leaves the "%%EndFeature" line.
#pragma once

#include "document_state.h"

namespace norvik::ps {

void capture_input_slot(DocumentState& doc);
void rewrite_duplex(DocumentState& doc);
void rewrite_eco_mode(DocumentState& doc);
void rewrite_colour_model(DocumentState& doc);
void rewrite_gloss_mode(DocumentState& doc);
void rewrite_media_type(DocumentState& doc);

}  // namespace norvik::ps
