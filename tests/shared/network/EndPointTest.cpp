/*
 * Pins how an endpoint entry becomes a request: its path with the trip id filled in, its HTTP
 * method, and the base address put in front. Paths and methods are checked against a table, the
 * entries by their order and number, and the base address by setting it and joining it to a path.
 */
#include <gmock/gmock.h>

#include "network/endpoint/VYNEndPoint.hpp"
#include "network/environment/VYNEnvironment.hpp"

namespace vyn {
namespace {

struct PathCase {
    VYNEndPoint endPoint;
    std::string tripId;
    std::string path;
    VYNHttpMethod method;
};

TEST(EndPointTest, PathsAndMethodsFollowTheTable) {
    // The trip id is escaped so that it stays a single path segment: in "../home?x=1#y" the slash,
    // question mark and hash become %2F, %3F and %23, while dots and the equals sign stay. An
    // empty id is not refused and leaves "/trips/".
    const std::vector<PathCase> cases = {
        {VYNEndPoint::VALIDATE, "", "/v4/users/validate", VYNHttpMethod::ZGET},
        {VYNEndPoint::REQUESTOTP, "", "/v4/users/send_otp_sms", VYNHttpMethod::ZPOST},
        {VYNEndPoint::SIGNUP, "", "/v4/users/signup", VYNHttpMethod::ZGET},
        {VYNEndPoint::TRIPS, "abc", "/trips", VYNHttpMethod::ZGET},  // an id it does not take is ignored
        {VYNEndPoint::UPLOAD_TRIP_DATA, "", "/trips", VYNHttpMethod::ZPOST},
        {VYNEndPoint::TRIPALERTS, "abc", "/trips/abc/alerts", VYNHttpMethod::ZGET},
        {VYNEndPoint::REMOVE_TRIP, "abc", "/trips/abc", VYNHttpMethod::ZDELETE},
        {VYNEndPoint::REMOVE_TRIP, "", "/trips/", VYNHttpMethod::ZDELETE},
        {VYNEndPoint::REMOVE_TRIP, "../home?x=1#y", "/trips/..%2Fhome%3Fx=1%23y", VYNHttpMethod::ZDELETE},
        {VYNEndPoint::TRIPALERTS, "a b", "/trips/a%20b/alerts", VYNHttpMethod::ZGET},
        {VYNEndPoint::GET_SETTINGS, "", "/settings", VYNHttpMethod::ZGET},
        {VYNEndPoint::UPDATE_SETTINGS, "", "/settings", VYNHttpMethod::ZPOST},
        {VYNEndPoint::STOP_TRIP, "", "/trips/stop-current-trip", VYNHttpMethod::ZPOST},
        {VYNEndPoint::VALIDATE_MERCHANT_USER_TOKEN, "", "/v4/users/login/validate_merchant_user_token",
         VYNHttpMethod::ZPOST},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(name(c.endPoint)) + " " + c.tripId);
        EXPECT_EQ(url(c.endPoint, c.tripId), c.path);
        EXPECT_EQ(zHttpMethod(c.endPoint), c.method);
    }
}

TEST(EndPointTest, EntriesAndMethodsKeepTheirDeclarationOrderAndNames) {
    EXPECT_EQ(allEndPoints().front(), VYNEndPoint::VALIDATE);
    EXPECT_EQ(allEndPoints().back(), VYNEndPoint::VALIDATE_MERCHANT_USER_TOKEN);
    int posts = 0;
    for (auto endPoint : allEndPoints()) {
        posts += zHttpMethod(endPoint) == VYNHttpMethod::ZPOST ? 1 : 0;
    }
    // The table above covers five of these, so the count also guards POST entries that it does not
    // list.
    EXPECT_EQ(posts, 8);
    // name() gives the entry as declared, with its Z, while httpMethod() gives the word sent on
    // the wire.
    EXPECT_EQ(name(VYNHttpMethod::ZGET), "ZGET");
    EXPECT_EQ(httpMethod(VYNHttpMethod::ZDELETE), "DELETE");
}

TEST(EndPointTest, TheBaseUrlIsARunTimeSettingWithoutTrailingSlash) {
    setBaseUrl(VYNEnvironment::TESTING, "http://127.0.0.1:8080/");
    // Paths begin with a slash, so the one at the end of the setting has to be dropped or the
    // address would contain two in a row.
    EXPECT_EQ(baseUrl(VYNEnvironment::TESTING) + url(VYNEndPoint::HOME), "http://127.0.0.1:8080/home");
    EXPECT_EQ(url(VYNEnvironment::TESTING), baseUrl(VYNEnvironment::TESTING));
}

}  // namespace
}  // namespace vyn
