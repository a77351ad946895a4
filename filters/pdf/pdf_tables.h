// The code tables of the PDF filter: each PPD choice, the code it stores in the job record and the
// value the header writes for that code.
#pragma once

#include <cstddef>

namespace norvik::pdf {

struct CodeName {
  const char* choice;  // the PPD choice that sets the code (nullptr: no choice sets it)
  int code;
  const char* name;  // the value of the PJL line
};

// PageSize: the PAPER value.
inline constexpr CodeName kPageSizes[] = {
    {"P12X18", 1, "P12X18"},
    {"P16K", 2, "ROC16K"},
    {"OficioMX", 3, "FF8.5X13.5"},
    {"P8K", 4, "ROC8K"},
    {"A3", 5, "A3"},
    {"A4", 6, "A4"},
    {"A5", 7, "A5"},
    {"A6", 8, "A6"},
    {"B4", 9, "B4"},
    {"B5", 10, "B5"},
    {"ISOB5", 11, "ISOB5"},
    {"B6", 12, "B6"},
    {"EnvC4", 13, "C4"},
    {"Env10", 14, "COM10"},
    {"EnvPersonal", 15, "COM6"},
    {"Env9", 16, "COM9"},
    {"EnvC5", 17, "C5"},
    {"EnvDL", 18, "DL"},
    {"EnvMonarch", 19, "MONARCH"},
    {"Executive", 20, "EXECUTIVE"},
    {"Folio", 21, "FOLIO"},
    {"Tabloid", 23, "LEDGER"},
    {"Legal", 24, "LEGAL"},
    {"Letter", 25, "LETTER"},
    {"OficioII", 26, "OFICIOII"},
    {"Statement", 27, "STATEMENT"},
};

// MediaType: the MEDIATYPE value; "PrnDef" (code 0) gives no line.
inline constexpr CodeName kMediaTypes[] = {
    {"PrnDef", 0, nullptr},
    {"Plain", 1, "PLAIN"},
    {"Transparency", 2, "TRANSPARENCY"},
    {"Labels", 3, "LABELS"},
    {"Letterhead", 4, "LETTERHEAD"},
    {"Bond", 5, "BOND"},
    {"Color", 6, "COLOR"},
    {"Preprinted", 7, "PREPRINTED"},
    {"Prepunched", 8, "PREPUNCHED"},
    {"Recycled", 9, "RECYCLED"},
    {"Cardstock", 10, "CARDSTOCK"},
    {"Vellum", 11, "VELLUM"},
    {"Envelope", 12, "ENVELOPE"},
    {"Rough", 13, "ROUGH"},
    {"Thick", 14, "THICK"},
    {"CoatedPaper", 15, "COATED"},
    {"Highqlty", 16, "FINE"},
    {"User1", 17, "CUSTOM1"},
    {"User2", 18, "CUSTOM2"},
    {"User3", 19, "CUSTOM3"},
    {"User4", 20, "CUSTOM4"},
    {"User5", 21, "CUSTOM5"},
    {"User6", 22, "CUSTOM6"},
    {"User7", 23, "CUSTOM7"},
    {"User8", 24, "CUSTOM8"},
    {"Auto", 25, "AUTO"},
};

// InputSlot: the KINTRAYSELECT value.
inline constexpr CodeName kInputTrays[] = {
    {"QF520A", 1, "INTRAY2"}, {"QF520B", 2, "INTRAY3"}, {"QF520E", 3, "INTRAY5"},
    {"QF520F", 4, "INTRAY6"}, {"MF1", 5, "INTRAY1"},
};

// The value a table gives for `code`, or nullptr when no row has it.
template <size_t N>
constexpr const char* name_of(const CodeName (&table)[N], int code) {
  for (const auto& row : table)
    if (row.code == code) return row.name;
  return nullptr;
}

}  // namespace norvik::pdf
