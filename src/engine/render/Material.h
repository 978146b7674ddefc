#pragma once
// A material: a named-value bag (textures, colours, floats, vectors by the names the system
// uses, such as "_MainTex", "_Color" or "_MaskTex") plus a blend mode and, optionally, the
// code that shades with those values. Renderers draw their geometry with the material's main
// texture, tinted by its main colour, in its blend mode. Materials are shared: renderers hold
// them by shared_ptr, so a change shows on every renderer that uses the material.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class Material;
class Texture;

// Code that shades with a material's values in place of a GPU shader. Graphics::Blit through
// a material with a shader calls Blit with the destination already the device's target (and
// no clip); the shader draws through the device, or writes CPU pixels and uploads them.
class Shader {
 public:
  virtual ~Shader() = default;
  virtual void Blit(const Material& material, Texture* source, RenderDevice& device) = 0;
};

class Material {
 public:
  Material() = default;
  explicit Material(std::string materialName, BlendMode blend = BlendMode::Alpha)
      : name(std::move(materialName)), blendMode(blend) {}

  std::string name;
  BlendMode blendMode = BlendMode::Alpha;
  std::shared_ptr<Shader> shader;

  // "_MainTex" and "_Color".
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
  Color color() const { return GetColor("_Color", Color::white()); }
  void SetColor(Color value) { SetColor("_Color", value); }

  bool HasProperty(std::string_view property) const { return Find(property) != nullptr; }
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  void SetColor(std::string_view property, Color value);
  void SetVector(std::string_view property, Vec4 value);
  void SetFloat(std::string_view property, float value);
  void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
  // Missing names (or names holding another kind of value) give the fallback.
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  Color GetColor(std::string_view property, Color fallback = Color::clear()) const;
  Vec4 GetVector(std::string_view property, Vec4 fallback = {}) const;
  float GetFloat(std::string_view property, float fallback = 0) const;
  int GetInt(std::string_view property, int fallback = 0) const;

 private:
  enum class Kind { Texture, Vector, Float };
  struct Property {
    std::string name;
    Kind kind;
    std::shared_ptr<Texture> texture;
    Vec4 value;
  };
  const Property* Find(std::string_view property) const;
  Property& Slot(std::string_view property, Kind kind);
  std::vector<Property> properties_;
};

}  // namespace engine
