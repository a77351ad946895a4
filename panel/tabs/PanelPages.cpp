#include "PanelPages.h"

#include "GeneralTab.h"
#include "LedgerlineTab.h"
#include "JobTab.h"
#include "NorDialog.h"
#include "PrinterTab.h"

void addPanelPages(NorDialog& dialog) {
  dialog.addPage(new PrinterTab(dialog.session()));
  dialog.addPage(new GeneralTab(dialog.session()));
  dialog.addPage(new JobTab(dialog.session()));
  dialog.addPage(new LedgerlineTab(dialog.session()));
}
