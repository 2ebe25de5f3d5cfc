/*
 * Reads material and property-block values through one shared lookup that returns a per-type
 * default for unset names.
 */
#include "platform/render/material.h"

namespace platform {

namespace {
template <class M, class V>
V Lookup(const M& map, const std::string& key, V fallback) {
    // Uses find because operator[] would insert the missing key, and HasProperty would then report
    // it as set.
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}
}  // namespace

Color Material::GetColor(const std::string& p) const { return Lookup(colors_, p, Color::White()); }
float Material::GetFloat(const std::string& p) const { return Lookup(floats_, p, 0.0f); }
Vector4 Material::GetVector(const std::string& p) const { return Lookup(vectors_, p, Vector4{}); }
std::string Material::GetTexture(const std::string& p) const { return Lookup(textures_, p, std::string()); }
bool Material::HasProperty(const std::string& p) const {
    return colors_.count(p) || floats_.count(p) || vectors_.count(p) || textures_.count(p);
}

std::shared_ptr<Material> Material::Instance() const {
    // Copies every property, keyword and the render queue, so later changes to either material do
    // not reach the other.
    auto copy = std::make_shared<Material>(*this);
    copy->name = name + " (Instance)";
    return copy;
}

// Unset colours are clear here but white on a Material; HasColor tells unset from set.
Color MaterialPropertyBlock::GetColor(const std::string& p) const { return Lookup(colors_, p, Color::Clear()); }
float MaterialPropertyBlock::GetFloat(const std::string& p) const { return Lookup(floats_, p, 0.0f); }

}  // namespace platform
