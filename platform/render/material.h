/*
 * Stores shader properties by name, in one map per value type. Material holds the full set
 * together with its keywords, and MaterialPropertyBlock holds just colour and float overrides.
 * Setters add or replace an entry, and getters return a default for a name that was never set, so
 * asking whether a property exists needs the Has methods.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/math/color.h"
#include "platform/math/vector4.h"

namespace platform {

// A shader name with its property values. Shared between renderers unless a
// renderer asks for its own copy (Renderer::material()).
class Material {
public:
    // In the initialisers the inner name and shader are the parameters, which are moved into the
    // members.
    explicit Material(std::string shader = "Standard", std::string name = "Material")
        : name(std::move(name)), shader(std::move(shader)) {}

    std::string name;
    std::string shader;
    int renderQueue = 2000;

    // Shorthand for the "_Color" property, so it gives white until that is set.
    [[nodiscard]] Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }

    // Values of different types do not collide: setting "_X" as a colour and as a float keeps
    // both, each found by its own getter.
    void SetColor(const std::string& property, const Color& c) { colors_[property] = c; }
    [[nodiscard]] Color GetColor(const std::string& property) const;
    void SetFloat(const std::string& property, float v) { floats_[property] = v; }
    [[nodiscard]] float GetFloat(const std::string& property) const;
    void SetVector(const std::string& property, const Vector4& v) { vectors_[property] = v; }
    [[nodiscard]] Vector4 GetVector(const std::string& property) const;
    // The texture is held as a string, not as image data; an unset one reads as an empty string.
    void SetTexture(const std::string& property, std::string texture) { textures_[property] = std::move(texture); }
    [[nodiscard]] std::string GetTexture(const std::string& property) const;
    [[nodiscard]] bool HasProperty(const std::string& property) const;

    // Keywords form a set, not a count: enabling twice and disabling once leaves the keyword off.
    void EnableKeyword(const std::string& k) { keywords_.insert(k); }
    void DisableKeyword(const std::string& k) { keywords_.erase(k); }
    [[nodiscard]] bool IsKeywordEnabled(const std::string& k) const { return keywords_.count(k) != 0; }

    // A copy named "<name> (Instance)", as a renderer's own material is.
    [[nodiscard]] std::shared_ptr<Material> Instance() const;

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, std::string> textures_;
    std::set<std::string> keywords_;
};

// Per-renderer overrides that leave the shared material untouched.
class MaterialPropertyBlock {
public:
    void SetColor(const std::string& property, const Color& c) { colors_[property] = c; }
    [[nodiscard]] Color GetColor(const std::string& property) const;
    void SetFloat(const std::string& property, float v) { floats_[property] = v; }
    [[nodiscard]] float GetFloat(const std::string& property) const;
    [[nodiscard]] bool HasColor(const std::string& property) const { return colors_.count(property) != 0; }
    // True only when neither map has an entry; an override equal to the default still counts as
    // one.
    [[nodiscard]] bool isEmpty() const { return colors_.empty() && floats_.empty(); }
    void Clear() {
        colors_.clear();
        floats_.clear();
    }

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
};

}  // namespace platform
