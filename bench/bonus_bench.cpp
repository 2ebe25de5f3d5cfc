// The rope arrow's tube rebuilt from 200 points, as every physics step of the
// flight rebuilds it (the first build grows the shared lists; the rest must
// not allocate).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bonus/level2/cylinder_generator.h"
#include "platform/render/mesh.h"

namespace {

void BM_RopeTubeFrom200Points(benchmark::State& state) {
    std::vector<platform::Vector3> points;
    for (int i = 0; i < 200; ++i) points.push_back({0, 6 + 0.3f * std::sin(0.1f * i), 0.3f * i});
    std::shared_ptr<platform::Mesh> mesh;
    BonusLevel2::CylinderGenerator::CreateMesh(mesh, points, 10, 0.03f);
    for (auto _ : state) {
        points.back().y += 1e-4f;
        BonusLevel2::CylinderGenerator::CreateMesh(mesh, points, 10, 0.03f);
        benchmark::DoNotOptimize(mesh->vertices.data());
    }
}
BENCHMARK(BM_RopeTubeFrom200Points);

}  // namespace

BENCHMARK_MAIN();
