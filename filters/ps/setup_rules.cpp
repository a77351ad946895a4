// The setup stage: the document's "%%BeginFeature:" blocks pass through the rules below, tried
// in the order of the table in copy_setup_section; the first rule whose test matches a line
// handles it. Rules that replace a block consume its lines up to the "%%EndFeature" line, which
// the stage then copies, unless the rule writes a closing line of its own.
#include <cstring>
#include <iterator>

#include "document_state.h"
#include "feature_rules.h"
#include "job_options.h"
#include "safe_text.h"

namespace norvik::ps {

namespace {

// Replaces the block of a sheet medium that this job does not use by an empty feature comment.
void remove_feature(DocumentState& doc) {
  doc.out.write("%%BeginFeature:\n");
  doc.read();
  doc.take_feature_body(nullptr);
}

// After a rule wrote a block with its own "%%EndFeature": the document's closing line goes.
void skip_end_feature(DocumentState& doc, bool block_closed) {
  if (block_closed && !doc.at_end) doc.read();
}

// Replaces the first occurrence of `from` in `text` by `to`.
void replace_first(std::string& text, const char* from, const std::string& to) {
  size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, strlen(from), to);
}

// Collate block: private print, access code or user box, by the user's configuration.
void collate_and_private_print(DocumentState& doc) {
  const UserConfig& config = doc.ctx.config;
  std::string block;
  const bool closed = doc.take_feature_body(&block);

  // The configuration record is empty unless the job's user is a local account.
  bool own_block = false;
  if (config.has("PrivatePrint")) {
    block =
        "%%BeginFeature: *KCCollate1 PrivatePrint\n"
        "userdict /UICollateDetails known not {userdict /UICollateDetails 10 dict put} if\n"
        "userdict /UICollateDetails get dup /Mode 0 put dup /Type 8 put dup /Hold 1 put dup /HoldType 1 put "
        "/HoldKey (9473) put <</Collate true /CollateDetails UICollateDetails>> setpagedevice\n"
        "%%EndFeature\n";
    own_block = true;
  }
  // Job storage chosen in the panel holds the job on the device's storage, whatever block the
  // job's own options produced (the access code below replaces the default key).
  if (!own_block && config.has("JobStorage")) {
    block =
        "%%BeginFeature: *KCCollate1 JobStorage\n"
        "userdict /UICollateDetails known not {userdict /UICollateDetails 10 dict put} if\n"
        "userdict /UICollateDetails get dup /Mode 0 put dup /Type 8 put dup /Hold 3 put dup /HoldType 1 put "
        "/HoldKey (9473) put <</Collate true /CollateDetails UICollateDetails>> setpagedevice\n"
        "%%EndFeature\n";
    own_block = true;
  }
  if (auto code = config.get("AccessCode")) {
    replace_first(block, "/HoldType 0", "/HoldType 1");
    replace_first(block, "/HoldKey (9473)", "/HoldKey (" + postscript_string_text(*code) + ")");
    replace_first(block, "pop pop pop", "put        ");
  }
  if (auto box = user_box(config)) {
    auto password = config.get("CustomBoxPassword");
    block =
        "%%BeginFeature: *KCCollate1 None\n"
        "userdict /UICollateDetails known not {userdict /UICollateDetails 10 dict put} if\n"
        "userdict /UICollateDetails get dup /Mode 0 put dup /Type 8 put dup /Hold 4 put dup /HoldType 1 put ";
    if (password) block += "dup /HoldKey (" + postscript_string_text(*password) + ") put ";
    block += "dup /Destination [" + *box +
             "] put <</Collate true /CollateDetails UICollateDetails>> setpagedevice\n"
             "%%EndFeature\n";
    own_block = true;
  }

  doc.out.write(block);
  skip_end_feature(doc, own_block && closed);
}

// The account number of a custom accounting choice as the line gives it: the digits after any
// blanks, leading zeros kept (an account ID is a code, not a number); "0" when there are none.
std::string account_number_text(const std::string& line) {
  size_t begin = line.find_first_not_of(" \t");
  if (begin == std::string::npos) return "0";
  size_t end = line.find_first_not_of("0123456789", begin);
  std::string digits = line.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
  return digits.empty() ? "0" : digits;
}

// The same account number, leading zeros apart.
bool same_account(const std::string& a, const std::string& b) {
  auto significant = [](const std::string& s) {
    size_t first = s.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : s.substr(first);
  };
  return a.find_first_not_of("0123456789") == std::string::npos && significant(a) == significant(b);
}

// "*CustomKmManagment": the value line that follows becomes the management-number call. The
// scheduler writes a custom number as an integer, so the user's account ID with leading zeros
// arrives without them: when the number is the user's configured ID, the ID is written as stored.
void custom_accounting_number(DocumentState& doc) {
  doc.copy_and_read();
  if (doc.at_end) return;
  std::string number = account_number_text(doc.line);
  auto account = doc.ctx.config.get("CustomAccountID");
  if (account && same_account(*account, number)) number = *account;
  doc.out.format("(%s) statusdict /setmanagementnumber get exec\n", number.c_str());
  doc.read();
}

// "*KmManagment": the block is replaced by the user's account code.
void accounting(DocumentState& doc) {
  std::string block;
  const bool closed = doc.take_feature_body(&block);
  auto account = doc.ctx.config.get("CustomAccountID");
  if (!account) {
    doc.out.write(block);
    return;
  }
  // Written through a format in which the doubled percent signs of the comment lines become single ones.
  doc.out.format("%%BeginFeature: *KmManagment Custom\n(%s) statusdict /setmanagementnumber get exec\n%%EndFeature\n",
                 postscript_string_text(*account).c_str());
  skip_end_feature(doc, closed);
}

// While a custom watermark text is set, the PPD's own text line is dropped.
void drop_watermark_text(DocumentState& doc) { doc.read(); }

}  // namespace

void copy_setup_section(DocumentState& doc) {
  const PsJob& job = doc.job();
  const LedgerlinePolicy* policy = doc.ctx.policy;

  Rule rules[] = {
      {"%%BeginFeature: *CvrM", doc.found.cover_mode == 0, true, remove_feature},
      {"%%BeginFeature: *Pmed", job.insert_mode < 0, true, remove_feature},
      {"%%BeginFeature: *Tmed", job.interleave == 0, true, remove_feature},
      {"*KCCollate", job.job.access_code_flag == 1 || job.job.rotate_value == 7, true, collate_and_private_print},
      {"%%BeginFeature: *InputSlot", !job.input_slot.empty(), true, capture_input_slot},
      {"%%BeginFeature: *Duplex", true, true, rewrite_duplex},
      {"%%BeginFeature: *Ecop", policy && policy->eco_print_restriction, true, rewrite_eco_mode},
      {"%%BeginFeature: *ColorModel", policy && policy->full_color_print, true, rewrite_colour_model},
      {"*CustomKmManagment", true, false, custom_accounting_number},
      {"*KmManagment", job.job.accounting_flag == 1, true, accounting},
      {"/WMTEXT", !job.watermark_text.empty(), false, drop_watermark_text},
      {"%%BeginFeature: *CvrM", doc.found.cover_mode != 0, true, capture_cover_setup},
      {"%%BeginFeature: *Tmed", job.interleave != 0, true, capture_backing_setup},
      {"%%BeginFeature: *Pmed", job.insert_mode >= 0, true, capture_insert_setup},
      {"%%BeginFeature: *KCGlossmode", policy && job.eco_conflict, true, rewrite_gloss_mode},
      {"%%BeginFeature: *MediaType", true, true, rewrite_media_type},
  };

  if (doc.at_end) return;
  doc.copy_and_read();  // "%%BeginSetup"
  while (!doc.at_end) {
    if (doc.starts_with("%%EndSetup")) {
      if (!job.colour) doc.out.write(doc.gamma_block + "\n");
      doc.copy_and_read();
      // The page is turned for landscape jobs, so the mark turns with it.
      if (doc.found.watermark_defined && job.orientation != 0) doc.out.write("/WMANGLE WMANGLE 90 sub def\n");
      return;
    }
    // The line a rule leaves (usually "%%EndFeature") is looked at again like any other, so a
    // block that follows a rule's own closing line still meets its rule. Every rule reads on
    // or is disarmed, so the loop always advances.
    if (!apply_rule(doc, rules, std::size(rules), true)) doc.copy_and_read();
  }
}

}  // namespace norvik::ps
