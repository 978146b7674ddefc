/*
 * Maps property names to the members of one StrokeValues through small constant tables, one for
 * each value type. The setters go through Store() and the by-name getters through Load(), and both
 * look the name up with Find(). The argument's type picks the table, so a known name given with
 * another type's value is simply not found and nothing is written.
 */
#include "paint/StrokeMaterial.h"

#include <utility>

namespace Plumwick {

namespace {
// T is the member's exact type, so a row that pairs a name with a member of another type does not
// compile.
template <class T>
using Slot = std::pair<std::string_view, T StrokeValues::*>;

constexpr Slot<const RegionMask*> kMasks[] = {{"_MaskTex", &StrokeValues::MaskTex}};
constexpr Slot<const OutlinePicture*> kOutlines[] = {{"_OutlineTex", &StrokeValues::OutlineTex}};
constexpr Slot<const engine::Image*> kImages[] = {{"_BrushTex", &StrokeValues::BrushTex},
                                                  {"_PatterneTex", &StrokeValues::PatterneTex}};
constexpr Slot<engine::Vec4> kVectors[] = {{"_FirstPos", &StrokeValues::FirstPos},
                                           {"_From", &StrokeValues::From},
                                           {"_To", &StrokeValues::To},
                                           {"_Size", &StrokeValues::Size}};
constexpr Slot<engine::Color> kColors[] = {{"_Color", &StrokeValues::Color}};
constexpr Slot<float> kFloats[] = {{"_Rad", &StrokeValues::Rad},
                                   {"_Rotation", &StrokeValues::Rotation},
                                   {"_PlayMode", &StrokeValues::PlayMode}};

// Linear search with an exact, case-sensitive match: "Rad" does not find "_Rad". N comes from the
// array, so a new row needs no other change here.
template <class T, size_t N>
T StrokeValues::* Find(const Slot<T> (&slots)[N], std::string_view name) {
  for (const Slot<T>& slot : slots)
    if (slot.first == name) return slot.second;
  return nullptr;
}

// A null texture counts as a successful store, which is how a texture is unbound. The caller needs
// a typed null pointer for that, because a bare nullptr fits all three SetTexture() overloads
// equally.
template <class T, size_t N>
bool Store(StrokeValues& values, const Slot<T> (&slots)[N], std::string_view name, T value) {
  T StrokeValues::* member = Find(slots, name);
  if (!member) return false;
  values.*member = value;
  return true;
}

template <class T, size_t N>
T Load(const StrokeValues& values, const Slot<T> (&slots)[N], std::string_view name) {
  T StrokeValues::* member = Find(slots, name);
  // T{} is a null pointer for textures and 0 for floats, so a caller cannot tell an unknown name
  // from a value that was never set.
  return member ? values.*member : T{};
}
}  // namespace

bool StrokeMaterial::SetTexture(std::string_view name, const RegionMask* mask) {
  return Store(values_, kMasks, name, mask);
}
bool StrokeMaterial::SetTexture(std::string_view name, const OutlinePicture* outline) {
  return Store(values_, kOutlines, name, outline);
}
bool StrokeMaterial::SetTexture(std::string_view name, const engine::Image* texture) {
  return Store(values_, kImages, name, texture);
}
bool StrokeMaterial::SetVector(std::string_view name, engine::Vec4 value) {
  return Store(values_, kVectors, name, value);
}
bool StrokeMaterial::SetColor(std::string_view name, engine::Color value) {
  return Store(values_, kColors, name, value);
}
bool StrokeMaterial::SetFloat(std::string_view name, float value) {
  return Store(values_, kFloats, name, value);
}

engine::Vec4 StrokeMaterial::GetVector(std::string_view name) const { return Load(values_, kVectors, name); }
engine::Color StrokeMaterial::GetColor(std::string_view name) const { return Load(values_, kColors, name); }
float StrokeMaterial::GetFloat(std::string_view name) const { return Load(values_, kFloats, name); }
const RegionMask* StrokeMaterial::GetMask(std::string_view name) const { return Load(values_, kMasks, name); }
const OutlinePicture* StrokeMaterial::GetOutline(std::string_view name) const {
  return Load(values_, kOutlines, name);
}
const engine::Image* StrokeMaterial::GetImage(std::string_view name) const { return Load(values_, kImages, name); }

}  // namespace Plumwick
