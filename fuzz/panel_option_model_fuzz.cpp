// libFuzzer target: the Print Panel's option model built from a PPD, in memory and with Qt Core
// only. The PPD reader fills the model (options, the panel's switches, pair and three-entry
// constraints, priorities); then every choice of every option is marked in turn, as a user
// clicking through the pages would. While choices are marked, every choice that counts as
// blocked must be blocked by choices that are marked now; releasing must leave nothing blocked.
#include <sys/mman.h>
#include <unistd.h>

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "PpdReader.h"
#include "fuzz_check.h"
#include "kChoice.h"
#include "kOption.h"
#include "kOptionSet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The reader takes a path: the PPD lives in a memory file for the one run.
  const int fd = memfd_create("ppd", 0);
  if (fd < 0) abort();
  size_t done = 0;
  while (done < size) {
    const ssize_t n = write(fd, data + done, size - done);
    if (n <= 0) abort();
    done += static_cast<size_t>(n);
  }
  kOptionSet set;
  const bool loaded = loadOptionSetFromFile(QString("/proc/self/fd/%1").arg(fd), set);
  close(fd);
  if (!loaded) return 0;

  const QVector<kOption*> options = set.options();
  for (kOption* option : options)
    for (kChoice* choice : option->choices()) option->markChoice(choice);
  for (kOption* option : options)
    for (kChoice* choice : option->choices())
      for (const kChoiceRef& blocker : choice->blockers())
        FUZZ_CHECK(blocker.option && blocker.option->markedChoice() == blocker.choice,
                   "a choice is blocked by a choice that is not marked");

  set.releaseAll();
  for (kOption* option : options)
    for (kChoice* choice : option->choices())
      FUZZ_CHECK(!choice->isConstrained(), "a choice stays blocked after releasing everything");
  return 0;
}
