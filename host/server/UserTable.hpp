#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "server/User.hpp"

namespace vyn {

// The accounts, their login sessions and the one-time passwords asked for. In memory only; not thread-safe
// (the server guards it).
class UserTable {
public:
    // Stores `user` under a new id and returns the id.
    std::string add(User user);

    // Null when there is no such account. The pointer stays valid while the table lives.
    User* find(std::string_view id);
    User* findByEmail(std::string_view email);
    // Matches the verified or the unverified number.
    User* findByPhone(std::string_view phone);

    // A new random auth token for the account.
    std::string openSession(const std::string& userId);
    std::optional<std::string> userOfToken(std::string_view token) const;

    // One-time passwords are asked for per phone number or e-mail address; checking one uses the request up.
    void requestOneTimePassword(const std::string& identity);
    bool takeOneTimePasswordRequest(const std::string& identity);

private:
    std::vector<std::unique_ptr<User>> users_;
    std::map<std::string, std::string, std::less<>> sessions_;
    std::set<std::string> oneTimePasswordRequests_;
};

}  // namespace vyn
