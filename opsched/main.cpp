// opsched: Unit commitment over up to 8 load periods by forward dynamic programming.
#include "opsched/program.h"

int main(int argc, char** argv) { return opsched::Main(argc, argv); }
