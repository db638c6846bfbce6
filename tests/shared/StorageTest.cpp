/*
 * Tests VYNStorage and the two stores beneath it: UserDefaults for ordinary values and the
 * Keychain for the two tokens. The tests write through one VYNStorage and read through another or
 * directly from a store, which shows where a value really ended up. Both stores are shared by the
 * whole process and persist, so the fixture clears each known key before a test. Keys outside that
 * list, such as "wide", are not cleared.
 */
#include <gmock/gmock.h>

#include "IOSSharedPrefs.hpp"
#include "VYNStorage.hpp"
#include "foundation/Keychain.hpp"
#include "foundation/UserDefaults.hpp"

namespace vyn {
namespace {

// Starts every test from a store as a fresh installation has it.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each key is removed from both stores, because a credential can sit in either one until
        // its first read has moved it.
        for (auto key : allStorageKeys()) {
            UserDefaults::standard().removeObjectForKey(value(key));
            Keychain::shared().remove(VYNStorage::kCredentialService, value(key));
        }
    }

    static bool inDefaults(VYNStorageKey key) {
        return UserDefaults::standard().objectForKey(value(key)).has_value();
    }
    static std::optional<std::string> inKeychain(VYNStorageKey key) {
        // A missing item gives nullopt and an empty one gives empty text, a difference that the
        // VYNStorage getters do not show.
        return Keychain::shared().get(VYNStorage::kCredentialService, value(key));
    }
};

TEST_F(StorageTest, AFreshInstallationReadsEveryDefault) {
    const VYNStorage storage;
    for (const auto& text :
         {storage.authToken(), storage.userHomeAddress(), storage.userWorkAddress(), storage.userCarType(),
          storage.userCarName(), storage.tripSessionId(), storage.userId(), storage.phoneNumber(),
          storage.merchantId(), storage.merchantUserToken()}) {
        EXPECT_EQ(text, "");
    }
    EXPECT_FALSE(storage.isLoggedIn());
    EXPECT_FALSE(storage.onboarding_done());
    for (double number :
         {storage.userHomeLat(), storage.userHomeLng(), storage.userWorkLat(), storage.userWorkLng()}) {
        EXPECT_EQ(number, 0.0);
    }
    EXPECT_FALSE(storage.isUserDataStored());

    IOSSharedPrefs prefs;
    EXPECT_EQ(prefs.getInt("never"), 0);
    // Missing text is told apart from empty text at this level, while a missing number or flag
    // simply reads as 0 or false.
    EXPECT_EQ(prefs.getString("never"), std::nullopt);
    EXPECT_EQ(prefs.getBoolean("never"), false);
    EXPECT_EQ(prefs.getDouble("never"), 0.0);
}

TEST_F(StorageTest, TwoInstancesShareOneStoreThatOutlivesARestart) {
    VYNStorage writer;
    writer.setMerchantId("m-1");
    writer.setUserHomeLat(12.5);
    writer.setIsLoggedIn(true);
    const VYNStorage reader;
    EXPECT_EQ(reader.merchantId(), "m-1");
    EXPECT_EQ(reader.userHomeLat(), 12.5);

    // Stands in for a restart: what is read afterwards has to come from what was persisted.
    UserDefaults::standard().resetForTesting();
    EXPECT_EQ(VYNStorage().merchantId(), "m-1");
    EXPECT_TRUE(VYNStorage().isLoggedIn());
}

TEST_F(StorageTest, EmptyFalseAndZeroAreStoredLikeAnyValue) {
    VYNStorage storage;
    storage.setUserCarType("");
    storage.setIsLoggedIn(false);
    storage.setUserWorkLng(0);
    // Presence is asked of the store itself, since the getters return the same empty, false or
    // zero value for a key that was never written.
    EXPECT_TRUE(inDefaults(VYNStorageKey::USERCARTYPE));
    EXPECT_TRUE(inDefaults(VYNStorageKey::ISLOGGEDIN));
    EXPECT_TRUE(inDefaults(VYNStorageKey::USERWORKLNG));

    storage.setAuthToken("");
    EXPECT_EQ(inKeychain(VYNStorageKey::AUTHTOKEN), "");  // an empty item, not a missing one
    EXPECT_EQ(storage.authToken(), "");
}

TEST_F(StorageTest, CredentialsLiveOnlyInTheCredentialStore) {
    VYNStorage storage;
    storage.setAuthToken("token-1");
    storage.setMerchantUserToken("merchant-token-1");
    EXPECT_EQ(inKeychain(VYNStorageKey::AUTHTOKEN), "token-1");
    EXPECT_EQ(inKeychain(VYNStorageKey::MERCHANT_USER_TOKEN), "merchant-token-1");
    EXPECT_FALSE(inDefaults(VYNStorageKey::AUTHTOKEN));
    EXPECT_FALSE(inDefaults(VYNStorageKey::MERCHANT_USER_TOKEN));
    EXPECT_EQ(VYNStorage().authToken(), "token-1");
}

TEST_F(StorageTest, ALegacyCredentialMovesToTheCredentialStoreOnFirstRead) {
    // Written straight into the defaults under the text of the AUTHTOKEN key, as the setter would
    // put it into the Keychain. The read below returns the value and also moves it, so afterwards
    // just the Keychain holds it.
    UserDefaults::standard().setObject(NotificationValue("legacy-token"), "auth_token");
    EXPECT_EQ(VYNStorage().authToken(), "legacy-token");
    EXPECT_FALSE(inDefaults(VYNStorageKey::AUTHTOKEN));
    EXPECT_EQ(inKeychain(VYNStorageKey::AUTHTOKEN), "legacy-token");

    // Logging out writes the empty text; the old value never comes back.
    VYNStorage().setAuthToken("");
    EXPECT_EQ(VYNStorage().authToken(), "");
}

// One row of inputs with the expected answer; workOnly gives the work place valid coordinates to
// show that they do not make up for a missing home.
struct UserDataCase {
    std::string carType;
    double homeLat;
    double homeLng;
    bool workOnly;
    bool stored;
};

TEST_F(StorageTest, UserDataIsStoredWithACarTypeAndAPositiveHome) {
    // The first row alone has a car type and two positive home coordinates. The others each break
    // the rule: no car type, latitude 0, longitude -1, and a home at 0, 0 with only the work place
    // filled in.
    const std::vector<UserDataCase> cases = {
        {"SUV", 12.9, 77.6, false, true}, {"", 12.9, 77.6, false, false}, {"SUV", 0, 77.6, false, false},
        {"SUV", 12.9, -1, false, false},  {"SUV", 0, 0, true, false},
    };
    for (const auto& c : cases) {
        VYNStorage storage;
        storage.setUserCarType(c.carType);
        storage.setUserHomeLat(c.homeLat);
        storage.setUserHomeLng(c.homeLng);
        // Zeros are written too, because the store keeps the values of the previous row.
        storage.setUserWorkLat(c.workOnly ? 12.9 : 0);
        storage.setUserWorkLng(c.workOnly ? 77.6 : 0);
        EXPECT_EQ(storage.isUserDataStored(), c.stored) << c.carType << " " << c.homeLat << " " << c.homeLng;
    }
}

TEST_F(StorageTest, AnIntegerBeyond32BitsReadsItsLow32Bits) {
    // The stored number is 4294967301; dropping the upper 32 bits leaves 5, where clamping would
    // have given 2147483647.
    UserDefaults::standard().setInteger((std::int64_t{1} << 32) + 5, "wide");
    EXPECT_EQ(IOSSharedPrefs().getInt("wide"), 5);
}

TEST_F(StorageTest, KeysKeepTheirDeclarationOrderAndTexts) {
    // These texts are the names that values are stored under, so changing one would cut off what
    // is already saved; name() gives the entry's own name instead.
    EXPECT_EQ(value(allStorageKeys().front()), "email_id");
    EXPECT_EQ(value(allStorageKeys().back()), "merchant_user_token");
    EXPECT_EQ(value(VYNStorageKey::USERHOME_ADDR), "user_home_addr");
    EXPECT_EQ(name(VYNStorageKey::USERHOME_ADDR), "USERHOME_ADDR");
}

}  // namespace
}  // namespace vyn
