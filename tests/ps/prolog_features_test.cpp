// Watermark definitions and page-end hooks, the monochrome transfer block, the base dictionary
// and the PJL colour commands, as the output pass writes them.
#include "colour_adjustment.h"
#include "ps_test_support.h"
#include "watermark.h"

using namespace norvik;
using namespace norvik::ps;
using namespace norvik::ps::testing;

namespace {

// The page-end call that the hooks splice into a document's page-end procedure. It draws the
// watermark when WMTRANSPARENT is true and the overlay otherwise.
const std::string kHookCall = "WMTRANSPARENT {DrawWatermark}{DrawOverlay}ifelse";
// The fallback hook written at the end of the prolog. It defines userdict ESPshowpage as the call
// followed by showpage. It also redefines showpage in globaldict to run the call and then the
// systemdict showpage, which it saves as sysshowpage. Global VM is used so that a page's
// save/restore does not undo the redefinition.
const std::string kShowpageHookText =
    "userdict/ESPshowpage {WMTRANSPARENT {DrawWatermark}{DrawOverlay}ifelse showpage} def\ntrue setglobal\n"
    "globaldict begin\n/sysshowpage {systemdict /showpage get exec} def\n/showpage{\n"
    "WMTRANSPARENT {DrawWatermark}{DrawOverlay}ifelse \nsysshowpage\n}def\nend\nfalse setglobal\n";

// The definitions follow %%EndComments, and the custom text is escaped. For example, "Top
// (Secret)\" becomes (Top \(Secret\)\\), so the string cannot end early. WMSIZE, WMANGLE and
// WMTYPE start at 0.
TEST(Watermark, DefinitionsComeBeforeTheProlog) {
  PassInput in;
  in.job.watermark_on = true;
  in.job.colour = true;
  in.job.watermark_text = "Top (Secret)\\";
  std::string out = in.run(cups_document(""));
  EXPECT_NE(out.find("%%EndComments\n/WMINTENSITY <55555555AAAAAAAA55555555AAAAAAAA> def\n/WMTEXT (Top \\(Secret\\)\\\\) def\n"
                     "/WMFONT /Arial-BoldMT def\n/WMCOLOR {0 0 0} def\n/WMTYPE 0 def\n/WMANGLE 0 def\n/WMSIZE 0 def\n"
                     "/WMTRANSPARENT false def\n/WMFLAG 1 def\n%%Overlay draw function is defined here\n"),
            std::string::npos);
  // Before the prolog, showpage in globaldict is bound to the systemdict operator. The prolog's
  // own hooks then start from the real showpage.
  EXPECT_NE(out.find("%%End of DrawWatermark procedure section\ntrue setglobal\nglobaldict begin\n"
                     "/showpage {systemdict /showpage get exec} def\nend\nfalse setglobal\n%%BeginProlog\n"),
            std::string::npos);
  EXPECT_TRUE(in.found.watermark_defined);

  PassInput off;  // watermark off: none of the watermark texts
  off.job.watermark_text = "Top Secret";
  // Landscape is set while the watermark is off, to show that not even the angle correction is
  // written.
  off.job.orientation = 1;
  out = off.run(cups_document(""));
  for (const char* text : {"WMINTENSITY", "DrawOverlay", "sysshowpage", "WMANGLE"}) EXPECT_EQ(out.find(text), std::string::npos) << text;
}

// A UTF-8 é (C3 A9) maps to Latin-1 0xE9, which is written as octal \351. A raw Latin-1 0xE9 byte
// gives the same result. A character outside Latin-1 becomes "?". CR and LF are dropped, and
// parentheses and backslashes are escaped.
TEST(Watermark, CustomTextBecomesASafeLatin1String) {
  struct Case {
    const char* text;
    const char* string_body;
  } cases[] = {
      {"Draft", "Draft"},
      {"a) show (b", "a\\) show \\(b"},
      {"ends in \\", "ends in \\\\"},
      {"Caf\xc3\xa9 K\xc3\xa4ytt\xc3\xb6", "Caf\\351 K\\344ytt\\366"},
      {"\xe6\x97\xa5 x", "? x"},
      {"Latin-1 \xe9 byte", "Latin-1 \\351 byte"},
      {"line\nbreak\r", "linebreak"},
  };
  for (const auto& c : cases) EXPECT_EQ(watermark_string_text(c.text), c.string_body) << c.text;
}

TEST(Watermark, HooksGoWhereTheDocumentEndsItsPages) {
  // The CUPS convention: the real showpage is kept as ESPshowpage and showpage is emptied. Any
  // hook must therefore come before these lines, not after them.
  const std::string esp = "userdict/ESPshowpage/showpage load put\nuserdict/showpage{}put\n";
  struct Case {
    const char* name;
    std::string prolog;
    std::string expected;  // the prolog as written
    // True only in the endp and pgrs cases. QXEndPage is rewritten too, but it does not set this
    // flag.
    bool prolog_hook;
  } cases[] = {
      {"plain prolog: showpage hook at its end", "/x 1 def\n", "/x 1 def\n" + kShowpageHookText, false},
      {"CUPS page-end convention: hook before it", esp + "/x 1 def\n", kShowpageHookText + esp + "/x 1 def\n", false},
      {"ESPshowpage defined later in the prolog", "/x 1 def\n" + esp, "/x 1 def\n" + kShowpageHookText + esp, false},
      {"QXEndPage", "/bu{}def\n/QXEndPage{bu}def\n/pgrs{\n//Adobe_AGM_Core/AGMCORE_save get restore\n}def\n",
       "/bu{}def\n/QXEndPage{bu " + kHookCall + "}def\n/pgrs{\n//Adobe_AGM_Core/AGMCORE_save get restore\n}def\n", false},
      {"endp with pm restore", "/endp{\n/pm where pop\npm restore\nshowpage}def\n",
       "/endp{\n/pm where pop\npm restore " + kHookCall + "\nshowpage}def\n", true},
      {"pgrs", "/pgrs{\n//Adobe_AGM_Core/AGMCORE_save get restore\nshowpage}def\n",
       "/pgrs{\n//Adobe_AGM_Core/AGMCORE_save get restore save " + kHookCall + " restore\nshowpage}def\n", true},
      {"names that only begin like a page end", "/endpage{}def\n/pgrsx 1 def\n/QXEndPages{}def\n",
       "/endpage{}def\n/pgrsx 1 def\n/QXEndPages{}def\n" + kShowpageHookText, false},
      {"QXEndPage over several lines is left alone", "/QXEndPage{\nbu}def\n", "/QXEndPage{\nbu}def\n" + kShowpageHookText, false},
      {"endp whose third line is other code", "/endp{\nx\npm restore 1\n}def\n", "/endp{\nx\npm restore 1\n}def\n" + kShowpageHookText, false},
      {"endp at the end of the prolog", "/endp{\n", "/endp{\n" + kShowpageHookText, false},
      {"pgrs followed by other code", "/pgrs{\nrestore\n}def\n", "/pgrs{\nrestore\n}def\n" + kShowpageHookText, false},
  };
  // Each case compares the whole prolog section exactly. It also checks that the setup section
  // still directly follows %%EndProlog.
  for (const auto& c : cases) {
    PassInput in;
    in.job.watermark_on = true;
    in.job.colour = true;
    // The call uses an empty setup, one page and no JCL lines, and replaces the prolog body.
    std::string out = in.run(cups_document("", 1, "", c.prolog));
    EXPECT_EQ(section(out, "%%BeginProlog\n", "%%EndProlog\n"), "%%BeginProlog\n" + c.expected + "%%EndProlog\n") << c.name;
    EXPECT_EQ(in.found.prolog_hook_placed, c.prolog_hook) << c.name;
    EXPECT_NE(out.find("%%EndProlog\n%%BeginSetup\n"), std::string::npos) << c.name;
  }
}

// For landscape, the angle is reduced by 90 between %%EndSetup and the first page. This happens
// only after the prolog's definitions exist.
TEST(Watermark, AngleCorrectionOnlyWhereTheDefinitionsAre) {
  PassInput landscape;
  landscape.job.watermark_on = true;
  landscape.job.orientation = 1;
  std::string out = landscape.run(cups_document(""));
  EXPECT_NE(out.find("%%EndSetup\n/WMANGLE WMANGLE 90 sub def\n%%Page: 1 1\n"), std::string::npos);

  PassInput no_prolog;  // no prolog: no definitions, so nothing may use them
  no_prolog.job.watermark_on = true;
  no_prolog.job.orientation = 1;
  std::string doc = cups_document("");
  // Removes the whole default prolog block, including its body "/x 1 def", by the length of that
  // exact text.
  doc.erase(doc.find("%%BeginProlog\n"), std::string("%%BeginProlog\n/x 1 def\n%%EndProlog\n").size());
  out = no_prolog.run(doc);
  EXPECT_EQ(out.find("WMANGLE"), std::string::npos);
  EXPECT_EQ(out.find(kHookCall), std::string::npos);
}

// With colour space 1, only the RGB levels are written. Otherwise the hue master, 5, is written
// and hue_red, 3, is dropped. The green level 0.004 never appears, while contrast 0.01 does. A
// monochrome job, or one without adjustment, writes nothing.
TEST(ColourAdjustment, PjlCommands) {
  struct Case {
    const char* name;
    bool colour;
    bool adjust;
    const char* colour_space;
    std::string expected;
  } cases[] = {
      {"RGB levels only", true, true, "1", "@PJL SET KRGBLEVELR=0.100000\n"},
      {"hue master wins over single hues", true, true, nullptr,
       "@PJL SET KHUE=5.000000\n@PJL SET KSATURATION=-2.500000\n@PJL SET KCONTRAST=0.010000\n"},
      {"monochrome job", false, true, nullptr, ""},
      {"no adjustment", true, false, nullptr, ""},
  };
  for (const auto& c : cases) {
    PsJob job;
    job.colour = c.colour;
    job.adjustment_on = c.adjust;
    job.level_red = 0.1f;
    job.level_green = 0.004f;
    job.hue_master = 5;
    job.hue_red = 3;
    job.saturation = -2.5f;
    job.colour_contrast = 0.01f;
    OptionList options;
    if (c.colour_space) options.add("CaColorSpace", c.colour_space);
    Output out;
    write_colour_commands(job, options, out);
    EXPECT_EQ(out.text(), c.expected) << c.name;
  }
  // With no hue master, the single hues are written. Red 3 and magenta -1 appear, and blue 0.004
  // is omitted.
  PsJob hues;
  hues.colour = hues.adjustment_on = true;
  hues.hue_red = 3;
  hues.hue_blue = 0.004f;
  hues.hue_magenta = -1;
  Output out;
  write_colour_commands(hues, OptionList(), out);
  EXPECT_EQ(out.text(), "@PJL SET KHUER=3.000000\n@PJL SET KHUEM=-1.000000\n");

  PassInput pass;  // in the job start, after the comment line
  pass.job.colour = pass.job.adjustment_on = true;
  pass.job.colour_brightness = 2;
  EXPECT_NE(pass.run(cups_document("")).find("@PJL COMMENT Norfilter 5\n@PJL SET KLIGHTNESS=2.000000\n"), std::string::npos);
}

// The transfer subtracts 0.5, multiplies by the contrast factor and adds 0.5. It clamps the result
// to 0..1, adds the brightness offset and clamps again. Brightness 10 gives an offset of 0.0500.
// Contrast 0 gives a factor of 1.0000.
TEST(MonochromeAdjustment, TransferBlockAndBaseDictionary) {
  PsJob job;
  job.adjustment_on = true;
  job.mono_brightness = 10;
  EXPECT_EQ(prepare_gamma_block(job),
            "VPDLBASE begin\n[{\n%%BeginFeature: *GammaCorrection: (Brightness 10 Contrast 0)\n BF{\n "
            "{0.5 sub 1.0000 mul 0.5 a @ 0 lt {pop 0}if @ 1 gt {pop 1}if 0.0500 a @ 0 lt {pop 0}if @ 1 gt {pop 1}if} "
            "SETTRANSFER\n}EF\n%%EndFeature\n} stopped cleartomark\nend\nVPDLBASE /PageSV save put\n"
            "VPDLBASE /PageDevice currentpagedevice put");
  // Brightness -30 gives an offset of -0.1500 (one two-hundredth, as with 10 → 0.05). Contrast 40
  // gives a factor of 1.3400.
  job.mono_brightness = -30;
  job.mono_contrast = 40;
  EXPECT_NE(prepare_gamma_block(job).find("(Brightness -30 Contrast 40)\n BF{\n {0.5 sub 1.3400 mul "
                                          "0.5 a @ 0 lt {pop 0}if @ 1 gt {pop 1}if -0.1500 a"),
            std::string::npos);
  // With adjustment switched off, the gamma block is empty whatever the values are.
  job.adjustment_on = false;
  EXPECT_EQ(prepare_gamma_block(job), "");

  // When adjusted, the Macro_Basic resource sits between %%EndComments and the prolog. The page
  // save and page device are stored in VPDLBASE just before %%EndSetup.
  PassInput adjusted;
  adjusted.job.adjustment_on = true;
  adjusted.job.mono_contrast = 40;
  std::string out = adjusted.run(cups_document(""));
  EXPECT_NE(out.find("%%EndComments\n%%BeginResource: Macro_Basic\n"), std::string::npos);
  EXPECT_NE(out.find("%%EndResource\n%%BeginProlog\n"), std::string::npos);
  EXPECT_NE(out.find("save put\nVPDLBASE /PageDevice currentpagedevice put\n%%EndSetup\n"), std::string::npos);

  PassInput plain;  // monochrome without adjustment: the dictionary, and an empty line before the end of setup
  out = plain.run(cups_document(""));
  // The resource is written exactly once, even with no adjustment.
  EXPECT_EQ(count_of(out, "%%BeginResource: Macro_Basic\n"), 1u);
  EXPECT_NE(out.find("\n\n%%EndSetup\n"), std::string::npos);

  // A colour job gets no VPDLBASE at all, even with monochrome brightness set.
  PassInput colour;
  colour.job.colour = true;
  colour.job.adjustment_on = true;
  colour.job.mono_brightness = 10;
  out = colour.run(cups_document(""));
  EXPECT_EQ(out.find("VPDLBASE"), std::string::npos);
}

// The replacement happens only when the name is exactly /ep and the definition fits on one line.
// The job must also be monochrome with a non-zero adjustment. Spaces and bind are accepted, and
// the replacement is written in the compact form.
TEST(MonochromeAdjustment, PageEndRuleReplacesOnlyTheExactName) {
  struct Case {
    const char* line;
    bool adjusted;
    bool colour;
    bool replaced;
  } cases[] = {
      {"/ep{pgsave restore showpage}def\n", true, false, true},
      {"/ep { pgsave restore showpage } bind def\n", true, false, true},
      {"/ep{pgsave restore showpage}def\n", false, false, false},
      {"/ep{pgsave restore showpage}def\n", true, true, false},
      {"/eps{pgsave restore showpage}def\n", true, false, false},
      {"/ep{\n", true, false, false},
      {"/ep 1 def\n", true, false, false},
  };
  for (const auto& c : cases) {
    PassInput in;
    in.job.colour = c.colour;
    in.job.adjustment_on = true;
    // Brightness 0 counts as unadjusted even though adjustment_on is set.
    in.job.mono_brightness = c.adjusted ? 10 : 0;
    // A following definition is appended so the check proves that only the /ep line changes.
    std::string out = in.run(cups_document("", 1, "", std::string(c.line) + "/y 2 def\n"));
    const std::string expected = c.replaced ? "/ep{pgsave restore VPDLBASE begin SHOWPAGE end}def\n" : c.line;
    EXPECT_NE(out.find("%%BeginProlog\n" + expected + "/y 2 def\n%%EndProlog\n"), std::string::npos) << c.line;
  }
}

}  // namespace
