/*
 * Checks what the login calls put on the wire, using the requests that the loopback server
 * records. Operations are started one at a time through sent(), which clears the record, waits for
 * the completion and returns the single request seen. sentByApi() does the same for calls made
 * directly on VYNLoginApiVM, where phone and email are passed separately instead of as an id with
 * a kind. The server answers "{}" throughout, so the replies play no part here. Bodies are
 * compared as whole texts and query names as ordered lists, so a changed order fails as well.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "LoginFixture.hpp"
#include "login/VYNLoginApiVM.hpp"

namespace vyn {
namespace {

using test::LoopbackReply;
using test::RecordedRequest;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Password login shares this path with the one-time password check. The two differ in where their
// data goes: loginWithPassword uses the query with an empty body, verifyOTP a JSON body.
constexpr auto kVerify = "/v4/users/verify_otp";
constexpr auto kSendOtp = "/v4/users/send_otp_sms";
constexpr auto kValidate = "/v4/users/validate";
constexpr auto kSignUp = "/v4/users/signup";

// Keeps the order in which the request lists its parameters, because the tests compare positions
// too.
std::vector<std::string> queryNames(const RecordedRequest& request) {
    std::vector<std::string> names;
    for (const auto& [name, value] : request.query) {
        names.push_back(name);
    }
    return names;
}

// The common query parameters, after those of the call.
const std::vector<std::string> kCommon = {"device_id", "device_name", "platform",
                                          "osVersion", "merchant_id", "version"};

// The call's own names come first: {"association_id"} grows to seven names, from "association_id"
// and "device_id" to "version". The list is taken by value, so appending does not touch the
// caller's.
std::vector<std::string> withCommon(std::vector<std::string> own) {
    own.insert(own.end(), kCommon.begin(), kCommon.end());
    return own;
}

class LoginRequestTest : public test::LoginFixture {
protected:
    // The base set-up has to be called explicitly, since this override replaces it. It points the
    // testing environment at the loopback server and empties the stored login, so each test starts
    // logged out.
    void SetUp() override {
        LoginFixture::SetUp();
        server.otherwise(LoopbackReply::json("{}"));
    }

    // Runs one operation and gives back the one request it sent.
    RecordedRequest sent(const std::function<void(VYNLoginVM::Completion)>& operation) {
        // A test may call this many times, so requests of earlier operations are cleared first and
        // the count below covers this one alone. Because run() lets the loop settle after the
        // answer, a second request sent in that time would be counted too.
        server.clearRequests();
        run(operation);
        EXPECT_EQ(server.requestCount(), 1U);
        // If nothing was sent, an empty request is returned, so the caller's expectations fail in
        // the ordinary way instead of an empty optional being dereferenced.
        return server.lastRequest().value_or(RecordedRequest{});
    }

    // T is the reply type of the API call and must be named by the caller, because it cannot be
    // deduced from a lambda.
    template <typename T>
    RecordedRequest sentByApi(const std::function<void(const VYNLoginApiVM&, VYNCompletion<T>)>& call) {
        return sent([&](VYNLoginVM::Completion done) {
            // The API completion takes a value and an error, while the recorded one takes the
            // error alone, so the value is dropped. The VYNLoginApiVM is a temporary that is gone
            // once the call has been started, so the operation has to finish without it.
            call(VYNLoginApiVM(), [done](std::optional<T>, std::optional<VYNError> error) { done(error); });
        });
    }
};

// How the view model turns a login id and its kind into what the server receives.
struct IdCase {
    std::string name;
    std::function<void(VYNLoginVM&, VYNLoginVM::Completion)> operation;
    std::string path;
    // The exact body, or the query parameters of the call's own (before the common ones).
    std::optional<std::string> body;
    std::vector<std::pair<std::string, std::string>> query;
};

// For getOTP and verifyOTP a PHONE id gets the country prefix, an EMAIL id goes unchanged, and
// INVALID sends neither key. For validateForSignUp the kind works the other way round: EMAIL adds
// the prefix, giving +919876543210, and PHONE sends the id as it is. INVALID still sends
// association_id there, but empty. loginWithPassword and validateMobileNumber add no prefix, so
// their callers pass the number just as it should arrive.
TEST_F(LoginRequestTest, TheLoginIdIsSentAsPhoneOrEmailByItsKind) {
    using K = VYNLoginAssociatedIdentity;
    const auto otp = KLPLoginRequestOTP::OTPLOGIN;
    const std::vector<IdCase> cases = {
        {"getOTP phone",
         [&](auto& vm, auto done) { vm.getOTP("9876543210", K::PHONE, otp, kTesting, false, done); },
         kSendOtp,
         R"({"body":"","request_code":"1002","eotp":false,"phone":"+919876543210"})",
         {}},
        {"getOTP email",
         [&](auto& vm, auto done) { vm.getOTP("a@b.c", K::EMAIL, otp, kTesting, false, done); },
         kSendOtp,
         R"({"body":"","request_code":"1002","eotp":false,"email":"a@b.c"})",
         {}},
        {"getOTP invalid",
         [&](auto& vm, auto done) { vm.getOTP("a@b.c", K::INVALID, otp, kTesting, false, done); },
         kSendOtp,
         R"({"body":"","request_code":"1002","eotp":false})",
         {}},
        {"verifyOTP phone",
         [&](auto& vm, auto done) {
             vm.verifyOTP("4321", "9876543210", K::PHONE, otp, kTesting, false, done);
         },
         kVerify,
         R"({"body":"","request_code":"1002","eotp":false,"otp":"4321","phone":"+919876543210"})",
         {}},
        {"verifyOTP email",
         [&](auto& vm, auto done) { vm.verifyOTP("4321", "a@b.c", K::EMAIL, otp, kTesting, false, done); },
         kVerify,
         R"({"body":"","request_code":"1002","eotp":false,"otp":"4321","email":"a@b.c"})",
         {}},
        {"verifyOTP invalid",
         [&](auto& vm, auto done) { vm.verifyOTP("4321", "a@b.c", K::INVALID, otp, kTesting, false, done); },
         kVerify,
         R"({"body":"","request_code":"1002","eotp":false,"otp":"4321"})",
         {}},
        {"validateForSignUp email",
         [&](auto& vm, auto done) { vm.validateForSignUp("9876543210", K::EMAIL, kTesting, false, done); },
         kValidate,
         std::nullopt,
         {{"association_id", "+919876543210"}}},
        {"validateForSignUp phone",
         [&](auto& vm, auto done) { vm.validateForSignUp("a@b.c", K::PHONE, kTesting, false, done); },
         kValidate,
         std::nullopt,
         {{"association_id", "a@b.c"}}},
        {"validateForSignUp invalid",
         [&](auto& vm, auto done) { vm.validateForSignUp("a@b.c", K::INVALID, kTesting, false, done); },
         kValidate,
         std::nullopt,
         {{"association_id", ""}}},
        {"validateEmail",
         [&](auto& vm, auto done) { vm.validateEmail("a+b@c.d", kTesting, false, done); },
         kValidate,
         std::nullopt,
         {{"association_id", "a+b@c.d"}}},
        {"validateMobileNumber",
         [&](auto& vm, auto done) { vm.validateMobileNumber("9876543210", kTesting, false, done); },
         kValidate,
         std::nullopt,
         {{"association_id", "9876543210"}}},
        {"loginWithPassword phone",
         [&](auto& vm, auto done) {
             vm.loginWithPassword("cHc=", "+919876543210", K::PHONE, kTesting, false, done);
         },
         kVerify,
         "",
         {{"password", "cHc="}, {"phone", "+919876543210"}}},
        {"loginWithPassword email",
         [&](auto& vm, auto done) { vm.loginWithPassword("cHc=", "a@b.c", K::EMAIL, kTesting, false, done); },
         kVerify,
         "",
         {{"password", "cHc="}, {"email", "a@b.c"}}},
        {"loginWithPassword invalid",
         [&](auto& vm, auto done) {
             vm.loginWithPassword("cHc=", "a@b.c", K::INVALID, kTesting, false, done);
         },
         kVerify,
         "",
         {{"password", "cHc="}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto request = sent([&](auto done) { c.operation(*vm, done); });
        EXPECT_EQ(request.path, c.path);
        // A case without a body leaves the body unchecked, whereas an empty text demands an empty
        // body, as for loginWithPassword.
        if (c.body) {
            EXPECT_EQ(request.body, *c.body);
        }
        // Values are compared for the call's own parameters only; the common ones are checked by
        // name and position. A case with no query of its own must therefore send exactly the
        // common names.
        std::vector<std::string> own;
        for (const auto& [name, value] : c.query) {
            own.push_back(name);
            EXPECT_EQ(request.queryValue(name), value) << name;
        }
        EXPECT_EQ(queryNames(request), withCommon(own));
    }
}

// The prefix is put straight before the number, so +44 and 7700900123 become +447700900123. It is
// read from the selected record when the call is made, which is why changing that record affects
// the next call without selecting it again.
TEST_F(LoginRequestTest, ThePrefixComesFromTheSelectedCountry) {
    auto uk = std::make_shared<VYNLoginPhoneCountryVO>(
        VYNLoginPhoneCountryVO{"UK", "+44", std::nullopt, false, ""});
    vm->setSelectedPhoneExtension(uk);
    EXPECT_EQ(sent([&](auto done) {
                  vm->getOTP("7700900123", VYNLoginAssociatedIdentity::PHONE, KLPLoginRequestOTP::NEWNUMBER,
                             kTesting, false, done);
              }).body,
              R"({"body":"","request_code":"1005","eotp":false,"phone":"+447700900123"})");

    uk->prefix = "+353";  // the selected record is shared, not copied
    EXPECT_EQ(sent([&](auto done) {
                  vm->validateForSignUp("861234567", VYNLoginAssociatedIdentity::EMAIL, kTesting, false,
                                        done);
              }).queryValue("association_id"),
              "+353861234567");
}

// At this level phone and email are independent, so either, both or neither may be sent. A missing
// value leaves its key out, while an empty text is sent as "". The request code also decides eotp,
// which is true for 1003 alone.
TEST_F(LoginRequestTest, OneTimePasswordBodiesHoldTheirKeysInOrder) {
    struct BodyCase {
        KLPLoginRequestOTP code;
        std::optional<std::string> phone;
        std::optional<std::string> email;
        std::string getOtp;
        std::string verifyOtp;
    };
    const std::vector<BodyCase> cases = {
        {KLPLoginRequestOTP::UNVERIFIEDPHONE, "+91", std::nullopt,
         R"({"body":"","request_code":"1001","eotp":false,"phone":"+91"})",
         R"({"body":"","request_code":"1001","eotp":false,"otp":"0042","phone":"+91"})"},
        {KLPLoginRequestOTP::OTPLOGIN, std::nullopt, std::nullopt,
         R"({"body":"","request_code":"1002","eotp":false})",
         R"({"body":"","request_code":"1002","eotp":false,"otp":"0042"})"},
        {KLPLoginRequestOTP::FORGOTPASSWORD, "+91", "a@b.c",
         R"({"body":"","request_code":"1003","eotp":true,"phone":"+91","email":"a@b.c"})",
         R"({"body":"","request_code":"1003","eotp":true,"otp":"0042","phone":"+91","email":"a@b.c"})"},
        {KLPLoginRequestOTP::NEWNUMBER, "", "",
         R"({"body":"","request_code":"1005","eotp":false,"phone":"","email":""})",
         R"({"body":"","request_code":"1005","eotp":false,"otp":"0042","phone":"","email":""})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.getOtp);
        const auto getOtp = sentByApi<VYNBaseResponse>([&](const VYNLoginApiVM& api, auto done) {
            api.getOTP(c.phone, c.email, c.code, kTesting, false, done);
        });
        EXPECT_EQ(getOtp.method, "POST");
        EXPECT_EQ(getOtp.path, kSendOtp);
        EXPECT_EQ(getOtp.body, c.getOtp);
        EXPECT_EQ(getOtp.header("Content-Type"), "application/json");
        EXPECT_EQ(queryNames(getOtp), kCommon);

        // The verify body is the same with "otp" placed before the phone. The password travels as
        // text, so "0042" keeps its leading zeros.
        const auto verify = sentByApi<VYNLoginVO>([&](const VYNLoginApiVM& api, auto done) {
            api.verifyOTP("0042", c.phone, c.email, c.code, kTesting, false, done);
        });
        EXPECT_EQ(verify.path, kVerify);
        EXPECT_EQ(verify.body, c.verifyOtp);
    }
}

TEST_F(LoginRequestTest, TheMerchantBodyAlwaysCarriesItsThreeKeys) {
    for (const auto& [id, token] :
         std::vector<std::pair<std::string, std::string>>{{"m-1", "tok"}, {"", ""}}) {
        const auto request =
            sent([&](auto done) { vm->validateMerchantUser(id, token, kTesting, false, done); });
        EXPECT_EQ(request.method, "POST");
        // The expected body is joined from the raw values, which works only for ids and tokens
        // without characters that JSON escapes, such as a quote.
        EXPECT_EQ(request.body,
                  R"({"body":"","merchant_id":")" + id + R"(","merchant_user_token":")" + token + R"("})");
        EXPECT_EQ(queryNames(request), kCommon);
    }
}

// Everything travels in the query of a GET. An empty email or phone is still sent as an empty
// parameter, not left out, so the server receives four names of the call's own each time.
TEST_F(LoginRequestTest, SignUpSendsItsFourParametersAndNoBody) {
    const auto request =
        sent([&](auto done) { vm->signUp("Asha Rao", "", "", "cHc=", kTesting, false, done); });
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, kSignUp);
    EXPECT_EQ(queryNames(request), withCommon({"name", "email", "phone", "password"}));
    EXPECT_EQ(request.queryValue("name"), "Asha Rao");
    EXPECT_EQ(request.queryValue("email"), "");
    EXPECT_EQ(request.queryValue("phone"), "");
    // With no body there is nothing to describe, so the header must be absent, unlike the one-time
    // password calls, which send application/json.
    EXPECT_FALSE(request.header("Content-Type"));
}

TEST_F(LoginRequestTest, ABase64PasswordReachesTheServerExactly) {
    // Padding, the two non-alphanumeric letters and the line break after 64 characters.
    const std::string password =
        "+/+/QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVphYmNkZWZnaGlqa2xtbm9wcXJz\r\ndHV2d3h5eg==";
    // A bare + in a query is commonly read as a space, and = and line breaks do not belong there
    // unescaped. Getting the same text back from the server's parsed query shows that these
    // characters were escaped when sent.
    const auto login = sent([&](auto done) {
        vm->loginWithPassword(password, "a@b.c", VYNLoginAssociatedIdentity::EMAIL, kTesting, false, done);
    });
    EXPECT_EQ(login.queryValue("password"), password);
    EXPECT_EQ(login.method, "POST");
    EXPECT_EQ(login.body, "");

    // Sign-up puts the password in the query as well, but through a GET with other parameters
    // around it, so it is checked separately.
    const auto signUp =
        sent([&](auto done) { vm->signUp("n", "a@b.c", "+91", password, kTesting, false, done); });
    EXPECT_EQ(signUp.queryValue("password"), password);
}

}  // namespace
}  // namespace vyn
