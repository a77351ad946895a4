// The output pass on small CUPS-shaped documents: exact bytes of the job start, the job
// commands, the rewritten header comments and feature blocks, and the accounting comments.
#include <climits>
#include <regex>

#include "ps_test_support.h"
#include "stored_value.h"

using namespace norvik;
using namespace norvik::ps;
using namespace norvik::ps::testing;

namespace {

// Checks the exact start of the output. It is a newline, the UEL string, then the PJL JOB and
// COMMENT lines. The JOBNAME and USERNAME come from the job's title and the current user. Then
// comes ENTER LANGUAGE, followed by the rewritten DSC header: the title and %%For from the job,
// %%Creator from the document, %%Pages deferred to the trailer, and the first resource.
TEST(JobHeader, JobStartAndJobCommandsComeOutExactly) {
  PassInput in;
  const std::string user = current_user();
  std::string out = in.run(cups_document(""));
  std::string expected = "\n" + kUel + "@PJL JOB NAME=\"Quarterly report\"\n@PJL COMMENT Norfilter 5\n"
                         "@PJL SET JOBNAME=\"Quarterly report\"\n@PJL SET USERNAME=\"" + user + "\"\n"
                         "@PJL ENTER LANGUAGE=POSTSCRIPT\n%!PS-Adobe-3.0\n%%Title: Quarterly report\n%%Creator: app\n"
                         "%%For: " + user + "\n%%Pages: (atend)\n%%EndComments\n%%BeginResource: Macro_Basic\n";
  // Only a prefix is compared, so the body and pages of the document do not affect this check.
  EXPECT_EQ(out.substr(0, expected.size()), expected);
  // The end-of-job PJL of the input is kept as it is.
  const std::string end = "%%EOF\n" + kUel + "@PJL EOJ\n" + kUel;
  EXPECT_EQ(out.substr(out.size() - end.size()), end);
}

// The job name is kept to at most 79 bytes and is never cut inside a UTF-8 character. Example: 79
// 'a' then é (2 bytes) would need 81 bytes, so the name is the 79 'a'. With 78 'a' and é, the é
// would end at byte 80, giving 78 'a'. With 77 'a' and é it ends at byte 79 and is kept. A 3-byte
// character in bytes 78-80 is dropped whole, leaving 77 'a'. Short titles with non-ASCII text pass
// unchanged.
TEST(JobHeader, JobNameIsShortenedOnCharacterBoundaries) {
  const std::string two_byte = std::string(79, 'a') + "\xc3\xa9" + "tail";         // é across bytes 80-81
  const std::string three_byte = std::string(77, 'a') + "\xe6\x97\xa5" + "tail";    // 日 in bytes 78-80
  struct Case {
    std::string title;
    std::string job_name;
  } cases[] = {
      {std::string(100, 'x'), std::string(79, 'x')},
      {std::string(79, 'x'), std::string(79, 'x')},
      {two_byte, std::string(79, 'a')},
      {std::string(78, 'a') + "\xc3\xa9" + "tail", std::string(78, 'a')},  // byte 80 continues a character
      {std::string(77, 'a') + "\xc3\xa9" + "tail", std::string(77, 'a') + "\xc3\xa9"},
      {three_byte, std::string(77, 'a')},
      {"Käyttäjän raportti", "Käyttäjän raportti"},
  };
  for (const auto& c : cases) {
    PassInput in;
    // The same cut name has to appear both in the PJL JOBNAME and in %%Title.
    in.job.job.title = c.title;
    std::string out = in.run(cups_document(""));
    EXPECT_NE(out.find("@PJL SET JOBNAME=\"" + c.job_name + "\"\n"), std::string::npos) << c.title;
    EXPECT_NE(out.find("%%Title: " + c.job_name + "\n"), std::string::npos) << c.title;
  }
}

// A JOBNAME in the input's JCL replaces the job title. timestamp=on then appends a space, six
// digits, a space and six digits, and the timestamp line itself is not copied.
TEST(JobHeader, JclJobNameAndTimestampSetTheJobName) {
  PassInput in;
  std::string out = in.run(cups_document("", 1, "@PJL SET JOBNAME=\"From \\(JCL\\)\"\ntimestamp=on\n"));
  EXPECT_TRUE(std::regex_search(out, std::regex("@PJL SET JOBNAME=\"From \\(JCL\\) [0-9]{6} [0-9]{6}\"\n")));
  EXPECT_EQ(out.find("timestamp="), std::string::npos);
  // find and rfind giving the same position means exactly one JOBNAME line is written, and it is
  // the one from the JCL.
  EXPECT_EQ(out.find("@PJL SET JOBNAME=\"From"), out.rfind("@PJL SET JOBNAME="));

  // With the stamp, a 100-character title is cut to 65 characters, because 65 + 1 + 6 + 1 + 6 =
  // 79, the same limit as without a stamp.
  PassInput long_title;
  long_title.job.job.title = std::string(100, 'y');
  out = long_title.run(cups_document("", 1, "timestamp=on\n"));
  EXPECT_TRUE(std::regex_search(out, std::regex("@PJL SET JOBNAME=\"y{65} [0-9]{6} [0-9]{6}\"\n")));
}

// The title and user name come from the job. Their CR and LF bytes are removed, so no new PJL line
// or DSC comment can start inside them. Double quotes are also removed inside PJL quoted values,
// but a quote is kept in %%For.
TEST(JobHeader, OutsideTextsCannotAddCommandsOrComments) {
  PassInput in;
  in.job.job.title = "Report\"\n@PJL SET HOLD=ON\n%%EOF";
  in.job.job.user = "eve\"\r\n@PJL SET X=1";
  std::string out = in.run(cups_document(""));
  EXPECT_EQ(out.find("\n@PJL SET HOLD"), std::string::npos);
  EXPECT_EQ(out.find("\n@PJL SET X"), std::string::npos);
  // Only the document's own %%EOF is still found at the start of a line.
  EXPECT_EQ(count_of(out, "\n%%EOF"), 1u);
  EXPECT_NE(out.find("@PJL JOB NAME=\"Report@PJL SET HOLD=ON%%EOF\"\n"), std::string::npos);
  EXPECT_NE(out.find("@PJL SET USERNAME=\"eve@PJL SET X=1\"\n"), std::string::npos);
  EXPECT_NE(out.find("%%For: eve\"@PJL SET X=1\n"), std::string::npos);
}

// A second %%Title in the document is copied right after the rewritten one.
TEST(JobHeader, SecondTitleIsCopiedAndMissingHeaderWritesNoCommands) {
  PassInput in;
  std::string doc = cups_document("");
  doc.insert(doc.find("%%Creator"), "%%Title: second\n");
  std::string out = in.run(doc);
  EXPECT_NE(out.find("%%Title: Quarterly report\n%%Title: second\n"), std::string::npos);

  PassInput bare;
  out = bare.run("just some text\nwithout structure\n");
  // Input with no %!PS header gets only the UEL, JOB and COMMENT lines, and then the text is
  // copied as it is.
  EXPECT_EQ(out, "\n" + kUel + "@PJL JOB NAME=\"Quarterly report\"\n@PJL COMMENT Norfilter 5\njust some text\nwithout structure\n");
}

// The login name and password are stored encrypted in the printer's config file and are written
// decrypted. The notice address comes right after COMMENT. The box hold and login lines come after
// USERNAME and before ENTER LANGUAGE. KUSERBOXPASSWORD is empty when no box password is
// configured.
TEST(JobHeader, UserConfigurationAddsBoxLoginAndNotice) {
  const std::string name = *encrypt_stored_value("kim"), pass = *encrypt_stored_value("s3cret");
  ConfigFile config("HeaderPrinter", "CustomBox=12\nUserLoginName=" + name + "\nUserLoginPass=" + pass +
                                          "\nEMailNotification=kim@example.org\n");
  PassInput in("HeaderPrinter");
  std::string out = in.run(cups_document(""));
  EXPECT_NE(out.find("@PJL COMMENT Norfilter 5\n@PJL SET KJOBFINISHNOTICE=\"kim@example.org\"\n"), std::string::npos);
  EXPECT_NE(out.find("@PJL SET USERNAME=\"" + current_user() + "\"\n@PJL SET HOLD=KUSERBOX\n@PJL SET KUSERBOXID=\"12\"\n"
                     "@PJL SET KUSERBOXPASSWORD=\"\"\n@PJL SET KLOGINID=\"kim\"\n@PJL SET KLOGINPWD=\"s3cret\"\n"
                     "@PJL ENTER LANGUAGE=POSTSCRIPT\n"),
            std::string::npos);
}

// "abc" was not made by encrypt_stored_value, so it does not decrypt and KLOGINID is left out,
// while the password that does decrypt is still written. EMailNotification=off writes no notice.
TEST(JobHeader, UndecryptableLoginAndSwitchedOffNoticeAreLeftOut) {
  ConfigFile config("BadLoginPrinter", "UserLoginName=abc\nUserLoginPass=" + *encrypt_stored_value("pw") +
                                            "\nEMailNotification=off\n");
  PassInput in("BadLoginPrinter");
  std::string out = in.run(cups_document(""));
  EXPECT_EQ(out.find("KLOGINID"), std::string::npos);
  EXPECT_NE(out.find("@PJL SET KLOGINPWD=\"pw\"\n"), std::string::npos);
  EXPECT_EQ(out.find("KJOBFINISHNOTICE"), std::string::npos);
}

// With `ledgerline` enabled and a policy present, KLOGINID comes from the `ledgerline` user name
// and KLOGINPWD from the policy's token. Both follow the quoted job-name line and come before
// USERNAME.
TEST(JobHeader, LedgerlineLoginPrecedesTheUserName) {
  PassInput in;
  in.ledgerline.enabled = true;
  in.ledgerline.username = "kim";
  in.policy.password_token = "tok-123";
  in.has_policy = true;
  std::string out = in.run(cups_document(""));
  EXPECT_NE(out.find("\"\n@PJL SET KLOGINID=\"kim\"\n@PJL SET KLOGINPWD=\"tok-123\"\n@PJL SET USERNAME="), std::string::npos);
}

// One duplex mode of the job, together with the whole feature block expected for it.
struct DuplexCase {
  int mode;
  const char* block;
};

// Whatever duplex choice the document makes, the block is rebuilt from job.duplex_mode: 0 gives
// None, 1 gives DuplexTumble and 2 gives DuplexNoTumble. The document's setpagedevice code is
// replaced by statusdict setduplexmode and settumble code.
TEST(SetupRules, DuplexBlockFollowsTheJobNotTheDocument) {
  DuplexCase cases[] = {
      {0, "%%BeginFeature: *Duplex None\nstatusdict begin false setduplexmode false settumble end\n%%EndFeature\n"},
      {1, "%%BeginFeature: *Duplex DuplexTumble\nstatusdict begin true setduplexmode true settumble end\n%%EndFeature\n"},
      {2, "%%BeginFeature: *Duplex DuplexNoTumble\nstatusdict begin true setduplexmode false settumble end\n%%EndFeature\n"},
  };
  for (const auto& c : cases) {
    PassInput in;
    in.job.duplex_mode = c.mode;
    std::string out = in.run(cups_document(feature("Duplex DuplexNoTumble", "<</Duplex true\n/Tumble false>> setpagedevice")));
    EXPECT_EQ(section(out, "%%BeginFeature: *Duplex", "%%EndFeature\n"), c.block) << c.mode;
  }
  // A document without a Duplex block gets no duplex code added, even when the job asks for
  // duplex.
  PassInput none;
  none.job.duplex_mode = 2;
  EXPECT_EQ(none.run(cups_document("")).find("setduplexmode"), std::string::npos);
}

// With the default job, the first CvrM, Pmed and Tmed blocks are reduced to a bare
// BeginFeature/EndFeature pair, which makes three. The later CvrM Front block is copied unchanged.
TEST(SetupRules, UnusedSheetMediaAreEmptiedOnce) {
  PassInput in;
  std::string out = in.run(cups_document(feature("CvrM None", "userdict /CoverMode 0 put") + feature("Pmed None", "p") +
                                         feature("Tmed None", "t") + feature("CvrM Front", "second")));
  EXPECT_EQ(count_of(out, "[{\n%%BeginFeature:\n%%EndFeature\n"), 3u);
  EXPECT_NE(out.find("%%BeginFeature: *CvrM Front\nsecond\n%%EndFeature\n"), std::string::npos);

  // With cover_mode 1, insert_mode 0 and interleave 1, none of the three blocks is emptied.
  PassInput covers;
  covers.job.cover_mode = 1;
  covers.job.insert_mode = 0;
  covers.job.interleave = 1;
  out = covers.run(cups_document(feature("CvrM None", "c") + feature("Pmed None", "p") + feature("Tmed None", "t")));
  EXPECT_EQ(count_of(out, "%%BeginFeature:\n"), 0u);
}

// %%EndSetup is written once. In a job that is not colour, an empty line comes between the last
// feature and %%EndSetup; in a colour job there is none.
TEST(SetupRules, EndOfSetupCarriesTheMonochromeBlockExactlyOnce) {
  PassInput mono;
  std::string out = mono.run(cups_document(feature("Stpl None", "s")));
  EXPECT_EQ(count_of(out, "%%EndSetup"), 1u);
  EXPECT_NE(out.find("} stopped cleartomark\n\n%%EndSetup\n%%Page: 1 1\n"), std::string::npos);

  PassInput colour;
  colour.job.colour = true;
  out = colour.run(cups_document(feature("Stpl None", "s")));
  EXPECT_NE(out.find("} stopped cleartomark\n%%EndSetup\n%%Page: 1 1\n"), std::string::npos);
}

// When the job has its own watermark text, every /WMTEXT line of the setup is dropped and the
// other watermark lines are kept. Without it, both /WMTEXT lines pass through.
TEST(SetupRules, CustomWatermarkTextDropsEveryWmtextLine) {
  const std::string setup = "/WMTEXT (Draft) def\n/WMSIZE 40 def\n/WMTEXT (Copy) def\n";
  PassInput custom;
  custom.job.watermark_text = "Top Secret";
  std::string out = custom.run(cups_document(setup));
  EXPECT_EQ(out.find("/WMTEXT"), std::string::npos);
  EXPECT_NE(out.find("/WMSIZE 40 def\n"), std::string::npos);
  PassInput plain;
  EXPECT_EQ(count_of(plain.run(cups_document(setup)), "/WMTEXT"), 2u);
}

// The document's own collate block: a default hold key "(9473)" followed by " pop pop pop", which
// the rules below rewrite.
const std::string kCollateCode =
    "userdict /UICollateDetails known not {userdict /UICollateDetails 10 dict put} if\n"
    "userdict /UICollateDetails get dup /Mode 0 put dup /Type 0 put dup /Hold 0 put dup /HoldType 0 put /HoldKey (9473) pop pop pop\n"
    "<</Collate true /CollateDetails UICollateDetails>> setpagedevice";

// Each case uses a printer config together with access_code_flag. PrivatePrint with AccessCode
// renames the choice and sets Type 8, Hold 1 and HoldType 1. AccessCode alone only sets HoldType 1
// and replaces the key, and " pop pop pop" becomes " put" padded with spaces to the same 12
// characters. Parentheses in a code are escaped with backslashes. A custom box rebuilds the line
// with Type 8, Hold 4 and a Destination, and adds a HoldKey only when a box password is set.
TEST(SetupRules, PrivatePrintAndAccessCodeReplaceTheCollateBlock) {
  struct Case {
    const char* config;
    std::string block;
  } cases[] = {
      {"PrivatePrint=True\nAccessCode=1234\n",
       "%%BeginFeature: *KCCollate1 PrivatePrint\n"
       "userdict /UICollateDetails known not {userdict /UICollateDetails 10 dict put} if\n"
       "userdict /UICollateDetails get dup /Mode 0 put dup /Type 8 put dup /Hold 1 put dup /HoldType 1 put "
       "/HoldKey (1234) put <</Collate true /CollateDetails UICollateDetails>> setpagedevice\n%%EndFeature\n} stopped"},
      {"AccessCode=123456\n",  // the code replaces the default key and its parentheses, nothing after
       "%%BeginFeature: *KCCollate1 None\nuserdict /UICollateDetails known not {userdict /UICollateDetails 10 dict put} if\n"
       "userdict /UICollateDetails get dup /Mode 0 put dup /Type 0 put dup /Hold 0 put dup /HoldType 1 put "
       "/HoldKey (123456) put        \n<</Collate true /CollateDetails UICollateDetails>> setpagedevice\n%%EndFeature\n} stopped"},
      {"AccessCode=1) pop (x\n",
       "%%BeginFeature: *KCCollate1 None\nuserdict /UICollateDetails known not {userdict /UICollateDetails 10 dict put} if\n"
       "userdict /UICollateDetails get dup /Mode 0 put dup /Type 0 put dup /Hold 0 put dup /HoldType 1 put "
       "/HoldKey (1\\) pop \\(x) put        \n<</Collate true /CollateDetails UICollateDetails>> setpagedevice\n%%EndFeature\n} stopped"},
      {"CustomBox=3\nCustomBoxPassword=42\n",
       "%%BeginFeature: *KCCollate1 None\nuserdict /UICollateDetails known not {userdict /UICollateDetails 10 dict put} if\n"
       "userdict /UICollateDetails get dup /Mode 0 put dup /Type 8 put dup /Hold 4 put dup /HoldType 1 put "
       "dup /HoldKey (42) put dup /Destination [3] put <</Collate true /CollateDetails UICollateDetails>> setpagedevice\n"
       "%%EndFeature\n} stopped"},
      {"CustomBox=3\n",
       "%%BeginFeature: *KCCollate1 None\nuserdict /UICollateDetails known not {userdict /UICollateDetails 10 dict put} if\n"
       "userdict /UICollateDetails get dup /Mode 0 put dup /Type 8 put dup /Hold 4 put dup /HoldType 1 put "
       "dup /Destination [3] put <</Collate true /CollateDetails UICollateDetails>> setpagedevice\n%%EndFeature\n} stopped"},
  };
  for (const auto& c : cases) {
    ConfigFile config("CollatePrinter", c.config);
    PassInput in("CollatePrinter");
    in.job.job.access_code_flag = 1;
    std::string out = in.run(cups_document(feature("KCCollate1 None", kCollateCode) + feature("Duplex None", "d")));
    // Compares everything from the collate block's BeginFeature up to its "} stopped".
    EXPECT_EQ(section(out, "%%BeginFeature: *KCCollate1", "} stopped"), c.block) << c.config;
    // The block that follows still meets its own rule.
    EXPECT_NE(out.find("%%BeginFeature: *Duplex None\nstatusdict begin false"), std::string::npos) << c.config;
  }
}

// Without access_code_flag on the job, the PrivatePrint config leaves the document's collate block
// unchanged.
TEST(SetupRules, CollateBlockStaysWhenTheRuleIsNotArmed) {
  ConfigFile config("UnarmedPrinter", "PrivatePrint=True\n");
  PassInput in("UnarmedPrinter");
  std::string out = in.run(cups_document(feature("KCCollate1 None", kCollateCode)));
  EXPECT_NE(out.find("%%BeginFeature: *KCCollate1 None\n" + kCollateCode + "\n%%EndFeature\n"), std::string::npos);
}

// With accounting_flag and a configured account ID, the KmManagment Off block is replaced by a
// Custom block that passes the ID to setmanagementnumber. In the CustomKmManagment block, the
// first line is turned into the same call and the remaining lines are kept.
TEST(SetupRules, AccountingCodesReachTheManagementNumber) {
  ConfigFile config("AccountPrinter", "CustomAccountID=4711\n");
  PassInput in("AccountPrinter");
  in.job.job.accounting_flag = 1;
  std::string out = in.run(cups_document(feature("KmManagment Off", "<</KmManagement false>> setpagedevice") +
                                         feature("CustomKmManagment True", "1234\ncustom code")));
  EXPECT_NE(out.find("[{\n%BeginFeature: *KmManagment Custom\n(4711) statusdict /setmanagementnumber get exec\n%EndFeature\n} stopped"),
            std::string::npos);
  EXPECT_NE(out.find("%%BeginFeature: *CustomKmManagment True\n(1234) statusdict /setmanagementnumber get exec\ncustom code\n%%EndFeature\n"),
            std::string::npos);
}

// An account ID is a code: its leading zeros are kept. The scheduler hands a custom number over
// as an integer, so the user's configured ID restores them when it is the same number.
TEST(SetupRules, AccountNumbersKeepTheirLeadingZeros) {
  struct Case {
    const char* config;
    const char* line;
    const char* written;
  } cases[] = {
      {"CustomAccountID=00123\n", "123", "(00123)"},
      {"CustomAccountID=00123\n", "0123", "(00123)"},
      {"CustomAccountID=00123\n", "124", "(124)"},
      {"", "007", "(007)"},
      {"", "  42 ", "(42)"},
      {"", "x", "(0)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.config) + c.line);
    ConfigFile config("ZeroPrinter", c.config);
    PassInput in("ZeroPrinter");
    std::string out = in.run(cups_document(feature("CustomKmManagment True", std::string(c.line) + "\ncustom code")));
    EXPECT_NE(out.find(std::string("%%BeginFeature: *CustomKmManagment True\n") + c.written +
                       " statusdict /setmanagementnumber get exec\ncustom code\n"),
              std::string::npos)
        << out;
  }
}

// When the slot block comes first, media_setup is a single space and both blocks are copied
// unchanged.
TEST(SetupRules, MediaSetupDependsOnTheOrderOfSlotAndMediaBlocks) {
  const std::string slot = feature("InputSlot Tray2", "<</ManualFeed false /MediaPosition 1>> setpagedevice");
  const std::string media = feature("MediaType Plain", "<</MediaType (Plain)>> setpagedevice");
  PassInput slot_first;
  slot_first.job.input_slot = "Tray2";
  std::string out = slot_first.run(cups_document(slot + media));
  EXPECT_EQ(slot_first.found.media_setup, " ");
  EXPECT_NE(out.find(slot), std::string::npos);  // both blocks are copied unchanged
  EXPECT_NE(out.find(media), std::string::npos);

  // When the media block comes first, media_setup gets a deferred MediaType (None) setpagedevice
  // followed by the slot's code, and input_slot_code holds that code line.
  PassInput media_first;
  media_first.job.input_slot = "Tray2";
  media_first.run(cups_document(media + slot));
  EXPECT_EQ(media_first.found.media_setup,
            "\n<</ManualFeed false /MediaType (None) /DeferredMediaSelection true >> setpagedevice\n"
            "<</ManualFeed false /MediaPosition 1>> setpagedevice\n\n");
  EXPECT_EQ(media_first.found.input_slot_code, "<</ManualFeed false /MediaPosition 1>> setpagedevice\n");

  PassInput split;  // a code line without "<<" continues on the next line
  split.job.input_slot = "Tray2";
  split.run(cups_document(feature("InputSlot Tray2", "1 dict dup\n<</MediaPosition 1>> setpagedevice")));
  EXPECT_EQ(split.found.input_slot_code, "1 dict dup\n<</MediaPosition 1>> setpagedevice\n");
}

// With a policy that sets eco_print_restriction and full_color_print, and a job marked eco_forced
// with conflicts, four blocks are rewritten. Ecop becomes Level3, CMYK becomes Gray, KCGlossmode
// High becomes Glossmode Low, and Transparency becomes MediaType None with Auto.
TEST(SetupRules, PolicyRulesRewriteFromThePpdChoices) {
  const std::string setup = feature("Ecop None", "<</EconoMode false>> setpagedevice") +
                            feature("ColorModel CMYK", "<</ProcessColorModel /DeviceCMYK>> setpagedevice") +
                            feature("KCGlossmode High", "<</GlossMode 1>> setpagedevice") +
                            feature("MediaType Transparency", "<</MediaType (Transparency)>> setpagedevice");
  PassInput in;
  in.has_policy = true;
  in.policy.eco_print_restriction = true;
  in.policy.full_color_print = true;
  in.job.eco_forced = true;
  in.job.eco_conflict = true;
  in.job.duplex_conflict = true;
  std::string out = in.run(cups_document(setup));
  EXPECT_NE(out.find("[{\n%%BeginFeature: *Ecop Level3\n<</EconoMode true>> setpagedevice userdict /EcoprintLevel 3 put\n%%EndFeature\n"),
            std::string::npos);
  EXPECT_NE(out.find("[{\n%%BeginFeature: *ColorModel Gray\n<</ProcessColorModel /DeviceGray>> setpagedevice\n%%EndFeature\n"),
            std::string::npos);
  EXPECT_NE(out.find("[{\n%%BeginFeature: *Glossmode Low\n<</GlossMode 0>> setpagedevice\n%%EndFeature\n"), std::string::npos);
  EXPECT_NE(out.find("[{\n%%BeginFeature: *MediaType None\n<</MediaType (Auto)>> setpagedevice\n%%EndFeature\n"), std::string::npos);

  // A colour job with the same policy, but without the forced and conflict flags, keeps all four
  // of the document's choices.
  PassInput unforced;
  unforced.has_policy = true;
  unforced.policy.eco_print_restriction = true;
  unforced.policy.full_color_print = true;
  unforced.job.colour = true;
  out = unforced.run(cups_document(setup));
  EXPECT_NE(out.find("%%BeginFeature: *Ecop None\n<</EconoMode false>> setpagedevice\n%%EndFeature\n"), std::string::npos);
  EXPECT_NE(out.find("%%BeginFeature: *ColorModel CMYK\n<</ProcessColorModel /DeviceCMYK>> setpagedevice\n"), std::string::npos);
  EXPECT_NE(out.find("%%BeginFeature: *KCGlossmode High\n"), std::string::npos);
  EXPECT_NE(out.find("%%BeginFeature: *MediaType Transparency\n"), std::string::npos);

  PassInput no_policy;  // without a policy the document's choices pass untouched
  no_policy.job.eco_forced = true;
  out = no_policy.run(cups_document(setup));
  EXPECT_NE(out.find(setup), std::string::npos);
}

// With `ledgerline` enabled and a page count of 3, each page gets a PaperSize comment from the
// PageSize option and a Page comment before %%PageTrailer. The trailer gives Color=0, Mono=3, the
// server and port, simplex, black and white, and Staple=ON from the Stpl option, followed by
// %%Pages: 3.
TEST(Accounting, LedgerlineCommentsSurroundPagesAndTrailer) {
  PassInput in;
  in.ledgerline.enabled = true;
  in.ledgerline.server = "ll.example";
  in.ledgerline.port = "9443";
  in.job.job.page_count = 3;
  in.options.add("PageSize", "Letter");
  in.options.add("Stpl", "Front");
  std::string out = in.run(cups_document(""));
  const std::string page_block = "%%!R! CMNT PaperSize=Letter; EXIT;\n%%!R! CMNT Page=1,2; EXIT;\n%%PageTrailer\n";
  EXPECT_EQ(count_of(out, page_block), 3u);
  EXPECT_EQ(count_of(out, "%%PageTrailer"), 3u);
  EXPECT_NE(out.find("%%Trailer\n%%!R! CMNT Color=0, Mono=3;  EXIT;\n%%!R! CMNT Knpm=ll.example:9443; EXIT;\n"
                     "%%!R! CMNT Duplex=SIMPLEX; EXIT;\n%%!R! CMNT Colormode=BLACK_AND_WHITE; EXIT;\n"
                     "%!R! CMNT Binding=LEFT_RIGHT; EXIT;\n%!R! CMNT Staple=ON; EXIT;\n%!R! CMNT Punch=OFF; EXIT;\n"
                     "%!R! CMNT Booklet=OFF; EXIT;\n%%Pages: 3\n"),
            std::string::npos);

  // A colour job with duplex_mode 2 gives Duplex=DUPLEX and Colormode=FULL_COLOR, and its Page
  // comment reads 0,2.
  PassInput colour;  // the PPD default paper size when the job names none
  colour.ledgerline.enabled = true;
  colour.job.colour = true;
  colour.job.duplex_mode = 2;
  out = colour.run(cups_document("", 1));
  EXPECT_NE(out.find("%%!R! CMNT PaperSize=A4; EXIT;\n%%!R! CMNT Page=0,2; EXIT;\n"), std::string::npos);
  EXPECT_NE(out.find("%%!R! CMNT Duplex=DUPLEX; EXIT;\n%%!R! CMNT Colormode=FULL_COLOR; EXIT;\n"), std::string::npos);

  // With `ledgerline` off, none of these comments is written.
  PassInput off;
  EXPECT_EQ(off.run(cups_document("")).find("!R! CMNT"), std::string::npos);
}

// A 20002-byte line appears both inside a feature block and before the page code, and each copy
// comes out whole even though the input is read in pieces.
TEST(LongLines, AreCopiedUnchangedInPieces) {
  const std::string long_line = "%" + std::string(20000, 'q') + "\n";
  PassInput in;
  std::string doc = cups_document(feature("Stpl None", long_line.substr(0, long_line.size() - 1)));
  doc.insert(doc.find("(page) pop"), long_line);
  std::string out = in.run(doc);
  EXPECT_EQ(count_of(out, long_line), 2u);
}

TEST(LongLines, OnlyWholeLinesMeetTheRules) {
  // A title longer than a line piece stays one whole line; no piece of it becomes a line of code.
  const std::string long_title = "%%Title: " + std::string(9000, 't') + "\n";
  PassInput title;
  std::string doc = cups_document("");
  // 19 is the length of "%%Title: doc title\n": 9 + 9 + 1.
  doc.replace(doc.find("%%Title: doc title\n"), 19, long_title);
  // The 9000-byte title line comes out whole and once, with no rewritten title added, and
  // %%Creator still follows it.
  std::string out = title.run(doc);
  EXPECT_NE(out.find("%%Creator: app\n"), std::string::npos);
  EXPECT_NE(out.find(long_title), std::string::npos);
  EXPECT_EQ(count_of(out, "%%Title: "), 1u);

  // A rule's text in a later piece of a long line fires nothing: the line is copied whole.
  // Lines ended by carriage returns alone are lines like any other.
  const std::string wm_later = "% " + std::string(9000, 'w') + " /WMTEXT (x) def\n";
  const std::string cr_run = "/WMSIZE 1 def\r/WMTEXT (y) def\r%%BeginFeature: *Duplex DuplexTumble\rcode\r%%EndFeature\r";
  PassInput pieces;
  pieces.job.watermark_text = "Secret";
  out = pieces.run(cups_document(wm_later + cr_run));
  EXPECT_NE(out.find(wm_later), std::string::npos);
  EXPECT_NE(out.find("/WMSIZE 1 def\r%%BeginFeature: *Duplex None\nstatusdict begin false setduplexmode false settumble "
                     "end\n%%EndFeature\r"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("/WMTEXT (y)"), std::string::npos);
}

// In each case a feature block has no %%EndFeature. The end of setup, all three pages with their
// showpage, and the trailer must still come out. In the second case the staple block that follows
// is copied unchanged.
TEST(MalformedInput, FeatureBlockWithoutEndFeatureLosesNothingAfterIt) {
  // The replacing rules stop at the next block or the end of the setup section.
  struct Case {
    const char* name;
    std::string setup;
    std::string kept;
  } cases[] = {
      {"duplex block before the end of setup", "[{\n%%BeginFeature: *Duplex DuplexTumble\ncode\n", ""},
      {"duplex block before another block", "[{\n%%BeginFeature: *Duplex DuplexTumble\ncode\n" + feature("Stpl Front", "staple"),
       "%%BeginFeature: *Stpl Front\nstaple\n%%EndFeature\n"},
      {"accounting block before the end of setup", "%%BeginFeature: *KmManagment None\ncode\n", ""},
  };
  for (const auto& c : cases) {
    PassInput in;
    in.job.job.accounting_flag = 1;
    std::string out = in.run(cups_document(c.setup));
    EXPECT_EQ(count_of(out, "%%EndSetup\n"), 1u) << c.name;
    EXPECT_EQ(count_of(out, "%%Page: "), 3u) << c.name;
    EXPECT_EQ(count_of(out, "\nshowpage\n"), 3u) << c.name;
    EXPECT_NE(out.find("%%Trailer\n%%Pages: 3\n%%EOF\n"), std::string::npos) << c.name;
    EXPECT_NE(out.find(c.kept), std::string::npos) << c.name;
  }
}

// A CustomBox value that is not a number writes no Destination and no KUSERBOX PJL, and none of
// its text appears in the output. The document's collate block is copied as given.
TEST(MalformedInput, UserBoxThatIsNotANumberWritesNoBox) {
  ConfigFile config("BoxPrinter", "CustomBox=1] {(owned) print} exec [2\nCustomBoxPassword=77\n");
  PassInput in("BoxPrinter");
  in.job.job.access_code_flag = 1;
  std::string out = in.run(cups_document(feature("KCCollate1 None", kCollateCode)));
  EXPECT_EQ(out.find("owned"), std::string::npos);
  EXPECT_EQ(out.find("/Destination"), std::string::npos);
  EXPECT_EQ(out.find("KUSERBOX"), std::string::npos);
  EXPECT_NE(out.find(kCollateCode), std::string::npos);  // the document's own block stays
}

// Empty input gives only the UEL, JOB and COMMENT lines.
TEST(DocumentEdges, EmptyInputAndHugePageCounts) {
  PassInput empty;
  EXPECT_EQ(empty.run(""), "\n" + kUel + "@PJL JOB NAME=\"Quarterly report\"\n@PJL COMMENT Norfilter 5\n");

  struct Case {
    const char* line;
    int pages;
  } cases[] = {{"/Pages 12 def\n", 12}, {"/Pages 99999999999999999999 def\n", INT_MAX}, {"/Pages none\n", 0}};
  for (const auto& c : cases) {
    PassInput in;
    // Only the first /Pages line sets the count, so the later /Pages 5 is ignored. A number too
    // large for int stops at INT_MAX, and a value that is not a number gives 0.
    in.run("%!PS-Adobe-3.0\n%%EndComments\n" + std::string(c.line) + "/Pages 5 def\n%%BeginProlog\n");
    EXPECT_EQ(in.found.page_count, c.pages) << c.line;
  }
}

// The line and the keyword are compared up to the end of the shorter one. An empty line therefore
// matches any keyword, as does a leading part of the keyword, while a different character or a
// leading space does not match.
TEST(LineMatches, ComparesAsFarAsTheShorterReaches) {
  EXPECT_TRUE(line_matches("%%EndSetup\n", "%%EndSetup"));
  EXPECT_TRUE(line_matches("", "%%EndSetup"));       // the end of the input ends every section
  EXPECT_TRUE(line_matches("%%End", "%%EndSetup"));  // a beginning of the keyword
  EXPECT_FALSE(line_matches("%%EndProlog\n", "%%EndSetup"));
  EXPECT_FALSE(line_matches(" %%EndSetup\n", "%%EndSetup"));
}

}  // namespace
