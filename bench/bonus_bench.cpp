// The rope arrow's tube rebuilt from 200 points, as every physics step of the
// flight rebuilds it (the first build grows the shared lists; the rest must
// not allocate).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "bonus/level2/cylinder_generator.h"
#include "platform/render/mesh.h"
#include "allocation_count.h"

namespace {

void BM_RopeTubeFrom200Points(benchmark::State& state) {
    std::vector<platform::Vector3> points;
    for (int i = 0; i < 200; ++i) points.push_back({0, 6 + 0.3f * std::sin(0.1f * i), 0.3f * i});
    std::shared_ptr<platform::Mesh> mesh;
    // The first two builds grow the shared lists and the mesh's own.
    BonusLevel2::CylinderGenerator::CreateMesh(mesh, points, 10, 0.03f);
    BonusLevel2::CylinderGenerator::CreateMesh(mesh, points, 10, 0.03f);
    const long before = allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        points.back().y += 1e-4f;
        BonusLevel2::CylinderGenerator::CreateMesh(mesh, points, 10, 0.03f);
        benchmark::DoNotOptimize(mesh->vertices.data());
    }
    state.counters["allocations"] = static_cast<double>(allocations.load(std::memory_order_relaxed) - before);
}
BENCHMARK(BM_RopeTubeFrom200Points);

}  // namespace

BENCHMARK_MAIN();
