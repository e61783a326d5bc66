/*
 * Asks for a file name and writes the titles and bus voltages to it, giving up at the first error
 * reported. The writer and the checks share file.io, so a failure in one write is seen by the
 * check that follows it.
 */
#include "gridflow/voltage_file.h"

#include "common/file_name.h"
#include "common/number_format.h"
#include "common/text_writer.h"

namespace gridflow {

namespace {

// Width of the magnitude and angle fields.
constexpr int VOLTAGE_FIELD_WIDTH = 20;

}  // namespace

void WriteVoltageFile(const Network& net, const LoadFlowRun& run, NetworkDataFile& file,
                      common::Console& console, common::Keyboard& keyboard) {
  console.EndLine();
  console.out << "Enter name of solution data file :";
  std::string solution_file_name = common::ReadFileName(keyboard);
  console.EndLine();
  // A refused name returns before the writer exists, so no file is created for it.
  if (common::FileNameRefused(solution_file_name, file.io, console)) return;

  common::TextWriter solution_file(file.io, console.out, "\r\n");
  // Naming and creating the file are checked with the count at 0, before any line has been
  // started.
  file.file_line = 0;
  solution_file.Name(solution_file_name);
  if (common::IoErrorReported(file.io, file.file_line, console)) return;
  solution_file.Create();
  if (common::IoErrorReported(file.io, file.file_line, console)) return;

  for (const std::string* title : {&net.title1, &net.title2}) {
    ++file.file_line;
    solution_file.Write(*title);
    solution_file.EndLine();
    if (common::IoErrorReported(file.io, file.file_line, console)) return;
  }
  for (int i = 1; i <= net.bus_count; ++i) {
    ++file.file_line;
    solution_file.Write(common::FormatInteger(i, 4) + " ");
    if (common::IoErrorReported(file.io, file.file_line, console)) return;
    // The polar pair keeps the magnitude in `re` and the angle in `im`.
    solution_file.Write(common::FormatScientific(run.bus_v_polar[i].re, VOLTAGE_FIELD_WIDTH) + " ");
    if (common::IoErrorReported(file.io, file.file_line, console)) return;
    solution_file.Write(common::FormatScientific(run.bus_v_polar[i].im, VOLTAGE_FIELD_WIDTH) + " ");
    if (common::IoErrorReported(file.io, file.file_line, console)) return;
    solution_file.EndLine();
    if (common::IoErrorReported(file.io, file.file_line, console)) return;
  }
  solution_file.Close();
}

}  // namespace gridflow
