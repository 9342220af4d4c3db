// The frame store: emptied by initialisation whatever came before, and the
// band seen through the supports.

#include "frame/frame_model.h"

#include <gtest/gtest.h>

namespace zorvan::frame {
namespace {

TEST(FrameModel, InitialisationForgetsTheEarlierCalculation) {
  TFrameModel& m = FrameModel();
  m.NodeCount = 9, m.ElementCount = 8, m.MaterialCount = 8, m.BandWidth = 6;
  m.X[3] = 1, m.Y[9] = 2, m.ElemNode1[1] = -4, m.ElemNode2[8] = 9, m.ElemMaterial[2] = 2;
  m.Fixed[765] = 1, m.E[1] = 3, m.A[255] = 4, m.J[7] = 5;
  m.Displacement[27] = 6, m.N[1] = 7, m.M1[2] = 8, m.T[3] = 9, m.M2[255] = 10, m.Load[1] = 11;
  m.Band.At(10024) = 12;
  m.Assembled.At(1) = 13;
  InitFrameModel(m);
  const TFrameModel empty{};
  EXPECT_EQ(m.NodeCount, 0);
  EXPECT_EQ(m.ElementCount, 0);
  EXPECT_EQ(m.MaterialCount, 0);
  EXPECT_EQ(m.BandWidth, 0);
  EXPECT_EQ(m.X, empty.X);
  EXPECT_EQ(m.Y, empty.Y);
  EXPECT_EQ(m.ElemNode1, empty.ElemNode1);
  EXPECT_EQ(m.ElemNode2, empty.ElemNode2);
  EXPECT_EQ(m.ElemMaterial, empty.ElemMaterial);
  EXPECT_EQ(m.Fixed, empty.Fixed);
  EXPECT_EQ(m.E, empty.E);
  EXPECT_EQ(m.A, empty.A);
  EXPECT_EQ(m.J, empty.J);
  EXPECT_EQ(m.Displacement, empty.Displacement);
  EXPECT_EQ(m.N, empty.N);
  EXPECT_EQ(m.M1, empty.M1);
  EXPECT_EQ(m.T, empty.T);
  EXPECT_EQ(m.M2, empty.M2);
  EXPECT_EQ(m.Load, empty.Load);
  for (std::size_t i : {1u, 5000u, 10024u}) {
    EXPECT_EQ(m.Band.Get(i), 0.0);
    EXPECT_EQ(m.Assembled.Get(i), 0.0);
  }
}

// Freedoms 1..6 with freedom 2 held, band width 3: the held row and column
// read as the unit row whatever assembly put there, and writes to them are
// dropped while the raw store keeps what assembly added.
TEST(FrameModel, SupportsActThroughTheBandView) {
  TFrameModel m;
  m.NodeCount = 2;
  m.BandWidth = 3;
  m.Fixed[2] = 1;
  for (int i = 1; i <= 4; ++i)
    for (int d = 1; d <= 3; ++d) BandAddRaw(m, i, d, 10 * i + d);

  struct Case {
    int i, d;
    double seen;
  } const cases[] = {
      {2, 1, 1.0},   // diagonal of the held row
      {2, 2, 0.0},   // rest of the held row
      {2, 3, 0.0},
      {1, 2, 0.0},   // held column seen from row 1
      {1, 1, 11.0},  // free positions as stored
      {1, 3, 13.0},
      {3, 1, 31.0},
  };
  for (const auto& c : cases) EXPECT_EQ(BandGet(m, c.i, c.d), c.seen) << c.i << "," << c.d;

  for (const auto& c : cases) {
    BandAdd(m, c.i, c.d, 100);
    BandSet(m, c.i, c.d, -5);
  }
  EXPECT_EQ(BandGetRaw(m, 2, 1), 21.0);  // held: untouched
  EXPECT_EQ(BandGetRaw(m, 2, 2), 22.0);
  EXPECT_EQ(BandGetRaw(m, 1, 2), 12.0);
  EXPECT_EQ(BandGetRaw(m, 1, 1), -5.0);  // free: written
  EXPECT_EQ(BandGet(m, 2, 1), 1.0);
}

TEST(FrameModel, PositionsOutsideTheStoreAreFaultsNotWrites) {
  TFrameModel m;
  m.NodeCount = 2;
  m.BandWidth = 6;
  EXPECT_THROW(BandAddRaw(m, 0, 1, 1), FrameFault);
  EXPECT_THROW(BandAddRaw(m, 1, 7, 1), FrameFault);
  EXPECT_THROW(BandGet(m, 1, 0), FrameFault);
  m.BandWidth = 100;
  EXPECT_THROW(BandAddRaw(m, 200, 1, 1), FrameFault);  // past the 10024 values
  EXPECT_THROW(BandGet(m, 765, 2), FrameFault);        // column past the last freedom
}

}  // namespace
}  // namespace zorvan::frame
