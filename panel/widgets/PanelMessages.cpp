/*
 * Sends panel messages to a process-wide handler kept in a function-local static, or to a modal
 * QMessageBox with only an Ok button when no handler is set.
 */
#include "PanelMessages.h"

namespace {
PanelMessageHandler& handler() {
  static PanelMessageHandler h;
  return h;
}
}  // namespace

void showPanelMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
  if (handler()) {
    handler()(icon, title, text);
    return;
  }
  QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
  box.setMinimumSize(100, 100);
  box.exec();
}

void setPanelMessageHandler(PanelMessageHandler h) { handler() = std::move(h); }
