// linopt: Bounded-variable dual simplex solver for linear programmes.
#include "linopt/program.h"

int main(int argc, char** argv) { return linopt::Main(argc, argv); }
