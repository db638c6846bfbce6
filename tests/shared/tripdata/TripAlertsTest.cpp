/*
 * Checks how a trip's alerts are fetched and how a filter of alert types decides which of them are
 * shown. A fetch stores the reply's headers, route and alerts, adds its types to those collected
 * so far and applies the default ones; toggling a type then changes the applied list, which
 * selects the filtered alerts. Types and filter entries build up on one object over several
 * fetches, so tests that need a known start create a new one. Type names come in two forms, the
 * serial name used in JSON and the entry name returned by name(), and the tests keep them apart.
 */
#include <gmock/gmock.h>

#include "ServerFixture.hpp"
#include "vyncore/VynCoreVYNTripAlertApiVM.hpp"
#include "vyncore/VynCoreVYNTripAlertVM.hpp"

namespace vyn {
namespace {

using test::LoopbackReply;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The json delimiter is needed because the text has a closing bracket followed by a quote after
// the 5, which would end a plain raw string. Only Overspeeding is a default, so o1 and o2 pass at
// first. Alert x1 uses the entry name RAPIDACC where the serial name HARD_ACCELERATION is
// expected, and so ends up without a type.
constexpr const char* kReply =
    R"json({"nav_header":"All Alerts (5)","nav_sub_header":"Trip of Monday","route":"_p~iF~ps|U",
    "alert_types":[
        {"title":"Harsh Braking","icon":"b","type":"HARD_BRAKING","is_default":false},
        {"title":"Overspeeding","icon":"o","type":"OVER_SPEEDING","is_default":true},
        {"title":"Rapid Acceleration","type":"HARD_ACCELERATION"}],
    "alerts":[
        {"title":"b1","alert_type":"HARD_BRAKING","severity":"HIGH"},
        {"title":"o1","alert_type":"OVER_SPEEDING","range_route":"abc"},
        {"title":"r1","alert_type":"HARD_ACCELERATION"},
        {"title":"x1","alert_type":"RAPIDACC"},
        {"title":"o2","alert_type":"OVER_SPEEDING","time":"10:00","location":{"lat":1}}]
})json";

using Filter = std::shared_ptr<VynCoreVYNAlertTypeVO>;

// The entry the reply marks as default, and what the screen's chips toggle.
Filter serverOverspeeding() {
    // Keep all four values equal to the entry in kReply: toggling compares by value, so if they
    // drifted apart it would append a second entry instead of removing the first.
    return std::make_shared<VynCoreVYNAlertTypeVO>("Overspeeding", "o",
                                                   VynCoreVYNTripAlertType::overspeeding(), true);
}
// Has an empty title, no icon and no default mark, so it equals another chip of the same type but
// not the reply's own entry for it.
Filter chip(std::shared_ptr<VynCoreVYNTripAlertType> type) {
    return std::make_shared<VynCoreVYNAlertTypeVO>("", std::nullopt, std::move(type), false);
}

class TripAlertsTest : public test::ServerFixture {
protected:
    // Fetches in real mode, where the completion must come through the loop and not inside the
    // call. An error is returned to the test rather than checked here, since some tests expect
    // one.
    std::shared_ptr<Answer> fetch(VynCoreVYNTripAlertVM& vm) {
        auto answer = std::make_shared<Answer>();
        vm.fetchAlertListCarEnvironment(testing(), false, record(answer));
        EXPECT_EQ(answer->calls, 0);
        await(*answer);
        return answer;
    }

    // Registers the reply and fetches it into a new object; the route and the id t1 must agree, or
    // the request would miss the registered reply.
    std::shared_ptr<VynCoreVYNTripAlertVM> fetched(const char* reply = kReply) {
        server.on("GET", "/trips/t1/alerts", LoopbackReply::json(reply));
        auto vm = std::make_shared<VynCoreVYNTripAlertVM>("t1");
        EXPECT_FALSE(fetch(*vm)->error);
        return vm;
    }

    // Keeps the order of the input, so comparing the result checks the order of the alerts as well
    // as their selection.
    static std::vector<std::string> titles(const std::vector<std::shared_ptr<VynCoreVYNAlertsVO>>& alerts) {
        std::vector<std::string> all;
        for (const auto& alert : alerts) {
            all.push_back(alert->title().value_or("<none>"));
        }
        return all;
    }

    // Each applied entry as "<title>/<type>".
    static std::vector<std::string> applied(const VynCoreVYNTripAlertVM& vm) {
        std::vector<std::string> all;
        const auto list = vm.appliedAlert();
        for (std::size_t i = 0; i < list->count(); ++i) {
            const auto entry = list->objectAtIndex(i);
            // name() gives the entry name, such as OVERSPEEDING, not the serial name
            // OVER_SPEEDING. A chip has an empty title, so it shows as "/HARDBRAKING".
            all.push_back(entry->title().value_or("<none>") + "/" +
                          (entry->type() ? entry->type()->name() : "<none>"));
        }
        return all;
    }
};

TEST_F(TripAlertsTest, TheFilterTogglesEntriesByValueAndSelectsAlertsByType) {
    struct Case {
        const char* name;
        std::vector<Filter> toggles;
        std::vector<std::string> applied;
        std::vector<std::string> filtered;
    };
    // Each case starts with Overspeeding applied. In the re-applying case the list becomes
    // Overspeeding and the chip, then the chip alone, then the chip and Overspeeding, while the
    // alerts remain b1, o1, o2 because their order comes from the reply. In the last case the
    // RAPIDACC chip lets r1 pass but not x1, which has no type.
    const std::vector<Case> cases = {
        {"the reply's default type starts applied", {}, {"Overspeeding/OVERSPEEDING"}, {"o1", "o2"}},
        {"an equal entry is removed", {serverOverspeeding()}, {}, {}},
        {"another type is appended, alerts stay in reply order",
         {chip(VynCoreVYNTripAlertType::hardbraking())},
         {"Overspeeding/OVERSPEEDING", "/HARDBRAKING"},
         {"b1", "o1", "o2"}},
        {"the chip of an applied type is another entry; each alert is listed once",
         {chip(VynCoreVYNTripAlertType::overspeeding())},
         {"Overspeeding/OVERSPEEDING", "/OVERSPEEDING"},
         {"o1", "o2"}},
        {"toggling twice restores the filter",
         {chip(VynCoreVYNTripAlertType::overspeeding()), chip(VynCoreVYNTripAlertType::overspeeding())},
         {"Overspeeding/OVERSPEEDING"},
         {"o1", "o2"}},
        {"the type stays applied through the chip",
         {serverOverspeeding(), chip(VynCoreVYNTripAlertType::overspeeding())},
         {"/OVERSPEEDING"},
         {"o1", "o2"}},
        {"re-applying moves an entry to the end",
         {chip(VynCoreVYNTripAlertType::hardbraking()), serverOverspeeding(), serverOverspeeding()},
         {"/HARDBRAKING", "Overspeeding/OVERSPEEDING"},
         {"b1", "o1", "o2"}},
        {"an entry without a type selects nothing", {serverOverspeeding(), chip(nullptr)}, {"/<none>"}, {}},
        {"alerts without a kind never pass",
         {chip(VynCoreVYNTripAlertType::rapidacc()), chip(VynCoreVYNTripAlertType::drivesafely())},
         {"Overspeeding/OVERSPEEDING", "/RAPIDACC", "/DRIVESAFELY"},
         {"o1", "r1", "o2"}},
    };
    for (const auto& c : cases) {
        // Toggles change the object, so sharing it would let one case's filter leak into the next.
        const auto vm = fetched();
        for (const auto& toggle : c.toggles) {
            vm->filterAppliedFilter(*toggle);
        }
        EXPECT_EQ(applied(*vm), c.applied) << c.name;
        EXPECT_EQ(titles(vm->filteredAlerts()), c.filtered) << c.name;
    }
}

TEST_F(TripAlertsTest, AFetchKeepsTheReplyAndAddsTheServersTypes) {
    const auto vm = fetched();
    EXPECT_EQ(vm->navHeader(), "All Alerts (5)");
    EXPECT_EQ(vm->navSubHeader(), "Trip of Monday");
    EXPECT_EQ(vm->route(), "_p~iF~ps|U");
    EXPECT_EQ(vm->alertTypes()->count(), 3U);
    // The first filtered alert is o1, not b1: b1 comes first in the reply, but its type is not
    // applied.
    const auto overspeeding = vm->filteredAlerts().at(0);
    EXPECT_EQ(overspeeding->rangeRoute(), "abc");
    EXPECT_EQ(overspeeding->type(), VynCoreVYNTripAlertType::overspeeding());
    EXPECT_EQ(server.lastRequest()->header("auth-token"), "token-1");
    EXPECT_EQ(server.lastRequest()->query.size(), 6U);

    // A second reply replaces the alerts but adds to the types, and applies every default entry again.
    server.on("GET", "/trips/t1/alerts",
              LoopbackReply::json(R"({"alert_types":[{"title":"HB","type":"HARD_BRAKING","is_default":true}],
                                      "alerts":[{"title":"b9","alert_type":"HARD_BRAKING"}]})"));
    EXPECT_FALSE(fetch(*vm)->error);
    // Three types from the first reply plus one make four. The defaults among them, Overspeeding
    // and HB, are appended to a filter that still holds Overspeeding from the first fetch, which
    // gives three entries.
    EXPECT_EQ(vm->alertTypes()->count(), 4U);
    EXPECT_THAT(applied(*vm),
                ElementsAre("Overspeeding/OVERSPEEDING", "Overspeeding/OVERSPEEDING", "HB/HARDBRAKING"));
    EXPECT_THAT(titles(vm->filteredAlerts()), ElementsAre("b9"));
    // A header missing from the reply reads as an empty string, a missing route as no value.
    EXPECT_EQ(vm->navHeader(), "");
    EXPECT_EQ(vm->route(), std::nullopt);

    vm->filterAppliedFilter(*serverOverspeeding());  // only the first of two equal entries goes
    EXPECT_THAT(applied(*vm), ElementsAre("Overspeeding/OVERSPEEDING", "HB/HARDBRAKING"));

    // No types in the reply: the defaults already collected are applied once more.
    server.on("GET", "/trips/t1/alerts", LoopbackReply::json(R"({"alerts":[]})"));
    EXPECT_FALSE(fetch(*vm)->error);
    // Two entries were left after the toggle; the two collected defaults are appended again, which
    // makes four.
    EXPECT_EQ(applied(*vm).size(), 4U);
    EXPECT_THAT(vm->filteredAlerts(), IsEmpty());
}

TEST_F(TripAlertsTest, AFailedFetchDropsTheReplyButKeepsTheAlertsAndFilter) {
    const auto vm = fetched();
    server.on("GET", "/trips/t1/alerts", LoopbackReply::json(R"({"error_code":"1018"})", 401));
    const auto answer = fetch(*vm);
    ASSERT_TRUE(answer->error);
    EXPECT_EQ(answer->error->errorCode(), "1018");
    // The object held a good reply before, so these checks show what a failure takes away: headers
    // and route are emptied, while alerts, collected types and filter stay, and o1 and o2 still
    // pass.
    EXPECT_EQ(vm->navHeader(), "");
    EXPECT_EQ(vm->navSubHeader(), "");
    EXPECT_EQ(vm->route(), std::nullopt);
    EXPECT_THAT(titles(vm->filteredAlerts()), ElementsAre("o1", "o2"));
    EXPECT_EQ(vm->alertTypes()->count(), 3U);
}

TEST_F(TripAlertsTest, TheTripIdIsOnePathSegmentAndAnEmptyOrDotsOnlyOneSendsNothing) {
    // The route is registered with the plain path, while the request target holds the encoded
    // form. The slash, space and question mark become %2F, %20 and %3F, so the id cannot split
    // into more segments or start the query.
    server.on("GET", "/trips/a/b c?/alerts", LoopbackReply::json(kReply));
    VynCoreVYNTripAlertVM vm("a/b c?");
    EXPECT_FALSE(fetch(vm)->error);
    EXPECT_EQ(vm.tripId(), "a/b c?");
    const auto target = server.lastRequest()->target;
    // Cutting at the first question mark removes the query; the id's own one is encoded and is not
    // found here.
    EXPECT_EQ(target.substr(0, target.find('?')), "/trips/a%2Fb%20c%3F/alerts");

    // Starts both records afresh, so the zero counts at the end speak for the three refused ids
    // alone.
    server.clearRequests();
    notifications.clear();
    // An empty id would give /trips//alerts, and dots can be resolved as path steps, so that ".."
    // leads to /alerts. Such ids must fail with an error but without a request or a notification.
    for (const char* id : {"", ".", ".."}) {
        SCOPED_TRACE(id);
        VynCoreVYNTripAlertVM withoutId(id);
        const auto answer = fetch(withoutId);
        ASSERT_TRUE(answer->error);
        EXPECT_EQ(answer->error->title(), "Oops!");
    }
    EXPECT_EQ(server.requestCount(), 0U);
    EXPECT_TRUE(notifications.empty());
}

TEST_F(TripAlertsTest, MockModeAnswersWithTheCannedAlertsBeforeReturning) {
    VynCoreVYNTripAlertVM vm("t1");
    EXPECT_EQ(vm.navHeader(), "");
    EXPECT_EQ(vm.route(), std::nullopt);

    auto answer = std::make_shared<Answer>();
    // There is no await() here: the object must already hold the canned values when the call
    // returns.
    vm.fetchAlertListCarEnvironment(testing(), true, record(answer));

    EXPECT_EQ(answer->calls, 1);
    EXPECT_FALSE(answer->error);
    EXPECT_EQ(vm.navHeader(), "All Alerts (6)");
    EXPECT_EQ(vm.alertTypes()->count(), 3U);
    EXPECT_EQ(vm.appliedAlert()->count(), 0U);  // no canned type is a default
    EXPECT_THAT(vm.filteredAlerts(), IsEmpty());
    // With no default the filter starts empty and lets nothing through, so this toggle alone
    // brings in the three canned alerts of its type.
    vm.filterAppliedFilter(*chip(VynCoreVYNTripAlertType::rapidacc()));
    EXPECT_EQ(vm.filteredAlerts().size(), 3U);
    EXPECT_EQ(server.requestCount(), 0U);
}

TEST_F(TripAlertsTest, TheCallerReceivesTheReplyItself) {
    server.on("GET", "/trips/t1/alerts", LoopbackReply::json(kReply));
    std::shared_ptr<VynCoreVYNTripAlertVO> reply;
    int calls = 0;
    // The API object is a temporary, gone before the loop runs, so the call must not depend on it.
    // The lambda writes to locals by reference, so the test has to wait for it before it returns.
    VynCoreVYNTripAlertApiVM().fetchTripAlertListTripId("t1", testing(), false, [&](auto value, auto error) {
        ++calls;
        reply = value;
        EXPECT_FALSE(error);
    });
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return calls > 0; }, kTimeout));
    ASSERT_TRUE(reply);
    // All five alerts are here, the untyped x1 included, since no filter applies to the reply
    // itself.
    EXPECT_EQ(reply->alerts()->size(), 5U);
    EXPECT_FALSE(reply->alerts()->at(3)->type());  // an entry name is not a serial name
    EXPECT_EQ(reply->alerts()->at(0)->severity(), VynCoreVYNTripAlertSeverity::high());
    // The third type has no is_default field in the JSON and must not come out as a default.
    EXPECT_FALSE(reply->alertTypes()->at(2)->isDefault());
}

TEST_F(TripAlertsTest, AlertValuesWriteOnlyTheirPresentFieldsAndKindsReadBySerialName) {
    // Only the title and the latitude are given; the absent values must leave no key behind, not
    // even a null.
    const VynCoreVYNAlertsVO alert("t", std::nullopt, nullptr, nullptr, std::nullopt, std::nullopt,
                                   std::nullopt, 1.5, std::nullopt, std::nullopt);
    EXPECT_EQ(VynCoreVYNAlertsVO::companion()->serializer()->encode(alert), R"({"title":"t","lat":1.5})");

    const auto kinds = VynCoreVYNTripAlertType::companion()->serializer();
    EXPECT_EQ(kinds->decode(R"("HARD_ACCELERATION")"), VynCoreVYNTripAlertType::rapidacc());
    // An unknown name decodes to null rather than throwing, which lets a reply keep an alert whose
    // type cannot be read.
    EXPECT_EQ(kinds->decode(R"("RAPIDACC")"), nullptr);
    EXPECT_EQ(kinds->encode(*VynCoreVYNTripAlertType::hardbraking()), R"("HARD_BRAKING")");
    EXPECT_EQ(VynCoreVYNTripAlertType::rapidacc()->name(), "RAPIDACC");
    EXPECT_EQ(VynCoreVYNTripAlertSeverity::high()->ordinal(), 2);

    const auto withTitle = chip(VynCoreVYNTripAlertType::overspeeding());
    // The copy differs from the original only in its last value, absent instead of false. The two
    // are unequal, so nullopt there neither keeps the old value nor counts as false.
    const auto withoutDefault =
        withTitle->doCopyTitle("", std::nullopt, VynCoreVYNTripAlertType::overspeeding(), std::nullopt);
    EXPECT_FALSE(withTitle->isEqual(withoutDefault));
    // Two separately built chips are equal, which is what lets a second toggle with a new chip
    // remove the first.
    EXPECT_TRUE(withTitle->isEqual(chip(VynCoreVYNTripAlertType::overspeeding())));
}

}  // namespace
}  // namespace vyn
