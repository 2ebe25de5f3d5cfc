/*
 * Matches a state snapshot against names and tags by comparing hashes.
 */
#include "platform/animation/animator_state_info.h"

#include "platform/animation/animator.h"

namespace platform {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    // Without this check, a name hashing to 0 would match an empty snapshot.
    if (shortNameHash == 0 && fullPathHash == 0) return false;
    const int h = Animator::StringToHash(name);
    return h == shortNameHash || h == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    return shortNameHash != 0 && Animator::StringToHash(tag) == tagHash;
}

}  // namespace platform
