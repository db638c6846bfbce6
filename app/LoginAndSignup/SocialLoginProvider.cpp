/*
 * Maps each sign-in provider to its two texts, and a raw text back to its provider, through one
 * constant table. The forward lookups index the table by enum value, while the reverse one scans
 * it.
 */
#include "LoginAndSignup/SocialLoginProvider.hpp"

#include <array>
#include <cstddef>

namespace vyn {
namespace {

struct ProviderTexts {
    SocialLoginProvider provider;
    std::string_view raw;
    std::string_view key;
};

// Rows must stand in the order of the enumerators, because textsOf uses the enum value as the
// index: google is 2 and reads the third row. A new enumerator needs its row and a larger array
// size.
constexpr std::array<ProviderTexts, 4> kProviders{{
    {SocialLoginProvider::native, "native", "Native"},
    {SocialLoginProvider::facebook, "facebook", "FBLogin"},
    {SocialLoginProvider::google, "google", "GoogleLogin"},
    {SocialLoginProvider::apple, "apple", "AppleLogin"},
}};

const ProviderTexts& textsOf(SocialLoginProvider provider) {
    return kProviders[static_cast<std::size_t>(provider)];
}

}  // namespace

std::string_view rawValue(SocialLoginProvider provider) {
    return textsOf(provider).raw;
}

std::string_view key(SocialLoginProvider provider) {
    return textsOf(provider).key;
}

std::optional<SocialLoginProvider> socialLoginProviderFromRaw(std::string_view raw) {
    for (const auto& entry : kProviders) {
        // The comparison is exact, so "Google" matches no row and yields nullopt.
        if (entry.raw == raw) {
            return entry.provider;
        }
    }
    return std::nullopt;
}

}  // namespace vyn
