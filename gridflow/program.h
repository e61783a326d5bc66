#pragma once

namespace gridflow {

// The whole program from main's arguments: the command line, then the tool
// it asks for or the dialog on the standard streams. Returns the exit status.
int Main(int argc, char** argv);

}  // namespace gridflow
