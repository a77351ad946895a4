// PCL raster row encoding: the compression methods, the raster transfer command, the 2-bit
// plane split and the blank-row test. Pure functions over one row; nothing here keeps state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace norvik::pcl {

// The compression method a page's rows are sent with: the header's method when this filter
// can encode it (0 unencoded, 1 run-length, 2 PackBits), else 0, so that what the page set-up
// announces is what the rows carry.
int effective_compression(unsigned header_method);

// Run-length (method 1): runs of 1 to 256 equal bytes as (length - 1, byte) pairs. Appends to
// `out` and returns the number of bytes appended (at most 2 × length).
size_t compress_run_length(const uint8_t* row, size_t length, uint8_t* out);

// PackBits as PCL uses it (method 2): runs of 2 to 127 equal bytes as (1 - n, byte), literals of
// 1 to 127 bytes as (n - 1, bytes); the last byte of a row is always a literal of its own.
// Returns the number of bytes written to `out` (at most 2 × length).
size_t compress_packbits(const uint8_t* row, size_t length, uint8_t* out);

// One raster transfer command: "ESC*b<count><terminator>" and the row compressed with
// `method` (0, 1 or 2). `scratch` holds at least 2 × length bytes. Appends to `out`.
void append_raster_row(std::string& out, const uint8_t* row, size_t length, char terminator, int method,
                       uint8_t* scratch);

// Splits a row of 2-bit pixels (four per byte, the first in the top bits) into its low-bit and
// high-bit planes of (width + 7) / 8 bytes each, the first pixel in the top bit of each.
void split_planes(const uint8_t* row, unsigned width, uint8_t* low_plane, uint8_t* high_plane);

// True when every byte of the row is zero.
bool is_blank(const uint8_t* row, size_t length);

// Moves the cursor down over the blank rows counted so far ("ESC*b<n>Y", nothing for none)
// and clears the count.
void append_row_skip(std::string& out, int& blank_rows);

// One monochrome bit row of a page: a blank row is only counted in `blank_rows`; any other
// moves the cursor over the counted ones and is sent as one raster transfer ('W').
void append_mono_row(std::string& out, const uint8_t* row, size_t length, int method, int& blank_rows,
                     uint8_t* scratch);

}  // namespace norvik::pcl
