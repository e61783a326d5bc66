#include "gridflow/solve_json.h"

#include <gtest/gtest.h>

#include <string>

namespace gridflow {

namespace {

// A case name far longer than the room the document is first given (it is
// sized by the rows, and a network of none gets little), full of characters
// that JSON escapes: the text grows as it is written, every character in
// place, and the document still ends as it should.
TEST(SolutionJson, LongEscapedCaseNameGrowsTheText) {
  const powerflow::Network net;
  const powerflow::PowerFlowResult result;
  const powerflow::SolutionTotals totals;
  std::string name;
  std::string escaped;
  for (int i = 0; i < 20000; ++i) {
    name += "a\"\\\n\x1f";
    escaped += "a\\\"\\\\\\u000a\\u001f";
  }
  const SolvedCase solved{name, "MATPOWER case", "Newton-Raphson", &net, &result, &totals};
  const std::string json = SolutionJson(solved);
  EXPECT_EQ(json.rfind("{\"case\": \"" + escaped + "\", \"converged\": ", 0), 0u);
  EXPECT_NE(json.find("\"buses\": [], \"generators\": [], \"branches\": [], \"summary\": {"),
            std::string::npos);
  const std::string end = "\"generators_at_limit\": 0}}\n";
  ASSERT_GE(json.size(), end.size());
  EXPECT_EQ(json.substr(json.size() - end.size()), end);
}

}  // namespace

}  // namespace gridflow
