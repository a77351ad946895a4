/*
 * Loads each listed model's PPD into a static table keyed by driver name and answers PAPPL's
 * driver queries from that table. load_models must run before driver_callback or printer_model,
 * since both only look models up there; driver_list exposes kDrivers as PAPPL driver entries in
 * static storage. driver_callback maps a model's capabilities onto PAPPL's driver data and adds
 * printer attributes for rendering intent, job-account-id, job-password and the vendor features in
 * kVendor.
 */
#include "drivers.h"

#include <cstdio>
#include <cstring>
#include <map>

#include "job_options.h"
#include "pdf_driver.h"
#include "printer_ppd.h"
#include "printer_status.h"
#include "raster_driver.h"

namespace norvik::app {

namespace {

// One driver: its PAPPL name, the description shown to users, its PPD file name, and the pdf flag
// handed to read_capabilities.
struct DriverEntry {
  const char* name;
  const char* description;
  const char* ppd;  // file name in the model directory
  bool pdf;
};

const DriverEntry kDrivers[] = {
    {"norvik_c400_raster", "Norvik C400 MFP (raster)", "nvc4ras.ppd", false},
    {"norvik_c400_pdf", "Norvik C400 MFP (PDF)", "nvc4pdf.ppd", true},
    {"norvik_m300_raster", "Norvik M300 MFP (raster)", "nvm3ras.ppd", false},
    {"norvik_m300_pdf", "Norvik M300 MFP (PDF)", "nvm3pdf.ppd", true},
};

// The loaded models by driver name; filled once before the system starts, read-only after.
std::map<std::string, Model>& models() {
  static std::map<std::string, Model> table;
  return table;
}

// Sized from kDrivers so both arrays always have the same length; filled by driver_list.
pappl_pr_driver_t g_drivers[std::size(kDrivers)];

// Vendor attributes: features IPP has no name for, with their keywords.
struct VendorAttribute {
  const char* name;
  // Points at the ModelCapabilities flag that decides whether a model advertises this attribute.
  bool ModelCapabilities::*offered;
  const char* default_value;
  // Keywords advertised in the attribute's -supported value, in this order.
  std::vector<const char*> values;
};

const VendorAttribute kVendor[] = {
    {"norvik-fold", &ModelCapabilities::fold, "none", {"none", "bi-fold", "tri-fold"}},
    {"norvik-booklet", &ModelCapabilities::booklet, "none", {"none", "left", "right"}},
    {"norvik-eco-print", &ModelCapabilities::eco_print, "off", {"off", "on"}},
};

// Fills a media collection from a PWG size name; an unknown name leaves the whole collection
// zeroed instead of failing. All four margins take the model's one margin, and snprintf truncates
// source and type to their fixed fields.
void fill_media(pappl_media_col_t& col, const std::string& size, const Model& model, const std::string& source) {
  memset(&col, 0, sizeof col);
  pwg_media_t* pwg = pwgMediaForPWG(size.c_str());
  if (!pwg) return;
  snprintf(col.size_name, sizeof col.size_name, "%s", pwg->pwg);
  col.size_width = pwg->width;
  col.size_length = pwg->length;
  col.left_margin = col.right_margin = col.top_margin = col.bottom_margin = model.caps.margin;
  snprintf(col.source, sizeof col.source, "%s", source.c_str());
  snprintf(col.type, sizeof col.type, "%s", model.caps.type_default.c_str());
}

}  // namespace

bool load_models(const std::string& model_dir) {
  for (const DriverEntry& entry : kDrivers) {
    Model model;
    // For example, a model_dir of "models" gives "models/nvc4ras.ppd".
    model.ppd_path = model_dir + "/" + entry.ppd;
    PrinterPpd ppd;
    if (!ppd.open_file(model.ppd_path)) {
      fprintf(stderr, "norvik-printer-app: unable to read the model %s\n", model.ppd_path.c_str());
      // The first unreadable PPD stops the load; models read before it stay in the table.
      return false;
    }
    model.caps = read_capabilities(ppd, entry.pdf);
    // A model without page sizes is refused, because the media list and the default media in
    // driver_callback are built from it.
    if (model.caps.media.empty()) {
      fprintf(stderr, "norvik-printer-app: the model %s lists no page size\n", model.ppd_path.c_str());
      return false;
    }
    models()[entry.name] = std::move(model);
  }
  return true;
}

pappl_pr_driver_t* driver_list(int* count) {
  // Rebuilt on each call; the entries point at static string literals, so they stay valid after
  // return.
  for (size_t i = 0; i < std::size(kDrivers); i++)
    g_drivers[i] = {kDrivers[i].name, kDrivers[i].description, nullptr, nullptr};
  *count = static_cast<int>(std::size(kDrivers));
  return g_drivers;
}

const Model& printer_model(pappl_printer_t* printer) {
  // at() throws std::out_of_range for a driver name that load_models did not store.
  return models().at(papplPrinterGetDriverName(printer));
}

bool driver_callback(pappl_system_t*, const char* driver_name, const char*, const char*, pappl_pr_driver_data_t* data,
                     ipp_t** attrs, void*) {
  // A null name is looked up as empty and never matches; an unknown driver returns false.
  auto found = models().find(driver_name ? driver_name : "");
  if (found == models().end()) return false;
  const Model& model = found->second;
  const ModelCapabilities& caps = model.caps;

  data->identify_cb = identify;
  data->status_cb = update_status;
  data->has_supplies = true;
  data->identify_default = PAPPL_IDENTIFY_ACTIONS_DISPLAY;
  data->identify_supported = PAPPL_IDENTIFY_ACTIONS_DISPLAY;
  // PDF models print whole files through print_pdf, and raw files on raster models go to
  // refuse_raw_document; every model gets the raster callbacks below.
  data->printfile_cb = caps.pdf ? print_pdf : refuse_raw_document;
  data->rstartjob_cb = raster_start_job;
  data->rstartpage_cb = raster_start_page;
  data->rwriteline_cb = raster_write_line;
  data->rendpage_cb = raster_end_page;
  data->rendjob_cb = raster_end_job;
  // The PDF models take PDF as it is; every model takes PWG and Apple raster (and JPEG and PNG,
  // which PAPPL turns into raster) through the raster core.
  data->format = caps.pdf ? "application/pdf" : "application/octet-stream";

  snprintf(data->make_and_model, sizeof data->make_and_model, "%s", caps.make_and_model.c_str());
  data->ppm = 40;
  data->ppm_color = caps.colour ? 40 : 0;
  data->kind = PAPPL_KIND_DOCUMENT;
  data->orient_default = IPP_ORIENT_PORTRAIT;
  data->quality_default = IPP_QUALITY_NORMAL;
  data->content_default = PAPPL_CONTENT_AUTO;
  data->scaling_default = PAPPL_SCALING_AUTO;
  if (caps.colour) {
    data->color_supported = PAPPL_COLOR_MODE_AUTO | PAPPL_COLOR_MODE_COLOR | PAPPL_COLOR_MODE_MONOCHROME;
    data->color_default = PAPPL_COLOR_MODE_AUTO;
    data->raster_types = PAPPL_PWG_RASTER_TYPE_SGRAY_8 | PAPPL_PWG_RASTER_TYPE_SRGB_8;
  } else {
    data->color_supported = PAPPL_COLOR_MODE_MONOCHROME;
    data->color_default = PAPPL_COLOR_MODE_MONOCHROME;
    data->raster_types = PAPPL_PWG_RASTER_TYPE_SGRAY_8;
  }
  data->force_raster_type = PAPPL_PWG_RASTER_TYPE_NONE;

  data->sides_supported = PAPPL_SIDES_ONE_SIDED;
  data->sides_default = PAPPL_SIDES_ONE_SIDED;
  data->duplex = PAPPL_DUPLEX_NONE;
  if (caps.duplex) {
    data->sides_supported |= PAPPL_SIDES_TWO_SIDED_LONG_EDGE | PAPPL_SIDES_TWO_SIDED_SHORT_EDGE;
    data->duplex = PAPPL_DUPLEX_NORMAL;
  }
  data->finishings = PAPPL_FINISHINGS_NONE;
  if (caps.staple) data->finishings |= PAPPL_FINISHINGS_STAPLE;
  if (!caps.punch.empty()) data->finishings |= PAPPL_FINISHINGS_PUNCH;

  data->num_resolution = 0;
  for (int dpi : caps.resolutions) {
    // Resolutions beyond PAPPL's fixed array are dropped, and x and y take the same dpi.
    if (data->num_resolution == PAPPL_MAX_RESOLUTION) break;
    data->x_resolution[data->num_resolution] = data->y_resolution[data->num_resolution] = dpi;
    data->num_resolution++;
  }
  data->x_default = data->y_default = caps.resolution_default;

  data->left_right = caps.margin;
  data->bottom_top = caps.margin;
  data->num_media = 0;
  for (const ChoiceName& size : caps.media)
    if (data->num_media < PAPPL_MAX_MEDIA) data->media[data->num_media++] = size.ipp.c_str();
  data->num_source = 0;
  for (const ChoiceName& source : caps.sources)
    if (data->num_source < PAPPL_MAX_SOURCE && source.ipp != "auto") data->source[data->num_source++] = source.ipp.c_str();
  if (data->num_source == 0) data->source[data->num_source++] = "tray-1";
  data->num_type = 0;
  for (const ChoiceName& type : caps.types)
    if (data->num_type < PAPPL_MAX_TYPE) data->type[data->num_type++] = type.ipp.c_str();
  fill_media(data->media_default, caps.media_default, model, caps.source_default);
  // Each listed source is reported loaded with the default size, under its own source name.
  for (int i = 0; i < data->num_source; i++) fill_media(data->media_ready[i], caps.media_default, model, data->source[i]);

  data->num_vendor = 0;

  // One rendering intent (the device's own), and no preferred-attributes answers.
  if (!*attrs) *attrs = ippNew();
  ippAddString(*attrs, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "print-rendering-intent-default", nullptr, "auto");
  ippAddString(*attrs, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "print-rendering-intent-supported", nullptr, "auto");
  ippAddBoolean(*attrs, IPP_TAG_PRINTER, "preferred-attributes-supported", 0);
  // The accounting code of a job (job-account-id) goes to the device's job accounting. PAPPL 1.3
  // lists only its own attributes and the driver's vendor attributes as job creation attributes,
  // and CUPS's ipp backend sends no other: job-account-id is named there through the vendor list.
  ippAddBoolean(*attrs, IPP_TAG_PRINTER, "job-account-id-supported", 1);
  // No default account ID: the attribute is present with no value.
  ippAddOutOfBand(*attrs, IPP_TAG_PRINTER, IPP_TAG_NOVALUE, "job-account-id-default");
  data->vendor[data->num_vendor++] = "job-account-id";

  // Private print with an access code (PWG 5100.11 job-password, job_password.cpp): the code's
  // length as the Print Panel takes it, sent as it is.
  if (caps.private_print) {
    // job-password-supported gives the largest code length in octets, here kAccessCodeLength.
    ippAddInteger(*attrs, IPP_TAG_PRINTER, IPP_TAG_INTEGER, "job-password-supported", kAccessCodeLength);
    ippAddString(*attrs, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "job-password-encryption-supported", nullptr, "none");
  }

  // Features IPP has no name for, as vendor attributes of the driver.
  for (const VendorAttribute& vendor : kVendor) {
    // Features the model's PPD does not offer are neither advertised nor accepted as vendor
    // attributes.
    if (!(caps.*vendor.offered)) continue;
    data->vendor[data->num_vendor++] = vendor.name;
    // For example, norvik-fold gives norvik-fold-supported with none, bi-fold and tri-fold, and
    // norvik-fold-default with none.
    std::string supported = std::string(vendor.name) + "-supported";
    std::string preset = std::string(vendor.name) + "-default";
    ippAddStrings(*attrs, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, supported.c_str(), static_cast<int>(vendor.values.size()),
                  nullptr, vendor.values.data());
    ippAddString(*attrs, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, preset.c_str(), nullptr, vendor.default_value);
  }
  return true;
}

}  // namespace norvik::app
