// What a printer model offers over IPP, read from its PPD: the media sizes, sources and types,
// resolutions, colour, two-sided printing and finishers, each with the PPD choice it stands for.
// The printer application's drivers advertise these and map a job's IPP attributes back onto the
// PPD's option keywords, which the filter cores read.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "printer_ppd.h"

namespace norvik::app {

// One IPP keyword and the PPD choice it stands for.
struct ChoiceName {
  std::string ipp;  // e.g. "iso_a4_210x297mm", "tray-1", "stationery-heavyweight"
  std::string ppd;  // e.g. "A4", "Tray1", "Thick"
};

struct ModelCapabilities {
  std::string make_and_model;          // the PPD's *NickName without the driver remark
  bool colour = false;                 // the model prints colour
  std::string colour_choice;           // ColorModel choice for colour ("RGB", or "CMYK" on PDF models)
  std::string grey_choice;             // ColorModel choice for monochrome ("Gray"), empty when none
  int compression = 0;                 // cupsCompression of the default Compression choice
  bool pdf = false;                    // the model takes PDF directly
  std::vector<ChoiceName> media;       // PageSize
  std::string media_default;           // IPP name of the PPD's default page size
  std::map<std::string, PaperSize> paper;  // by PageSize choice: the sheet and imageable area
  std::map<std::string, int> positions;    // by InputSlot choice: its MediaPosition
  int margin = 423;                    // the widest margin of the PPD's sizes, in hundredths of a
                                       // millimetre rounded up (12 pt is 423.3: 424)
  std::vector<ChoiceName> sources;     // InputSlot
  std::string source_default;
  std::vector<ChoiceName> types;       // MediaType
  std::string type_default;
  std::vector<int> resolutions;        // Resolution, dots per inch (square)
  int resolution_default = 600;
  bool duplex = false;                 // Duplex with long- and short-edge choices
  bool staple = false;                 // Stpl
  std::string punch;                   // the first Pnch choice that punches ("2Hole", "2HolePDF"), or empty
  bool fold = false;                   // FldA
  bool booklet = false;                // KCBooklet
  bool eco_print = false;              // Ecop
  bool private_print = false;          // private print with an access code: the KCCollate1 choice
                                       // PrivatePrint (raster) or *SupportsPrivatePrint (PDF)
};

// Reads the capabilities of an open PPD.
ModelCapabilities read_capabilities(const PrinterPpd& ppd, bool pdf);

// The IPP keyword of a PPD choice and back; empty when not in the list.
std::string ipp_name_of(const std::vector<ChoiceName>& list, const std::string& ppd);
std::string ppd_name_of(const std::vector<ChoiceName>& list, const std::string& ipp);

}  // namespace norvik::app
