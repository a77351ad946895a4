// The part before the prolog and the prolog itself: the watermark definitions and the VPDL base
// dictionary go in front of "%%BeginProlog"; inside the prolog, the page-end procedures that
// documents use are hooked so that the watermark is drawn before each page is emitted, and the
// monochrome page end "/ep" is rewritten to keep the transfer function of the adjustment.
#include <cstring>
#include <iterator>

#include "colour_adjustment.h"
#include "document_state.h"
#include "watermark.h"

namespace norvik::ps {

namespace {

constexpr const char* kEspShowpageLine = "userdict/ESPshowpage/showpage load put";

// True when the current line defines exactly `name` ("/ep" and not "/eps"): the name is
// followed by white space, a delimiter or the line end.
bool defines_name(const DocumentState& doc, const char* name) {
  const size_t n = strlen(name);
  if (doc.line.compare(0, n, name) != 0) return false;
  if (doc.line.size() == n) return true;
  return strchr(" \t\r\n{}[]()<>/%", doc.line[n]) != nullptr;
}

// The line without surrounding white space.
std::string_view trimmed(const std::string& line) {
  std::string_view text = line_text(line);
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A whole definition on one line: "/name{...}def" and the like. Only such lines are replaced,
// so a rewrite never cuts a procedure that goes on over several lines.
bool one_line_definition(const DocumentState& doc) {
  std::string_view text = trimmed(doc.line);
  return text.find('{') != std::string_view::npos && text.size() >= 3 && text.substr(text.size() - 3) == "def";
}

bool is_esp_showpage(const DocumentState& doc) { return doc.starts_with("userdict/ESPshowpage"); }

bool hooks_wanted(const DocumentState& doc) { return doc.found.watermark_defined && !doc.hook_placed; }

// "userdict/ESPshowpage/showpage load put": the CUPS page-end convention. The showpage hook
// goes in front of it, so that ESPshowpage is the hooked showpage whatever the document does to
// showpage afterwards (CUPS may make showpage itself do nothing).
void esp_showpage_line(DocumentState& doc) {
  doc.found.esp_showpage_defined = true;
  if (hooks_wanted(doc) && doc.starts_with(kEspShowpageLine)) {
    doc.out.write(kShowpageHook);
    doc.hook_placed = true;
  }
  doc.copy_and_read();
}

bool is_ep(const DocumentState& doc) { return defines_name(doc, "/ep"); }

// "/ep": with a monochrome brightness or contrast change the page end restores the transfer
// function around showpage; otherwise the line is copied.
void monochrome_page_end(DocumentState& doc) {
  if (mono_adjusted(doc.job()) && one_line_definition(doc)) {
    doc.out.write("/ep{pgsave restore VPDLBASE begin SHOWPAGE end}def\n");
    doc.read();
    return;
  }
  doc.copy_and_read();
}

bool is_qx_end_page(const DocumentState& doc) {
  return hooks_wanted(doc) && defines_name(doc, "/QXEndPage") && one_line_definition(doc);
}

void hook_qx_end_page(DocumentState& doc) {
  doc.out.write("/QXEndPage{bu WMTRANSPARENT {DrawWatermark}{DrawOverlay}ifelse}def\n");
  doc.hook_placed = true;
  doc.read();
}

bool is_endp(const DocumentState& doc) {
  return hooks_wanted(doc) && !doc.found.prolog_hook_placed && defines_name(doc, "/endp");
}

// "/endp": the line and the next are copied; a third line "pm restore" gets the mark after
// it. Any other third line, and a comment line in second place, stay for the prolog loop.
void hook_endp(DocumentState& doc) {
  doc.copy_and_read();
  if (!doc.whole || doc.starts_with("%%")) return;
  doc.copy_and_read();
  if (doc.whole && trimmed(doc.line) == "pm restore") {
    doc.out.write("pm restore WMTRANSPARENT {DrawWatermark}{DrawOverlay}ifelse\n");
    doc.hook_placed = true;
    doc.found.prolog_hook_placed = true;
    doc.read();
  }
}

bool is_pgrs(const DocumentState& doc) {
  return hooks_wanted(doc) && !doc.found.prolog_hook_placed && defines_name(doc, "/pgrs");
}

// "/pgrs" (Adobe AGM prologs): the line is copied; the next one, which restores the page's save
// object, is replaced by a restore that draws the mark in between.
void hook_pgrs(DocumentState& doc) {
  doc.copy_and_read();
  if (doc.whole && trimmed(doc.line) == "//Adobe_AGM_Core/AGMCORE_save get restore") {
    doc.out.write("//Adobe_AGM_Core/AGMCORE_save get restore save WMTRANSPARENT {DrawWatermark}{DrawOverlay}ifelse restore\n");
    doc.hook_placed = true;
    doc.found.prolog_hook_placed = true;
    doc.read();
  }
}

}  // namespace

void copy_before_prolog(DocumentState& doc) {
  while (!doc.at_end && !doc.starts_with("%%BeginProlog")) {
    if (doc.starts_with("/Pages ")) {
      doc.found.page_count = first_number(doc.line);
      doc.copy_and_read();
      break;
    }
    doc.copy_and_read();
  }
  copy_until(doc, "%%BeginProlog");
  if (doc.at_end || !doc.job().watermark_on) return;
  doc.out.write(watermark_definitions(doc.job().watermark_text));
  doc.out.write(kLateBoundShowpage);
  doc.found.watermark_defined = true;
}

void copy_prolog(DocumentState& doc) {
  if (doc.at_end) return;
  const PsJob& job = doc.job();
  if (!job.colour) doc.out.write(kVpdlBaseResource);
  doc.copy_and_read();  // "%%BeginProlog"
  doc.hook_placed = false;

  // Tried in this order on each whole prolog line; "/ep" lines meet only their own rule.
  Rule rules[] = {
      {"userdict/ESPshowpage", true, false, esp_showpage_line, is_esp_showpage},
      {"/ep", true, false, monochrome_page_end, is_ep},
      {"/QXEndPage", true, false, hook_qx_end_page, is_qx_end_page},
      {"/endp", true, false, hook_endp, is_endp},
      {"/pgrs", true, false, hook_pgrs, is_pgrs},
  };
  while (!doc.at_end && !doc.starts_with("%%EndProlog")) {
    if (!apply_rule(doc, rules, std::size(rules), false)) doc.copy_and_read();
  }
  if (!doc.at_end && hooks_wanted(doc)) {
    doc.out.write(kShowpageHook);
    doc.hook_placed = true;
  }
  copy_until(doc, "%%BeginSetup");
}

}  // namespace norvik::ps
