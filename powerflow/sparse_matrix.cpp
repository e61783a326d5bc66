/*
 * Builds compressed-column matrices from loose entries and multiplies a complex one by a vector.
 * Assembly sorts entry indexes with two counting passes, by row and then by column, and then walks
 * each column once, merging duplicates and inserting missing diagonals. The entries themselves are
 * not moved or changed.
 */
#include "powerflow/sparse_matrix.h"

#include <cstddef>

namespace powerflow {

template <typename T>
CscMatrix<T> AssembleCsc(int size, const std::vector<Triplet<T>>& entries) {
  const auto n = static_cast<std::size_t>(size);
  // Counting sort by column, then by row within a column: first by row into
  // a scratch list, then stably by column, so each column's rows ascend.
  std::vector<int> by_row_start(n + 1, 0);
  // Counts are stored one place up so that the running sum turns them into start offsets: rows 0,
  // 2, 2 with n = 3 count as 0 1 0 2 and sum to 0 1 1 3, so row 2 starts at offset 1.
  for (const auto& e : entries) ++by_row_start[static_cast<std::size_t>(e.row) + 1];
  for (std::size_t i = 0; i < n; ++i) by_row_start[i + 1] += by_row_start[i];
  std::vector<int> order(entries.size());
  {
    std::vector<int> next(by_row_start.begin(), by_row_start.end() - 1);
    for (std::size_t k = 0; k < entries.size(); ++k) {
      order[static_cast<std::size_t>(next[static_cast<std::size_t>(entries[k].row)]++)] =
          static_cast<int>(k);
    }
  }
  std::vector<int> col_count(n + 1, 0);
  for (const auto& e : entries) ++col_count[static_cast<std::size_t>(e.col) + 1];
  for (std::size_t i = 0; i < n; ++i) col_count[i + 1] += col_count[i];
  std::vector<int> sorted(entries.size());
  {
    std::vector<int> next(col_count.begin(), col_count.end() - 1);
    // Going through the entries in row order is what leaves the rows of each column ascending; in
    // input order they would come out unsorted.
    for (int k : order) {
      const auto c = static_cast<std::size_t>(entries[static_cast<std::size_t>(k)].col);
      sorted[static_cast<std::size_t>(next[c]++)] = k;
    }
  }
  CscMatrix<T> m;
  m.size = size;
  m.col_start.assign(n + 1, 0);
  // Enough for the worst case, where no entries merge and each column needs a diagonal added.
  m.row.reserve(entries.size() + n);
  m.value.reserve(entries.size() + n);
  for (std::size_t c = 0; c < n; ++c) {
    const int column = static_cast<int>(c);
    bool diagonal_done = false;
    for (int s = col_count[c]; s < col_count[c + 1]; ++s) {
      const auto& e = entries[static_cast<std::size_t>(sorted[static_cast<std::size_t>(s)])];
      // The first row below the diagonal is the last chance to insert a zero diagonal in order.
      // Column 1 with rows 0, 2, 2 becomes 0, 1, 2, with 0 stored at row 1 and the two values of
      // row 2 added.
      if (!diagonal_done && e.row > column) {
        m.row.push_back(column);
        m.value.push_back(T{});
        diagonal_done = true;
      }
      if (e.row == column) diagonal_done = true;
      // The size check confines merging to this column; without it, an entry could be added to the
      // previous column's last one when both have the same row.
      if (!m.row.empty() && static_cast<int>(m.row.size()) > m.col_start[c] &&
          m.row.back() == e.row) {
        m.value.back() += e.value;
      } else {
        m.row.push_back(e.row);
        m.value.push_back(e.value);
      }
    }
    // Reached when the column is empty or its entries all lie above the diagonal.
    if (!diagonal_done) {
      m.row.push_back(column);
      m.value.push_back(T{});
    }
    m.col_start[c + 1] = static_cast<int>(m.row.size());
  }
  return m;
}

// The template's body is in this source file, so each element type used elsewhere needs an
// instantiation here.
template CscMatrix<Real> AssembleCsc(int, const std::vector<Triplet<Real>>&);
template CscMatrix<Complex> AssembleCsc(int, const std::vector<Triplet<Complex>>&);

std::vector<Complex> Multiply(const ComplexCsc& a, const std::vector<Complex>& x) {
  std::vector<Complex> y(x.size());
  for (std::size_t c = 0; c < x.size(); ++c) {
    const Complex xc = x[c];
    for (int s = a.col_start[c]; s < a.col_start[c + 1]; ++s) {
      y[static_cast<std::size_t>(a.row[static_cast<std::size_t>(s)])] +=
          a.value[static_cast<std::size_t>(s)] * xc;
    }
  }
  return y;
}

}  // namespace powerflow
