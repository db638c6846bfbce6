/*
 * Drives the sign-up, login and one-time-password routes over HTTP, with a new server for each
 * test. A sign-up or a matching code answers with a user whose auth_token is then tried on another
 * route, which shows that the session is really open. Text in query strings is percent-encoded by
 * hand, while text in JSON bodies is written plainly.
 */
#include <gtest/gtest.h>

#include "RunningServer.hpp"
#include "ServerClient.hpp"

namespace vyn::test {
namespace {

using Json = nlohmann::json;

class LoginRoutesTest : public testing::Test {
protected:
    // A fatal failure here makes the framework skip the test body, so no request goes to a server
    // that did not start.
    void SetUp() override { ASSERT_TRUE(server_.started); }

    // The arguments are pasted into the query as they are, so callers must encode them: %40 for
    // the at sign and %2B for the plus of a phone number.
    ServerClient::Reply signUp(const std::string& email, const std::string& phone,
                               const std::string& password) {
        return client_.get("/v4/users/signup?name=Asha&email=" + email + "&phone=" + phone +
                           "&password=" + password);
    }

    // Must stay declared before client_, which is built from it; members are constructed in this
    // order and destroyed in reverse.
    RunningServer server_;
    ServerClient client_{server_};
};

TEST_F(LoginRoutesTest, PhoneCountriesOfferIndiaAsTheDefault) {
    const auto reply = client_.get("/v4/phone_countries");

    ASSERT_EQ(reply.status, 200);
    const auto& countries = reply.body["phone_countries"];
    ASSERT_GE(countries.size(), 1u);
    // The whole object is compared, so an extra or missing field fails as well as a wrong value.
    EXPECT_EQ(countries[0], (Json{{"country", "India"},
                                  {"phone_prefix", "+91"},
                                  {"phone_regex", "^[0-9]{10}$"},
                                  {"is_default", true},
                                  {"flag_url", ""}}));
    // Starts at 1 because the first entry is the default, which leaves exactly one default in the
    // list.
    for (std::size_t i = 1; i < countries.size(); ++i) {
        EXPECT_EQ(countries[i]["is_default"], false);
    }
}

TEST_F(LoginRoutesTest, LoginIdIsTakenAsAnEmailOrAPhoneAndLookedUp) {
    struct Case {
        const char* id;
        int status;
        int userStatus;
        int associationCode;
    };
    // An email answers with association code 2 and a phone with 1. The user status is 2 for the
    // ids that already have an account and 1 for the new ones. The zeros in the refused rows are
    // only fillers, since the body is compared for status 200 alone.
    const Case cases[] = {
        {"driver%40example.com", 200, 2, 2},
        {"new%40example.com", 200, 1, 2},
        {"%2B919876543210", 200, 2, 1},
        {"%2B919000000000", 200, 1, 1},
        {"hello", 400, 0, 0},
        {"", 400, 0, 0},
    };
    for (const auto& [id, status, userStatus, associationCode] : cases) {
        SCOPED_TRACE(id);
        const auto reply = client_.get(std::string("/v4/users/validate?association_id=") + id);
        ASSERT_EQ(reply.status, status);
        if (status == 200) {
            EXPECT_EQ(reply.body, (Json{{"user_status", userStatus}, {"association_code", associationCode}}));
        }
    }
}

TEST_F(LoginRoutesTest, OneTimePasswordMustBeAskedForAndMatchTheFixedCode) {
    // The same body is sent three times: before a code was asked for, after it was sent, and once
    // more after it was used. Only the middle one may succeed.
    const Json check{{"body", ""},
                     {"request_code", "1002"},
                     {"eotp", false},
                     {"otp", server_.settings().oneTimePassword},
                     {"phone", "+919111111111"}};
    EXPECT_EQ(client_.post("/v4/users/verify_otp", check).status, 400) << "nothing was asked for";

    const auto sent =
        client_.post("/v4/users/send_otp_sms",
                     {{"body", ""}, {"request_code", "1002"}, {"eotp", false}, {"phone", "+919111111111"}});
    ASSERT_EQ(sent.status, 200);
    EXPECT_EQ(sent.body["status"], 1);
    auto wrong = check;
    // A wrong code must not use up the request, because the right code is still accepted after it.
    wrong["otp"] = "000000";
    EXPECT_EQ(client_.post("/v4/users/verify_otp", wrong).body["error_code"], "1012");

    const auto verified = client_.post("/v4/users/verify_otp", check);
    ASSERT_EQ(verified.status, 200);
    const auto& user = verified.body["user"];
    EXPECT_EQ(user["phone_verified"], true);
    EXPECT_EQ(user["phone_e164"]["number"], "+919111111111");
    // The token opens a route that needs a login, so verifying the code also logs the user in.
    EXPECT_EQ(client_.get("/trips", user["auth_token"].get<std::string>()).status, 200);

    EXPECT_EQ(client_.post("/v4/users/verify_otp", check).status, 400) << "a request is used up by its check";
    // The same request without a phone is refused.
    EXPECT_EQ(
        client_.post("/v4/users/send_otp_sms", {{"body", ""}, {"request_code", "1002"}, {"eotp", false}})
            .status,
        400);
}

TEST_F(LoginRoutesTest, SignUpOpensASessionWithTheNumberStillToBeVerified) {
    const auto reply = signUp("asha%40example.com", "%2B919000000001", "c2VjcmV0");

    ASSERT_EQ(reply.status, 200);
    const auto& user = reply.body["user"];
    EXPECT_EQ(user["phone_verified"], false);
    // Until it is verified, the number appears only under unverified_phone_e164; phone_e164 has to
    // be absent, not merely empty.
    EXPECT_FALSE(user.contains("phone_e164"));
    EXPECT_EQ(user["unverified_phone_e164"]["number"], "+919000000001");
    EXPECT_EQ(user["email"], "asha@example.com");
    EXPECT_EQ(client_.get("/settings", user["auth_token"].get<std::string>()).status, 200);

    // Email and phone must each be unique. The first call repeats only the email and the second
    // only the phone, so each 409 has a single cause. The third has a new number but an empty
    // email, which is a malformed request and not a conflict.
    EXPECT_EQ(signUp("asha%40example.com", "%2B919000000002", "eA==").status, 409);
    EXPECT_EQ(signUp("other%40example.com", "%2B919000000001", "eA==").status, 409);
    EXPECT_EQ(signUp("", "%2B919000000003", "eA==").status, 400);

    // Verifying the number with a one-time password marks it verified.
    ASSERT_EQ(client_
                  .post("/v4/users/send_otp_sms",
                        {{"body", ""}, {"request_code", "1001"}, {"eotp", false}, {"phone", "+919000000001"}})
                  .status,
              200);
    const auto verified = client_.post("/v4/users/verify_otp", {{"body", ""},
                                                                {"request_code", "1001"},
                                                                {"eotp", false},
                                                                {"otp", server_.settings().oneTimePassword},
                                                                {"phone", "+919000000001"}});
    ASSERT_EQ(verified.status, 200);
    // The same user_uuid shows that the code verified the existing account and did not create a
    // second one for the number.
    EXPECT_EQ(verified.body["user"]["user_uuid"], user["user_uuid"]);
    EXPECT_EQ(verified.body["user"]["phone_verified"], true);
}

TEST_F(LoginRoutesTest, PasswordLoginChecksTheStoredPassword) {
    // Creates the account that the first three cases below log in to, by email and by phone.
    ASSERT_EQ(signUp("asha%40example.com", "%2B919000000001", "c2VjcmV0").status, 200);
    struct Case {
        const char* query;
        int status;
    };
    // Each refusal has its own status: 401 when the password does not match or the account has
    // none, 404 when no account has the email, and 400 when the password is left out.
    const Case cases[] = {
        {"password=c2VjcmV0&email=asha%40example.com", 200},
        {"password=c2VjcmV0&phone=%2B919000000001", 200},
        {"password=d3Jvbmc%3D&email=asha%40example.com", 401},
        {"password=c2VjcmV0&email=nobody%40example.com", 404},
        {"email=asha%40example.com", 400},
        // The merchant's driver has no password.
        {"password=c2VjcmV0&phone=%2B919876543210", 401},
    };
    for (const auto& [query, status] : cases) {
        SCOPED_TRACE(query);
        // The password login shares its route with the one-time-password check but sends no body.
        const auto reply = client_.postText(std::string("/v4/users/verify_otp?") + query, "");
        EXPECT_EQ(reply.status, status);
        // A refused login must not carry a user, so the field is present exactly when the status
        // is 200.
        EXPECT_EQ(reply.body.contains("user"), status == 200);
    }
    // The same credentials are also accepted on the login route.
    EXPECT_EQ(client_.postText("/v4/users/login?password=c2VjcmV0&email=asha%40example.com", "").status, 200);
}

}  // namespace
}  // namespace vyn::test
