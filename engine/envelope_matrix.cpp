#include "engine/envelope_matrix.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zorvak {

namespace {

// Sizes the four tables for rows 1..rows.
void reset_profile(Index rows, EnvelopeProfile& profile) {
  auto size = static_cast<std::size_t>(rows + 1);
  profile.NRow = rows;
  profile.Env_First.assign(size, 0);
  profile.Env_Last.assign(size, 0);
  profile.Env_Start.assign(size, 0);
  profile.Env_Diag.assign(size, 0);
}

// Positions from the first columns: rows follow each other from position 1.
void place_rows(EnvelopeProfile& profile) {
  Index t = 0;
  for (Index i = 1; i <= profile.NRow; ++i) {
    auto r = static_cast<std::size_t>(i);
    profile.Env_Start[r] = t + 1;
    t = profile.Env_Start[r] + i - profile.Env_First[r];
    profile.Env_Diag[r] = t;
  }
}

// Env_Last(i): the largest row j >= i whose stretch reaches column i, found
// in one pass over the stretches (rows in increasing order, so the last row
// written is the largest); i for a row without off-diagonal entries.
void find_last_rows(EnvelopeProfile& profile, const std::vector<bool>& has_entries) {
  for (Index i = 1; i <= profile.NRow; ++i)
    profile.Env_Last[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(i);
  for (Index j = 1; j <= profile.NRow; ++j) {
    for (Index c = profile.Env_First[static_cast<std::size_t>(j)]; c < j; ++c)
      profile.Env_Last[static_cast<std::size_t>(c)] = static_cast<std::int32_t>(j);
  }
  for (Index i = 1; i <= profile.NRow; ++i)
    if (!has_entries[static_cast<std::size_t>(i)])
      profile.Env_Last[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(i);
}

// The column lists: a count of the rows reaching each column, then the rows
// in increasing order. A row without off-diagonal entries gets an empty list,
// as its Env_Last ends its column at the diagonal.
void list_rows_by_column(EnvelopeProfile& profile, const std::vector<bool>& has_entries) {
  const Index n = profile.NRow;
  profile.below_start.assign(static_cast<std::size_t>(n + 2), 0);
  for (Index j = 1; j <= n; ++j)
    for (Index c = profile.Env_First[static_cast<std::size_t>(j)]; c < j; ++c)
      if (has_entries[static_cast<std::size_t>(c)]) ++profile.below_start[static_cast<std::size_t>(c + 1)];
  profile.below_start[1] = 0;
  for (Index c = 1; c <= n; ++c)
    profile.below_start[static_cast<std::size_t>(c + 1)] += profile.below_start[static_cast<std::size_t>(c)];
  const auto entries = static_cast<std::size_t>(profile.below_start[static_cast<std::size_t>(n + 1)]);
  profile.below_row.assign(entries, 0);
  profile.below_position.assign(entries, 0);
  std::vector<Index> next(profile.below_start.begin(), profile.below_start.end());
  for (Index j = 1; j <= n; ++j) {
    for (Index c = profile.Env_First[static_cast<std::size_t>(j)]; c < j; ++c) {
      if (!has_entries[static_cast<std::size_t>(c)]) continue;
      auto at = static_cast<std::size_t>(next[static_cast<std::size_t>(c)]++);
      profile.below_row[at] = static_cast<std::int32_t>(j);
      profile.below_position[at] = profile.position(j, c);
    }
  }
}

[[noreturn, gnu::noinline, gnu::cold]] void refuse_pivot(double pivot, Index row) {
  raise(ErrorCode::CalculationError, "pivot " + std::to_string(pivot) + " in row " + std::to_string(row));
}

// 1 / D(row), refusing a zero or non-finite pivot (and a reciprocal beyond the
// float range) instead of letting an infinity into the factor: 1 / pivot is
// infinite for a zero pivot, 0 for an infinite one and not a number for one
// that is not a number.
inline float inverse_pivot(double pivot, Index row) {
  const auto inverse = static_cast<float>(1.0 / pivot);
  if (inverse == 0.0f || !std::isfinite(inverse)) refuse_pivot(pivot, row);
  return inverse;
}

}  // namespace

void Make_Band_Profile(const Network& net, EnvelopeProfile& profile) {
  Index rows = net.NNode;
  NodeTable<std::int16_t>::check_range(1, rows);
  reset_profile(rows, profile);
  std::vector<bool> has_entries(static_cast<std::size_t>(rows + 1), false);
  for (Index i = 1; i <= rows; ++i) {
    Index first = i;
    Index slots = net.Node_NJunc(i);
    for (Index k = 1; k <= slots; ++k) {
      Index m = net.Junc_Node(i, k);
      if (m < 1 || m > rows) raise(ErrorCode::SubscriptOutOfRange);
      first = std::min(first, m);
    }
    profile.Env_First[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(first);
    has_entries[static_cast<std::size_t>(i)] = slots > 0;
  }
  place_rows(profile);
  find_last_rows(profile, has_entries);
  list_rows_by_column(profile, has_entries);
}

void make_band_profile(Index rows, const std::vector<std::vector<std::int32_t>>& neighbours, EnvelopeProfile& profile) {
  if (rows < 0 || static_cast<Index>(neighbours.size()) < rows + 1) raise(ErrorCode::SubscriptOutOfRange);
  reset_profile(rows, profile);
  std::vector<bool> has_entries(static_cast<std::size_t>(rows + 1), false);
  for (Index i = 1; i <= rows; ++i) {
    Index first = i;
    for (std::int32_t m : neighbours[static_cast<std::size_t>(i)]) {
      if (m < 1 || m > rows) raise(ErrorCode::SubscriptOutOfRange);
      first = std::min<Index>(first, m);
    }
    profile.Env_First[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(first);
    has_entries[static_cast<std::size_t>(i)] = !neighbours[static_cast<std::size_t>(i)].empty();
  }
  place_rows(profile);
  find_last_rows(profile, has_entries);
  list_rows_by_column(profile, has_entries);
}

void EnvelopeStore::size_for(const EnvelopeProfile& profile) {
  auto positions = static_cast<std::size_t>(profile.total() + 101);
  auto rows = static_cast<std::size_t>(profile.NRow + 1);
  Env_Matrix.assign(positions, 0.0f);
  Env_Factor.assign(positions, 0.0f);
  for (std::vector<float>* v : {&Diag_Copy, &Diag_Inv, &Work_Row, &Node_Rhs, &Node_Forward, &Press_Correction})
    v->assign(rows, 0.0f);
  factor_exact.assign(positions, 0.0);
  for (std::vector<double>* v : {&work_exact, &diag_inv_exact, &forward_exact, &solution_exact}) v->assign(rows, 0.0);
}

void Solve_Envelope(const EnvelopeProfile& profile, EnvelopeStore& store) {
  const Index n = profile.NRow;
  if (n < 1) return;
  const auto positions = static_cast<std::size_t>(profile.total() + 1);
  const auto rows = static_cast<std::size_t>(n + 1);
  if (store.Env_Factor.size() < positions || store.factor_exact.size() < positions || store.Diag_Copy.size() < rows ||
      store.work_exact.size() < rows)
    raise(ErrorCode::SubscriptOutOfRange);

  const std::int32_t* first = profile.Env_First.data();
  const Index* start = profile.Env_Start.data();
  const float* matrix = store.Env_Matrix.data();
  float* factor = store.Env_Factor.data();
  double* factor_d = store.factor_exact.data();
  const float* diag = store.Diag_Copy.data();
  float* diag_inv = store.Diag_Inv.data();
  double* diag_inv_d = store.diag_inv_exact.data();
  float* work = store.Work_Row.data();
  double* work_d = store.work_exact.data();
  const float* b = store.Node_Rhs.data();
  float* y = store.Node_Forward.data();
  double* y_d = store.forward_exact.data();
  float* x = store.Press_Correction.data();
  double* x_d = store.solution_exact.data();

  auto set_inverse = [&](Index i, double pivot) {
    diag_inv[i] = inverse_pivot(pivot, i);
    diag_inv_d[i] = diag_inv[i];
  };

  // Factorization, row by row: Work_Row(j) = L(i, j) D(j), then L(i, j).
  set_inverse(1, diag[1]);
  for (Index i = 2; i <= n; ++i) {
    const Index fi = first[i];
    const float* m_row = matrix + (start[i] - fi);  // m_row[j] = M(i, j)
    float* l_row = factor + (start[i] - fi);        // l_row[j] = L(i, j)
    double* ld_row = factor_d + (start[i] - fi);
    // Work_Row(j) and L(i, j) from the sum s of Work_Row(k) L(j, k); the
    // pivot's sum of Work_Row(j) L(i, j) takes its terms as the columns are
    // finished, in increasing j.
    double pivot_sum = 0.0;
    auto finish = [&](Index j, double s) {
      work[j] = static_cast<float>(m_row[j] - s);
      work_d[j] = work[j];
      ld_row[j] = static_cast<float>(work_d[j] * diag_inv_d[j]);
      pivot_sum += work_d[j] * ld_row[j];
    };
    // Work_Row(j) needs the sum over k from max(Env_First(j), fi) to j - 1
    // of Work_Row(k) L(j, k). The sums of two neighbouring columns share
    // most of their k, so they run side by side, each in increasing k; the
    // second's last term waits for Work_Row(j).
    Index j = fi;
    for (; j + 1 < i; j += 2) {
      const Index a0 = std::max<Index>(first[j], fi);
      const Index a1 = std::max<Index>(first[j + 1], fi);
      const double* l0 = factor_d + (start[j] - first[j]);          // l0[k] = L(j, k)
      const double* l1 = factor_d + (start[j + 1] - first[j + 1]);  // l1[k] = L(j + 1, k)
      double u = 0.0, v = 0.0;
      Index k = a0;
      if (a0 < a1) {
        for (; k < std::min(a1, j); ++k) u += work_d[k] * l0[k];
      } else {
        for (k = a1; k < a0; ++k) v += work_d[k] * l1[k];
      }
      for (; k < j; ++k) {
        u += work_d[k] * l0[k];
        v += work_d[k] * l1[k];
      }
      finish(j, u);
      if (a1 <= j) v += work_d[j] * l1[j];
      finish(j + 1, v);
    }
    if (j < i) {
      const double* l0 = factor_d + (start[j] - first[j]);
      double u = 0.0;
      for (Index k = std::max<Index>(first[j], fi); k < j; ++k) u += work_d[k] * l0[k];
      finish(j, u);
    }
    for (Index c = fi; c < i; ++c) l_row[c] = static_cast<float>(ld_row[c]);
    set_inverse(i, diag[i] - pivot_sum);
  }

  // Forward substitution L y = b.
  y[1] = b[1];
  y_d[1] = y[1];
  for (Index i = 2; i <= n; ++i) {
    const Index fi = first[i];
    const double* ld_row = factor_d + (start[i] - fi);
    double s = 0.0;
    for (Index j = fi; j < i; ++j) s += ld_row[j] * y_d[j];
    y[i] = static_cast<float>(b[i] - s);
    y_d[i] = y[i];
  }

  // Backward substitution D L^T x = y, column i of L read down its rows.
  const Index* below_start = profile.below_start.data();
  const std::int32_t* below_row = profile.below_row.data();
  const Index* below_position = profile.below_position.data();
  x[n] = static_cast<float>(diag_inv_d[n] * y_d[n]);
  x_d[n] = x[n];
  for (Index i = n - 1; i >= 1; --i) {
    double s = 0.0;
    for (Index e = below_start[i]; e < below_start[i + 1]; ++e) s += factor_d[below_position[e]] * x_d[below_row[e]];
    x[i] = static_cast<float>(diag_inv_d[i] * y_d[i] - s);
    x_d[i] = x[i];
  }
}

}  // namespace zorvak
