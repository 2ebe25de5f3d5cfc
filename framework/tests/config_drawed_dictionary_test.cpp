#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/config/drawed_dictionary.h"

namespace {

using Dict = DrawedDictionary::Dictionary<int, std::string>;

TEST(DrawedDictionary, RebuildKeepsTheFirstOfEqualKeys) {
    Dict d;
    d.AddNull(1, "a");
    d.AddNull(2, "b");
    d.AddNull(1, "c");
    d.UpdateDictionary();
    EXPECT_EQ(d.keys(), (std::vector<int>{1, 2}));
    EXPECT_EQ(d.values(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(d[1], "a");
    EXPECT_EQ(d[9], "");  // missing keys read as the default and are not added
    EXPECT_EQ(d.map().size(), 2u);
}

TEST(DrawedDictionary, AddRemoveAndIndexerKeepBothForms) {
    Dict d;
    d.Add(3, "x");
    d.Add(1, "y");
    d.Add(3, "z");  // existing key: unchanged
    EXPECT_EQ(d.keys(), (std::vector<int>{3, 1}));  // insertion order
    EXPECT_EQ(d[3], "x");

    d.Set(3, "w");
    EXPECT_EQ(d[3], "w");
    EXPECT_EQ(d.values()[0], "x");  // the lists follow on the next rebuild
    d.Add(5, "v");
    EXPECT_EQ(d.values(), (std::vector<std::string>{"w", "y", "v"}));

    d.Remove(1);
    EXPECT_EQ(d.keys(), (std::vector<int>{3, 5}));
    d.RemoveID(0);
    EXPECT_EQ(d.keys(), (std::vector<int>{5}));
    d.RemoveID(7);  // out of range: nothing
    EXPECT_EQ(d.keys().size(), 1u);
}

}  // namespace
