// The envelope (skyline, profile) store of the nodal matrix and its LDL^T
// solve.
//
// The flow solver solves, in every iteration, one linear system with a row and
// a column for every node, symmetric, with an off-diagonal entry only where two
// nodes are joined by an airway. Only the lower triangle is kept, and of each
// row only the stretch from its first non-zero column to the diagonal, so the
// memory and the work follow the node numbering (the CAD window's renumbering
// narrows the stretches). The analysis window calls the method "Skyline
// Choleski's method"; it is the root-free form M = L D L^T with L unit lower
// triangular, without pivoting.
//
// Who calls it: Solve_Flow builds the profile once per run and solves once per
// correction; the benchmarks run the solve on grids far beyond the network's
// capacity. The routines here know nothing of flows and set no limit of their
// own on the size of the store; the flow solver refuses a store of more than
// 32700 positions before it sizes one.
//
// Layout (rows and columns numbered from 1; element 0 of every table unused):
// row i holds the columns Env_First(i)..i at positions Env_Start(i)..
// Env_Diag(i), rows following each other without gaps from position 1, so
// entry (i, j) with Env_First(i) <= j <= i sits at Env_Start(i) + j -
// Env_First(i). Env_Last(i) is the last row whose stretch reaches column i
// (i itself for a row without off-diagonal entries). The diagonal lives apart
// in Diag_Copy; the stores keep the off-diagonal entries only (the diagonal
// positions are never read).
//
// Arithmetic: every stored value is a 32-bit float; every sum is accumulated
// in 64-bit floating point in the order written below, and each expression is
// evaluated in 64-bit and rounded once when stored. Sums skip the columns left
// of a row's stretch, whose terms are exactly zero, so no work array has to be
// cleared between rows, and the backward sums visit only the rows that reach
// their column (in the same increasing order) instead of testing every row up
// to Env_Last: the results are those of the full sums bit for bit. Two
// neighbouring rows are factored side by side, each over two columns at once
// (four independent chains of additions, each still in increasing k), so that
// the factorization is not bound by the latency of one chain.
#pragma once

#include <cstdint>
#include <vector>

#include "model/network/network.h"
#include "platform/core/table.h"

namespace zorvak {

struct EnvelopeProfile {
  Index NRow = 0;                       // rows 1..NRow
  std::vector<std::int32_t> Env_First;  // first column stored for row i
  std::vector<std::int32_t> Env_Last;   // last row whose stretch reaches column i
  std::vector<Index> Env_Start;         // position of entry (i, Env_First(i))
  std::vector<Index> Env_Diag;          // position of entry (i, i)

  // The stretches read by column, for the backward substitution: the rows
  // j > i whose stretch reaches column i, in increasing order, are
  // below_row[below_start[i] .. below_start[i + 1] - 1], and entry (j, i) sits
  // at the matching below_position. Built with the four tables.
  std::vector<Index> below_start;
  std::vector<std::int32_t> below_row;
  std::vector<Index> below_position;

  // The size T of the store: the position of the last diagonal, 0 without rows.
  Index total() const { return NRow == 0 ? 0 : Env_Diag[static_cast<std::size_t>(NRow)]; }
  // Position of entry (i, j), Env_First(i) <= j <= i.
  Index position(Index i, Index j) const {
    return Env_Start[static_cast<std::size_t>(i)] + j - Env_First[static_cast<std::size_t>(i)];
  }
  // Whether row i's stretch reaches column j < i.
  bool reaches(Index i, Index j) const { return Env_First[static_cast<std::size_t>(i)] <= j; }
};

// The profile of the nodal matrix of `net` from NNode, Node_NJunc and
// Junc_Node: Env_First(i) is the smallest of i and the nodes at the other ends
// of node i's airways; Env_Last(i) is i for a node without airways. A junction
// that names no node 1..NNode raises "Subscript out of range".
void Make_Band_Profile(const Network& net, EnvelopeProfile& profile);

// The same for a matrix of `rows` rows whose row i has off-diagonal entries in
// the columns neighbours[i] (each 1..rows; element 0 unused): for the
// benchmarks and tests, at any size.
void make_band_profile(Index rows, const std::vector<std::vector<std::int32_t>>& neighbours, EnvelopeProfile& profile);

// The value stores of one run.
struct EnvelopeStore {
  std::vector<float> Env_Matrix;        // off-diagonal entries of M, by position (0..T + 100)
  std::vector<float> Env_Factor;        // off-diagonal entries of L, same layout
  std::vector<float> Diag_Copy;         // diagonal of M, by row
  std::vector<float> Diag_Inv;          // 1 / D(i)
  std::vector<float> Work_Row;          // row i of L x D, of the last row factored
  std::vector<float> Node_Rhs;          // right-hand side b
  std::vector<float> Node_Forward;      // forward solution y = L^-1 b
  std::vector<float> Press_Correction;  // solution x

  // Exact double copies of Env_Factor, Work_Row (of the two rows factored
  // side by side), Diag_Inv, Node_Forward and Press_Correction, which the sums
  // read so that their inner loops convert nothing (a float converts to double
  // exactly: the sums are the same).
  std::vector<double> factor_exact, work_exact, work_next_exact, diag_inv_exact, forward_exact, solution_exact;

  // Sizes every store for `profile` and sets every value to 0.
  void size_for(const EnvelopeProfile& profile);

  float& matrix(const EnvelopeProfile& profile, Index i, Index j) {
    return Env_Matrix[static_cast<std::size_t>(profile.position(i, j))];
  }
};

// Factors M = L D L^T, where M is the symmetric matrix whose lower triangle is
// Env_Matrix and whose diagonal is Diag_Copy, and solves M x = Node_Rhs into
// Press_Correction. Env_Factor, Diag_Inv, Work_Row and Node_Forward are
// overwritten; Env_Matrix, Diag_Copy and Node_Rhs are not changed. A pivot
// D(i) that is zero or not finite raises RuntimeError(CalculationError) naming
// the row. The store must have been sized for `profile`.
void Solve_Envelope(const EnvelopeProfile& profile, EnvelopeStore& store);

}  // namespace zorvak
