// Message boxes of the panel. Every box goes through showPanelMessage, so that the window can
// be driven by tests, which install a handler that records the boxes instead of waiting for a
// click.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

using PanelMessageHandler = std::function<void(QMessageBox::Icon, const QString& title, const QString& text)>;

// Shows a modal box (or hands it to the installed handler).
void showPanelMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

// Replaces the boxes by `handler`; an empty handler restores them.
void setPanelMessageHandler(PanelMessageHandler handler);
