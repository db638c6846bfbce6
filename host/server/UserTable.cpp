/*
 * Keeps accounts in a vector, sessions in a map from token to user id, and one-time password
 * requests in a set. Account lookups walk the vector and return the first match. A token leads
 * through `userOfToken` to an id, which `find` turns into the account.
 */
#include "server/UserTable.hpp"

#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace vyn {

namespace {

// The 24 random bytes become 48 hex digits, high half first: 0xa7 gives "a7". A failed draw throws
// before `openSession` has stored anything.
std::string randomToken() {
    std::array<unsigned char, 24> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("no random bytes for an auth token");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    for (const auto byte : bytes) {
        token.push_back(kHex[byte >> 4]);
        token.push_back(kHex[byte & 0x0f]);
    }
    return token;
}

}  // namespace

std::string UserTable::add(User user) {
    user.id = "user-" + std::to_string(users_.size() + 1);
    // Each account is allocated on its own, so pointers handed out earlier survive the vector
    // growing.
    users_.push_back(std::make_unique<User>(std::move(user)));
    return users_.back()->id;
}

User* UserTable::find(std::string_view id) {
    for (const auto& user : users_) {
        if (user->id == id) {
            return user.get();
        }
    }
    return nullptr;
}

User* UserTable::findByEmail(std::string_view email) {
    for (const auto& user : users_) {
        // An account without an e-mail address never matches: an empty optional equals no value.
        if (user->email == email) {
            return user.get();
        }
    }
    return nullptr;
}

User* UserTable::findByPhone(std::string_view phone) {
    for (const auto& user : users_) {
        if (user->phone == phone) {
            return user.get();
        }
    }
    return nullptr;
}

std::string UserTable::openSession(const std::string& userId) {
    auto token = randomToken();
    sessions_.emplace(token, userId);
    return token;
}

std::optional<std::string> UserTable::userOfToken(std::string_view token) const {
    const auto found = sessions_.find(token);
    if (found == sessions_.end()) {
        return std::nullopt;
    }
    return found->second;
}

void UserTable::requestOneTimePassword(const std::string& identity) {
    oneTimePasswordRequests_.insert(identity);
}

// Requests form a set, so asking twice still allows one take: the first returns true, the next
// false.
bool UserTable::takeOneTimePasswordRequest(const std::string& identity) {
    return oneTimePasswordRequests_.erase(identity) > 0;
}

}  // namespace vyn
