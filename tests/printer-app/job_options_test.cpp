// The IPP attributes of a job as the filter cores' option text, on the shipped models: what the
// models offer read from their PPDs, and each attribute to the PPD choice it stands for.
#include <gtest/gtest.h>

#include "job_options.h"
#include "model_capabilities.h"
#include "printer_ppd.h"

namespace {

using norvik::app::IppJobAttributes;
using norvik::app::ModelCapabilities;

// Opens a model's PPD from the models directory and reads its capabilities, passing the flag
// unchanged to read_capabilities. EXPECT_TRUE only records a failure naming the file, so
// read_capabilities still runs if the file did not open.
ModelCapabilities model(const char* file, bool pdf) {
  norvik::PrinterPpd ppd;
  EXPECT_TRUE(ppd.open_file(std::string(NORVIK_MODELS_DIR) + "/" + file)) << file;
  return norvik::app::read_capabilities(ppd, pdf);
}

// ppd_name_of looks up the PPD choice that the capability list pairs with an IPP keyword, such as
// a media name or a tray name.
TEST(PrinterAppModels, CapabilitiesComeFromTheShippedPpds) {
  ModelCapabilities c4 = model("nvc4ras.ppd", false);
  EXPECT_TRUE(c4.colour);
  EXPECT_EQ(c4.colour_choice, "RGB");
  EXPECT_EQ(c4.media_default, "iso_a4_210x297mm");
  EXPECT_EQ(norvik::app::ppd_name_of(c4.media, "na_letter_8.5x11in"), "Letter");
  EXPECT_EQ(norvik::app::ppd_name_of(c4.media, "na_ledger_11x17in"), "Ledger");
  // The raster colour model lists 11 media sizes in all.
  EXPECT_EQ(c4.media.size(), 11u);
  EXPECT_EQ(norvik::app::ppd_name_of(c4.sources, "by-pass-tray"), "MPTray");
  EXPECT_EQ(norvik::app::ppd_name_of(c4.types, "stationery-heavyweight"), "Thick");
  EXPECT_EQ(c4.resolutions, (std::vector<int>{300, 600, 1200}));
  EXPECT_EQ(c4.resolution_default, 600);
  EXPECT_EQ(c4.compression, 2);  // PackBits
  EXPECT_EQ(c4.margin, 424);     // 12 pt
  EXPECT_TRUE(c4.duplex);
  EXPECT_TRUE(c4.staple);
  EXPECT_EQ(c4.punch, "2Hole");
  EXPECT_TRUE(c4.private_print);  // the KCCollate1 choice PrivatePrint

  // The PDF model reports a different colour choice and punch choice from the raster model for the
  // same printer.
  ModelCapabilities c4pdf = model("nvc4pdf.ppd", true);
  EXPECT_TRUE(c4pdf.colour);
  EXPECT_EQ(c4pdf.colour_choice, "CMYK");
  EXPECT_EQ(c4pdf.punch, "2HolePDF");
  EXPECT_TRUE(c4pdf.private_print);  // *SupportsPrivatePrint

  ModelCapabilities m3 = model("nvm3ras.ppd", false);
  EXPECT_FALSE(m3.colour);
}

// Each case compares the whole option text as one string, so the order of the options within it is
// part of what is tested.
TEST(PrinterAppModels, JobAttributesBecomeTheModelsChoices) {
  const ModelCapabilities c4 = model("nvc4ras.ppd", false);
  const ModelCapabilities c4pdf = model("nvc4pdf.ppd", true);
  const ModelCapabilities m3 = model("nvm3ras.ppd", false);
  struct Case {
    const char* name;
    // A reference to one of the three models above; the cases never outlive them.
    const ModelCapabilities& model;
    IppJobAttributes job;
    std::string expected;
  };
  // The full job sets every attribute; the expected text has each option in a fixed order, from
  // PageSize to AccessCodeValue.
  IppJobAttributes full;
  full.media = "na_letter_8.5x11in";
  full.source = "tray-2";
  full.type = "stationery-heavyweight";
  full.sides = "two-sided-short-edge";
  full.color_mode = "monochrome";
  full.resolution = 1200;
  full.staple = true;
  full.punch = true;
  full.fold = "bi-fold";
  full.booklet = "left";
  full.eco_print = "on";
  full.account_id = "0042";
  full.password = "1234";
  // The unknown job holds values that the model offers no choice for (its resolutions are 300, 600
  // and 1200, not 150), and every one of them is left out.
  IppJobAttributes unknown;
  unknown.media = "iso_a0_841x1189mm";
  unknown.source = "roll-1";
  unknown.type = "photographic-glossy";
  unknown.resolution = 150;
  unknown.fold = "z-fold";
  // The account id carries a quote and a space; the expected text shows it quoted with the quote
  // escaped. The password contains a backslash, so it is not four digits and neither
  // AccessCodeValue nor KCCollate1 appears.
  IppJobAttributes hostile;
  hostile.account_id = "12\" Duplex=DuplexTumble";
  hostile.password = "9\\99";
  const std::vector<Case> cases = {
      {"every attribute", c4, full,
       "PageSize=Letter InputSlot=Tray2 MediaType=Thick Duplex=DuplexTumble ColorModel=Gray Resolution=1200dpi "
       "Stpl=Front Pnch=2Hole FldA=Bifold KCBooklet=Left Ecop=On KmManagment=MG0042 KCCollate1=PrivatePrint "
       "AccessCodeValue=1234"},
      {"colour on the PDF model", c4pdf, [] { IppJobAttributes a; a.color_mode = "color"; a.punch = true; return a; }(),
       "ColorModel=CMYK Pnch=2HolePDF"},
      {"colour asked of the monochrome model", m3, [] { IppJobAttributes a; a.color_mode = "color"; return a; }(), ""},
      {"values the model does not offer", c4, unknown, ""},
      {"one-sided", c4, [] { IppJobAttributes a; a.sides = "one-sided"; return a; }(), "Duplex=None"},
      {"client texts stay one value; no access code, no private print", c4, hostile,
       "KmManagment=\"MG12\\\" Duplex=DuplexTumble\""},
      // The PDF core takes private print from its job record, not from the option text.
      {"private print on the PDF model", c4pdf, [] { IppJobAttributes a; a.password = "1234"; return a; }(), ""},
      {"private print on the monochrome model", m3, [] { IppJobAttributes a; a.password = "0007"; return a; }(),
       "KCCollate1=PrivatePrint AccessCodeValue=0007"},
  };
  // Streaming c.name into the failure message labels which case failed.
  for (const Case& c : cases) EXPECT_EQ(norvik::app::job_option_text(c.job, c.model), c.expected) << c.name;
}

// A job-password is an access code as the Print Panel takes it: four ASCII digits.
TEST(PrinterAppModels, AccessCodesAreFourDigits) {
  for (const char* good : {"1234", "0000", "0042"}) EXPECT_TRUE(norvik::app::valid_access_code(good)) << good;
  // Rejects empty, short and long codes, a letter, a space, a sign, non-ASCII digit characters and
  // a quote.
  for (std::string bad : {"", "123", "12345", "12a4", "12 4", "-123", "\uff11\uff12\uff13\uff14", "12\"4"})
    EXPECT_FALSE(norvik::app::valid_access_code(bad)) << bad;
  // The explicit length keeps the NUL inside the string, so a check that stopped at the NUL would
  // see only two digits.
  EXPECT_FALSE(norvik::app::valid_access_code(std::string("12\0" "4", 4)));
}

}  // namespace
