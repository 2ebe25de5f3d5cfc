#pragma once

#include <memory>

namespace UCM {

// A consent step the caller waits for: done once the user has answered (or
// the layer closed); failed when it ended without an answer.
struct ConsentTask {
    bool done = false;
    bool failed = false;

    [[nodiscard]] static std::shared_ptr<ConsentTask> Completed() {
        auto task = std::make_shared<ConsentTask>();
        task->done = true;
        return task;
    }
};

}  // namespace UCM
