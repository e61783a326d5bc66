// gridflow: AC load flow of up to 25 buses by Gauss-Seidel or Newton-Raphson.
#include "gridflow/program.h"

int main(int argc, char** argv) { return gridflow::Main(argc, argv); }
