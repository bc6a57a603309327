// The envelope store and its LDL^T solve: profiles, agreement with a dense
// solve, bit-identity with the plain row-by-row factorization, zero pivots.
#include "engine/envelope_matrix.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "tests/engine/flow_fixtures.h"

namespace zorvak {
namespace {

using testing::FlowFixture;

// The expected vectors hold row 1 at index 0, so row r of a profile is compared with entry r - 1.
// A row is stored from its first column to its diagonal, which gives diag = start + row - first,
// and the next row starts one position later. Row 3 of Chain123 has first 2 and start 4, so its
// diagonal is at 4 + 3 - 2 = 5.
struct ProfileCase {
  const char* name;
  std::int16_t nodes;
  std::vector<std::pair<std::int16_t, std::int16_t>> airways;
  std::vector<std::int32_t> first, start, diag, last;
};

class ProfileTable : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(ProfileTable, FromTheJunctionTableAndFromNeighbourLists) {
  const ProfileCase& c = GetParam();
  FlowFixture fixture(c.nodes);
  std::vector<std::vector<std::int32_t>> neighbours(static_cast<std::size_t>(c.nodes + 1));
  for (auto [a, b] : c.airways) {
    fixture.airway(a, b, 1.0f);
    // Each airway goes into the lists of both its ends: a row's first column comes from its lowest
    // neighbour and its last row from its highest, and either end may be the lower one.
    neighbours[static_cast<std::size_t>(a)].push_back(b);
    neighbours[static_cast<std::size_t>(b)].push_back(a);
  }
  EnvelopeProfile from_net;
  Make_Band_Profile(fixture.net(), from_net);
  EnvelopeProfile from_lists;
  make_band_profile(c.nodes, neighbours, from_lists);

  for (const EnvelopeProfile* p : {&from_net, &from_lists}) {
    EXPECT_EQ(p->NRow, c.nodes);
    for (Index i = 1; i <= c.nodes; ++i) {
      auto r = static_cast<std::size_t>(i);
      SCOPED_TRACE("row " + std::to_string(i));
      EXPECT_EQ(p->Env_First[r], c.first[r - 1]);
      EXPECT_EQ(p->Env_Start[r], c.start[r - 1]);
      EXPECT_EQ(p->Env_Diag[r], c.diag[r - 1]);
      EXPECT_EQ(p->Env_Last[r], c.last[r - 1]);
    }
    // The rows lie one after another and each ends at its diagonal, so the last diagonal position
    // is also the number of positions.
    EXPECT_EQ(p->total(), c.diag.back());
  }
}

// In Chain132 node 3 joins nodes 1 and 2. Row 2 has no earlier neighbour, so it holds just its
// diagonal at position 2, while row 3 reaches back to column 1 and takes positions 3 to 5. The
// last row of nodes 1 and 2 is their highest neighbour, 3.
INSTANTIATE_TEST_SUITE_P(
    Envelope, ProfileTable,
    ::testing::Values(ProfileCase{"Chain123", 3, {{1, 2}, {2, 3}}, {1, 1, 2}, {1, 2, 4}, {1, 3, 5}, {2, 3, 3}},
                      ProfileCase{"Chain132", 3, {{1, 3}, {3, 2}}, {1, 2, 1}, {1, 2, 3}, {1, 2, 5}, {3, 3, 3}},
                      // Node 2 has no airway: one position, and it is its own last row
                      // although row 3's stretch passes over it.
                      ProfileCase{"NodeWithoutAirways", 3, {{1, 3}}, {1, 2, 1}, {1, 2, 3}, {1, 2, 5}, {3, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Envelope, AJunctionToNoNodeIsRefused) {
  FlowFixture fixture(2);
  fixture.airway(1, 2, 1.0f);
  // The airway is entered in the proper way first, and then one junction is turned to node 3,
  // which a network of two nodes does not have.
  fixture.net().Junc_Node(2, 1) = 3;
  EnvelopeProfile profile;
  try {
    Make_Band_Profile(fixture.net(), profile);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), ErrorCode::SubscriptOutOfRange);
  }
}

TEST(Envelope, OneRowIsADivision) {
  EnvelopeProfile profile;
  // Two lists for one row: the unused list 0, and row 1 without neighbours. The solve is then 3 /
  // 4 = 0.75.
  make_band_profile(1, {{}, {}}, profile);
  EnvelopeStore store;
  store.size_for(profile);
  store.Diag_Copy[1] = 4.0f;
  store.Node_Rhs[1] = 3.0f;
  Solve_Envelope(profile, store);
  EXPECT_FLOAT_EQ(store.Press_Correction[1], 0.75f);
}

// A random symmetric positive definite system on a random sparse pattern,
// each row linked only to the `reach` rows before it (all of them by default).
struct RandomSystem {
  EnvelopeProfile profile;
  EnvelopeStore store;
  std::vector<std::vector<double>> dense;  // the same matrix, rows and columns 1..n
};

// Draws the lower triangle link by link and mirrors it, then fills the envelope store from the
// dense matrix. The dense copy is given values already rounded to float, so both forms hold the
// same numbers and a difference between the solutions comes from the solving alone.
RandomSystem random_system(std::mt19937& gen, Index n, double link_chance, Index reach = 0) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<std::vector<std::int32_t>> neighbours(static_cast<std::size_t>(n + 1));
  std::vector<std::vector<double>> dense(static_cast<std::size_t>(n + 1),
                                         std::vector<double>(static_cast<std::size_t>(n + 1), 0.0));
  for (Index i = 2; i <= n; ++i) {
    for (Index j = reach > 0 ? std::max<Index>(1, i - reach) : 1; j < i; ++j) {
      if (unit(gen) >= link_chance) continue;
      neighbours[static_cast<std::size_t>(i)].push_back(static_cast<std::int32_t>(j));
      neighbours[static_cast<std::size_t>(j)].push_back(static_cast<std::int32_t>(i));
      // The value lies between -0.1 and -10.1 and so is never 0, which lets a 0 in the dense
      // matrix mean that the two rows are not linked.
      auto value = static_cast<float>(-0.1 - 10.0 * unit(gen));
      dense[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = value;
      dense[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = value;
    }
  }
  RandomSystem sys;
  make_band_profile(n, neighbours, sys.profile);
  sys.store.size_for(sys.profile);
  for (Index i = 1; i <= n; ++i) {
    double off = 0.0;
    for (Index j = 1; j <= n; ++j) {
      if (j == i) continue;
      off += std::fabs(dense[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
      // Just the linked entries left of the diagonal are written. The envelope stores no upper
      // half, and an unlinked column may lie before the row's first one, where the row has no
      // position.
      if (j < i && dense[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] != 0.0)
        sys.store.matrix(sys.profile, i, j) =
            static_cast<float>(dense[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
    }
    // Diagonal dominance by a random margin keeps it positive definite.
    auto d = static_cast<float>(off + 0.05 + 5.0 * unit(gen));
    sys.store.Diag_Copy[static_cast<std::size_t>(i)] = d;
    dense[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)] = d;
    sys.store.Node_Rhs[static_cast<std::size_t>(i)] = static_cast<float>(200.0 * unit(gen) - 100.0);
  }
  sys.dense = std::move(dense);
  return sys;
}

// Gaussian elimination with partial pivoting in double precision.
std::vector<double> dense_solve(std::vector<std::vector<double>> a, std::vector<double> b) {
  const std::size_t n = b.size() - 1;
  for (std::size_t k = 1; k <= n; ++k) {
    std::size_t p = k;
    for (std::size_t i = k + 1; i <= n; ++i)
      if (std::fabs(a[i][k]) > std::fabs(a[p][k])) p = i;
    std::swap(a[k], a[p]);
    std::swap(b[k], b[p]);
    for (std::size_t i = k + 1; i <= n; ++i) {
      double f = a[i][k] / a[k][k];
      for (std::size_t j = k; j <= n; ++j) a[i][j] -= f * a[k][j];
      b[i] -= f * b[k];
    }
  }
  std::vector<double> x(n + 1, 0.0);
  for (std::size_t i = n; i >= 1; --i) {
    double s = b[i];
    for (std::size_t j = i + 1; j <= n; ++j) s -= a[i][j] * x[j];
    x[i] = s / a[i][i];
  }
  return x;
}

// The factor and solve exactly as the method is written out: the work row
// cleared before every row, every sum over its full range.
void plain_solve(const EnvelopeProfile& p, EnvelopeStore& s) {
  const Index n = p.NRow;
  auto first = [&](Index i) { return static_cast<Index>(p.Env_First[static_cast<std::size_t>(i)]); };
  auto L = [&](Index i, Index j) -> float& { return s.Env_Factor[static_cast<std::size_t>(p.position(i, j))]; };
  auto M = [&](Index i, Index j) { return s.Env_Matrix[static_cast<std::size_t>(p.position(i, j))]; };
  auto at = [](std::vector<float>& v, Index i) -> float& { return v[static_cast<std::size_t>(i)]; };
  at(s.Diag_Inv, 1) = static_cast<float>(1.0 / at(s.Diag_Copy, 1));
  for (Index i = 2; i <= n; ++i) {
    // Row j's sum runs from first(j), which may lie before first(i). With first(i) = 3 and
    // first(j) = 1 it reads work columns 1 and 2, which row i does not write, so values left there
    // by an earlier row would enter the sum.
    for (Index k = 1; k <= n; ++k) at(s.Work_Row, k) = 0.0f;
    for (Index j = first(i); j <= i - 1; ++j) {
      double sum = 0.0;
      if (j > first(j))
        for (Index k = first(j); k <= j - 1; ++k) sum += static_cast<double>(at(s.Work_Row, k)) * L(j, k);
      // The work row holds the factor entry times its pivot; multiplying by the inverse pivot
      // gives the entry itself. Sums run in double and each stored value is rounded to float. The
      // bit comparisons depend on that order of roundings, so regrouping an expression here can
      // change the reference.
      at(s.Work_Row, j) = static_cast<float>(M(i, j) - sum);
      L(i, j) = static_cast<float>(static_cast<double>(at(s.Work_Row, j)) * at(s.Diag_Inv, j));
    }
    double sum = 0.0;
    if (i > first(i))
      for (Index j = first(i); j <= i - 1; ++j) sum += static_cast<double>(at(s.Work_Row, j)) * L(i, j);
    at(s.Diag_Inv, i) = static_cast<float>(1.0 / (at(s.Diag_Copy, i) - sum));
  }
  at(s.Node_Forward, 1) = at(s.Node_Rhs, 1);
  for (Index i = 2; i <= n; ++i) {
    double sum = 0.0;
    if (i > first(i))
      for (Index j = first(i); j <= i - 1; ++j) sum += static_cast<double>(L(i, j)) * at(s.Node_Forward, j);
    at(s.Node_Forward, i) = static_cast<float>(at(s.Node_Rhs, i) - sum);
  }
  at(s.Press_Correction, n) = static_cast<float>(static_cast<double>(at(s.Diag_Inv, n)) * at(s.Node_Forward, n));
  // The back substitution needs column i of the factor, whose entries lie in the rows below.
  // Env_Last gives the last row that can hold one, and rows whose first column is after i are
  // passed over because they have no position for it. Rows run upwards, since each needs the
  // corrections of those below.
  for (Index i = n - 1; i >= 1; --i) {
    double sum = 0.0;
    if (p.Env_Last[static_cast<std::size_t>(i)] > i)
      for (Index j = i + 1; j <= p.Env_Last[static_cast<std::size_t>(i)]; ++j)
        if (first(j) <= i) sum += static_cast<double>(L(j, i)) * at(s.Press_Correction, j);
    at(s.Press_Correction, i) =
        static_cast<float>(static_cast<double>(at(s.Diag_Inv, i)) * at(s.Node_Forward, i) - sum);
  }
}

// Bit patterns are compared because == on floats takes 0.0 and -0.0 for equal and a NaN for
// unequal to itself.
std::vector<std::uint32_t> bits(const std::vector<float>& v) {
  std::vector<std::uint32_t> out;
  for (float f : v) out.push_back(std::bit_cast<std::uint32_t>(f));
  return out;
}

TEST(Envelope, RandomPositiveDefiniteSystemsAgreeWithADenseSolveAndThePlainFactorization) {
  std::mt19937 gen(20240611);
  for (int trial = 0; trial < 60; ++trial) {
    std::uniform_int_distribution<Index> size(1, 40);
    const Index n = size(gen);
    const double link_chance = trial % 3 == 0 ? 0.5 : 0.1;
    RandomSystem sys = random_system(gen, n, link_chance);
    const EnvelopeStore before = sys.store;
    SCOPED_TRACE("trial " + std::to_string(trial) + ", " + std::to_string(n) + " rows");

    Solve_Envelope(sys.profile, sys.store);
    EXPECT_EQ(sys.store.Env_Matrix, before.Env_Matrix);
    EXPECT_EQ(sys.store.Diag_Copy, before.Diag_Copy);
    EXPECT_EQ(sys.store.Node_Rhs, before.Node_Rhs);

    std::vector<double> b(static_cast<std::size_t>(n + 1), 0.0);
    for (Index i = 1; i <= n; ++i) b[static_cast<std::size_t>(i)] = before.Node_Rhs[static_cast<std::size_t>(i)];
    std::vector<double> x = dense_solve(sys.dense, b);
    double scale = 0.0;
    // The tolerance follows the largest unknown, since results are stored as float: with a largest
    // value of 20 a row may differ by 0.0002.
    for (Index i = 1; i <= n; ++i) scale = std::max(scale, std::fabs(x[static_cast<std::size_t>(i)]));
    for (Index i = 1; i <= n; ++i)
      EXPECT_NEAR(sys.store.Press_Correction[static_cast<std::size_t>(i)], x[static_cast<std::size_t>(i)], 1e-5 * scale)
          << "row " << i;

    EnvelopeStore plain = before;
    plain_solve(sys.profile, plain);
    EXPECT_EQ(bits(sys.store.Press_Correction), bits(plain.Press_Correction));
    EXPECT_EQ(bits(sys.store.Diag_Inv), bits(plain.Diag_Inv));
  }
}

// Profiles of every shape the factorization's side-by-side sums meet: sums
// that start together, one after another, rows that reach back to row 1 and
// rows with nothing left of the diagonal. Every stored value keeps the plain
// factorization's bits.
struct ProfileShape {
  const char* name;
  Index rows;
  double link_chance;
  Index reach;  // 0: any earlier row
};

class EnvelopeShapes : public ::testing::TestWithParam<ProfileShape> {};

TEST_P(EnvelopeShapes, KeepThePlainFactorizationsBits) {
  const ProfileShape& c = GetParam();
  std::mt19937 gen(static_cast<std::uint32_t>(c.rows * 31 + c.reach));
  for (int trial = 0; trial < 8; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    RandomSystem sys = random_system(gen, c.rows, c.link_chance, c.reach);
    EnvelopeStore plain = sys.store;
    Solve_Envelope(sys.profile, sys.store);
    plain_solve(sys.profile, plain);
    // Both stores start as equal copies, and the plain solve writes no diagonal position of
    // Env_Factor, so this comparison also requires Solve_Envelope to leave those values unchanged.
    EXPECT_EQ(bits(sys.store.Env_Factor), bits(plain.Env_Factor));
    EXPECT_EQ(bits(sys.store.Diag_Inv), bits(plain.Diag_Inv));
    EXPECT_EQ(bits(sys.store.Node_Forward), bits(plain.Node_Forward));
    EXPECT_EQ(bits(sys.store.Press_Correction), bits(plain.Press_Correction));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Envelope, EnvelopeShapes,
    ::testing::Values(ProfileShape{"NarrowBandSparse", 200, 0.3, 3}, ProfileShape{"BandWithGaps", 200, 0.2, 12},
                      ProfileShape{"FullBand", 150, 1.0, 9}, ProfileShape{"WideBand", 250, 0.05, 60},
                      ProfileShape{"AnyRowSparse", 120, 0.02, 0}, ProfileShape{"AnyRowDense", 80, 0.4, 0},
                      // An odd number of rows: the last row is factored alone.
                      ProfileShape{"OddRowCount", 151, 0.1, 40}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Envelope, StoresBeyondSixteenBitPositionsSolve) {
  // A full lower triangle of 300 rows: 45150 positions.
  std::mt19937 gen(7);
  // A link chance of 1.0 without a reach limit links each row to those before it, so row i takes i
  // positions. A signed 16-bit position would end at 32767.
  RandomSystem sys = random_system(gen, 300, 1.0);
  EXPECT_EQ(sys.profile.total(), 300 * 301 / 2);
  Solve_Envelope(sys.profile, sys.store);
  // The right-hand side is read after the solve, which relies on Solve_Envelope leaving Node_Rhs
  // as it was.
  std::vector<double> b(301, 0.0);
  for (Index i = 1; i <= 300; ++i) b[static_cast<std::size_t>(i)] = sys.store.Node_Rhs[static_cast<std::size_t>(i)];
  std::vector<double> x = dense_solve(sys.dense, b);
  for (Index i = 1; i <= 300; ++i)
    EXPECT_NEAR(sys.store.Press_Correction[static_cast<std::size_t>(i)], x[static_cast<std::size_t>(i)], 1e-3);
}

// The matrix is {{d1, m21}, {m21, d2}}, so the second pivot is d2 - m21 x m21 / d1.
struct PivotCase {
  const char* name;
  float d1, m21, d2;
};

class ZeroPivot : public ::testing::TestWithParam<PivotCase> {};

TEST_P(ZeroPivot, EndsTheSolveWithACalculationError) {
  const PivotCase& c = GetParam();
  EnvelopeProfile profile;
  make_band_profile(2, {{}, {2}, {1}}, profile);
  EnvelopeStore store;
  store.size_for(profile);
  store.Diag_Copy[1] = c.d1;
  store.Diag_Copy[2] = c.d2;
  store.matrix(profile, 2, 1) = c.m21;
  store.Node_Rhs[1] = 1.0f;
  store.Node_Rhs[2] = 1.0f;
  try {
    Solve_Envelope(profile, store);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), ErrorCode::CalculationError);
  }
}

// FirstRow has a zero pivot before anything is subtracted. In NotFinite the second pivot is NaN -
// 1, again NaN, which compares unequal to 0, so a test for zero alone would not catch it.
INSTANTIATE_TEST_SUITE_P(Envelope, ZeroPivot,
                         ::testing::Values(PivotCase{"FirstRow", 0.0f, 1.0f, 1.0f},
                                           PivotCase{"SecondRow", 1.0f, 1.0f, 1.0f},  // 1 - 1 x 1 x 1 = 0
                                           PivotCase{"NotFinite", 1.0f, 1.0f, std::nanf("")}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvak
