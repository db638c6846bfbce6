/*
 * Holds the canned JSON replies of mock mode as constant text and copies them into each
 * VYNMockData when it is constructed. VYNMock decodes a canned text as the reply type its caller
 * expects and completes with the default error if that fails, so an edit has to keep both the JSON
 * syntax and the kinds of the values. The texts also refer to each other: the trip in the home
 * reply has the id and score of the first trip in the list.
 */
#include "network/mock/VYNMockData.hpp"

namespace vyn {
namespace {

// The trips stand under "list" with keys the reply type does not read, so mock mode shows no trips.
constexpr const char* kTripList =
    R"json({"list":[{"id":"8d3c2f5e-4b1a-4e6f-9a7d-2c5b8e1f0a93","start_date":1637307818000,"end_date":1637307818000,)json"
    R"json("driver_score":"91","status":"ONGOING"},{"id":"1f7a9c4d-6e2b-4d8a-b3c5-7e9f1a2b4c6d","start_date":1637307818000,)json"
    R"json("end_date":1637307818000,"driver_score":"63","status":"DONE"},{"id":"5b2e8d1c-3a9f-4c7e-8d6b-0f4a2c9e7b15",)json"
    R"json("start_date":1637307818000,"end_date":1637307818000,"driver_score":"56","status":"DONE"}]})json";

// The "json" delimiter is needed: the header text "All Alerts (6)" contains a closing parenthesis
// followed by a quote, which would end a raw string without a delimiter. The 6 matches the entries
// under "alerts": three accelerations, one braking and two overspeedings. Each "alert_type" there
// equals a "type" under "alert_types", so a renamed type has to change in both lists. The entries
// differ in their keys: the braking alert has no "sub_title", and only the overspeeding ones carry
// "range_route".
constexpr const char* kTripAlerts = R"json({
  "nav_header": "All Alerts (6)",
  "nav_sub_header": "Driven 3 kms",
  "route": "{e}mAgydyMe@]WW[c@g@m@a@e@U[_@Yg@e@]m@Wc@c@Ye@]Yg@Yk@g@a@c@YU]_@i@g@i@]a@WWc@_@e@k@Yi@Y]g@Yc@a@Wk@[g@",
  "alert_types": [
    {
      "title": "Rapid Acceleration",
      "icon": "",
      "type": "HARD_ACCELERATION",
      "is_default": false
    },
    {
      "title": "Overspeeding",
      "icon": "",
      "type": "OVER_SPEEDING",
      "is_default": false
    },
    {
      "title": "Harsh Braking",
      "icon": "",
      "type": "HARD_BRAKING",
      "is_default": false
    }
  ],
  "alerts": [
    {
      "title": "Quick Acceleration",
      "sub_title": "12:05 AM",
      "severity": "HIGH",
      "alert_type": "HARD_ACCELERATION",
      "icon": "",
      "lat": 12.934217,
      "lon": 77.68992
    },
    {
      "title": "Quick Acceleration",
      "sub_title": "12:08 AM near Lake View Park",
      "severity": "LOW",
      "alert_type": "HARD_ACCELERATION",
      "icon": "",
      "lat": 12.935104,
      "lon": 77.690873
    },
    {
      "title": "Quick Acceleration",
      "sub_title": "12:08 AM near Lake View Park",
      "severity": "MEDIUM",
      "alert_type": "HARD_ACCELERATION",
      "icon": "",
      "lat": 12.935966,
      "lon": 77.691802
    },
    {
      "title": "Harsh Braking",
      "severity": "HIGH",
      "alert_type": "HARD_BRAKING",
      "icon": "",
      "time": "",
      "location": "",
      "lat": 12.936731,
      "lon": 77.692655
    },
    {
      "title": "Over Speeding",
      "sub_title": "12:15 AM - 12:20 AM",
      "severity": "HIGH",
      "alert_type": "OVER_SPEEDING",
      "icon": "",
      "lat": 12.937652,
      "lon": 77.693711,
      "range_route": "_l}mAk`eyMoAoAoAwB"
    },
    {
      "title": "Over Speeding",
      "sub_title": "12:55 AM - 12:57 AM",
      "severity": "MEDIUM",
      "alert_type": "OVER_SPEEDING",
      "icon": "",
      "lat": 12.938827,
      "lon": 77.694984,
      "range_route": "g|}mAgqeyMcBkC"
    }
  ]
})json";

// Numbers and texts are mixed on purpose of the format: the trip's own "score" is the text "91",
// while the score beside "category" is the number 78, and "kms" and "trips" are texts too.
// Changing a kind can make decoding fail. The start and end times are equal, so the sample trip
// has zero length. One tip contains a typographic apostrophe, a non-ASCII character, so the file
// has to keep its encoding for that text to survive.
constexpr const char* kHome = R"json({
  "trip_score": {
    "trip_info": {
      "id": "8d3c2f5e-4b1a-4e6f-9a7d-2c5b8e1f0a93",
      "start_time": 1637307818000,
      "end_time": 1637307818000,
      "score": "91",
      "status": "DONE"
    },
    "score": 78,
    "category": "GOOD",
    "rank_scale": [
      {"low": 0, "high": 20, "category": "BAD"},
      {"low": 20, "high": 80, "category": "AVERAGE"},
      {"low": 80, "high": 100, "category": "GOOD"}
    ],
    "trip_alerts_overview": [
      {"name": "Quick Acceleration", "category": "GOOD", "count": 1, "alert_type": "OVER_SPEEDING"},
      {"name": "Harsh Braking", "category": "AVERAGE", "count": 3, "alert_type": "OVER_SPEEDING"}
    ],
    "carousel_texts": [
      "You were better than 91% users of your city",
      "Keep it up",
      "Drive safe"
    ]
  },
  "lifetime_score": {
    "score": 67,
    "score_subtitle": "ROCKSTAR",
    "disclaimer": "Lifetime score is average of all your past trips scores",
    "title": "Your last 10 Trips Performance",
    "week_score": 90,
    "kms": "50000",
    "trips": "4",
    "performance_tips": [
      {
        "alert_type": "DRIVE_SAFELY",
        "category": "GOOD",
        "title": "Brake slowly and gently",
        "description": "You hard brake 40% of the time"
      },
      {
        "alert_type": "OVER_SPEEDING",
        "category": "BAD",
        "title": "Accelerate steady, don’t let it roar",
        "description": "You hard brake 40% of the time"
      },
      {
        "alert_type": "HARD_ACCELERATION",
        "category": "AVERAGE",
        "title": "Brake slowly and gently jkkjnjk ",
        "description": "You hard brake 40% of the time"
      }
    ]
  }
})json";

// The compiler joins the two pieces with nothing between them, so the comma that ends the first
// piece is the one separating the "Sedan" and "SUV" entries. The selected "vehicle_type",
// "HATCHBACK", is one of the three types listed.
constexpr const char* kSettings =
    R"json({"vehicle_types":[{"title":"Hatchback","vehicle_type":"HATCHBACK"},{"title":"Sedan","vehicle_type":"SEDAN"},)json"
    R"json({"title":"SUV","vehicle_type":"SUV"}],"vehicle_type":"HATCHBACK","brand_and_make":"Mahindra Thar"})json";

// The token has the shape of a signed web token (three base64url parts of 36, 107 and 86 characters) but is
// plainly fake: it signs nothing and opens nothing.
constexpr const char* kValidateMerchantUserToken =
    R"json({"status":1,"msg":"Login successful","request_id":"mock-request-0000-0000-0000-000000000000",)json"
    R"json("user":{"user_id":1,"user_uuid":"3f6c1e2a-9b4d-4c8e-a7f1-5d2b9e0c4a68","name":"",)json"
    R"json("phone_e164":{"number":"+919876543210","prefix":"+91"},"phone_verified":true,)json"
    R"json("auth_token":"FAKE-HEADER-NOT-A-REAL-TOKEN-0000000.)json"
    R"json(FAKE-PAYLOAD-NOT-A-REAL-TOKEN-00000000000000000000000000000000000000000000000000000000000000000000000000000.)json"
    R"json(FAKE-SIGNATURE-NOT-A-REAL-TOKEN-000000000000000000000000000000000000000000000000000000"}})json";

}  // namespace

// Each object gets its own copies of the texts. That is why the exported mock data can move them
// out of a temporary: the constants stay intact for the next construction.
VYNMockData::VYNMockData()
    : tripListJson(kTripList),
      tripAlertsListJson(kTripAlerts),
      homeData(kHome),
      settings(kSettings),
      validateMerchantUserToken(kValidateMerchantUserToken) {}

}  // namespace vyn
