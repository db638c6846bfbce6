/*
 * Drives the login view model through its exported classes, the way an app does, with a local
 * server giving the replies. Each operation takes a completion that receives a shared error
 * pointer, where null means success, and its results are then read back from the view model's
 * getters. Validation results, the country list, the selected country and the logged-in user are
 * separate pieces of held state, and the tests pin which of them a success or a failure resets.
 * Live calls go through runFace, which turns the main run loop until the answer is in, whereas
 * mock calls answer before they return and need no loop.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "LoginFixture.hpp"
#include "vyncore/VynCoreVYNLoginVM.hpp"

namespace vyn {
namespace {

using test::LoopbackReply;

// The exported view model, as the app layer drives it.
class LoginViewModelTest : public test::LoginFixture {
protected:
    struct FaceAnswer {
        int calls = 0;
        std::shared_ptr<VynCoreVYNError> error;
    };

    // Runs one operation of the exported view model to its answer.
    template <typename Operation>
    FaceAnswer runFace(Operation operation) {
        // Shared with the completion, so one that arrives after the wait has timed out still
        // writes to live memory.
        auto answer = std::make_shared<FaceAnswer>();
        operation([answer](std::shared_ptr<VynCoreVYNError> error) {
            ++answer->calls;
            answer->error = std::move(error);
        });
        // The first wait ends with the first answer. The second lets remaining work finish, so a
        // repeated completion shows up as calls above 1 in the returned copy.
        EXPECT_TRUE(RunLoop::main().runUntil([&] { return answer->calls > 0; }, kTimeout));
        EXPECT_TRUE(RunLoop::main().runUntilIdle(kTimeout));
        return *answer;
    }

    // This reference does not own anything, so it relies on testing() handing out an object that
    // outlives the fixture.
    const VynCoreVYNEnvironment& testing = *VynCoreVYNEnvironment::testing();
    const std::shared_ptr<VynCoreVYNLoginVM> face = std::make_shared<VynCoreVYNLoginVM>();
};

TEST_F(LoginViewModelTest, AFreshViewModelHoldsTheDefaults) {
    EXPECT_FALSE(face->loggedInUser());
    // Before any fetch the list is not empty but holds one built-in country, which is also the
    // selected one.
    const auto countries = face->phoneExtensions();
    ASSERT_EQ(countries.size(), 1U);
    EXPECT_EQ(countries[0]->country(), "India");
    EXPECT_EQ(countries[0]->prefix(), "+91");
    EXPECT_EQ(face->selectedPhoneExtension()->prefix(), "+91");
    EXPECT_EQ(face->selectedPhoneExtension()->phoneRegex(), "^[0-9]{10}$");
    // With nothing validated yet both getters answer the invalid entry and not a null pointer.
    EXPECT_EQ(face->userStatus(), VynCoreVYNLoginUserType::invalid());
    EXPECT_EQ(face->associationType(), VynCoreVYNLoginAssociatedIdentity::invalid());
}

TEST_F(LoginViewModelTest, AFailedValidationForgetsTheEarlierOne) {
    // The two codes map independently: user_status 2 reads as existing and association_code 2 as
    // email.
    server.on("GET", "/v4/users/validate", LoopbackReply::json(R"({"user_status":2,"association_code":2})"));
    EXPECT_FALSE(
        runFace([&](auto done) { face->validateEmailEmailId("a@b.c", testing, false, done); }).error);
    EXPECT_EQ(face->userStatus(), VynCoreVYNLoginUserType::existing());
    EXPECT_EQ(face->associationType(), VynCoreVYNLoginAssociatedIdentity::email());

    // The status 422 makes this a failure, and the error handed over takes its message and code
    // from the body.
    server.on("GET", "/v4/users/validate",
              LoopbackReply::json(R"({"msg":"bad number","error_code":"7"})", 422));
    const auto failed =
        runFace([&](auto done) { face->validateMobileNumberMobileNumber("+91123", testing, false, done); });
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.error->errorCode(), "7");
    EXPECT_EQ(failed.error->msg(), "bad number");
    // Both values fall back to invalid. Keeping them would let the result for the first address
    // pass for that of the rejected number.
    EXPECT_EQ(face->userStatus(), VynCoreVYNLoginUserType::invalid());
    EXPECT_EQ(face->associationType(), VynCoreVYNLoginAssociatedIdentity::invalid());

    // An unknown code is accepted and reads as invalid.
    server.on("GET", "/v4/users/validate", LoopbackReply::json(R"({"user_status":3,"association_code":1})"));
    EXPECT_FALSE(
        runFace([&](auto done) { face->validateEmailEmailId("a@b.c", testing, false, done); }).error);
    // The unknown status 3 does not spoil the rest of the reply, since association_code 1 is still
    // read as phone.
    EXPECT_EQ(face->userStatus(), VynCoreVYNLoginUserType::invalid());
    EXPECT_EQ(face->associationType(), VynCoreVYNLoginAssociatedIdentity::phone());
}

TEST_F(LoginViewModelTest, FetchedCountriesReplaceTheDefaultUntilAFetchFails) {
    server.on("GET", "/v4/phone_countries",
              LoopbackReply::json(R"({"phone_countries":[{"country":"India","phone_prefix":"+91"},)"
                                  R"({"country":"UAE","phone_prefix":"+971"}]})"));
    EXPECT_FALSE(
        runFace([&](auto done) { face->fetchPhoneExtensionCarEnvironment(testing, false, done); }).error);
    auto countries = face->phoneExtensions();
    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(countries.size(), 2U);
    EXPECT_EQ(countries[1]->country(), "UAE");
    EXPECT_TRUE(countries[1]->isEqual(face->phoneExtensions()[1]));  // the same record on every read
    EXPECT_EQ(face->selectedPhoneExtension()->country(), "India");   // fetching selects nothing

    // Selecting is a separate step from fetching, and later requests use what is set here.
    face->setSelectedPhoneExtension(countries[1]);
    EXPECT_TRUE(face->selectedPhoneExtension()->isEqual(countries[1]));
    server.on("POST", "/v4/users/send_otp_sms", LoopbackReply::json(R"({"status":1})"));
    EXPECT_FALSE(runFace([&](auto done) {
                     face->getOTPLoginId("501234567", *VynCoreVYNLoginAssociatedIdentity::phone(),
                                         *VynCoreKLPLoginRequestOTP::otplogin(), testing, false, done);
                 }).error);
    // The prefix of the selected country is put before the typed number: "+971" and "501234567"
    // become "+971501234567". With the default country it would have begun with "+91".
    EXPECT_THAT(server.lastRequest()->body, ::testing::HasSubstr(R"("phone":"+971501234567")"));

    // An empty list is a valid reply and is taken over as it is, unlike the failed fetch below,
    // which brings the default back.
    server.on("GET", "/v4/phone_countries", LoopbackReply::json(R"({"phone_countries":[]})"));
    runFace([&](auto done) { face->fetchPhoneExtensionCarEnvironment(testing, false, done); });
    EXPECT_TRUE(face->phoneExtensions().empty());

    // The status is fine, but the number 1 is not a country record, so the whole reply fails to
    // decode.
    server.on("GET", "/v4/phone_countries", LoopbackReply::json(R"({"phone_countries":[1]})"));
    const auto failed =
        runFace([&](auto done) { face->fetchPhoneExtensionCarEnvironment(testing, false, done); });
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.error->title(), "Oops!");
    ASSERT_EQ(face->phoneExtensions().size(), 1U);
    EXPECT_EQ(face->phoneExtensions()[0]->country(), "India");
    // The selection is held apart from the list: it survives the empty reply and the failure, even
    // though UAE is no longer offered.
    EXPECT_EQ(face->selectedPhoneExtension()->country(), "UAE");
}

TEST_F(LoginViewModelTest, ARequestedPasswordChangesNothingHeld) {
    server.on("POST", "/v4/users/send_otp_sms", LoopbackReply::json(R"({"status":1,"msg":"sent"})"));
    // A forgotten-password request uses the same OTP call as a login. Its success must not look
    // like a login, so user, validation status and store are all checked for no change.
    const auto answer = runFace([&](auto done) {
        face->getOTPLoginId("a@b.c", *VynCoreVYNLoginAssociatedIdentity::email(),
                            *VynCoreKLPLoginRequestOTP::forgotpassword(), testing, false, done);
    });
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.error);
    EXPECT_FALSE(face->loggedInUser());
    EXPECT_EQ(face->userStatus(), VynCoreVYNLoginUserType::invalid());
    EXPECT_FALSE(VYNStorage().isLoggedIn());
}

TEST_F(LoginViewModelTest, TheLoginScreensReadTheUserBack) {
    // An unverified number arrives under a key of its own, so it shows up in unverifiedPhone()
    // while phone() stays null.
    server.on("POST", "/v4/users/verify_otp",
              LoopbackReply::json(R"({"user":{"auth_token":"t","user_uuid":"u","phone_verified":false,)"
                                  R"("unverified_phone_e164":{"number":"9876543210","prefix":"+91"}}})"));
    EXPECT_FALSE(runFace([&](auto done) {
                     face->loginWithPasswordPassword(
                         "cHc=", "a@b.c", *VynCoreVYNLoginAssociatedIdentity::email(), testing, false, done);
                 }).error);
    const auto user = face->loggedInUser();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->phoneVerified(), false);
    ASSERT_TRUE(user->unverifiedPhone());
    EXPECT_EQ(user->unverifiedPhone()->number(), "9876543210");
    EXPECT_EQ(user->unverifiedPhone()->prefix(), "+91");
    EXPECT_FALSE(user->phone());

    // Only the store is cleared, so screens can still read the user after logging out.
    face->logOutUser();
    EXPECT_FALSE(VYNStorage().isLoggedIn());
    ASSERT_TRUE(face->loggedInUser());
    EXPECT_EQ(face->loggedInUser()->userId(), "u");
}

TEST_F(LoginViewModelTest, MockModeAnswersAtOnceAndOnlyTheMerchantValidationSucceeds) {
    std::vector<std::shared_ptr<VynCoreVYNError>> answers;
    // Answers are collected in call order, so index 0 to 2 are the country, email and sign-up
    // calls and index 3 is the merchant validation.
    const auto done = [&](std::shared_ptr<VynCoreVYNError> error) { answers.push_back(std::move(error)); };
    face->fetchPhoneExtensionCarEnvironment(testing, true, done);
    face->validateEmailEmailId("a@b.c", testing, true, done);
    face->signUpName("n", "a@b.c", "+91", "cHc=", testing, true, done);
    face->validateMerchantUserMerchantId("m-1", "token", testing, true, done);
    // No run loop has been turned, so four answers at this point mean each completion ran inside
    // its call. The ASSERT also guards the indexing below.
    ASSERT_EQ(answers.size(), 4U);
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(answers[i]);
        EXPECT_EQ(answers[i]->msg(), "Something went wrong. Please try again later.");
    }
    EXPECT_FALSE(answers[3]);
    // The mock validation goes through the storing step too, so the session is really written
    // although no request reached the server.
    EXPECT_TRUE(VYNStorage().isLoggedIn());
    EXPECT_EQ(face->loggedInUser()->phone()->prefix(), "+91");
    EXPECT_EQ(server.requestCount(), 0U);
}

}  // namespace
}  // namespace vyn
