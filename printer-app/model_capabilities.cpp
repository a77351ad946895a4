/*
 * Turns an open PPD into the ModelCapabilities that the drivers advertise over IPP. Most lists
 * come from walking one keyword's choices with PrinterPpd's choice_count and choice_at. Sizes,
 * sources and types keep each PPD choice beside its IPP keyword, so ipp_name_of and ppd_name_of
 * can map a job's attributes either way later. Defaults come from the PPD's default choices
 * through default_ipp. Values the filters need are read out of the choices' PostScript code:
 * cupsCompression, the PageSize dimensions and MediaPosition.
 */
#include "model_capabilities.h"

#include <cups/cups.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "printer_ppd.h"

namespace norvik::app {

namespace {

// IPP names of the PPD's paper sources and media types (PWG 5100.7 / 5100.13 keywords).
const ChoiceName kSourceNames[] = {
    {"auto", "Auto"}, {"tray-1", "Tray1"}, {"tray-2", "Tray2"}, {"tray-3", "Tray3"}, {"tray-4", "Tray4"},
    {"tray-5", "Tray5"}, {"by-pass-tray", "MPTray"}, {"manual", "Manual"}, {"large-capacity", "LCF"},
};
const ChoiceName kTypeNames[] = {
    {"auto", "None"},
    {"stationery", "Plain"},
    {"transparency", "Transparency"},
    {"labels", "Labels"},
    {"stationery-heavyweight", "Thick"},
    {"stationery-lightweight", "Thin"},
    {"stationery-recycled", "Recycled"},
    {"stationery-bond", "Bond"},
    {"stationery-letterhead", "Letterhead"},
    {"stationery-preprinted", "Preprinted"},
    {"stationery-colored", "Color"},
    {"envelope", "Envelope"},
};

// The choices of `keyword` that have an IPP name in `table`, in the PPD's order.
template <size_t N>
std::vector<ChoiceName> named_choices(const PrinterPpd& ppd, const char* keyword, const ChoiceName (&table)[N]) {
  // The output follows the PPD's choice order, not the table's. A choice missing from the table is
  // dropped, so an unknown tray or media type is never offered over IPP.
  std::vector<ChoiceName> out;
  for (int i = 0; i < ppd.choice_count(keyword); i++) {
    auto choice = ppd.choice_at(keyword, i);
    if (!choice) continue;
    for (const ChoiceName& name : table)
      if (choice->name == name.ppd) out.push_back(name);
  }
  return out;
}

bool has_choice(const PrinterPpd& ppd, const char* keyword, const char* name) {
  for (int i = 0; i < ppd.choice_count(keyword); i++)
    if (auto choice = ppd.choice_at(keyword, i); choice && choice->name == name) return true;
  return false;
}

// A PPD default with no IPP name falls back to the list's first entry; for example, a default
// InputSlot missing from kSourceNames gives the first named tray. An empty list gives "".
std::string default_ipp(const PrinterPpd& ppd, const char* keyword, const std::vector<ChoiceName>& list) {
  auto choice = ppd.default_choice(keyword);
  std::string name = choice ? ipp_name_of(list, *choice) : "";
  return name.empty() && !list.empty() ? list.front().ipp : name;
}

}  // namespace

std::string ipp_name_of(const std::vector<ChoiceName>& list, const std::string& ppd) {
  for (const ChoiceName& c : list)
    if (c.ppd == ppd) return c.ipp;
  return "";
}

std::string ppd_name_of(const std::vector<ChoiceName>& list, const std::string& ipp) {
  for (const ChoiceName& c : list)
    if (c.ipp == ipp) return c.ppd;
  return "";
}

ModelCapabilities read_capabilities(const PrinterPpd& ppd, bool pdf) {
  ModelCapabilities caps;
  caps.pdf = pdf;
  caps.make_and_model = ppd.attribute("NickName").value_or(ppd.model_name());
  // A NickName such as "Model 400, driver remark" becomes "Model 400"; a name with no comma is
  // kept whole.
  if (auto comma = caps.make_and_model.find(','); comma != std::string::npos) caps.make_and_model.resize(comma);
  // RGB is taken before CMYK when a PPD has both, and colour is set only when one of them exists.
  for (const char* name : {"RGB", "CMYK"})
    if (caps.colour_choice.empty() && has_choice(ppd, "ColorModel", name)) caps.colour_choice = name;
  caps.colour = !caps.colour_choice.empty();
  if (has_choice(ppd, "ColorModel", "Gray")) caps.grey_choice = "Gray";

  // The raster compression the model's PPD asks the scheduler's raster for by default.
  if (auto name = ppd.default_choice("Compression"))
    for (int i = 0; i < ppd.choice_count("Compression"); i++)
      if (auto choice = ppd.choice_at("Compression", i); choice && choice->name == *name)
        if (auto at = choice->code.find("/cupsCompression"); at != std::string::npos)
          caps.compression = atoi(choice->code.c_str() + at + strlen("/cupsCompression"));

  // Page sizes by their PWG names: as CUPS names the PPD's size, else by the size its code sets
  // ("Ledger" is 11x17 inches here, a name CUPS keeps for the landscape sheet).
  for (int i = 0; i < ppd.choice_count("PageSize"); i++) {
    auto choice = ppd.choice_at("PageSize", i);
    if (!choice) continue;
    // The name lookup is tried first, and the size set by the choice's code overrides it when the
    // two differ: Ledger coded as /PageSize [792 1224] gets the portrait 11x17 sheet. A choice
    // with neither a known name nor parseable code is left out of media but may still get a paper
    // entry.
    pwg_media_t* media = pwgMediaForPPD(choice->name.c_str());
    double width = 0, length = 0;
    if (auto at = choice->code.find("/PageSize ["); at != std::string::npos &&
        sscanf(choice->code.c_str() + at, "/PageSize [%lf %lf]", &width, &length) == 2) {
      if (!media || media->width != PWG_FROM_POINTS(width) || media->length != PWG_FROM_POINTS(length))
        media = pwgMediaForSize(PWG_FROM_POINTS(width), PWG_FROM_POINTS(length));
    }
    if (media) caps.media.push_back({media->pwg, choice->name});
    if (auto paper = ppd.paper_size(choice->name.c_str())) caps.paper[choice->name] = *paper;
  }
  caps.media_default = default_ipp(ppd, "PageSize", caps.media);
  // IPP gives margins in hundredths of a millimetre: rounded up, a client never puts ink where
  // the PPD's imageable area ends.
  double widest = 0;
  for (const auto& [name, paper] : caps.paper)
    widest = std::max({widest, paper.left, paper.bottom, paper.width - paper.right, paper.length - paper.top});
  // The widest gap of any size's imageable area sets one margin for all sizes. For example, 18 pt
  // gives exactly 635, and the small epsilon keeps floating-point noise from pushing that to 636.
  // With no paper data the default of 423 stays.
  if (widest > 0) caps.margin = static_cast<int>(std::ceil(widest * 2540.0 / 72.0 - 1e-9));
  caps.sources = named_choices(ppd, "InputSlot", kSourceNames);
  for (int i = 0; i < ppd.choice_count("InputSlot"); i++)
    if (auto choice = ppd.choice_at("InputSlot", i))
      if (auto at = choice->code.find("/MediaPosition"); at != std::string::npos)
        caps.positions[choice->name] = atoi(choice->code.c_str() + at + strlen("/MediaPosition"));
  caps.source_default = default_ipp(ppd, "InputSlot", caps.sources);
  caps.types = named_choices(ppd, "MediaType", kTypeNames);
  caps.type_default = default_ipp(ppd, "MediaType", caps.types);

  for (int i = 0; i < ppd.choice_count("Resolution"); i++)
    if (auto choice = ppd.choice_at("Resolution", i)) {
      // atoi reads the leading number of a name such as "600dpi" (600). A choice without a leading
      // number gives 0 and is skipped, and an empty list falls back to the default resolution.
      int dpi = atoi(choice->name.c_str());
      if (dpi > 0) caps.resolutions.push_back(dpi);
    }
  if (auto res = ppd.default_choice("Resolution"); res && atoi(res->c_str()) > 0) caps.resolution_default = atoi(res->c_str());
  if (caps.resolutions.empty()) caps.resolutions.push_back(caps.resolution_default);

  caps.duplex = has_choice(ppd, "Duplex", "DuplexNoTumble") && has_choice(ppd, "Duplex", "DuplexTumble");
  caps.private_print = has_choice(ppd, "KCCollate1", "PrivatePrint") || ppd.attribute("SupportsPrivatePrint") == "True";
  caps.staple = has_choice(ppd, "Stpl", "Front");
  // The loop stops at the first Pnch choice other than None, so the PPD's choice order decides the
  // punch mode.
  for (int i = 0; i < ppd.choice_count("Pnch") && caps.punch.empty(); i++)
    if (auto choice = ppd.choice_at("Pnch", i); choice && choice->name != "None") caps.punch = choice->name;
  caps.fold = has_choice(ppd, "FldA", "Bifold");
  caps.booklet = has_choice(ppd, "KCBooklet", "Left");
  caps.eco_print = has_choice(ppd, "Ecop", "On");
  return caps;
}

}  // namespace norvik::app
