// The job record of the PostScript filter: everything the output stages need to know about
// the job, filled once from the arguments, the job options, the document's own features, the
// user's printer configuration file and the Ledgerline check before anything is written. The
// output pass only reads it; what the pass learns on the way (the job name it writes, a
// "/Pages" count, captured feature texts) lives in the pass's own DocumentState.
#pragma once

#include <string>

namespace norvik::ps {

// Texts of the record hold at most this many bytes; longer values are cut.
constexpr size_t kJobTextMax = 5119;

struct JobInfo {
  std::string title;         // argv[3] unescaped, or CustomJobName of the configuration
  std::string user;          // argv[2] unescaped
  int access_code_flag = 0;  // AccessCodeValue option, or job storage (AccessCode, CustomBox, PrivatePrint, JobStorage) configured
  int rotate_value = 0;      // Rotate
  int accounting_flag = 0;   // CustomAccountID configured
  int page_count = 0;        // %%Pages: of the pre-scan
  int first_page_label = 0;  // label of the %%Page: comment with ordinal 1
  int page_comments = 0;     // "%%Page:" comments the pre-scan counted; the page stream places
                             // covers and sheets by this count, not by the labels
};

struct PsJob {
  JobInfo job;

  bool watermark_on = false;
  std::string watermark_text;  // custom text; empty: the PPD's own watermark code

  int cover_mode = 0;          // bit set: 1, 2 front cover; 4, 8 back cover; 16, 32 blank covers
  int cover_radio_state = 0;
  int interleave = 0;
  int insert_mode = -1;        // -1: no inserted sheets; 0: blank sheets
  std::string insert_pages;
  std::string insert_switch;   // "On" or other

  int duplex_mode = 0;         // 0 one-sided, 1 DuplexTumble, 2 DuplexNoTumble
  bool duplex_on = false;
  bool eco_forced = false;     // the three flags below are set by the Ledgerline check only
  bool duplex_conflict = false;
  bool eco_conflict = false;

  int number_up = 1;
  bool adjustment_on = false;
  bool colour = false;
  float colour_brightness = 0, colour_contrast = 0;
  int mono_brightness = 0, mono_contrast = 0;
  float hue_master = 0, hue_red = 0, hue_yellow = 0, hue_green = 0, hue_cyan = 0, hue_blue = 0,
        hue_magenta = 0;
  float saturation = 0;
  float level_red = 0, level_green = 0, level_blue = 0;

  std::string input_slot;
  int orientation = 0;
  bool page_border = false;
};

}  // namespace norvik::ps
