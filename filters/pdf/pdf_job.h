// The job record of the PDF filter: everything the PJL header needs, filled in turn
// from the PPD's defaults, the job options and the user's printer configuration file, possibly
// changed by the Ledgerline check, then only read by the header writer.
#pragma once

#include <string>

namespace norvik::pdf {

// Texts of the record hold at most this many bytes (1024-byte fields with their NUL); longer
// values are cut at the start of a UTF-8 character.
constexpr size_t kJobTextMax = 1023;

// hold_mode of private print: held on the device under the job's access code.
constexpr int kHoldPrivatePrint = 6;

struct PdfJob {
  std::string title;                // the title argument
  std::string user;                 // the user argument
  std::string model_name;           // the PPD's *ModelName; only for usage data
  std::string custom_job_name;      // JobName option or CustomJobName of the configuration
  int copies = 0;                   // leading decimal digits of the copies argument
  int uncollated = 0;               // 1: COPIES (uncollated); 0: QTY
  int resolution_300 = 0;           // 1: 300 dpi; 0: 600 dpi
  int monochrome = 1;               // 1: black and white; 0: full colour
  int page_size = 0;                // PageSize code (0: none)
  int media_type = 0;               // MediaType code (0: printer default)
  int staple = 0;                   // 0 none, 1 front, 2 centre, 3 rear
  int punch = 0;                    // 0 none, 1 two holes, 2 three holes
  int booklet = 0;                  // 0 none, 1 left, 2 right
  int fold = 0;                     // 0 none, 1 bi-fold, 2 tri-fold
  int fold_print_side = 0;          // 0 none, 1 inside, 2 outside (tri-fold)
  int fold_direction = 0;           // 0 off, 1 RIGHTL, 2 LEFTR (tri-fold)
  int trifold_sheets = 0;           // 0 to 5
  int bifold_sheets = 0;            // 0 to 5
  int separation = 0;               // 1: offset jobs
  int job_date = 1;                 // 1: the date and time follow the job name
  int custom_name_set = 0;          // 1: the custom job name replaces the title
  int duplex = 0;                   // 0 simplex, 1 short edge, 2 long edge
  int input_tray = 0;               // 0 none, 1 to 5
  int hold_mode = 0;                // 0 to 7: KCCollate1, 6 private print and 7 user box
  int number_up = 0;                // 1, 2 or 4 (0 is written as one)
  std::string account_id;           // job accounting code
  std::string access_code;          // code of a stored or private job
  std::string email_address;        // address for the job-finished notice
  std::string login_user;           // user-login name (decrypted)
  std::string login_password;       // user-login password (decrypted)
  int ledgerline_login = 0;         // 1: the job carries the Ledgerline driver-access credentials
  std::string ledgerline_user;      // driver-access user name from the policy
  std::string ledgerline_password;  // driver-access password token from the policy
  std::string ledgerline_server;    // the configured server, for the job trailer
  int box_number = 0;               // user box number
  std::string box_password;         // user box password
};

}  // namespace norvik::pdf
