/*
 * Strips bytes from text values before they go into PJL, PRESCRIBE, DSC and PostScript output, and
 * masks secret values in text copied to standard error. The cleaners work byte by byte and keep
 * bytes of 0x80 and above, so UTF-8 passes through; only the PostScript cleaner adds escapes.
 * Length cuts go through utf8_prefix, which pjl_job_name builds on. Both maskers find key=value
 * pairs, test the key with is_secret_key and replace only the value.
 */
#include "safe_text.h"

#include <cmath>
#include <cstdlib>

namespace norvik {

static bool is_control(char c) {
  // The cast to unsigned char keeps UTF-8 bytes (0x80 and up) from counting as control characters.
  auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7f;
}

std::string pjl_quoted_value(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '"' && !is_control(c)) out += c;
  return out;
}

std::string prescribe_value(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '"' && c != ';' && !is_control(c)) out += c;
  return out;
}

std::string single_line_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (!is_control(c)) out += c;
  return out;
}

std::string pjl_plain_value(std::string_view text) { return pjl_quoted_value(text); }

std::string postscript_string_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (is_control(c)) continue;
    // For example, a(b) becomes a\(b\), so the string cannot close early.
    if (c == '\\' || c == '(' || c == ')') out += '\\';
    out += c;
  }
  return out;
}

std::string utf8_prefix(std::string_view text, size_t max) {
  if (text.size() <= max) return std::string(text);
  size_t cut = max;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) cut--;
  return std::string(text.substr(0, cut));
}

std::string pjl_job_name(std::string_view name, std::string_view date) {
  constexpr size_t kLine = 79;
  // With a 10-byte date text the limit is 69; the name then keeps 67 bytes, and with the space and
  // date the result is 78 bytes.
  const size_t limit = date.empty() ? kLine : kLine - date.size();
  const unsigned char at_limit = limit < name.size() ? static_cast<unsigned char>(name[limit]) : 0;
  // For a 100-byte ASCII name without a date, name[79] is no continuation byte, so 77 bytes stay.
  const size_t keep = (at_limit & 0xC0) == 0x80 ? limit - 1 : limit - 2;
  std::string cut = utf8_prefix(name, keep);
  if (!date.empty()) cut.append(" ").append(date);
  return cut;
}

double adjustment_number(const char* text) {
  if (!text) return 0;
  const double value = strtod(text, nullptr);
  return std::isfinite(value) ? value : 0;
}

bool is_secret_key(std::string_view key) {
  std::string lower;
  // Only ASCII letters are lowered; the words below match anywhere inside the key.
  for (char c : key) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  for (const char* word : {"pass", "pwd", "pin", "login", "accesscode", "holdkey", "token", "managercode", "managment",
                           "managementcode"})
    if (lower.find(word) != std::string::npos) return true;
  return false;
}

std::string mask_pjl_secrets(std::string_view pjl) {
  std::string out;
  while (!pjl.empty()) {
    size_t end = pjl.find('\n');
    // The line keeps its newline, so unmasked lines are copied back unchanged.
    std::string_view line = pjl.substr(0, end == std::string_view::npos ? pjl.size() : end + 1);
    pjl.remove_prefix(line.size());
    size_t eq = line.find('=');
    // The key starts after the last blank before "=", which skips "@PJL SET".
    size_t key_start = eq == std::string_view::npos ? 0 : line.find_last_of(" \t", eq);
    key_start = key_start == std::string_view::npos ? 0 : key_start + 1;
    if (eq == std::string_view::npos || !is_secret_key(line.substr(key_start, eq - key_start))) {
      out += line;
      continue;
    }
    // Keep the quotes and the line end; only the value goes.
    size_t value_start = eq + 1;
    bool quoted = value_start < line.size() && line[value_start] == '"';
    // For @PJL SET PASSWORD="abc" the value ends at the closing quote, giving PASSWORD="****"; an
    // unquoted value ends at the line break.
    size_t value_end = line.find_first_of(quoted ? "\"" : "\r\n", value_start + (quoted ? 1 : 0));
    if (value_end == std::string_view::npos) value_end = line.size();
    out += line.substr(0, value_start + (quoted ? 1 : 0));
    out += "****";
    out += line.substr(value_end);
  }
  return out;
}

std::string mask_option_secrets(std::string_view options) {
  std::string out;
  size_t i = 0;
  while (i < options.size()) {
    if (options[i] == ' ' || options[i] == '\t') {
      out += options[i++];
      continue;
    }
    // One word: key[=value], the value possibly quoted or with backslash escapes.
    size_t start = i;
    size_t eq = std::string_view::npos;
    char quote = 0;
    for (; i < options.size(); i++) {
      char c = options[i];
      // A backslash skips the next byte, so an escaped blank or quote neither ends the word nor
      // opens a quote.
      if (c == '\\' && i + 1 < options.size()) {
        i++;
      } else if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == ' ' || c == '\t') {
        break;
      } else if (c == '=' && eq == std::string_view::npos) {
        eq = i;
      }
    }
    std::string_view word = options.substr(start, i - start);
    if (eq != std::string_view::npos && is_secret_key(options.substr(start, eq - start)))
      out += std::string(word.substr(0, eq - start + 1)) + "****";
    else
      out += word;
  }
  return out;
}

}  // namespace norvik
