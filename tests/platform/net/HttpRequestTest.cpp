/*
 * Pins down the text that HttpRequest makes of its query fields: names and values are
 * percent-encoded, pairs keep the order they were given in, and a repeated name or an empty value
 * stays in the result. Each case runs as a test of its own.
 */
#include <gmock/gmock.h>

#include "net/HttpRequest.hpp"

namespace vyn {
namespace {

struct EncodingCase {
    HttpFields query;
    std::string expected;
};

class EncodedQueryTest : public testing::TestWithParam<EncodingCase> {};

TEST_P(EncodedQueryTest, EscapesEverythingButUnreservedCharacters) {
    HttpRequest request;
    request.query = GetParam().query;
    EXPECT_EQ(request.encodedQuery(), GetParam().expected);
}

// A space becomes %20, not a plus sign, and a UTF-8 letter gives one escape per byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, EncodedQueryTest,
    testing::Values(EncodingCase{{}, ""},
                    EncodingCase{{{"version", "2"}, {"merchant_id", ""}}, "version=2&merchant_id="},
                    EncodingCase{{{"a b", "1+1=2/3"}}, "a%20b=1%2B1%3D2%2F3"},
                    EncodingCase{{{"note", "line\r\nX-Injected: 1"}}, "note=line%0D%0AX-Injected%3A%201"},
                    EncodingCase{{{"q", "a&b#c?d%"}}, "q=a%26b%23c%3Fd%25"},
                    EncodingCase{{{"name", "Zo\xC3\xAB"}}, "name=Zo%C3%AB"},
                    EncodingCase{{{"keep", "-._~AZaz09"}}, "keep=-._~AZaz09"},
                    EncodingCase{{{"id", "1"}, {"id", "2"}}, "id=1&id=2"}));

}  // namespace
}  // namespace vyn
