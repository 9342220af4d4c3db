#include "frame/frame_model.h"

namespace zorvan::frame {

namespace band_detail {
void OutsideTheModel() { throw FrameFault("band position outside the model"); }
}  // namespace band_detail

void TBandMatrix::OutsideTheStore() { throw FrameFault("band position outside the band store"); }

void TBandMatrix::Grow(std::size_t index) {
  if (index < 1 || index > kBandCapacity) OutsideTheStore();
  values_.resize(index + 1, 0.0);
}

TFrameModel& FrameModel() {
  static TFrameModel model;
  return model;
}

void InitFrameModel(TFrameModel& model) {
  model.NodeCount = model.ElementCount = model.MaterialCount = model.BandWidth = 0;
  for (auto* a : {&model.X, &model.Y, &model.E, &model.A, &model.J, &model.N, &model.M1, &model.T, &model.M2})
    a->fill(0.0);
  for (auto* a : {&model.ElemMaterial, &model.ElemNode1, &model.ElemNode2}) a->fill(0);
  model.Fixed.fill(0);
  for (auto* a : {&model.Displacement, &model.Load, &model.Work}) a->fill(0.0);
  // The bands keep their memory, so that repeated calculations neither
  // allocate nor accumulate.
  model.Band.Clear();
  model.Assembled.Clear();
}

void ReleaseFrameModel(TFrameModel&) {
  // The store is static and reused; the next calculation starts with
  // InitFrameModel, so there is nothing to free.
}

namespace {
std::size_t RawIndex(const TFrameModel& model, int i, int d) {
  if (i < 1 || d < 1 || d > model.BandWidth) band_detail::OutsideTheModel();
  return band_detail::Index(model, i, d);
}
}  // namespace

void BandAddRaw(TFrameModel& model, int i, int d, double value) { model.Band.At(RawIndex(model, i, d)) += value; }

double BandGetRaw(const TFrameModel& model, int i, int d) { return model.Band.Get(RawIndex(model, i, d)); }

}  // namespace zorvan::frame
