/*
 * Builds the panel by giving the dialog one new page per tab, each sharing the dialog's session.
 * The Ledgerline page's colorchanged signal is also wired to the dialog's toggleColorMode.
 */
#include "PanelPages.h"

#include "FinishingTab.h"
#include "GeneralTab.h"
#include "ImagingTab.h"
#include "JobTab.h"
#include "LayoutTab.h"
#include "LedgerlineTab.h"
#include "NorDialog.h"
#include "PrinterTab.h"
#include "PublishingTab.h"
#include "UserLoginTab.h"
#include "WatermarkTab.h"

void addPanelPages(NorDialog& dialog) {
  dialog.addPage(new PrinterTab(dialog.session()));
  dialog.addPage(new GeneralTab(dialog.session()));
  dialog.addPage(new FinishingTab(dialog.session()));
  dialog.addPage(new LayoutTab(dialog.session()));
  dialog.addPage(new ImagingTab(dialog.session()));
  dialog.addPage(new PublishingTab(dialog.session()));
  dialog.addPage(new WatermarkTab(dialog.session()));
  dialog.addPage(new JobTab(dialog.session()));
  // This page is kept in a local so its signal can be connected once it has been added.
  auto* ledgerline = new LedgerlineTab(dialog.session());
  dialog.addPage(ledgerline);
  QObject::connect(ledgerline, &LedgerlineTab::colorchanged, &dialog, &NorDialog::toggleColorMode);
  dialog.addPage(new UserLoginTab(dialog.session()));
}
