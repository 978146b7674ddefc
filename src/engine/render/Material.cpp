/*
 * Keeps named material properties in one list, where each entry carries a kind tag beside its
 * texture and vector storage. Setters go through Slot, which reuses or appends an entry, and
 * getters go through Find and check the kind before reading. A value stored as another kind
 * therefore reads like a missing one and yields the fallback, or null for a texture.
 */
#include "engine/render/Material.h"

#include <cmath>

namespace engine {

const Material::Property* Material::Find(std::string_view property) const {
  for (const auto& p : properties_)
    if (p.name == property) return &p;
  return nullptr;
}

// A name holds one value; setting it with another kind replaces the old value.
Material::Property& Material::Slot(std::string_view property, Kind kind) {
  for (auto& p : properties_)
    if (p.name == property) {
      p.kind = kind;
      // Releases the old texture even when the new kind is a number, so the entry does not keep it
      // alive.
      p.texture.reset();
      return p;
    }
  properties_.push_back({std::string(property), kind, nullptr, {}});
  // The setters write through this reference at once and do not keep it.
  return properties_.back();
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  Slot(property, Kind::Texture).texture = std::move(texture);
}

void Material::SetColor(std::string_view property, Color value) {
  // Colours share the Vector kind, so GetVector can read a value set here, and GetColor one set by
  // SetVector.
  Slot(property, Kind::Vector).value = {value.r, value.g, value.b, value.a};
}

void Material::SetVector(std::string_view property, Vec4 value) {
  Slot(property, Kind::Vector).value = value;
}

void Material::SetFloat(std::string_view property, float value) {
  Slot(property, Kind::Float).value = {value, 0, 0, 0};
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  const Property* p = Find(property);
  return p && p->kind == Kind::Texture ? p->texture : nullptr;
}

Color Material::GetColor(std::string_view property, Color fallback) const {
  const Property* p = Find(property);
  if (!p || p->kind != Kind::Vector) return fallback;
  return {p->value.x, p->value.y, p->value.z, p->value.w};
}

Vec4 Material::GetVector(std::string_view property, Vec4 fallback) const {
  const Property* p = Find(property);
  return p && p->kind == Kind::Vector ? p->value : fallback;
}

float Material::GetFloat(std::string_view property, float fallback) const {
  const Property* p = Find(property);
  return p && p->kind == Kind::Float ? p->value.x : fallback;
}

int Material::GetInt(std::string_view property, int fallback) const {
  const Property* p = Find(property);
  // Integers are stored as floats and rounded to the nearest, halves away from zero: 2.6 gives 3
  // and -2.5 gives -3.
  return p && p->kind == Kind::Float ? static_cast<int>(std::lround(p->value.x)) : fallback;
}

}  // namespace engine
