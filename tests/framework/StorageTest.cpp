/*
 * Tests the ciphers and hashes on their own, then DataManager on top of them, and feeds broken
 * input to the parsers. Damaged or wrongly keyed input gives a fixed value, often an empty string.
 * Saved values are enciphered with settings::storeKey unless the caller opts out, and they reach
 * the host in one commit when the engine steps.
 */
#include <random>

#include "BuildSettings.h"
#include "framework/AudioManager.h"
#include "framework/numbers/TrillionNumber.h"
#include "framework/storage/DataEncryptor.h"
#include "framework/storage/DataManager.h"
#include "framework/storage/Hashids.h"
#include "framework/widgets/TagMarkup.h"
#include "platform/ads/AdsManager.h"
#include "support/BridgeTest.h"

namespace dunmarrow {
namespace {

using Cipher = DataEncryptor;

TEST(DataEncryptor, EnciphersWithTheFirstSixteenBytesOfItsKey) {
    EXPECT_EQ(Cipher::encrypt("12", "abcdefghijkl"), "RZnjEaqoiwM=");
    EXPECT_EQ(Cipher::encrypt("", "key"), "AAAAAA==");
    EXPECT_EQ(Cipher::encrypt("12", "0123456789abcdefXYZ"), Cipher::encrypt("12", "0123456789abcdef"));
    // The first character takes three bytes and one byte is added per round, so lengths 3 to 299
    // meet each block alignment. A wrong key must give an empty text, not garbage.
    for (std::string text = "天"; text.size() < 300; text += 'x') {
        ASSERT_EQ(Cipher::decrypt(Cipher::encrypt(text, "key"), "key"), text);
        ASSERT_EQ(Cipher::decrypt(Cipher::encrypt(text, "key"), "other"), "");
    }
}

TEST(DataEncryptor, HashesByThePublishedScheme) {
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    // Known results of the Hashids scheme, which pin the output exactly; a minimum length of 8
    // pads the second.
    EXPECT_EQ(Hashids("this is my salt", 0, alphabet).encode({683, 94108, 123, 5}), "aBMswoO2UB3Sj");
    EXPECT_EQ(Hashids("this is my salt", 8, alphabet).encode({1}), "gB0NV05e");
    // Leading zeros must survive the round trip, and the last value has 25 digits, or 100 bits,
    // too long for one 64-bit number.
    for (const char* hexadecimal : {"0", "000000010", "deadbeef0123456789abcdef0"}) {
        const std::string hash = Cipher::toHash(hexadecimal, "salt");
        EXPECT_THAT(hash, testing::MatchesRegex("[0-9A-Z]{8,}"));
        EXPECT_EQ(Cipher::fromHash(hash, "salt"), hexadecimal);
        EXPECT_EQ(Cipher::fromHash(hash, "pepper"), "");
    }
}

TEST(DataEncryptor, ScramblesOnlyWhatComesBack) {
    for (const char* digits : {"0000", "2599", "000000001", "1234567890123456789012345"}) {
        const std::string scrambled = Cipher::toHashDigit(digits, 10, 7);
        EXPECT_THAT(scrambled, testing::MatchesRegex("[A-Z][0-9]+"));
        EXPECT_EQ(Cipher::fromHashDigit(scrambled, 10, 7), digits);
        // Out-of-range arguments are tolerated: 26 and -1 act like 0 and 0.
        EXPECT_EQ(Cipher::toHashDigit(digits, 26, -1), Cipher::toHashDigit(digits, 0, 0));
    }
    // The first two digits become the letter, so 2599 passes while 26 has no letter. Fewer than
    // four characters or a non-digit is refused too.
    for (const char* refused : {"12", "123", "2600", "12a4"}) {
        EXPECT_EQ(Cipher::toHashDigit(refused, 10, 7), "");
    }
}

class Storage : public BridgeTest {
protected:
    DataManager& data = *DataManager::getInstance();
};

TEST_F(Storage, KeepsEveryTypeAsEncipheredTextInOneCommit) {
    EXPECT_EQ(data.loadData("int", 5), 5);
    data.saveData("int", -12);
    data.saveData("long", 1LL << 60);
    data.saveData("float", 0.1f);
    data.saveData("flag", false);
    data.saveData("text", "あ 啦");
    // Passing false stores plain text; the float is written with six decimals, so 3.14159265
    // becomes 3.141593.
    data.saveData("plain", 3.14159265f, false);
    engine.step();

    EXPECT_EQ(data.loadData("int", 5), -12);
    EXPECT_EQ(data.loadData("long", 0LL), 1LL << 60);
    EXPECT_EQ(data.loadData("float", 1.0f), 0.1f);
    EXPECT_FALSE(data.loadData("flag", true));
    EXPECT_EQ(data.loadData("text", ""), "あ 啦");
    EXPECT_EQ(store().getString("int"), Cipher::encrypt("-12", settings::storeKey));
    EXPECT_EQ(store().getString("plain"), "3.141593");
    EXPECT_THAT(host.commits, testing::ElementsAre(testing::SizeIs(6)));
}

TEST_F(Storage, GivesFixedValuesForDamage) {
    store().setString("key", "rubbish");
    // The default passed in serves a missing key, not a damaged one. Damage gives -1, 0, true or
    // an empty text by type, and a number too large for the int asked for also gives -1.
    EXPECT_EQ(data.loadData("key", 5), -1);
    EXPECT_EQ(data.loadData("key", 5.0), 0);
    EXPECT_TRUE(data.loadData("key", false));
    EXPECT_EQ(data.loadData("key", "fallback"), "");
    data.saveData("key", 1LL << 40);
    EXPECT_EQ(data.loadData("key", 5), -1);
}

TEST_F(Storage, ParsersSurviveArbitraryBytes) {
    const std::vector<std::string> pieces = {"{",
                                             "}",
                                             "[",
                                             "]",
                                             ":",
                                             ",",
                                             "\"",
                                             "-",
                                             "1e",
                                             "9",
                                             "AAAA",
                                             "=",
                                             "{tag=\"",
                                             "\"}",
                                             "{/tag}",
                                             "天",
                                             "{\"BGM\":",
                                             "{\"name\":",
                                             "{\"android\":",
                                             "{\"KEY_LAST_CLOUD_SAVE_TIME\":"};
    // A fixed seed gives the same inputs on each run, so a failure can be repeated.
    std::mt19937 random(1);
    // 200,000 open brackets test nesting depth; the second input is valid JSON with the wrong
    // types.
    std::vector<std::string> inputs{std::string(200'000, '['), R"({"BGM": [7, {"name": 1, "file": []}], "SFX": 3})"};
    while (inputs.size() < 1500) {
        std::string& bytes = inputs.emplace_back();
        for (int count = random() % 16; count > 0; --count) {
            // About four in five additions are syntax fragments, so inputs get further into the
            // parsers than pure noise would.
            bytes += random() % 5 ? pieces[random() % pieces.size()] : std::string(1, static_cast<char>(random()));
        }
    }
    for (const std::string& bytes : inputs) {
        ASSERT_EQ(Cipher::decrypt(bytes, "key"), "");
        ASSERT_EQ(Cipher::decrypt(encodeBase64(bytes), "key"), "");
        const TrillionNumber number(bytes);
        ASSERT_EQ(TrillionNumber(number.toString()), number);
        // From here the results are not compared; reaching the next input is the check.
        Cipher::fromHash(bytes, bytes);
        Cipher::fromHashDigit(bytes, 1, 1);
        parseTagMarkup(bytes);
        data.onCloudData("CloudDataJsonString", bytes);
        addFile("sound.json", bytes);
        AudioManager::getInstance()->loadConfigFile("sound.json");
        // Enciphered so that the bytes pass decryption and reach the parser behind it.
        addFile("ads.json", Cipher::encrypt(bytes, settings::adConfigKey));
        AdsManager::getInstance()->loadConfigFile("ads.json");
        AdsManager::getInstance()->initAnyThink();
    }
}

}  // namespace
}  // namespace dunmarrow
