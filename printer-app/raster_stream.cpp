// The raster a client sends, read with the raster filter's reader instead of libcups's.
//
// PAPPL reads a job's PWG raster through libcups's cupsRasterOpenIO, cupsRasterReadHeader2,
// cupsRasterReadPixels and cupsRasterClose, a row at a time, straight from the client's
// connection. libcups expands every run of a row a pixel at a time, one memcpy call a pixel:
// for a 600-dpi grey page some 35 million calls, most of a job's time in the application.
// The definitions here come first for the dynamic linker (pappl_interpose.h), so PAPPL's calls
// read CUPS and PWG raster streams with the reader norfilter_pcl uses, which expands a run with
// one memset and checks each page header as the filter does. Any other stream (Apple raster, or
// a stream opened for writing) goes to libcups's own functions, with the bytes read to tell the
// kinds apart handed back first.
#include <cups/raster.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <vector>

#include "pappl_interpose.h"
#include "raster_reader.h"

namespace {

using norvik::app::pappl_original;
using norvik::pcl::RasterReader;
using norvik::pcl::ReadStatus;

bool is_cups_raster_sync(const unsigned char* sync) {
  static const char* const kSyncWords[] = {"RaSt", "tSaR", "RaS2", "2SaR", "RaS3", "3SaR"};
  for (const char* word : kSyncWords)
    if (memcmp(sync, word, 4) == 0) return true;
  return false;
}

// One stream opened for reading: the caller's callback with the sync word read ahead, and
// the reader that reads it (or libcups's, for a stream that is not CUPS raster).
struct Stream {
  cups_raster_iocb_t read = nullptr;
  void* context = nullptr;
  unsigned char ahead[4] = {};
  size_t ahead_length = 0, ahead_taken = 0;
  std::unique_ptr<RasterReader> reader;
  cups_raster_t* libcups = nullptr;
  cups_page_header2_t header{};
  std::vector<uint8_t> row;  // a row read in parts (reads shorter than a row)
  size_t row_taken = 0;

  // The bytes read ahead, then the caller's stream.
  ssize_t next_bytes(unsigned char* buffer, size_t length) {
    if (ahead_taken < ahead_length) {
      const size_t n = std::min(length, ahead_length - ahead_taken);
      memcpy(buffer, ahead + ahead_taken, n);
      ahead_taken += n;
      return static_cast<ssize_t>(n);
    }
    return read(context, buffer, length);
  }
  static ssize_t next_bytes_of(void* stream, unsigned char* buffer, size_t length) {
    return static_cast<Stream*>(stream)->next_bytes(buffer, length);
  }
};

// The streams made here; any other cups_raster_t is libcups's own.
std::mutex streams_lock;
std::unordered_set<const void*> streams;

Stream* ours(cups_raster_t* raster) {
  std::lock_guard<std::mutex> hold(streams_lock);
  return streams.count(raster) ? reinterpret_cast<Stream*>(raster) : nullptr;
}

}  // namespace

extern "C" {

cups_raster_t* cupsRasterOpenIO(cups_raster_iocb_t iocb, void* ctx, cups_mode_t mode) {
  static const auto original = pappl_original<cups_raster_t* (*)(cups_raster_iocb_t, void*, cups_mode_t)>("cupsRasterOpenIO");
  if (mode != CUPS_RASTER_READ || !iocb) return original(iocb, ctx, mode);
  auto stream = std::make_unique<Stream>();
  stream->read = iocb;
  stream->context = ctx;
  while (stream->ahead_length < sizeof stream->ahead) {
    const ssize_t n = iocb(ctx, stream->ahead + stream->ahead_length, sizeof stream->ahead - stream->ahead_length);
    if (n <= 0) break;
    stream->ahead_length += static_cast<size_t>(n);
  }
  if (stream->ahead_length == sizeof stream->ahead && is_cups_raster_sync(stream->ahead)) {
    Stream* s = stream.get();
    stream->reader = std::make_unique<RasterReader>(
        [s](uint8_t* buffer, size_t length) { return s->next_bytes(buffer, length); });
  } else {
    stream->libcups = original(&Stream::next_bytes_of, stream.get(), mode);
    if (!stream->libcups) return nullptr;
  }
  std::lock_guard<std::mutex> hold(streams_lock);
  streams.insert(stream.get());
  return reinterpret_cast<cups_raster_t*>(stream.release());
}

unsigned cupsRasterReadHeader2(cups_raster_t* r, cups_page_header2_t* h) {
  static const auto original = pappl_original<unsigned (*)(cups_raster_t*, cups_page_header2_t*)>("cupsRasterReadHeader2");
  Stream* stream = ours(r);
  if (!stream) return original(r, h);
  if (stream->libcups) return original(stream->libcups, h);
  if (!h || stream->reader->next_page(stream->header) != ReadStatus::Ok) return 0;
  *h = stream->header;
  stream->row.clear();
  stream->row_taken = 0;
  return 1;
}

// The version 1 header is the first part of the version 2 header.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
unsigned cupsRasterReadHeader(cups_raster_t* r, cups_page_header_t* h) {
  static const auto original = pappl_original<unsigned (*)(cups_raster_t*, cups_page_header_t*)>("cupsRasterReadHeader");
  Stream* stream = ours(r);
  if (!stream) return original(r, h);
  if (stream->libcups) return original(stream->libcups, h);
  cups_page_header2_t whole;
  if (!h || !cupsRasterReadHeader2(r, &whole)) return 0;
  static_assert(sizeof(cups_page_header_t) <= sizeof(cups_page_header2_t), "a prefix of version 2");
  memcpy(h, &whole, sizeof *h);
  return 1;
}
#pragma GCC diagnostic pop

unsigned cupsRasterReadPixels(cups_raster_t* r, unsigned char* p, unsigned len) {
  static const auto original = pappl_original<unsigned (*)(cups_raster_t*, unsigned char*, unsigned)>("cupsRasterReadPixels");
  Stream* stream = ours(r);
  if (!stream) return original(r, p, len);
  if (stream->libcups) return original(stream->libcups, p, len);
  const size_t row_length = stream->header.cupsBytesPerLine;
  if (!p || len == 0 || row_length == 0) return 0;
  // Whole rows go straight into the caller's buffer; other lengths are served from a row.
  if (stream->row.empty() && len % row_length == 0) {
    for (unsigned done = 0; done < len; done += static_cast<unsigned>(row_length))
      if (stream->reader->read_row(p + done) != ReadStatus::Ok) return 0;
    return len;
  }
  unsigned done = 0;
  while (done < len) {
    if (stream->row_taken == stream->row.size()) {
      stream->row.resize(row_length);
      stream->row_taken = 0;
      if (stream->reader->read_row(stream->row.data()) != ReadStatus::Ok) {
        stream->row.clear();
        return 0;
      }
    }
    const size_t n = std::min<size_t>(len - done, stream->row.size() - stream->row_taken);
    memcpy(p + done, stream->row.data() + stream->row_taken, n);
    stream->row_taken += n;
    done += static_cast<unsigned>(n);
    if (stream->row_taken == stream->row.size()) {
      stream->row.clear();
      stream->row_taken = 0;
    }
  }
  return len;
}

void cupsRasterClose(cups_raster_t* r) {
  static const auto original = pappl_original<void (*)(cups_raster_t*)>("cupsRasterClose");
  Stream* stream = ours(r);
  if (!stream) {
    original(r);
    return;
  }
  {
    std::lock_guard<std::mutex> hold(streams_lock);
    streams.erase(stream);
  }
  if (stream->libcups) original(stream->libcups);
  delete stream;
}

}  // extern "C"
