/*
 * Stores a password as a random salt and the digest derived from both, and checks a candidate by
 * deriving again with the stored salt. of() and matches() share derive(), so both use the same
 * iteration count and digest length. Failures of the crypto library are thrown as runtime_error,
 * not reported as a mismatch.
 */
#include "server/PasswordHash.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace vyn {

namespace {

// Not stored with the hash: a digest made with one count does not match under another.
constexpr int kIterations = 10000;
constexpr int kSaltBytes = 16;
constexpr int kDigestBytes = 32;

}  // namespace

PasswordHash PasswordHash::of(std::string_view password) {
    std::string salt(kSaltBytes, '\0');
    // A new salt for each call, so equal passwords get different digests.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1) {
        throw std::runtime_error("no random bytes for a password salt");
    }
    auto digest = derive(password, salt);
    return PasswordHash(std::move(salt), std::move(digest));
}

bool PasswordHash::matches(std::string_view password) const {
    const auto digest = derive(password, salt_);
    // Takes the same time wherever the first differing byte lies, unlike an ordinary string
    // comparison. Both digests are kDigestBytes long.
    return CRYPTO_memcmp(digest.data(), digest_.data(), kDigestBytes) == 0;
}

std::string PasswordHash::derive(std::string_view password, const std::string& salt) {
    std::string digest(kDigestBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          kIterations, EVP_sha256(), kDigestBytes,
                          reinterpret_cast<unsigned char*>(digest.data())) != 1) {
        throw std::runtime_error("password digest failed");
    }
    return digest;
}

}  // namespace vyn
