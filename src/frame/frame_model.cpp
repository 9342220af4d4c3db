#include "frame/frame_model.h"

namespace zorvan::frame {

namespace {

enum class Position { FixedDiagonal, FixedZero, Stored };

std::size_t BandIndex(const TFrameModel& model, int i, int d) {
  const long index = static_cast<long>(i - 1) * model.BandWidth + d;
  if (i < 1 || d < 1 || d > model.BandWidth || index > kBandCapacity)
    throw FrameFault("band position outside the band store");
  return static_cast<std::size_t>(index);
}

Position Classify(const TFrameModel& model, int i, int d) {
  const int j = i + d - 1;
  if (i < 1 || d < 1 || j > kMaxFreedoms) throw FrameFault("freedom outside the model");
  if (model.Fixed[static_cast<std::size_t>(i)] == 1)
    return d == 1 ? Position::FixedDiagonal : Position::FixedZero;
  if (model.Fixed[static_cast<std::size_t>(j)] == 1) return Position::FixedZero;
  return Position::Stored;
}

}  // namespace

TFrameModel& FrameModel() {
  static TFrameModel model;
  return model;
}

void InitFrameModel(TFrameModel& model) { model = TFrameModel{}; }

void ReleaseFrameModel(TFrameModel&) {
  // The store is static and reused; the next calculation starts with
  // InitFrameModel, so there is nothing to free.
}

double BandGet(const TFrameModel& model, int i, int d) {
  switch (Classify(model, i, d)) {
    case Position::FixedDiagonal: return 1.0;
    case Position::FixedZero: return 0.0;
    case Position::Stored: break;
  }
  return model.Band[BandIndex(model, i, d)];
}

void BandSet(TFrameModel& model, int i, int d, double value) {
  if (Classify(model, i, d) == Position::Stored) model.Band[BandIndex(model, i, d)] = value;
}

void BandAdd(TFrameModel& model, int i, int d, double value) {
  if (Classify(model, i, d) == Position::Stored) model.Band[BandIndex(model, i, d)] += value;
}

void BandAddRaw(TFrameModel& model, int i, int d, double value) { model.Band[BandIndex(model, i, d)] += value; }

double BandGetRaw(const TFrameModel& model, int i, int d) { return model.Band[BandIndex(model, i, d)]; }

}  // namespace zorvan::frame
