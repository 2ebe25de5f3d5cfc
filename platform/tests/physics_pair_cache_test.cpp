#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <new>
#include <random>
#include <utility>
#include <vector>

#include "platform/physics/physics_bullet.h"

namespace platform::testing {
namespace {

using Uids = std::vector<std::pair<int, int>>;

// A pair's contacts stand-in: dropping it writes down which pair it was.
struct Contacts final : btCollisionAlgorithm {
    Contacts(const btCollisionAlgorithmConstructionInfo& info, Uids& dropped, std::pair<int, int> pair)
        : btCollisionAlgorithm(info), dropped_(dropped), pair_(pair) {}
    // Bullet destroys a pair's algorithm by calling its destructor when the pair is cleaned, which
    // makes this the point where a drop can be seen.
    ~Contacts() override { dropped_.push_back(pair_); }
    void processCollision(const btCollisionObjectWrapper*, const btCollisionObjectWrapper*, const btDispatcherInfo&,
                          btManifoldResult*) override {}
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray&) override {}
    Uids& dropped_;
    std::pair<int, int> pair_;
};

// The stand-ins live in the test's own storage.
struct Dispatcher final : btCollisionDispatcher {
    explicit Dispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {}
    // Bullet calls this after the destructor to release the memory. The base version would return
    // the block to its pool or heap, but these blocks belong to the test, so nothing may be freed
    // here.
    void freeCollisionAlgorithm(void*) override {}
};

// Keeps the order of the cache's array, so comparing two results also compares the order and not
// just the set of pairs.
Uids PairsOf(btOverlappingPairCache& cache) {
    Uids out;
    const btBroadphasePairArray& pairs = cache.getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) out.emplace_back(pairs[i].m_pProxy0->getUid(), pairs[i].m_pProxy1->getUid());
    return out;
}

// One world's cache as Bullet keeps it, the other with the removals' index:
// the same removals must leave the same pairs in the same order and drop the
// same contacts in the same order, however the pairs and the leavers fall.
TEST(PhysicsPairCacheTest, IndexedRemovalsEndAsTheScansDo) {
    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher(&config);
    btCollisionAlgorithmConstructionInfo info(&dispatcher, 0);
    struct Row {
        const char* name;
        int proxies, pairs, leaving;
        unsigned seed;
    };
    for (const Row row : {Row{"sparse", 40, 60, 10, 1}, Row{"dense, most leave", 30, 300, 25, 2},
                          Row{"a few crowded proxies", 50, 200, 3, 3}, Row{"all leave", 12, 40, 12, 4}}) {
        SCOPED_TRACE(row.name);
        std::vector<btBroadphaseProxy> proxies(static_cast<std::size_t>(row.proxies));
        for (std::size_t i = 0; i < proxies.size(); ++i) {
            // The hash and the order within a pair depend on the unique ids, so each proxy needs
            // its own.
            proxies[i].m_uniqueId = static_cast<int>(i) + 1;
            // -1 sets every bit of group and mask, so the filter rejects no pair.
            proxies[i].m_collisionFilterGroup = proxies[i].m_collisionFilterMask = -1;
        }
        // The standard library decides what the distribution and the shuffle make of a seed.
        // Results may differ between platforms, but both caches are fed from the same draws.
        std::mt19937 random(row.seed);
        std::uniform_int_distribution<int> pick(0, row.proxies - 1);
        btHashedOverlappingPairCache plain;
        PairCache indexed;
        Uids droppedPlain, droppedIndexed;
        std::vector<std::unique_ptr<unsigned char[]>> storage;
        auto attach = [&](btBroadphasePair* pair, Uids& log) {
            // A pair drawn twice comes back as the existing entry. Giving it a second algorithm
            // would lose the first one without a log entry.
            if (!pair || pair->m_algorithm) return;
            // The arrays release bytes only and run no Contacts destructor, so a log entry can
            // come only from a cache dropping its pair.
            storage.push_back(std::make_unique<unsigned char[]>(sizeof(Contacts)));
            pair->m_algorithm = new (storage.back().get())
                Contacts(info, log, {pair->m_pProxy0->getUid(), pair->m_pProxy1->getUid()});
        };
        for (int i = 0; i < row.pairs; ++i) {
            const int a = pick(random);
            const int b = pick(random);
            const bool holds = random() % 3 != 0;  // some pairs hold no contacts
            if (a == b) continue;
            btBroadphaseProxy* pa = &proxies[static_cast<std::size_t>(a)];
            btBroadphaseProxy* pb = &proxies[static_cast<std::size_t>(b)];
            btBroadphasePair* p = plain.addOverlappingPair(pa, pb);
            btBroadphasePair* q = indexed.addOverlappingPair(pa, pb);
            // The pair pointers are used at once, because the next addition may grow the array and
            // move its elements.
            if (holds) {
                attach(p, droppedPlain);
                attach(q, droppedIndexed);
            }
        }
        // Equal starting order is the precondition for everything compared below.
        ASSERT_EQ(PairsOf(plain), PairsOf(indexed));

        std::vector<btBroadphaseProxy*> leaving;
        for (auto& p : proxies) leaving.push_back(&p);
        std::shuffle(leaving.begin(), leaving.end(), random);
        leaving.resize(static_cast<std::size_t>(row.leaving));
        indexed.IndexPairsOf(leaving);
        // As a world removes an object: its contacts first, then its pairs.
        for (btBroadphaseProxy* p : leaving) {
            // Cleaning destroys the contacts but leaves the pairs in the array; the removal then
            // takes the pairs out. Removing a pair fills its gap with the last one, so the
            // remaining order depends on the exact sequence of removals.
            plain.cleanProxyFromPairs(p, &dispatcher);
            plain.removeOverlappingPairsContainingProxy(p, &dispatcher);
            indexed.cleanProxyFromPairs(p, &dispatcher);
            indexed.removeOverlappingPairsContainingProxy(p, &dispatcher);
        }
        indexed.DropIndex();
        EXPECT_EQ(PairsOf(plain), PairsOf(indexed));
        EXPECT_EQ(droppedPlain, droppedIndexed);
        // Guards against a run in which no contacts were dropped, where two empty logs would match
        // and prove nothing.
        EXPECT_FALSE(droppedPlain.empty());
        // Without the index it is Bullet's cache again.
        plain.removeOverlappingPairsContainingProxy(&proxies[0], &dispatcher);
        // This time there is no cleaning call first, so the removal itself has to drop any
        // contacts left, and the logs are compared once more.
        indexed.removeOverlappingPairsContainingProxy(&proxies[0], &dispatcher);
        EXPECT_EQ(PairsOf(plain), PairsOf(indexed));
        EXPECT_EQ(droppedPlain, droppedIndexed);
    }
}

}  // namespace
}  // namespace platform::testing
