// The pages of the Print Panel, in the order they are shown and collected.
#pragma once

class NorDialog;

// Adds every page to the dialog: the printer page first, then the option pages.
void addPanelPages(NorDialog& dialog);
