// Sends one desktop notification as a filter does: notify_desktop_probe MESSAGE. Status 0 when
// it was sent, 1 when not (the library wrote why on standard error).
#include "desktop_notification.h"

int main(int argc, char* argv[]) {
  if (argc != 2) return 2;
  return norvik::notify_desktop(argv[1]) ? 0 : 1;
}
