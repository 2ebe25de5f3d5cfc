/*
 * Makes a new "Standard" material per call, so recolouring one result leaves the others alone.
 */
#include "content/paint.h"

#include "platform/render/material.h"

namespace content {

std::shared_ptr<platform::Material> Paint(const std::string& name, platform::Color color) {
    auto m = std::make_shared<platform::Material>("Standard", name);
    m->SetColor(color);
    return m;
}

}  // namespace content
