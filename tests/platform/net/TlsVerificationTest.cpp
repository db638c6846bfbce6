/*
 * Checks that HttpClient reports a TLS error, not a response, for a server whose certificate is
 * self-signed. The server builds its key and certificate in memory and listens on a thread of its
 * own, while the test sends a login request and runs the main loop until the result arrives.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "dispatch/RunLoop.hpp"
#include "net/HttpClient.hpp"

namespace vyn {
namespace {

// One overload per OpenSSL type lets the same deleter serve both unique_ptr members.
struct OpenSslDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    void operator()(X509* certificate) const { X509_free(certificate); }
};

// An HTTPS server on 127.0.0.1 whose certificate nobody vouches for: a self-signed one, made afresh.
class SelfSignedServer {
public:
    SelfSignedServer() : key_(EVP_EC_gen("P-256")), certificate_(X509_new()) {
        ASN1_INTEGER_set(X509_get_serialNumber(certificate_.get()), 1);
        // Valid from now for 3600 seconds, so the dates are in order and cannot be what the client
        // objects to.
        X509_gmtime_adj(X509_getm_notBefore(certificate_.get()), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate_.get()), 3600);
        X509_set_pubkey(certificate_.get(), key_.get());
        X509_NAME* name = X509_get_subject_name(certificate_.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same name, which together with signing by its own key makes
        // the certificate self-signed. Signing comes last because the signature covers every field
        // set above.
        X509_set_issuer_name(certificate_.get(), name);
        X509_sign(certificate_.get(), key_.get(), EVP_sha256());

        server_ = std::make_unique<httplib::SSLServer>(certificate_.get(), key_.get());
        server_->Get(".*", [this](const httplib::Request&, httplib::Response& response) {
            ++handled_;
            response.set_content("{}", "application/json");
        });
        // Binding before the thread starts means port_ is settled by the time url() reads it.
        port_ = server_->bind_to_any_port("127.0.0.1");
        listener_ = std::thread([this] { server_->listen_after_bind(); });
        // Neither a request nor the destructor's stop() may come before the listener is running.
        while (!server_->is_running()) {
            std::this_thread::yield();
        }
    }

    ~SelfSignedServer() {
        // Stopping makes the listening call return, which lets join() finish; destroying a thread
        // that is still joinable would end the program.
        server_->stop();
        listener_.join();
    }

    std::string url(std::string_view path) const {
        return "https://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }
    int handled() const { return handled_; }

private:
    std::unique_ptr<EVP_PKEY, OpenSslDeleter> key_;
    std::unique_ptr<X509, OpenSslDeleter> certificate_;
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread listener_;
    int port_ = 0;
    // Atomic because the handler runs on the server's threads while the test reads the count from
    // its own.
    std::atomic<int> handled_{0};
};

TEST(TlsVerificationTest, CertificateNobodyVouchesForIsATlsErrorAndNothingIsSent) {
    SelfSignedServer server;
    std::optional<HttpResult> outcome;
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = server.url("/login");
    request.jsonBody = R"({"password":"p"})";

    HttpClient().send(request, [&](HttpResult result) { outcome = std::move(result); });

    ASSERT_TRUE(RunLoop::main().runUntil([&] { return outcome.has_value(); }));
    // Fatal on purpose, since the next line reads the error, which is there only without a
    // response.
    ASSERT_FALSE(outcome->hasResponse());
    EXPECT_EQ(outcome->error().kind, HttpError::Kind::tls);
    EXPECT_EQ(server.handled(), 0);
}

}  // namespace
}  // namespace vyn
