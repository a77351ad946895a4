// Skipping ahead in a document read from a file: the bytes in between go out unchanged (moved
// by the kernel past what is buffered, or through the filter's buffer when that is faster), and
// reading goes on at the given offset.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "copy_method.h"
#include "line_reader.h"

using namespace norvik;

namespace {

// A temporary file holding `text`, open for reading from its start.
struct TextFile {
  explicit TextFile(const std::string& text) {
    std::string pattern = ::testing::TempDir() + "line-reader-XXXXXX";
    fd = mkstemp(pattern.data());
    unlink(pattern.c_str());
    EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    lseek(fd, 0, SEEK_SET);
  }
  ~TextFile() { close(fd); }
  int fd;
};

// What `out` wrote to its file, from the start.
std::string written(int fd) {
  std::string text;
  char block[4096];
  lseek(fd, 0, SEEK_SET);
  for (ssize_t n; (n = read(fd, block, sizeof block)) > 0;) text.append(block, static_cast<size_t>(n));
  return text;
}

TEST(LineReader, CopiesUpToAnOffsetAndReadsOnThere) {
  // Lines long enough that the target lies well beyond the first buffer load.
  std::string text;
  for (int i = 0; i < 40000; i++) text += "line " + std::to_string(i) + " of the document\n";
  const size_t target = text.find("line 31000 ");
  struct Case {
    const char* name;
    size_t to;
    bool ok;
  } cases[] = {
      {"within the buffer", text.find("line 3 "), true},
      {"beyond the buffer", target, true},
      {"the end of the input", text.size(), true},
      {"past the end", text.size() + 10, false},
  };
  for (const auto& c : cases) {
    TextFile in(text);
    TextFile out_file("");
    LineReader reader(in.fd);
    std::string line;
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(reader.offset(), line.size());
    Output out(out_file.fd);
    const bool ok = reader.copy_to(out, c.to);
    EXPECT_EQ(ok, c.ok) << c.name;
    out.flush();
    if (!c.ok) continue;
    EXPECT_EQ(written(out_file.fd), text.substr(line.size(), c.to - line.size())) << c.name;
    EXPECT_EQ(reader.offset(), c.to) << c.name;
    const bool more = reader.next(line);
    EXPECT_EQ(more, c.to < text.size()) << c.name;
    if (more) {
      EXPECT_EQ(line, text.substr(c.to, text.find('\n', c.to) + 1 - c.to)) << c.name;
      EXPECT_TRUE(reader.whole()) << c.name;
    }
    EXPECT_FALSE(reader.failed()) << c.name;
  }

  // Never backwards.
  LineReader memory(text);
  std::string line;
  memory.next(line);
  memory.next(line);
  Output sink;
  EXPECT_FALSE(memory.copy_to(sink, 3));
  EXPECT_TRUE(sink.text().empty());
}

TEST(Output, SendsFileBytesWhereverTheyLandWithinAPage) {
  // About 1 MB without a repeat, so that a block sent from the wrong offset shows.
  std::string text;
  for (int i = 0; text.size() < 1'000'000; i++) text += std::to_string(i * 7919) + ',';
  struct Case {
    const char* name;
    size_t from, length;
    size_t header;  // bytes the output holds before the copy (a header puts them elsewhere within a page)
    bool through_buffer;
  } cases[] = {
      {"at the same place, from the start", 0, text.size(), 0, false},
      {"at the same place, a middle part", 4096, 700'001, 0, false},
      {"behind a header, from the start", 0, text.size(), 300, true},
      {"behind a header, a middle part", 1024, 700'001, 300, true},
      // The output already stands on a block boundary: the first read is a whole block.
      {"behind a header of a whole block", 1024, 700'001, kCopyBlock, true},
  };
  for (const auto& c : cases) {
    const std::string ahead(c.header, '@');
    TextFile in(text);
    TextFile out_file(ahead);
    lseek(in.fd, static_cast<off_t>(c.from), SEEK_SET);
    lseek(out_file.fd, c.header ? static_cast<off_t>(c.header) : static_cast<off_t>(c.from), SEEK_SET);
    EXPECT_EQ(copy_through_buffer(in.fd, out_file.fd), c.through_buffer) << c.name;
    Output out(out_file.fd);
    ASSERT_TRUE(out.send_from(in.fd, c.length)) << c.name;
    ASSERT_TRUE(out.flush()) << c.name;
    EXPECT_EQ(lseek(in.fd, 0, SEEK_CUR), static_cast<off_t>(c.from + c.length)) << c.name;
    const std::string got = written(out_file.fd);
    const size_t at = c.header ? c.header : c.from;
    EXPECT_TRUE(got.substr(at) == text.substr(c.from, c.length)) << c.name;
    // Asking for more than the input holds fails rather than reporting a whole copy.
    EXPECT_FALSE(out.send_from(in.fd, text.size())) << c.name;
  }

  // With a pipe on either side the kernel's copy always serves.
  TextFile in(text);
  lseek(in.fd, 100, SEEK_SET);
  int p[2];
  ASSERT_EQ(pipe(p), 0);
  EXPECT_FALSE(copy_through_buffer(in.fd, p[1]));
  EXPECT_FALSE(copy_through_buffer(p[0], in.fd));
  close(p[0]);
  close(p[1]);
}

}  // namespace
