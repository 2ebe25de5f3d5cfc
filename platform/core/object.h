#pragma once

#include <cstdint>
#include <memory>

namespace platform {

class World;

// Shared cell that a weak handle reads; it is cleared when its object is freed,
// so every handle that names a destroyed object tests as null.
struct ObjectCell {
    class Object* object = nullptr;
};

// Base of scene objects and components.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    [[nodiscard]] std::uint64_t GetInstanceID() const noexcept { return id_; }
    [[nodiscard]] const std::shared_ptr<ObjectCell>& cell() const noexcept { return cell_; }
    // True between Destroy() and the end of the frame that frees it.
    [[nodiscard]] bool IsPendingDestroy() const noexcept { return pendingDestroy_; }

private:
    friend class World;
    std::shared_ptr<ObjectCell> cell_;
    std::uint64_t id_;
    bool pendingDestroy_ = false;
};

}  // namespace platform
