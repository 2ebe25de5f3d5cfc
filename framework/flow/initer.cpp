#include "framework/flow/initer.h"

namespace {

// Index-based with the size read at every step: entries a step appends are reached too.
template <class Step>
void RunAll(std::vector<platform::Ref<InitObject>>& list, Step step) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (InitObject* o = list[i].get()) step(*o);
}

}  // namespace

void Initer::Start() {
    RunAll(startables, [](InitObject& o) { o.StartObject(); });
    RunAll(startablescustom, [](InitObject& o) { o.StartObject(); });
    RunAll(startables, [](InitObject& o) { o.AfterStart(); });
    RunAll(startablescustom, [](InitObject& o) { o.AfterStart(); });
}
