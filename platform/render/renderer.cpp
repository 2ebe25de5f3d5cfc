/*
 * Keeps a renderer's materials, colour overrides and blend-shape weights, and works out its colour
 * and world bounds on request. The setters store shared materials and clear a flag; the next
 * materials() or material() call replaces each non-null entry with its own instance and sets the
 * flag again. Colour reads never trigger that copying.
 */
#include "platform/render/renderer.h"

#include "platform/core/game_object.h"

namespace platform {

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    instanced_ = false;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty())
        materials_.push_back(std::move(m));
    else
        materials_.front() = std::move(m);
    // The next materials() call instances the whole list again, including slots this call left
    // alone.
    instanced_ = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    if (!instanced_) {
        for (auto& m : materials_)
            if (m) m = m->Instance();
        instanced_ = true;
    }
    return materials_;
}

Material* Renderer::material() {
    if (materials_.empty()) materials_.push_back(std::make_shared<Material>());
    return materials().front().get();
}

Color Renderer::EffectiveColor(const std::string& property) const {
    if (block_.HasColor(property)) return block_.GetColor(property);
    return materials_.empty() || !materials_.front() ? Color::White() : materials_.front()->GetColor(property);
}

Color Renderer::ShownColor() const {
    static const std::string kBase = "_BaseColor", kColor = "_Color";
    if (block_.HasColor(kBase)) return block_.GetColor(kBase);
    // Both block names come before the material, so a block with only _Color beats a material's
    // _BaseColor.
    if (block_.HasColor(kColor)) return block_.GetColor(kColor);
    const Material* m = materials_.empty() ? nullptr : materials_.front().get();
    if (m && m->HasProperty(kBase)) return m->GetColor(kBase);
    return m ? m->GetColor(kColor) : Color::White();
}

Bounds Renderer::bounds() const {
    const Transform& t = transform();
    // Starts as a point and grows over all eight corners, since rotation can make any of them
    // outermost.
    Bounds b(t.TransformPoint(localBounds.center), Vector3{});
    const Vector3 e = localBounds.extents;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs: i = 5 (binary 101) gives +x, -y, +z.
        const Vector3 corner{i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z};
        b.Encapsulate(t.TransformPoint(localBounds.center + corner));
    }
    return b;
}

bool Renderer::isVisible() const { return enabled() && gameObject().activeInHierarchy(); }

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < static_cast<int>(weights_.size()) ? weights_[index] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0) return;
    // Setting index 3 on an empty list stores four weights, the first three zero.
    if (index >= static_cast<int>(weights_.size())) weights_.resize(index + 1, 0.0f);
    weights_[index] = weight;
}

}  // namespace platform
