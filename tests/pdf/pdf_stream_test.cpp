// Moving the PDF bytes: the look for "%PDF-", and the unchanged block copy between every kind
// of descriptor the scheduler may hand the filter (file, pipe, socket), with its failures.
#include "pdf_stream.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include "copy_method.h"

namespace norvik::pdf {
namespace {

// Every byte value, in a pattern that does not repeat within a block, about 3 MB.
std::string sample_bytes() {
  std::string data;
  data.reserve(3'000'017);
  unsigned x = 12345;
  for (size_t i = 0; i < 3'000'017; i++) {
    x = x * 1103515245u + 12345u;
    data += static_cast<char>(x >> 16);
  }
  return data;
}

class TempFile {
 public:
  explicit TempFile(const std::string& data = "") {
    char name[] = "/tmp/norvik-pdf-stream-XXXXXX";
    fd_ = mkstemp(name);
    path_ = name;
    if (!data.empty()) {
      EXPECT_EQ(write(fd_, data.data(), data.size()), static_cast<ssize_t>(data.size()));
    }
    lseek(fd_, 0, SEEK_SET);
  }
  ~TempFile() {
    close(fd_);
    unlink(path_.c_str());
  }
  int fd() const { return fd_; }
  std::string contents() const {
    std::string text;
    int fd = open(path_.c_str(), O_RDONLY);
    char block[65536];
    ssize_t n;
    while ((n = read(fd, block, sizeof block)) > 0) text.append(block, static_cast<size_t>(n));
    close(fd);
    return text;
  }

 private:
  int fd_ = -1;
  std::string path_;
};

// Writes `data` into `fd` from another thread and closes it.
std::thread feed(int fd, const std::string& data) {
  return std::thread([fd, &data] {
    size_t done = 0;
    while (done < data.size()) {
      ssize_t n = write(fd, data.data() + done, data.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    close(fd);
  });
}

// Reads `fd` to its end from another thread.
std::thread drain(int fd, std::string& into) {
  return std::thread([fd, &into] {
    char block[65536];
    ssize_t n;
    while ((n = read(fd, block, sizeof block)) > 0) into.append(block, static_cast<size_t>(n));
    close(fd);
  });
}

TEST(PdfStream, LooksForPdfInTheFirstKilobyte) {
  struct Case {
    std::string head;
    bool pdf;
  } cases[] = {
      {"%PDF-1.7\n", true},
      {"\033%-12345X@PJL\n" + std::string(900, ' ') + "%PDF-1.4", true},
      {std::string(1019, 'x') + "%PDF-", true},   // ends at byte 1024
      {std::string(1020, 'x') + "%PDF-", false},  // begins in the first kilobyte, ends after it
      {"%!PS-Adobe-3.0\n", false},
      {"%PDF", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(looks_like_pdf(c.head), c.pdf) << c.head.size();
}

TEST(PdfStream, HeadThenRestGiveTheWholeInput) {
  const std::string data = sample_bytes();
  TempFile in(data), out;
  std::string head;
  ASSERT_EQ(read_head(in.fd(), head), StreamResult::Done);
  EXPECT_EQ(head, data.substr(0, kPdfHeadSize));
  ASSERT_EQ(copy_stream(in.fd(), out.fd()), StreamResult::Done);
  EXPECT_TRUE(out.contents() == data.substr(kPdfHeadSize));

  // A document shorter than the head is read whole.
  TempFile small("%PDF-1.4 tiny");
  ASSERT_EQ(read_head(small.fd(), head), StreamResult::Done);
  EXPECT_EQ(head, "%PDF-1.4 tiny");
}

TEST(PdfStream, CopiesUnchangedBetweenFilesPipesAndSockets) {
  const std::string data = sample_bytes();

  {  // file to file
    TempFile in(data), out;
    ASSERT_EQ(copy_stream(in.fd(), out.fd()), StreamResult::Done);
    EXPECT_TRUE(out.contents() == data) << "file to file";
  }
  // File to file behind a header, which puts every byte elsewhere within its page; the second
  // header leaves the output on a block boundary, where the first read is a whole block.
  for (const std::string& header : {std::string("\033%-12345X@PJL JOB\n"), std::string(kCopyBlock, '@')}) {
    TempFile in(data), out(header);
    lseek(out.fd(), 0, SEEK_END);
    ASSERT_EQ(lseek(in.fd(), kPdfHeadSize, SEEK_SET), static_cast<off_t>(kPdfHeadSize));
    ASSERT_EQ(copy_stream(in.fd(), out.fd()), StreamResult::Done);
    EXPECT_TRUE(out.contents() == header + data.substr(kPdfHeadSize)) << "file to file, shifted " << header.size();
  }
  {  // file to pipe (a document file given to the filter, the scheduler's pipe out)
    TempFile in(data);
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    std::string got;
    std::thread reader = drain(p[0], got);
    EXPECT_EQ(copy_stream(in.fd(), p[1]), StreamResult::Done);
    close(p[1]);
    reader.join();
    EXPECT_TRUE(got == data) << "file to pipe";
  }
  {  // pipe to pipe (the usual filter chain)
    int in[2], out[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(out), 0);
    std::string got;
    std::thread writer = feed(in[1], data);
    std::thread reader = drain(out[0], got);
    EXPECT_EQ(copy_stream(in[0], out[1]), StreamResult::Done);
    close(in[0]);
    close(out[1]);
    writer.join();
    reader.join();
    EXPECT_TRUE(got == data) << "pipe to pipe";
  }
  {  // pipe to file
    int in[2];
    ASSERT_EQ(pipe(in), 0);
    TempFile out;
    std::thread writer = feed(in[1], data);
    EXPECT_EQ(copy_stream(in[0], out.fd()), StreamResult::Done);
    close(in[0]);
    writer.join();
    EXPECT_TRUE(out.contents() == data) << "pipe to file";
  }
  {  // socket to socket: neither sendfile() nor splice() applies, so blocks are read and written
    int in[2], out[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, in), 0);
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, out), 0);
    std::string got;
    std::thread writer = feed(in[1], data);
    std::thread reader = drain(out[0], got);
    EXPECT_EQ(copy_stream(in[0], out[1]), StreamResult::Done);
    close(in[0]);
    close(out[1]);
    writer.join();
    reader.join();
    EXPECT_TRUE(got == data) << "socket to socket";
  }
}

TEST(PdfStream, ReadAndWriteFailuresAreTold) {
  TempFile in(sample_bytes());
  int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  std::string error;
  EXPECT_EQ(copy_stream(in.fd(), full, &error), StreamResult::WriteFailed);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(write_all(full, "x"), StreamResult::WriteFailed);
  close(full);

  int dir = open("/tmp", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(dir, 0);
  TempFile out;
  std::string head;
  EXPECT_EQ(read_head(dir, head), StreamResult::ReadFailed);
  EXPECT_EQ(copy_stream(dir, out.fd(), &error), StreamResult::ReadFailed);
  EXPECT_EQ(out.contents(), "");
  close(dir);

  // A pipe whose reader has gone: a failed write, never a finished job.
  int p[2];
  ASSERT_EQ(pipe(p), 0);
  close(p[0]);
  signal(SIGPIPE, SIG_IGN);
  TempFile again(sample_bytes());
  EXPECT_EQ(copy_stream(again.fd(), p[1]), StreamResult::WriteFailed);
  close(p[1]);
}

}  // namespace
}  // namespace norvik::pdf
