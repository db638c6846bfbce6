/*
 * Calls exported members with nullptr in place of a required object and expects the process to die
 * with one fixed line on stderr. The calls are kept as closures in a table with a label each, and
 * a single loop runs every entry as a death test. A new member with a required argument is covered
 * by adding a row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "vyncore/VynCoreTripRemovalReason.hpp"
#include "vyncore/VynCoreVYNEndPoint.hpp"
#include "vyncore/VynCoreVYNEnvironment.hpp"
#include "vyncore/VynCoreVYNHomeVM.hpp"
#include "vyncore/VynCoreVYNMockType.hpp"
#include "vyncore/VynCoreVYNRequestData.hpp"
#include "vyncore/VynCoreVYNTripManager.hpp"
#include "vyncore/VynCoreVYNTripRepository.hpp"
#include "vyncore/VynCoreVYNTripUploader.hpp"
#include "vyncore/VynCoreVYNTripUploaderApiVM.hpp"

namespace vyn {
namespace {

// EXPECT_DEATH treats this as a regular expression searched for in stderr; the text has no special
// characters, so it matches literally.
constexpr const char* kDiagnostic = "vyn: an exported member was called with nil for a required argument";

// Every exported member that takes an object it cannot do without treats nil alike: the fixed line, then
// the process ends, whatever state the object is in.
TEST(ExportedBoundaryTest, NilForARequiredArgumentEndsTheProcessWithTheFixedLine) {
    // In this style the child starts the test binary afresh and runs this test again up to the
    // death statement, which avoids forking a process that may already have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // These valid objects fill the other required arguments, so that a row with two of them fails
    // for the one it names. The closures hold them by reference, so they must outlive the loop.
    const auto testing = VynCoreVYNEnvironment::testing();
    const auto bus = VynCoreTripRemovalReason::bus();
    const struct {
        const char* what;
        std::function<void()> call;
    } cases[] = {
        {"uploader environment",
         [] { VynCoreVYNTripUploader().uploadTripPointsNumberOfTripPoints(10, nullptr, false, {}); }},
        {"trip start environment", [] { VynCoreVYNTripManager().startTripEnvironment(nullptr, false, {}); }},
        {"trip stop environment",
         [] { VynCoreVYNTripManager().stopCurrentTripEnvironment(nullptr, false, {}); }},
        {"trip invalidation reason",
         [&] {
             VynCoreVYNTripManager().invalidateCurrentTripTripRemovalReason(nullptr, testing, false, {});
         }},
        {"home fetch environment",
         [] { VynCoreVYNHomeVM().fetchHomeDetailsCarEnvironment(nullptr, std::nullopt, {}, false, {}); }},
        {"home removal reason",
         [&] { VynCoreVYNHomeVM().removeTripTripId("t", nullptr, testing, false, {}); }},
        {"home removal environment",
         [&] { VynCoreVYNHomeVM().removeTripTripId("t", bus, nullptr, false, {}); }},
        {"home stop environment",
         [] { VynCoreVYNHomeVM().stopOngoingTripIfAnyCarEnvironment(nullptr, false, {}); }},
        {"upload call environment",
         [] { VynCoreVYNTripUploaderApiVM().sendTripDataPointsTripPoints({}, nullptr, false, {}); }},
        {"removal call reason",
         [&] { VynCoreVYNTripUploaderApiVM().removeTripTripId("t", nullptr, testing, false, {}); }},
        {"request data environment",
         [] {
             VynCoreVYNRequestData(nullptr, nullptr, std::nullopt, {}, VynCoreVYNEndPoint::home(), "/home");
         }},
        {"request data endpoint",
         [&] { VynCoreVYNRequestData(testing, nullptr, std::nullopt, {}, nullptr, "/home"); }},
        {"repository event type", [] { VynCoreVYNTripRepository().addTripEventsTripId("t", 1, nullptr); }},
        {"canned reply endpoint", [] { (void)VynCoreVYNMockType(nullptr).json(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The call runs in a child process, so its end leaves the parent free to go on with the
        // next row, and the trace names the row that failed.
        EXPECT_DEATH(c.call(), kDiagnostic);
    }
}

}  // namespace
}  // namespace vyn
