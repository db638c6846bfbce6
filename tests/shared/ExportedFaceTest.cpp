/*
 * Exercises the VynCore classes that wrap the internal enumerations, errors, storage, requests and
 * analytics. Some checks go through the wrappers alone, while others use internalOf, faceOf or
 * setBaseUrl to compare both sides of the boundary. Much of it concerns which objects are shared
 * and which are copies: enumeration entries and companions are single objects, value objects
 * compare by content, and errors compare by identity. The storage wrappers write to a store that
 * outlives each object, so a value set in one test can be seen by a later one.
 */
#include <gmock/gmock.h>

#include "network/environment/VYNEnvironment.hpp"
#include "network/exported/NetworkFaces.hpp"
#include "vyncore/VynCoreConstantsDB.hpp"
#include "vyncore/VynCoreSegmentUtil.hpp"
#include "vyncore/VynCoreSegmentUtilSegmentsCategory.hpp"
#include "vyncore/VynCoreSegmentsWriteKey.hpp"
#include "vyncore/VynCoreVYNBaseResponse.hpp"
#include "vyncore/VynCoreVYNEndPoint.hpp"
#include "vyncore/VynCoreVYNEnvironment.hpp"
#include "vyncore/VynCoreVYNError.hpp"
#include "vyncore/VynCoreVYNLogSegments.hpp"
#include "vyncore/VynCoreVYNMockData.hpp"
#include "vyncore/VynCoreVYNMockType.hpp"
#include "vyncore/VynCoreVYNNotificationName.hpp"
#include "vyncore/VynCoreVYNRequestData.hpp"
#include "vyncore/VynCoreVYNStorage.hpp"
#include "vyncore/VynCoreVYNStorageVYNStorageKey.hpp"

namespace vyn {
namespace {

TEST(ExportedFaceTest, EnumerationEntriesAreSingleObjectsInDeclarationOrder) {
    // The comparison is between pointers, so two calls must hand out the very same object and not
    // merely equal ones.
    EXPECT_EQ(VynCoreVYNEnvironment::testing(), VynCoreVYNEnvironment::testing());
    EXPECT_EQ(VynCoreVYNEnvironment::values().front(), VynCoreVYNEnvironment::production());
    EXPECT_EQ(VynCoreVYNEndPoint::values().front(), VynCoreVYNEndPoint::validate());
    EXPECT_EQ(VynCoreVYNEndPoint::values().back(), VynCoreVYNEndPoint::validateMerchantUserToken());
    EXPECT_EQ(VynCoreVYNEndPoint::uploadTripData()->name(), "UPLOAD_TRIP_DATA");
    EXPECT_EQ(VynCoreVYNEndPoint::removeTrip()->urlData("abc"), "/trips/abc");
    EXPECT_EQ(VynCoreVYNEndPoint::removeTrip()->zHttpMethod(), VynCoreVYNHttpMethod::zdelete());
    EXPECT_EQ(VynCoreVYNHttpMethod::zdelete()->httpMethod(), "DELETE");
    // A negative result means that the trips entry is declared before the home entry; moving
    // entries changes this ordering.
    EXPECT_LT(VynCoreVYNEndPoint::trips()->compareToOther(*VynCoreVYNEndPoint::home()), 0);
    EXPECT_FALSE(VynCoreVYNEndPoint::trips()->isEqual(VynCoreVYNEndPoint::uploadTripData()));
    EXPECT_EQ(VynCoreVYNNotificationName::apiresponse()->value(), "KLP_API_RESPONSE");

    const auto keys = VynCoreVYNStorageVYNStorageKey::values();
    // Adding or removing a key must change this count, and the first and last entries pin the two
    // ends of the order.
    ASSERT_EQ(keys.size(), 17U);
    EXPECT_EQ(keys.front(), VynCoreVYNStorageVYNStorageKey::email());
    EXPECT_EQ(keys.back(), VynCoreVYNStorageVYNStorageKey::merchantUserToken());
    EXPECT_EQ(VynCoreVYNStorageVYNStorageKey::userhomeAddr()->value(), "user_home_addr");
    EXPECT_EQ(VynCoreVYNStorageVYNStorageKey::tripSessionId()->description(), "TRIP_SESSION_ID");
}

TEST(ExportedFaceTest, TheTestingEnvironmentReadsItsRunTimeBaseUrl) {
    // The URL is set on the internal side and read through the wrapper, which shows that the
    // wrapper looks it up instead of holding a fixed text.
    setBaseUrl(VYNEnvironment::TESTING, "http://127.0.0.1:9");
    EXPECT_EQ(VynCoreVYNEnvironment::testing()->url(), "http://127.0.0.1:9");
    EXPECT_EQ(internalOf(*VynCoreVYNEnvironment::testing()), VYNEnvironment::TESTING);
}

TEST(ExportedFaceTest, ErrorsCrossTheBoundaryWithTheirFieldsAndSharedInstances) {
    const auto companion = VynCoreVYNError::companion();
    EXPECT_EQ(companion, VynCoreVYNErrorCompanion::shared());
    // The shared internal error maps to the one wrapper that the companion also returns, whereas
    // an error built on the spot gets a new wrapper with each faceOf call.
    EXPECT_EQ(faceOf(VYNError::noInternet()), companion->noInternet());
    EXPECT_EQ(companion->noInternet()->errorCode(), "-1009");
    EXPECT_EQ(companion->defaultError()->title(), "Oops!");
    const auto server = faceOf(VYNError{401, "expired", "1018", "Session"});
    // The text puts the fields in another order than the constructor: 1018, the third argument,
    // comes first and the status 401 comes third.
    EXPECT_EQ(server->description(),
              "Error [ErrorCode:- 1018 Title :- Session Status :- 401 Message :- expired]");
    EXPECT_FALSE(server->isEqual(faceOf(VYNError{401, "expired", "1018", "Session"})));  // identity
}

TEST(ExportedFaceTest, ValueObjectsCompareByContent) {
    const auto ok = std::make_shared<VynCoreVYNBaseResponse>(1, "ok");
    EXPECT_TRUE(ok->isEqual(std::make_shared<VynCoreVYNBaseResponse>(1, "ok")));
    EXPECT_EQ(ok->hash(), VynCoreVYNBaseResponse(1, "ok").hash());
    // Fields that were not given print as null and are not left out.
    EXPECT_EQ(VynCoreVYNBaseResponse().description(), "VYNBaseResponse(status=null, msg=null)");
    EXPECT_TRUE(ok->doCopyStatus(2, "ok")->isEqual(std::make_shared<VynCoreVYNBaseResponse>(2, "ok")));

    const VynCoreSegmentsWriteKey key(std::nullopt, "ios-key-1234567890");
    EXPECT_EQ(key.keyForPlatform(), "ios-key-1234567890");
    // Even a shortened key would fail here if it still showed its first seven characters, so the
    // description may go into a log without them.
    EXPECT_THAT(key.description(), ::testing::Not(::testing::HasSubstr("ios-key")));
}

TEST(ExportedFaceTest, SingletonsAreReachedThroughCompanionAndShared) {
    EXPECT_EQ(VynCoreSegmentUtil::companion(), VynCoreSegmentUtilCompanion::shared());
    EXPECT_EQ(VynCoreSegmentUtilSegmentsCategory::companion()->LOG(), "log");
    EXPECT_EQ(VynCoreConstantsDB::companion()->DATABASE_NAME(), "vyn.db");
    EXPECT_EQ(VynCoreVYNLogSegments::shared(), VynCoreVYNLogSegments::vYNLogSegments());
}

TEST(ExportedFaceTest, TheEventMapIsSharedWithTheLayer) {
    const auto event = VynCoreVYNLogSegments::shared()->createEventDictionaryTimestamp("now", "Tag", "hello");
    // The event is a const handle to a shared map: sending adds the user, device and trip ids to
    // the three entries it was created with, which makes the six counted below.
    VynCoreSegmentUtil::companion()->getInstance()->sendEventCategory("log", event);
    EXPECT_EQ(event.count(), 6U);
    EXPECT_TRUE(event.objectForKey("deviceId").has_value());
}

TEST(ExportedFaceTest, AClassWithoutATextFormPrintsItsName) {
    EXPECT_EQ(VynCoreVYNStorage().description(), "VynCoreVYNStorage");
}

TEST(ExportedFaceTest, TheStorageFaceReadsAndWritesTheStore) {
    // Each call uses a new temporary object, so a value can come back only through the store
    // behind them.
    VynCoreVYNStorage().setMerchantId("merchant-9");
    VynCoreVYNStorage().setOnboarding_done(true);
    EXPECT_EQ(VynCoreVYNStorage().merchantId(), "merchant-9");
    EXPECT_TRUE(VynCoreVYNStorage().onboarding_done());
}

TEST(ExportedFaceTest, RequestDataMergesTheCommonParametersAndHeaders) {
    VynCoreVYNStorage().setAuthToken("face-token-1234");
    // The caller's version 7 and platform "other" clash with common values on purpose. The common
    // ones win, giving 2 and "iOS", while page, which has no common counterpart, passes through.
    const VynCoreVYNRequestData request(
        VynCoreVYNEnvironment::testing(), nullptr, NotificationValue::Dictionary{{"version", 7}, {"page", 1}},
        NotificationValue::Dictionary{{"platform", "other"}}, VynCoreVYNEndPoint::home(), "/home");
    const auto& query = *request.getParameters();
    EXPECT_EQ(*query.find("version")->integerValue(), 2);
    EXPECT_EQ(*query.find("page")->integerValue(), 1);
    EXPECT_TRUE(query.contains("device_id"));
    EXPECT_EQ(*request.defaultHeaders().find("platform")->stringValue(), "iOS");
    EXPECT_EQ(*request.defaultHeaders().find("auth-token")->stringValue(), "face-token-1234");
    // Empties the token, which would otherwise stay in the store for later tests.
    VynCoreVYNStorage().setAuthToken("");
}

TEST(ExportedFaceTest, MockDataObjectsAreCopiesOfTheCannedTexts) {
    VynCoreVYNMockData data;
    data.setSettings("{}");
    // Changing the settings of one object leaves new objects and the canned reply as they were.
    EXPECT_EQ(VynCoreVYNMockType(VynCoreVYNEndPoint::getSettings()).json(), VynCoreVYNMockData().settings());
    EXPECT_NE(VynCoreVYNMockData().settings(), "{}");
    // An endpoint without a canned text answers with empty text and does not fail.
    EXPECT_EQ(VynCoreVYNMockType(VynCoreVYNEndPoint::login()).json(), "");
}

}  // namespace
}  // namespace vyn
