/*
 * Runs the login view model against a local test server and compares the session left in the store
 * with what each login, logout or failure should leave there. Two places hold state: the
 * persistent store, which Session::stored() reads back through a new VYNStorage, and the user held
 * in memory by the view model. They can differ, since a reply may replace the held user without
 * touching the store, and a logout clears the store but leaves the held user. Tests seed the store
 * with kEarlier, act, then compare whole sessions, while BrokenCredentialStore makes credential
 * access fail for the length of a scope.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LoginFixture.hpp"
#include "ModuleValues.hpp"
#include "foundation/Keychain.hpp"

namespace vyn {
namespace {

using test::LoopbackReply;
using ::testing::ElementsAre;

// The four session values as the store holds them.
struct Session {
    bool isLoggedIn;
    std::string authToken;
    std::string userId;
    std::string phoneNumber;

    static Session stored() {
        VYNStorage storage;
        // The braces fill the fields in declaration order, so the three strings must be read in
        // the same order as they are declared. A swap would still compile.
        return {storage.isLoggedIn(), storage.authToken(), storage.userId(), storage.phoneNumber()};
    }
    bool operator==(const Session&) const = default;
};

// GoogleTest finds this operator through the namespace of Session and uses it to print both sides
// of a failed comparison.
std::ostream& operator<<(std::ostream& out, const Session& s) {
    return out << "{" << s.isLoggedIn << ", " << s.authToken << ", " << s.userId << ", " << s.phoneNumber
               << "}";
}

// Its values differ from those in the server replies, so a comparison tells a session that was
// kept from one that was overwritten.
const Session kEarlier{true, "old-token", "old-user", "+910000000000"};

// While it lives the credential store can be neither read nor written: a folder stands where its file
// belongs. The file comes back as it was afterwards.
class BrokenCredentialStore {
public:
    BrokenCredentialStore() {
        // The file must already exist when the object is made, because this form of rename throws
        // if there is nothing to move.
        std::filesystem::rename(file_, kept_);
        std::filesystem::create_directory(file_);
    }
    ~BrokenCredentialStore() {
        // The folder has to go first, as a file cannot be renamed onto a folder. It must also
        // still be empty, since remove refuses a filled folder and an exception leaving a
        // destructor ends the process.
        std::filesystem::remove(file_);
        std::filesystem::rename(kept_, file_);
    }
    // A copy would move the file back a second time from its own destructor.
    BrokenCredentialStore(const BrokenCredentialStore&) = delete;
    BrokenCredentialStore& operator=(const BrokenCredentialStore&) = delete;

private:
    std::filesystem::path file_ = Keychain::shared().file();
    // Built from file_, so it must stay declared after it: members are initialised in declaration
    // order.
    std::filesystem::path kept_ = file_.string() + ".kept";
};

class LoginSessionTest : public test::LoginFixture {
protected:
    // Writes through the storage setters and not through a login, so the view model under test
    // holds no user from it.
    void storeEarlierSession() {
        VYNStorage storage;
        storage.setIsLoggedIn(kEarlier.isLoggedIn);
        storage.setAuthToken(kEarlier.authToken);
        storage.setUserId(kEarlier.userId);
        storage.setPhoneNumber(kEarlier.phoneNumber);
    }

    static VYNLoginVO reply(std::string_view text) {
        auto decoded = json().decode<VYNLoginVO>(text);
        // An EXPECT and not an ASSERT, because ASSERT macros return without a value and so work
        // only in void functions. An undecodable text is reported and an empty reply is handed on.
        EXPECT_TRUE(decoded) << text;
        return decoded ? *decoded : VYNLoginVO{};
    }
};

struct SessionCase {
    std::string reply;
    std::optional<Session> stored;  // nothing: the earlier session stays
    // Whether the view model holds a user afterwards, which can be true even if nothing was
    // stored.
    bool keepsUser;
};

TEST_F(LoginSessionTest, OnlyTheMarkOfAVerifiedPhoneDecidesWhetherTheSessionIsStored) {
    // Storing depends on phone_verified being present, not on its value: false stores a logged-in
    // session just as true does, while a missing or null mark leaves the store alone. Once a
    // session is stored, absent fields overwrite the earlier ones with empty text, so a user with
    // only the mark gives {true, "", "", ""}. The number is stored without its separate prefix
    // added: "9876543210" stays as it is.
    const std::vector<SessionCase> cases = {
        {R"({"user":{"auth_token":"t","user_uuid":"u","phone_e164":{"number":"+919876543210","prefix":"+91"},)"
         R"("phone_verified":true}})",
         Session{true, "t", "u", "+919876543210"}, true},
        {R"({"user":{"auth_token":"t","user_uuid":"u","phone_e164":{"number":"9876543210","prefix":"+91"},)"
         R"("phone_verified":false}})",
         Session{true, "t", "u", "9876543210"}, true},
        {R"({"user":{"phone_verified":false}})", Session{true, "", "", ""}, true},
        {R"({"user":{"user_uuid":"u","phone_e164":{"prefix":"+91"},"phone_verified":true}})",
         Session{true, "", "u", ""}, true},
        {R"({"user":{"auth_token":"t","user_uuid":"u"}})", std::nullopt, true},
        {R"({"user":{"auth_token":"t","user_uuid":"u","phone_verified":null}})", std::nullopt, true},
        {R"({"status":1})", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // Every round needs its own seed, because earlier cases overwrite the store.
        storeEarlierSession();
        // A new view model starts without a user. Otherwise the user of an earlier case would
        // still be held when the last case expects none.
        vm = VYNLoginVM::create();

        vm->userLoggedIn(reply(c.reply));

        EXPECT_EQ(Session::stored(), c.stored.value_or(kEarlier));
        EXPECT_EQ(vm->loggedInUser().has_value(), c.keepsUser);
    }
}

TEST_F(LoginSessionTest, NothingKeepsTheEarlierReplyAndALaterReplyReplacesIt) {
    vm->userLoggedIn(reply(R"({"user":{"user_uuid":"first","phone_verified":true}})"));
    vm->userLoggedIn(std::nullopt);
    ASSERT_TRUE(vm->loggedInUser());
    EXPECT_EQ(vm->loggedInUser()->userId, "first");

    // This user has no phone_verified, so only the held user changes and the store keeps the id
    // from the first reply.
    vm->userLoggedIn(reply(R"({"user":{"user_uuid":"second"}})"));
    EXPECT_EQ(vm->loggedInUser()->userId, "second");
    EXPECT_EQ(VYNStorage().userId(), "first");  // the second user does not qualify
}

TEST_F(LoginSessionTest, LogoutClearsTheSessionAndTheMerchantTokenButKeepsTheRest) {
    VYNStorage storage;
    storage.setMerchantId("merchant-7");
    storage.setMerchantUserToken("merchant-token");
    storage.setTripSessionId("trip-session-3");
    vm->userLoggedIn(reply(R"({"user":{"auth_token":"t","user_uuid":"u","phone_verified":true}})"));

    vm->logOutUser();

    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(Session::stored(), (Session{false, "", "", ""}));
    EXPECT_EQ(storage.merchantUserToken(), "");
    EXPECT_EQ(storage.merchantId(), "merchant-7");
    EXPECT_EQ(storage.tripSessionId(), "trip-session-3");
    // Logging out empties the store but not the view model, which still answers with the last
    // user.
    ASSERT_TRUE(vm->loggedInUser());
    EXPECT_EQ(vm->loggedInUser()->userId, "u");
    EXPECT_EQ(server.requestCount(), 0U);
}

TEST_F(LoginSessionTest, AMockMerchantValidationStoresTheCannedSessionBeforeReturning) {
    int calls = 0;
    std::optional<VYNError> error;
    vm->validateMerchantUser("m-1", "token", kTesting, true, [&](std::optional<VYNError> e) {
        ++calls;
        error = std::move(e);
    });

    // Checked before the run loop is turned, which shows that the completion ran inside
    // validateMerchantUser.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(error);
    const auto session = Session::stored();
    EXPECT_TRUE(session.isLoggedIn);
    EXPECT_FALSE(session.authToken.empty());
    EXPECT_EQ(session.phoneNumber, "+919876543210");
    EXPECT_EQ(session.userId, vm->loggedInUser()->userId);
    // Lets queued work finish first, so a notification posted late would be caught by the next
    // check.
    EXPECT_TRUE(RunLoop::main().runUntilIdle(kTimeout));
    EXPECT_TRUE(notifications.empty());
    EXPECT_EQ(server.requestCount(), 0U);
}

TEST_F(LoginSessionTest, AStoredTokenGoesOutWithTheNextRequest) {
    server.on("POST", "/v4/users/verify_otp",
              LoopbackReply::json(R"({"user":{"auth_token":"fresh-token","phone_verified":false}})"));
    server.on("GET", "/v4/phone_countries", LoopbackReply::json("{}"));

    // The mark is false here, yet the token is stored, as in the table of the first test.
    EXPECT_FALSE(run([&](auto done) {
                     vm->verifyOTP("1234", "9876543210", VYNLoginAssociatedIdentity::PHONE,
                                   KLPLoginRequestOTP::OTPLOGIN, kTesting, false, done);
                 }).error);
    // The answer is not looked at, because this request is made only for the header it carries.
    run([&](auto done) { vm->fetchPhoneExtension(kTesting, false, done); });

    ASSERT_EQ(server.requestCount(), 2U);
    EXPECT_EQ(server.requests()[0].header("auth-token"), "");
    EXPECT_EQ(server.requests()[1].header("auth-token"), "fresh-token");
}

TEST_F(LoginSessionTest, AFailedLoginKeepsTheEarlierSessionAndReply) {
    // A password login posts to the same path as an OTP check, so this one route serves each login
    // below.
    const std::string path = "/v4/users/verify_otp";
    server.on("POST", path,
              LoopbackReply::json(R"({"user":{"auth_token":"t1","user_uuid":"u1","phone_verified":true}})"));
    const auto login = [&] {
        return run([&](auto done) {
            vm->loginWithPassword("cHc=", "a@b.c", VYNLoginAssociatedIdentity::EMAIL, kTesting, false, done);
        });
    };
    EXPECT_FALSE(login().error);
    const Session afterLogin = Session::stored();

    // Three ways to fail: an error status with a JSON body, a body that cannot be parsed, and a
    // connection that ends without a reply.
    for (const auto& failure : {LoopbackReply::json(R"({"error_code":"1018"})", 401),
                                LoopbackReply::json("not json"), LoopbackReply::dropped()}) {
        events.clear();
        server.on("POST", path, failure);
        const auto answer = login();
        // A failure must answer exactly once, as a second completion would count as 2.
        EXPECT_EQ(answer.calls, 1);
        EXPECT_TRUE(answer.error);
        EXPECT_EQ(Session::stored(), afterLogin);
        ASSERT_TRUE(vm->loggedInUser());
        EXPECT_EQ(vm->loggedInUser()->userId, "u1");
    }
    // The expired-login notice leaves the session for the host to handle.
    EXPECT_TRUE(VYNStorage().isLoggedIn());
}

TEST_F(LoginSessionTest, ALogoutWhoseCredentialWriteFailsAnswersAnErrorAndKeepsTheWholeSession) {
    storeEarlierSession();
    VYNStorage().setMerchantUserToken("merchant-token");
    {
        // The inner scope puts the file back before the checks below, which need a readable store.
        BrokenCredentialStore broken;
        EXPECT_TRUE(vm->logOutUser());
    }
    EXPECT_EQ(Session::stored(), kEarlier);
    EXPECT_EQ(VYNStorage().merchantUserToken(), "merchant-token");

    // With the file back in place the same call succeeds. It returns an error on failure, so a
    // false result means logged out.
    EXPECT_FALSE(vm->logOutUser());
    EXPECT_EQ(Session::stored(), (Session{false, "", "", ""}));
    EXPECT_EQ(VYNStorage().merchantUserToken(), "");
}

TEST_F(LoginSessionTest, ALoginWhoseCredentialWriteFailsAnswersAnErrorAndKeepsTheEarlierSession) {
    server.on("POST", "/v4/users/verify_otp",
              LoopbackReply::json(R"({"user":{"auth_token":"t1","user_uuid":"u1","phone_verified":true}})"));
    const auto login = [&] {
        return run([&](auto done) {
            vm->loginWithPassword("cHc=", "a@b.c", VYNLoginAssociatedIdentity::EMAIL, kTesting, false, done);
        });
    };
    // The empty store has to come first: once kEarlier has been stored, nothing here clears it
    // again.
    for (const bool wasLoggedIn : {false, true}) {
        SCOPED_TRACE(wasLoggedIn);
        if (wasLoggedIn) {
            storeEarlierSession();
        }
        // Taken while the store can still be read, since the next block makes it unreadable.
        const Session before = Session::stored();
        Answer answer;
        {
            BrokenCredentialStore broken;
            answer = login();
        }
        EXPECT_EQ(answer.calls, 1);
        EXPECT_TRUE(answer.error);
        EXPECT_EQ(Session::stored(), before);
    }
}

TEST_F(LoginSessionTest, AUserIdThatIsNotUtf8IsStoredValidAndTheStoreKeepsWorking) {
    server.on("POST", "/v4/users/verify_otp",
              LoopbackReply::json(
                  "{\"user\":{\"auth_token\":\"t\",\"user_uuid\":\"u\xff\",\"phone_verified\":true}}"));
    const auto answer = run([&](auto done) {
        vm->loginWithPassword("cHc=", "a@b.c", VYNLoginAssociatedIdentity::EMAIL, kTesting, false, done);
    });
    EXPECT_FALSE(answer.error);
    // The byte 0xFF can never occur in UTF-8, so it is stored as the replacement character U+FFFD,
    // which is the three bytes EF BF BD.
    EXPECT_EQ(Session::stored(), (Session{true, "t", "u\xef\xbf\xbd", ""}));
    // An unrelated write and read after the odd id show that the store still accepts new values.
    VYNStorage().setTripSessionId("s-1");
    EXPECT_EQ(VYNStorage().tripSessionId(), "s-1");
}

TEST_F(LoginSessionTest, TheSessionIsStoredBeforeTheAppHearsOfTheLogin) {
    server.on("GET", "/v4/users/signup",
              LoopbackReply::json(R"({"user":{"auth_token":"t","user_uuid":"u","phone_verified":true}})"));
    bool storedWhenAnswered = false;
    auto answer = std::make_shared<Answer>();
    vm->signUp("Name", "a@b.c", "+919876543210", "cHc=", kTesting, false,
               [&, answer](std::optional<VYNError> e) {
                   // Reads the store inside the completion. Checking only after await would also
                   // pass if the session were written after the app had been told.
                   storedWhenAnswered = VYNStorage().isLoggedIn() && VYNStorage().authToken() == "t";
                   recordInto(answer)(std::move(e));
               });
    await(answer);
    EXPECT_TRUE(storedWhenAnswered);
    EXPECT_THAT(events, ElementsAre("KLP_API_RESPONSE", "completion"));
}

}  // namespace
}  // namespace vyn
