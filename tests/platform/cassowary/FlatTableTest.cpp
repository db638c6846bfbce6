#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "cassowary/PagedArray.hpp"
#include "cassowary/SlotSet.hpp"
#include "cassowary/SymbolMap.hpp"

namespace vyn {
namespace {

void checkAgainstOrderedContainers(std::uint32_t keys) {
    std::mt19937 random(7);
    SymbolMap<int> map;
    std::map<std::uint32_t, int> expectedMap;
    SlotSet set;
    std::set<std::uint32_t> expectedSet;
    for (int step = 0; step < 20000; ++step) {
        std::uint32_t key = std::uniform_int_distribution<std::uint32_t>(1, keys)(random);
        Symbol symbol(key, Symbol::Kind::error);
        if (std::uniform_int_distribution<int>(0, 2)(random) == 0) {
            map.erase(symbol);
            expectedMap.erase(key);
            set.erase(key);
            expectedSet.erase(key);
        } else {
            map[symbol] += step;
            expectedMap[key] += step;
            if (expectedSet.insert(key).second) {
                set.insert(key, 1);
            }
        }
        if (step % 97 != 0) {
            continue;
        }
        std::map<std::uint32_t, int> actualMap;
        map.forEach([&](Symbol found, int value) { actualMap.emplace(found.id(), value); });
        ASSERT_EQ(actualMap, expectedMap) << "step " << step;
        ASSERT_EQ(map.size(), expectedMap.size());
        for (std::uint32_t id = 1; id <= keys; ++id) {
            const int* value = map.find(Symbol(id, Symbol::Kind::error));
            ASSERT_EQ(value != nullptr, expectedMap.contains(id)) << "step " << step << ", id " << id;
        }
        std::set<std::uint32_t> actualSet;
        set.forEach(
            [&](std::uint32_t slot) { EXPECT_TRUE(actualSet.insert(slot).second) << "twice: " << slot; });
        ASSERT_EQ(actualSet, expectedSet) << "step " << step;
    }
    set.clear();
    EXPECT_TRUE(set.empty());
    set.insert(keys, 1);
    std::vector<std::uint32_t> refilled;
    set.forEach([&](std::uint32_t slot) { refilled.push_back(slot); });
    EXPECT_THAT(refilled, ::testing::ElementsAre(keys));
}

// Random insertions and erasures over a small key range, so that probe runs collide, wrap around the end of
// the table and get shifted back by erasures; after each step the table must agree with an ordered one. With
// 40 keys the slot set stays a plain list; with 300 it becomes a hashed table.
TEST(FlatTableTest, SymbolMapAndSlotSetAgreeWithOrderedContainersThroughInsertsAndErasures) {
    for (std::uint32_t keys : {40U, 300U}) {
        SCOPED_TRACE("keys " + std::to_string(keys));
        checkAgainstOrderedContainers(keys);
    }
}
// A column that held thousands of slots and loses most of them is rebuilt smaller on the way down, and
// still holds exactly what is left, whatever order the slots leave in.
TEST(FlatTableTest, SlotSetKeepsItsMembersWhileItShrinks) {
    std::vector<std::uint32_t> slots(5000);
    std::iota(slots.begin(), slots.end(), 0U);
    std::shuffle(slots.begin(), slots.end(), std::mt19937(3));
    SlotSet set;
    for (std::uint32_t slot : slots) {
        set.insert(slot, 7);
    }
    std::set<std::uint32_t> expected(slots.begin(), slots.end());
    for (std::size_t left = slots.size(); left > 3; --left) {
        set.erase(slots[left - 1]);
        expected.erase(slots[left - 1]);
        if (left % 499 == 0 || left < 70) {
            std::set<std::uint32_t> actual;
            set.forEach([&](std::uint32_t slot) { actual.insert(slot); });
            ASSERT_EQ(actual, expected) << left - 1 << " left";
            ASSERT_EQ(set.size(), expected.size());
        }
    }
}

// Entries keep their values and their addresses while later pages are added.
TEST(FlatTableTest, PagedArrayKeepsEntriesInPlaceAcrossPages) {
    PagedArray<std::size_t, 16> array;
    array.append() = 0;
    const std::size_t* first = &array[0];
    for (std::size_t index = 1; index < 100; ++index) {
        array.append() = index * 3;
    }
    ASSERT_EQ(array.size(), 100U);
    EXPECT_EQ(&array[0], first);
    for (std::size_t index = 0; index < array.size(); ++index) {
        ASSERT_EQ(array[index], index * 3) << "index " << index;
    }
}

}  // namespace
}  // namespace vyn
