#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/math/bounds.h"
#include "platform/render/material.h"

namespace platform {

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

// Draws nothing; keeps what would be drawn so game code and tests can read it.
class Renderer : public Component {
public:
    bool receiveShadows = true;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    int sortingOrder = 0;
    // Local bounds of the mesh; bounds() places them in the world.
    Bounds localBounds{Vector3{}, Vector3{1, 1, 1}};

    [[nodiscard]] const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    [[nodiscard]] std::shared_ptr<Material> sharedMaterial() const {
        return materials_.empty() ? nullptr : materials_.front();
    }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own copies, made on first use.
    [[nodiscard]] Material* material();
    [[nodiscard]] const std::vector<std::shared_ptr<Material>>& materials();

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    [[nodiscard]] bool HasPropertyBlock() const { return !block_.isEmpty(); }
    // The colour seen for a property: the block's override, else the material's.
    [[nodiscard]] Color EffectiveColor(const std::string& property = "_Color") const;
    // The colour a person sees: "_BaseColor" where the block or the material
    // sets one (lit materials colour through it), else "_Color".
    [[nodiscard]] Color ShownColor() const;

    [[nodiscard]] Bounds bounds() const;
    [[nodiscard]] bool isVisible() const;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    bool instanced_ = false;
    MaterialPropertyBlock block_;
};

class MeshRenderer final : public Renderer {
public:
    std::string mesh;
};

// A skinned mesh with blend-shape weights (0..100).
class SkinnedMeshRenderer final : public Renderer {
public:
    std::string mesh;
    std::vector<std::string> blendShapeNames;
    [[nodiscard]] float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    [[nodiscard]] int blendShapeCount() const { return static_cast<int>(blendShapeNames.size()); }

private:
    std::vector<float> weights_;
};

}  // namespace platform
