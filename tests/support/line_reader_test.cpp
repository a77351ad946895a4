// Skipping ahead in a document read from a file: the bytes in between go out unchanged (moved
// by the kernel past what is buffered), and reading goes on at the given offset.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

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

}  // namespace
