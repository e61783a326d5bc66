#pragma once

#include <string>

#include "gridflow/solve_solution.h"

namespace gridflow {

// The three --csv tables of a solved case, each a header line and one line
// per row of the case in its order, with the fields and units of the
// --results entries (an empty field where the JSON has null; true and
// false for the flags):
//   buses.csv       bus,type,vm,va,p,q,islanded
//   generators.csv  bus,in_service,pg,qg,at_limit
//   branches.csv    from,to,in_service,pf,qf,pt,qt,loading
struct SolutionCsv {
  std::string buses, generators, branches;
};
SolutionCsv SolutionTables(const SolvedCase& solved);

}  // namespace gridflow
