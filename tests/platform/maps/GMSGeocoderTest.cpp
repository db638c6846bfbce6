#include <gmock/gmock.h>

#include <cstdlib>

#include "dispatch/RunLoop.hpp"
#include "maps/GMSGeocoder.hpp"
#include "maps/GMSServices.hpp"
#include "support/LoopbackServer.hpp"

namespace vyn {
namespace {

using test::LoopbackReply;

constexpr const char* kKey = "AIzaSyTestKeyForTheLoopbackServer000000";

constexpr const char* kReply = R"({
  "plus_code": {"global_code": "7J4VXJF6+3V"},
  "results": [
    {
      "address_components": [
        {"long_name": "12", "short_name": "12", "types": ["street_number"]},
        {"long_name": "Mahatma Gandhi Road", "short_name": "MG Rd", "types": ["route"]},
        {"long_name": "Shanthala Nagar", "short_name": "Shanthala Nagar", "types": ["political", "sublocality", "sublocality_level_2"]},
        {"long_name": "Ashok Nagar", "short_name": "Ashok Nagar", "types": ["political", "sublocality", "sublocality_level_1"]},
        {"long_name": "Bengaluru", "short_name": "Bengaluru", "types": ["locality", "political"]},
        {"long_name": "Karnataka", "short_name": "KA", "types": ["administrative_area_level_1", "political"]},
        {"long_name": "India", "short_name": "IN", "types": ["country", "political"]},
        {"long_name": "560001", "short_name": "560001", "types": ["postal_code"]}
      ],
      "formatted_address": "12, Mahatma Gandhi Road, Ashok Nagar, Bengaluru, Karnataka 560001, India",
      "geometry": {"location": {"lat": 12.9752, "lng": 77.6064}, "location_type": "ROOFTOP"},
      "types": ["street_address"]
    },
    {"formatted_address": "Bengaluru, Karnataka, India", "geometry": {"location": {"lat": 12.97, "lng": 77.59}}}
  ],
  "status": "OK"
})";

class GMSGeocoderTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("VYN_MAPS_BASE_URL", (server_.baseUrl() + "/").c_str(), 1);
        GMSServices::resetForTesting();
        ASSERT_TRUE(GMSServices::provideAPIKey(kKey));
    }
    void TearDown() override {
        unsetenv("VYN_MAPS_BASE_URL");
        GMSServices::resetForTesting();
    }

    struct Answer {
        std::shared_ptr<GMSReverseGeocodeResponse> response;
        std::optional<GMSError> error;
    };

    std::optional<Answer> geocode(CLLocationCoordinate2D coordinate) {
        std::optional<Answer> answer;
        GMSGeocoder().reverseGeocodeCoordinate(
            coordinate,
            [&](std::shared_ptr<GMSReverseGeocodeResponse> response, std::optional<GMSError> error) {
                EXPECT_FALSE(answer.has_value()) << "one answer only";
                answer = Answer{std::move(response), std::move(error)};
            });
        EXPECT_TRUE(RunLoop::main().runUntil([&] { return answer.has_value(); }));
        return answer;
    }

    test::LoopbackServer server_;
};

TEST_F(GMSGeocoderTest, ReadsTheAddressesOfTheServiceReply) {
    server_.on("GET", "/maps/api/geocode/json", LoopbackReply::json(kReply));
    const auto answer = geocode({12.9752, 77.6064});
    ASSERT_TRUE(answer.has_value());
    ASSERT_FALSE(answer->error.has_value());
    ASSERT_EQ(answer->response->results().size(), 2u);

    const auto first = answer->response->firstResult();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->thoroughfare, "12 Mahatma Gandhi Road");
    EXPECT_EQ(first->subLocality, "Ashok Nagar");
    EXPECT_EQ(first->locality, "Bengaluru");
    EXPECT_EQ(first->administrativeArea, "Karnataka");
    EXPECT_EQ(first->postalCode, "560001");
    EXPECT_EQ(first->country, "India");
    EXPECT_EQ(first->lines, std::vector<std::string>{
                                "12, Mahatma Gandhi Road, Ashok Nagar, Bengaluru, Karnataka 560001, India"});
    EXPECT_DOUBLE_EQ(first->coordinate.latitude, 12.9752);
    EXPECT_DOUBLE_EQ(first->coordinate.longitude, 77.6064);
    const auto& second = answer->response->results()[1];
    EXPECT_FALSE(second.thoroughfare.has_value());
    EXPECT_FALSE(second.postalCode.has_value());

    const auto request = server_.lastRequest();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->queryValue("latlng"), "12.9752,77.6064");
    EXPECT_EQ(request->queryValue("key"), kKey);
}

TEST_F(GMSGeocoderTest, FailuresReachTheCompletionAsErrors) {
    struct Case {
        const char* name;
        LoopbackReply reply;
        std::optional<GMSError::Code> error;
        std::size_t results;
    };
    const std::vector<Case> cases = {
        {"no address there", LoopbackReply::json(R"({"results": [], "status": "ZERO_RESULTS"})"),
         std::nullopt, 0},
        {"key refused",
         LoopbackReply::json(
             R"({"error_message": "The provided API key is invalid.", "results": [], "status": "REQUEST_DENIED"})"),
         GMSError::Code::server, 0},
        {"server error", LoopbackReply::json("{}", 500), GMSError::Code::server, 0},
        {"not JSON", LoopbackReply::json("<html>busy</html>"), GMSError::Code::badReply, 0},
        {"no status", LoopbackReply::json(R"({"results": []})"), GMSError::Code::server, 0},
        {"connection dropped", LoopbackReply::dropped(), GMSError::Code::network, 0},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server_.on("GET", "/maps/api/geocode/json", testCase.reply);
        const auto answer = geocode({0, -30});
        ASSERT_TRUE(answer.has_value());
        if (testCase.error) {
            ASSERT_TRUE(answer->error.has_value());
            EXPECT_EQ(answer->error->code, *testCase.error);
            EXPECT_EQ(answer->error->localizedDescription.find(kKey), std::string::npos);
            EXPECT_EQ(answer->response, nullptr);
        } else {
            EXPECT_FALSE(answer->error.has_value());
            ASSERT_NE(answer->response, nullptr);
            EXPECT_FALSE(answer->response->firstResult().has_value());
        }
    }
}

TEST(GMSServicesTest, KeepsTheLastNonEmptyKey) {
    GMSServices::resetForTesting();
    EXPECT_FALSE(GMSServices::provideAPIKey(""));
    EXPECT_FALSE(GMSServices::apiKey().has_value());
    EXPECT_TRUE(GMSServices::provideAPIKey("first-key-0000"));
    EXPECT_TRUE(GMSServices::provideAPIKey("second-key-000"));
    EXPECT_EQ(GMSServices::apiKey(), "second-key-000");
    EXPECT_EQ(GMSServices::providedKeyCount(), 2);
    GMSServices::resetForTesting();
}

}  // namespace
}  // namespace vyn
