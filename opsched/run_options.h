#pragma once

namespace opsched {

// The answers to one run's questions, asked anew every run by the run
// dialog; the data report prints them and the study follows them.
struct RunOptions {
  bool to_printer = false;    // the reports go to the printer, else to the console
  int order_option = 0;       // 1 priority order, otherwise complete enumeration
  int search_n = 0;           // search states kept from the previous period, as typed
  int search_x = 0;           // search states taken in the present period, as typed
  char updown_answer = '\0';  // "y" or "Y": minimum up and down times included
};

}  // namespace opsched
