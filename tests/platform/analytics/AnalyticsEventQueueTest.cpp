/*
 * Checks that an event queue kept in a file is the same when a new queue opens that file. The
 * tests change the file through one queue inside a block, whose end destroys that queue, and then
 * read it back with reopened(), so the second look can only come from disk.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "analytics/AnalyticsEventQueue.hpp"
#include "foundation/AtomicFile.hpp"
#include "support/TemporaryDirectory.hpp"

namespace vyn {
namespace {

using ::testing::ElementsAre;

class AnalyticsEventQueueTest : public ::testing::Test {
protected:
    std::vector<std::string> reopened(std::size_t capacity = 3) const {
        AnalyticsEventQueue queue(file, capacity);
        return queue.front(queue.size());
    }

    std::size_t fileLines() const {
        std::ifstream in(file);
        return static_cast<std::size_t>(std::count(std::istreambuf_iterator<char>(in), {}, '\n'));
    }

    test::TemporaryDirectory directory;
    // Initialised from the directory, which must therefore be declared first.
    std::filesystem::path file = directory.path() / "queue" / "events.jsonl";
};

TEST_F(AnalyticsEventQueueTest, ARestartFindsTheQueueAsItWasAfterPushesDropsAndRemovals) {
    {
        AnalyticsEventQueue queue(file, 3);
        for (const char* event : {"{\"a\":1}", "{\"b\":2}", "{\"c\":3}", "{\"d\":4}"}) {
            queue.push(event);
        }
        // With room for three, pushing d drops a. Removing two then takes b and c, and e joins d.
        EXPECT_EQ(queue.droppedCount(), 1U);
        queue.popFront(2);
        queue.push("{\"e\":5}");
        EXPECT_THAT(queue.front(10), ElementsAre("{\"d\":4}", "{\"e\":5}"));
    }
    EXPECT_THAT(reopened(), ElementsAre("{\"d\":4}", "{\"e\":5}"));

    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600U);
}

TEST_F(AnalyticsEventQueueTest, ATornLastLineIsSkippedAndTheNextEventStartsALineOfItsOwn) {
    std::filesystem::create_directories(file.parent_path());
    // The -1 line takes one event off the front, so a is gone and b stays. The last line breaks
    // off without a line break.
    ASSERT_TRUE(AtomicFile::write(file, "{\"a\":1}\n-1\n{\"b\":2}\n{\"c\":"));
    {
        AnalyticsEventQueue queue(file, 3);
        EXPECT_THAT(queue.front(10), ElementsAre("{\"b\":2}"));
        // If this were appended straight to the torn text, both would form one unreadable line and
        // d would be lost on reopening.
        queue.push("{\"d\":4}");
    }
    EXPECT_THAT(reopened(), ElementsAre("{\"b\":2}", "{\"d\":4}"));
}

TEST_F(AnalyticsEventQueueTest, TheJournalIsCompactedSoItStaysBoundedByTheCapacity) {
    constexpr std::size_t kCapacity = 5;
    std::vector<std::string> expected;
    {
        AnalyticsEventQueue queue(file, kCapacity);
        for (int i = 0; i < 200; ++i) {
            queue.push("{\"n\":" + std::to_string(i) + "}");
            if (i % 3 == 2) {
                queue.popFront(2);
            }
            // Removals add to the journal too, so without compaction 200 pushes would go far past
            // these 10 lines.
            EXPECT_LE(fileLines(), 2 * kCapacity);
        }
        expected = queue.front(kCapacity);
    }
    // Pushing 197 onto the full 192 to 196 drops 192, the removal after it takes 193 and 194, and
    // 198 and 199 fill the queue again.
    EXPECT_THAT(expected,
                ElementsAre("{\"n\":195}", "{\"n\":196}", "{\"n\":197}", "{\"n\":198}", "{\"n\":199}"));
    EXPECT_EQ(reopened(kCapacity), expected);
}

}  // namespace
}  // namespace vyn
