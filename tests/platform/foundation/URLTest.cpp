#include <gmock/gmock.h>

#include "foundation/PercentEncoding.hpp"
#include "foundation/URL.hpp"
#include "foundation/URLComponents.hpp"

namespace vyn {
namespace {

using testing::ElementsAre;

TEST(URLTest, ParsesWellFormedTextAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"https://api.example.test:8443/v4/users?x=1&y=a%20b#top", true},
        {"https://example.test", true},
        {"http://127.0.0.1:8080/", true},
        {"http://[::1]:80/path", true},
        {"file:///tmp/a%20b.json", true},
        {"mailto:someone@example.test", true},
        {"example.test/path", true},
        {"/relative/path?q", true},
        {"https://user:pa%24s@host/", true},
        {"", false},
        {"https://exa mple.test", false},
        {"https://example.test/a b", false},
        {"https://example.test/ü", false},
        {"https://example.test/%zz", false},
        {"https://example.test/%4", false},
        {"https://example.test:80a/", false},
        {"https://example.test:99999/", false},
        {"https://example.test/<script>", false},
        {"https://example.test/a#b#c", false},
        {"1http://example.test", false},
        {"https://ex[ample.test/", false},
        {"http://[::1/", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(URL::make(c.text).has_value(), c.valid) << c.text;
    }
}

TEST(URLTest, ExposesItsParts) {
    auto url = URL::make("https://api.example.test:8443/v4/trip%20list/file.json?x=1#frag");
    ASSERT_TRUE(url.has_value());
    EXPECT_EQ(url->scheme(), "https");
    EXPECT_EQ(url->host(), "api.example.test");
    EXPECT_EQ(url->port(), 8443);
    EXPECT_EQ(url->path(), "/v4/trip list/file.json");
    EXPECT_EQ(url->query(), "x=1");
    EXPECT_EQ(url->fragment(), "frag");
    EXPECT_EQ(url->lastPathComponent(), "file.json");
    EXPECT_EQ(url->pathExtension(), "json");
    EXPECT_EQ(url->appendingPathComponent("a b/c").absoluteString(),
              "https://api.example.test:8443/v4/trip%20list/file.json/a%20b%2Fc?x=1#frag");
}

TEST(URLTest, FileURLsRoundTripPathsWithSpaces) {
    const auto url = URL::fileURL("/tmp/Application Support/vyn.db");
    EXPECT_EQ(url.absoluteString(), "file:///tmp/Application%20Support/vyn.db");
    EXPECT_TRUE(url.isFileURL());
    EXPECT_EQ(url.filePath(), "/tmp/Application Support/vyn.db");
    EXPECT_EQ(URL::make(url.absoluteString()), url);
}

TEST(URLComponentsTest, QueryItemsAreEncodedPerItemAndDecodedBack) {
    auto components = URLComponents::make("https://example.test/v4/users/signup");
    ASSERT_TRUE(components.has_value());
    EXPECT_EQ(components->queryItems(), std::nullopt);
    const std::vector<URLQueryItem> items{{"name", "Ann Lee"},       {"password", "YWJj+/8=\r\nZA=="},
                                          {"email", "a&b=c@x.test"}, {"city", "Zürich"},
                                          {"flag", std::nullopt},    {"fragment", "#1"}};
    components->setQueryItems(items);
    auto text = components->string();
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text,
              "https://example.test/v4/users/signup?name=Ann%20Lee&password=YWJj%2B/8%3D%0D%0AZA%3D%3D"
              "&email=a%26b%3Dc@x.test&city=Z%C3%BCrich&flag&fragment=%231");

    auto reparsed = URLComponents::make(*text);
    ASSERT_TRUE(reparsed.has_value());
    EXPECT_EQ(reparsed->queryItems(), items);
}

TEST(URLComponentsTest, AppendingAnItemKeepsTheOthersAndTheirOrder) {
    auto components = URLComponents::make("https://example.test/web?lang=en&platform=web");
    ASSERT_TRUE(components.has_value());
    auto items = components->queryItems().value_or(std::vector<URLQueryItem>{});
    items.push_back({"theme", "dark"});
    components->setQueryItems(items);
    EXPECT_EQ(components->url()->absoluteString(),
              "https://example.test/web?lang=en&platform=web&theme=dark");
    EXPECT_THAT(*components->queryItems(),
                ElementsAre(URLQueryItem{"lang", "en"}, URLQueryItem{"platform", "web"},
                            URLQueryItem{"theme", "dark"}));
}

TEST(URLComponentsTest, BuildsFromPartsAndRefusesImpossibleOnes) {
    URLComponents components;
    components.scheme = "https";
    components.host = "example.test";
    components.port = 8080;
    components.path = "/a b/ü";
    components.fragment = "sec 2";
    components.setQuery(std::string("q=a b&x"));
    EXPECT_EQ(components.string(), "https://example.test:8080/a%20b/%C3%BC?q=a%20b&x#sec%202");
    EXPECT_EQ(components.query(), "q=a b&x");

    components.path = "relative";
    EXPECT_EQ(components.string(), std::nullopt);
    components.path = "/ok";
    components.scheme = "1bad";
    EXPECT_EQ(components.url(), std::nullopt);

    URLComponents noAuthority;
    noAuthority.path = "//looks-like-a-host";
    EXPECT_EQ(noAuthority.string(), std::nullopt);
    EXPECT_FALSE(noAuthority.setPercentEncodedQuery(std::string("a b")));
    EXPECT_FALSE(noAuthority.setPercentEncodedQuery(std::string("a%2")));
}

TEST(PercentEncodingTest, EncodesPerPartAndRejectsBrokenEscapes) {
    EXPECT_EQ(PercentEncoding::encode("a b&c=d+e/f?", PercentEncoding::Allowed::urlQuery), "a%20b&c=d+e/f?");
    EXPECT_EQ(PercentEncoding::encode("a b&c=d+e/f?", PercentEncoding::Allowed::urlQueryValue),
              "a%20b%26c%3Dd%2Be/f?");
    EXPECT_EQ(PercentEncoding::encode("a/b", PercentEncoding::Allowed::urlPathSegment), "a%2Fb");
    EXPECT_EQ(PercentEncoding::decode("%E2%80%A2%20x"), "\xE2\x80\xA2 x");
    EXPECT_EQ(PercentEncoding::decode("100%"), std::nullopt);
    EXPECT_EQ(PercentEncoding::decode("%g0"), std::nullopt);
}

}  // namespace
}  // namespace vyn
