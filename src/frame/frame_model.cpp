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
  // The bands keep their memory, so that repeated calculations neither
  // allocate nor accumulate.
  TBandMatrix band = std::move(model.Band), assembled = std::move(model.Assembled);
  band.Clear();
  assembled.Clear();
  model = TFrameModel{};
  model.Band = std::move(band);
  model.Assembled = std::move(assembled);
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
