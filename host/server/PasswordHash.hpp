#pragma once

#include <string>
#include <string_view>

namespace vyn {

// A password as the user table keeps it: a salted PBKDF2-SHA256 digest, never the password itself.
class PasswordHash {
public:
    static PasswordHash of(std::string_view password);

    bool matches(std::string_view password) const;

private:
    PasswordHash(std::string salt, std::string digest) : salt_(std::move(salt)), digest_(std::move(digest)) {}

    static std::string derive(std::string_view password, const std::string& salt);

    std::string salt_;
    std::string digest_;
};

}  // namespace vyn
