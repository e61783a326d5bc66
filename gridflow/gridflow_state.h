#pragma once

#include "gridflow/load_flow_run.h"
#include "gridflow/network.h"
#include "gridflow/network_data.h"
#include "gridflow/newton_raphson_work.h"

namespace gridflow {

// Everything one session of the program knows: the answers to its
// questions, the data file and its status, the network as read, the load
// flow run on it and the Newton-Raphson work arrays. Zero when the program
// starts; too large for the stack.
struct GridflowState {
  bool to_printer = false;  // the reports go to the printer, else to the console
  NetworkDataFile data_file;
  Network net;
  LoadFlowRun run;
  NewtonRaphsonWork nr_work;
};

}  // namespace gridflow
