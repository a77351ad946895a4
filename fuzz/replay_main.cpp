// The replay program of a fuzz target: the same LLVMFuzzerTestOneInput as the libFuzzer build,
// run once on every file named on the command line (a directory stands for the files in it,
// in name order). The normal build makes one per target, so the tests replay the seed corpus
// and every past finding: a target that no longer builds, or an old finding that comes back
// (a crash, or a broken invariant, which the targets turn into abort()), fails the tests.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<std::string> files_of(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return {};
  if (!S_ISDIR(st.st_mode)) return {path};
  std::vector<std::string> files;
  if (DIR* dir = opendir(path.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      for (const std::string& file : files_of(path + "/" + name)) files.push_back(file);
    }
    closedir(dir);
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: %s FILE_OR_DIRECTORY...\n", argv[0]);
    return 2;
  }
  size_t replayed = 0;
  for (int i = 1; i < argc; i++) {
    const std::vector<std::string> files = files_of(argv[i]);
    if (files.empty()) {
      fprintf(stderr, "%s: nothing to replay in %s\n", argv[0], argv[i]);
      return 1;
    }
    for (const std::string& file : files) {
      std::ifstream in(file, std::ios::binary);
      const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // An empty vector's data() may be null; libFuzzer passes a valid pointer.
      static const uint8_t empty = 0;
      LLVMFuzzerTestOneInput(bytes.empty() ? &empty : reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
      replayed++;
    }
  }
  printf("replayed %zu inputs\n", replayed);
  return 0;
}
