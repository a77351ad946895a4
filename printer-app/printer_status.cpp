/*
 * Reports a printer's toner supplies, always with unknown levels, and identifies the printer by
 * sending a PJL message to its panel display.
 */
#include "printer_status.h"

#include <cstring>

namespace norvik::app {

bool update_status(pappl_printer_t* printer) {
  // Four slots hold black plus cyan, magenta and yellow, which is the most that add is ever
  // called.
  pappl_supply_t supplies[4] = {};
  int count = 0;
  auto add = [&](pappl_supply_color_t color, const char* description) {
    pappl_supply_t& supply = supplies[count++];
    supply.color = color;
    snprintf(supply.description, sizeof supply.description, "%s", description);
    supply.is_consumed = true;
    supply.level = -2;  // unknown
    supply.type = PAPPL_SUPPLY_TYPE_TONER_CARTRIDGE;
  };
  pappl_pr_driver_data_t data;
  papplPrinterGetDriverData(printer, &data);
  add(PAPPL_SUPPLY_COLOR_BLACK, "Black Toner");
  // A model with a colour speed lists the three colour toners; a monochrome model lists black
  // only.
  if (data.ppm_color > 0) {
    add(PAPPL_SUPPLY_COLOR_CYAN, "Cyan Toner");
    add(PAPPL_SUPPLY_COLOR_MAGENTA, "Magenta Toner");
    add(PAPPL_SUPPLY_COLOR_YELLOW, "Yellow Toner");
  }
  papplPrinterSetSupplies(printer, count, supplies);
  return true;
}

std::string identify_pjl(const char* message) {
  std::string text;
  // Only printable ASCII other than the double quote is kept, up to 40 characters, so the text
  // cannot close the quoted DISPLAY value. A null or blank message gets the default text.
  for (const char* p = message ? message : ""; *p && text.size() < 40; p++)
    if (*p >= 0x20 && *p < 0x7f && *p != '"') text += *p;
  if (text.find_first_not_of(' ') == std::string::npos) text = "Norvik";
  return "\x1b%-12345X@PJL\r\n@PJL RDYMSG DISPLAY=\"" + text + "\"\r\n\x1b%-12345X";
}

void identify(pappl_printer_t* printer, pappl_identify_actions_t, const char* message) {
  pappl_device_t* device = papplPrinterOpenDevice(printer);
  if (!device) return;  // busy with a job: the job's own activity shows where the printer is
  const std::string pjl = identify_pjl(message);
  papplDeviceWrite(device, pjl.data(), pjl.size());
  papplDeviceFlush(device);
  papplPrinterCloseDevice(printer);
}

}  // namespace norvik::app
