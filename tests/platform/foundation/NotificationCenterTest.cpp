#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "dispatch/DispatchQueue.hpp"
#include "dispatch/RunLoop.hpp"
#include "foundation/NotificationCenter.hpp"

namespace vyn {
namespace {

using testing::ElementsAre;

class Listener : public NSObject {
public:
    void received(const Notification& notification) { names.push_back(notification.name); }
    std::vector<std::string> names;
};

TEST(NotificationCenterTest, DeliversSynchronouslyInRegistrationOrderWithOrderedUserInfo) {
    NotificationCenter center;
    std::vector<std::string> calls;
    std::optional<NotificationValue::Dictionary> seen;
    auto first = center.addObserver("KLP_API_RESPONSE", nullptr, nullptr, [&](const Notification& n) {
        calls.push_back("first");
        seen = n.userInfo;
    });
    auto second = center.addObserver(std::nullopt, nullptr, nullptr,
                                     [&](const Notification&) { calls.push_back("any"); });
    auto other = center.addObserver("AUTH_EXPIRED", nullptr, nullptr,
                                    [&](const Notification&) { calls.push_back("other"); });

    NotificationValue::Dictionary info{{"url", "https://example.test/home"},
                                       {"status", 200},
                                       {"ratio", 0.5},
                                       {"ok", true},
                                       {"missing", nullptr},
                                       {"header", NotificationValue::Dictionary{{"b", "2"}, {"a", "1"}}},
                                       {"list", NotificationValue::List{1, "two"}}};
    center.post("KLP_API_RESPONSE", nullptr, info);

    EXPECT_THAT(calls, ElementsAre("first", "any"));
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(*seen, info);
    std::vector<std::string> keys;
    for (const auto& [key, value] : *seen) {
        keys.push_back(key);
    }
    EXPECT_THAT(keys, ElementsAre("url", "status", "ratio", "ok", "missing", "header", "list"));
    const auto* header = seen->find("header")->dictionaryValue();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->begin()->first, "b");
    EXPECT_TRUE(seen->find("missing")->isNull());
    EXPECT_EQ(*seen->find("status")->integerValue(), 200);
}

TEST(NotificationCenterTest, PostWithoutUserInfoDeliversNone) {
    NotificationCenter center;
    bool hadInfo = true;
    std::shared_ptr<NSObject> sender = std::make_shared<NSObject>();
    std::shared_ptr<NSObject> seenObject = sender;
    auto token = center.addObserver("AUTH_EXPIRED", nullptr, nullptr, [&](const Notification& n) {
        hadInfo = n.userInfo.has_value();
        seenObject = n.object;
    });
    center.post("AUTH_EXPIRED");
    EXPECT_FALSE(hadInfo);
    EXPECT_EQ(seenObject, nullptr);
}

TEST(NotificationCenterTest, ObjectFilterMatchesOnlyThatSender) {
    NotificationCenter center;
    auto sender = std::make_shared<NSObject>();
    auto stranger = std::make_shared<NSObject>();
    int count = 0;
    auto token = center.addObserver("tick", sender, nullptr, [&](const Notification&) { ++count; });
    center.post("tick", stranger);
    center.post("tick");
    center.post("tick", sender);
    EXPECT_EQ(count, 1);
}

TEST(NotificationCenterTest, RemovingByTokenStopsDelivery) {
    NotificationCenter center;
    int count = 0;
    auto token = center.addObserver("tick", nullptr, nullptr, [&](const Notification&) { ++count; });
    center.post("tick");
    center.removeObserver(token);
    center.post("tick");
    EXPECT_EQ(count, 1);
}

TEST(NotificationCenterTest, RemovalByNameKeepsTheObserversOtherRegistrations) {
    NotificationCenter center;
    auto listener = std::make_shared<Listener>();
    center.addObserver(listener, &Listener::received, "a");
    center.addObserver(listener, &Listener::received, "b");
    center.removeObserver(listener, std::string("a"));
    center.post("a");
    center.post("b");
    EXPECT_THAT(listener->names, ElementsAre("b"));
}

TEST(NotificationCenterTest, ObserverRemovedDuringDeliveryIsNotCalledAfterwards) {
    NotificationCenter center;
    std::vector<std::string> calls;
    std::shared_ptr<NSObject> second;
    auto first = center.addObserver("tick", nullptr, nullptr, [&](const Notification&) {
        calls.push_back("first");
        center.removeObserver(second);
        // Added now: only later notifications reach it.
        center.addObserver("tick", nullptr, nullptr, [&](const Notification&) { calls.push_back("late"); });
    });
    second =
        center.addObserver("tick", nullptr, nullptr, [&](const Notification&) { calls.push_back("second"); });
    center.post("tick");
    EXPECT_THAT(calls, ElementsAre("first"));
}

TEST(NotificationCenterTest, ObserverMayRemoveItselfWhileBeingCalled) {
    NotificationCenter center;
    int count = 0;
    std::shared_ptr<NSObject> token;
    token = center.addObserver("tick", nullptr, nullptr, [&](const Notification&) {
        ++count;
        center.removeObserver(token);
    });
    center.post("tick");
    center.post("tick");
    EXPECT_EQ(count, 1);
}

TEST(NotificationCenterTest, DeadObserversAreNeverCalled) {
    NotificationCenter center;
    auto listener = std::make_shared<Listener>();
    int blockCalls = 0;
    center.addObserver(listener, &Listener::received, "tick");
    center.addObserver(
        listener, [&](const Notification&) { ++blockCalls; }, "tick");
    std::weak_ptr<Listener> weak = listener;
    listener.reset();
    EXPECT_TRUE(weak.expired());
    center.post("tick");
    EXPECT_EQ(blockCalls, 0);
}

TEST(NotificationCenterTest, ThrowingObserverDoesNotStopTheOthers) {
    NotificationCenter center;
    int count = 0;
    auto a = center.addObserver("tick", nullptr, nullptr,
                                [](const Notification&) { throw std::runtime_error("boom"); });
    auto b = center.addObserver("tick", nullptr, nullptr, [&](const Notification&) { ++count; });
    center.post("tick");
    EXPECT_EQ(count, 1);
}

TEST(NotificationCenterTest, QueueObserverGetsItsBlockThroughTheQueueNotInline) {
    NotificationCenter center;
    int count = 0;
    auto token = center.addObserver("tick", nullptr, DispatchQueue::main(), [&](const Notification& n) {
        ++count;
        EXPECT_EQ(n.name, "tick");
    });
    center.post("tick");
    EXPECT_EQ(count, 0);
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return count == 1; }));
}

TEST(NotificationCenterTest, DefaultCenterIsOneInstance) {
    EXPECT_EQ(&NotificationCenter::defaultCenter(), &NotificationCenter::defaultCenter());
}

TEST(NotificationValueTest, DictionarySetReplacesInPlaceAndCopiesAreIndependent) {
    NotificationValue::Dictionary dictionary{{"a", 1}, {"b", 2}};
    dictionary.set("a", "one");
    dictionary.set("c", 3.5);
    NotificationValue value = dictionary;
    NotificationValue copy = value;
    dictionary.set("b", false);

    const auto* stored = copy.dictionaryValue();
    ASSERT_NE(stored, nullptr);
    std::vector<std::string> keys;
    for (const auto& [key, element] : *stored) {
        keys.push_back(key);
    }
    EXPECT_THAT(keys, ElementsAre("a", "b", "c"));
    EXPECT_EQ(*stored->find("a")->stringValue(), "one");
    EXPECT_EQ(*stored->find("b")->integerValue(), 2);
    EXPECT_EQ(value, copy);
    EXPECT_NE(NotificationValue(1), NotificationValue(1.0));
    EXPECT_EQ(NotificationValue(1).numberValue(), 1.0);
}

}  // namespace
}  // namespace vyn
