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
void find_last_rows(EnvelopeProfile& profile, const std::vector<char>& has_entries) {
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
void list_rows_by_column(EnvelopeProfile& profile, const std::vector<char>& has_entries) {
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

// s + a b, the step of every sum. A separate multiply and add, not a fused
// one: the chains of sums wait on the addition only, which on current
// processors is quicker than a fused multiply-add.
inline double madd(double a, double b, double s) { return s + a * b; }

// One row of the factorization in progress: its stored stretches shifted so
// that element j is column j, its work row and its pivot's sum.
struct RowInProgress {
  Index row, first;
  const float* matrix;  // matrix[j] = M(row, j)
  float* factor_float;  // factor_float[j] = L(row, j)
  double* factor;       // its exact double copy
  double* work;         // work[j] = Work_Row(j) of this row
  double pivot_sum;
};

// The factor and solve. Two rows are factored side by side: a row's column j
// needs the rows above it only up to row j, so rows i and i + 1 compute their
// columns below i together (independent chains of additions, the factor row of
// column j read once for both), and row i + 1 takes its column i once row i
// is done. Every sum still adds its terms in increasing k, so the bits are
// those of the row-by-row method.
class EnvelopeKernel {
 public:
  EnvelopeKernel(const EnvelopeProfile& profile, EnvelopeStore& store)
      : n_(profile.NRow),
        first_(profile.Env_First.data()),
        start_(profile.Env_Start.data()),
        below_start_(profile.below_start.data()),
        below_row_(profile.below_row.data()),
        below_position_(profile.below_position.data()),
        matrix_(store.Env_Matrix.data()),
        factor_(store.Env_Factor.data()),
        factor_d_(store.factor_exact.data()),
        diag_(store.Diag_Copy.data()),
        diag_inv_(store.Diag_Inv.data()),
        diag_inv_d_(store.diag_inv_exact.data()),
        work_(store.Work_Row.data()),
        work_d_(store.work_exact.data()),
        work_next_d_(store.work_next_exact.data()),
        b_(store.Node_Rhs.data()),
        y_(store.Node_Forward.data()),
        y_d_(store.forward_exact.data()),
        x_(store.Press_Correction.data()),
        x_d_(store.solution_exact.data()) {}

  void run() {
    Index i = 1;
    for (; i + 1 <= n_; i += 2) factor_pair(i);
    if (i == n_) factor_single(i);
    // Work_Row holds the last row's work row, as after a row-by-row method.
    const double* last = i == n_ ? work_d_ : work_next_d_;
    for (Index c = first_[n_]; c < n_; ++c) work_[c] = static_cast<float>(last[c]);
    forward();
    backward();
  }

 private:
  RowInProgress row(Index i, double* work) const {
    const Index shift = start_[i] - first_[i];
    return {i, first_[i], matrix_ + shift, factor_ + shift, factor_d_ + shift, work, 0.0};
  }

  // L(j, k) by k, exact double copy.
  const double* factor_row(Index j) const { return factor_d_ + (start_[j] - first_[j]); }

  // The sum over k in [from, to) of Work_Row(k) L(j, k).
  static double sum(const double* work, const double* l, Index from, Index to) {
    double s = 0.0;
#pragma GCC unroll 4
    for (Index k = from; k < to; ++k) s = madd(work[k], l[k], s);
    return s;
  }

  // Work_Row(j) and L(row, j) from the sum s of Work_Row(k) L(j, k), and
  // the term of the pivot's sum, taken as the columns are finished in
  // increasing j.
  void finish(RowInProgress& r, Index j, double s) const {
    const double w = static_cast<float>(r.matrix[j] - s);
    r.work[j] = w;
    const auto l_float = static_cast<float>(w * diag_inv_d_[j]);
    r.factor_float[j] = l_float;
    const double l = l_float;
    r.factor[j] = l;
    r.pivot_sum = madd(w, l, r.pivot_sum);
  }

  // D(row), once every column of the row is done.
  void complete(const RowInProgress& r) const {
    const auto inverse = inverse_pivot(diag_[r.row] - r.pivot_sum, r.row);
    diag_inv_[r.row] = inverse;
    diag_inv_d_[r.row] = inverse;
  }

  // Two sums up to k = j - 1, of w0(k) l0(k) from k0 and of w1(k) l1(k) from
  // k1, side by side where both have terms: two independent chains.
  static void two_sums(const double* w0, const double* l0, Index k0, const double* w1, const double* l1, Index k1,
                       Index j, double& s0, double& s1) {
    const Index common = std::min(std::max(k0, k1), j);
    s0 = sum(w0, l0, k0, common);
    s1 = sum(w1, l1, k1, common);
#pragma GCC unroll 4
    for (Index k = common; k < j; ++k) {
      s0 = madd(w0[k], l0[k], s0);
      s1 = madd(w1[k], l1[k], s1);
    }
  }

  // Columns j in [from, to) of one row alone, two at a time, the second's
  // last term waiting for Work_Row(j).
  void columns(RowInProgress& r, Index from, Index to) const {
    Index j = from;
    for (; j + 1 < to; j += 2) {
      const double* l1 = factor_row(j + 1);
      const Index k1 = std::max<Index>(first_[j + 1], r.first);
      double s0, s1;
      two_sums(r.work, factor_row(j), std::max<Index>(first_[j], r.first), r.work, l1, k1, j, s0, s1);
      finish(r, j, s0);
      if (k1 <= j) s1 = madd(r.work[j], l1[j], s1);
      finish(r, j + 1, s1);
    }
    if (j < to) finish(r, j, sum(r.work, factor_row(j), std::max<Index>(first_[j], r.first), j));
  }

  void factor_single(Index i) const {
    RowInProgress a = row(i, work_d_);
    columns(a, a.first, i);
    complete(a);
  }

  // Columns j and j + 1 of rows a and b: four chains side by side, each from
  // its own first k; column j + 1's last term waits for Work_Row(j).
  void two_columns(RowInProgress& a, RowInProgress& b, Index j) const {
    const double* l0 = factor_row(j);
    const double* l1 = factor_row(j + 1);
    const Index a0 = std::max<Index>(first_[j], a.first);
    const Index a1 = std::max<Index>(first_[j + 1], a.first);
    const Index b0 = std::max<Index>(first_[j], b.first);
    const Index b1 = std::max<Index>(first_[j + 1], b.first);
    // From `common` on every chain has terms (a chain starting beyond j - 1
    // has none before its last).
    const Index common = std::min(std::max(std::max(a0, a1), std::max(b0, b1)), j);
    double sa0 = sum(a.work, l0, a0, common);
    double sa1 = sum(a.work, l1, a1, common);
    double sb0 = sum(b.work, l0, b0, common);
    double sb1 = sum(b.work, l1, b1, common);
#pragma GCC unroll 4
    for (Index k = common; k < j; ++k) {
      sa0 = madd(a.work[k], l0[k], sa0);
      sa1 = madd(a.work[k], l1[k], sa1);
      sb0 = madd(b.work[k], l0[k], sb0);
      sb1 = madd(b.work[k], l1[k], sb1);
    }
    finish(a, j, sa0);
    finish(b, j, sb0);
    if (a1 <= j) sa1 = madd(a.work[j], l1[j], sa1);
    if (b1 <= j) sb1 = madd(b.work[j], l1[j], sb1);
    finish(a, j + 1, sa1);
    finish(b, j + 1, sb1);
  }

  void factor_pair(Index i) const {
    RowInProgress a = row(i, work_d_);
    RowInProgress b = row(i + 1, work_next_d_);
    // The columns below the later first column belong to one row only.
    const Index both = std::max(a.first, b.first);
    if (a.first < b.first)
      columns(a, a.first, std::min(b.first, i));
    else
      columns(b, b.first, a.first);
    Index j = both;
    for (; j + 1 < i; j += 2) two_columns(a, b, j);
    if (j < i) {
      const double* l = factor_row(j);
      double sa, sb;
      two_sums(a.work, l, std::max<Index>(first_[j], a.first), b.work, l, std::max<Index>(first_[j], b.first), j, sa,
               sb);
      finish(a, j, sa);
      finish(b, j, sb);
    }
    complete(a);
    if (b.first <= i) finish(b, i, sum(b.work, a.factor, both, i));
    complete(b);
  }

  // Forward substitution L y = b.
  void forward() const {
    for (Index i = 1; i <= n_; ++i) {
      const double s = sum(y_d_, factor_row(i), first_[i], i);
      y_[i] = static_cast<float>(b_[i] - s);
      y_d_[i] = y_[i];
    }
  }

  // Backward substitution D L^T x = y, column i of L read down its rows.
  void backward() const {
    for (Index i = n_; i >= 1; --i) {
      double s = 0.0;
      for (Index e = below_start_[i]; e < below_start_[i + 1]; ++e)
        s = madd(factor_d_[below_position_[e]], x_d_[below_row_[e]], s);
      x_[i] = static_cast<float>(diag_inv_d_[i] * y_d_[i] - s);
      x_d_[i] = x_[i];
    }
  }

  Index n_;
  const std::int32_t* first_;
  const Index* start_;
  const Index* below_start_;
  const std::int32_t* below_row_;
  const Index* below_position_;
  const float* matrix_;
  float* factor_;
  double* factor_d_;
  const float* diag_;
  float* diag_inv_;
  double* diag_inv_d_;
  float* work_;
  double* work_d_;
  double* work_next_d_;
  const float* b_;
  float* y_;
  double* y_d_;
  float* x_;
  double* x_d_;
};

}  // namespace

void Make_Band_Profile(const Network& net, EnvelopeProfile& profile) {
  Index rows = net.NNode;
  NodeTable<std::int16_t>::check_range(1, rows);
  reset_profile(rows, profile);
  std::vector<char> has_entries(static_cast<std::size_t>(rows + 1), 0);
  for (Index i = 1; i <= rows; ++i) {
    Index first = i;
    Index slots = net.Node_NJunc(i);
    for (Index k = 1; k <= slots; ++k) {
      Index m = net.Junc_Node(i, k);
      if (m < 1 || m > rows) raise(ErrorCode::SubscriptOutOfRange);
      first = std::min(first, m);
    }
    profile.Env_First[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(first);
    has_entries[static_cast<std::size_t>(i)] = slots > 0 ? 1 : 0;
  }
  place_rows(profile);
  find_last_rows(profile, has_entries);
  list_rows_by_column(profile, has_entries);
}

void make_band_profile(Index rows, const std::vector<std::vector<std::int32_t>>& neighbours, EnvelopeProfile& profile) {
  if (rows < 0 || static_cast<Index>(neighbours.size()) < rows + 1) raise(ErrorCode::SubscriptOutOfRange);
  reset_profile(rows, profile);
  std::vector<char> has_entries(static_cast<std::size_t>(rows + 1), 0);
  for (Index i = 1; i <= rows; ++i) {
    Index first = i;
    for (std::int32_t m : neighbours[static_cast<std::size_t>(i)]) {
      if (m < 1 || m > rows) raise(ErrorCode::SubscriptOutOfRange);
      first = std::min<Index>(first, m);
    }
    profile.Env_First[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(first);
    has_entries[static_cast<std::size_t>(i)] = neighbours[static_cast<std::size_t>(i)].empty() ? 0 : 1;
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
  for (std::vector<double>* v : {&work_exact, &work_next_exact, &diag_inv_exact, &forward_exact, &solution_exact})
    v->assign(rows, 0.0);
}

void Solve_Envelope(const EnvelopeProfile& profile, EnvelopeStore& store) {
  const Index n = profile.NRow;
  if (n < 1) return;
  const auto positions = static_cast<std::size_t>(profile.total() + 1);
  const auto rows = static_cast<std::size_t>(n + 1);
  if (store.Env_Factor.size() < positions || store.factor_exact.size() < positions || store.Diag_Copy.size() < rows ||
      store.work_exact.size() < rows || store.work_next_exact.size() < rows)
    raise(ErrorCode::SubscriptOutOfRange);
  EnvelopeKernel(profile, store).run();
}

}  // namespace zorvak
