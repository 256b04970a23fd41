/*
 * Checks the save text from the whole envelope down to its pieces: base64, MD5, encryption, zlib
 * and the settings behind the keys. Several tests write with one set of flags and read with
 * another, which pins how DecryptString falls from stricter readings to weaker ones and in the end
 * hands the text back. Fixed digests and ciphertext stand beside the round trips, since a round
 * trip alone would still pass if both directions changed together.
 */
#include "port_test_support.hpp"

#include "port/compress_string.hpp"
#include "port/hm_security.hpp"
#include "port/save_cipher_settings.hpp"
#include "port/save_envelope.hpp"

#include <gtest/gtest.h>

#include <cctype>

namespace sprigel {
namespace {

// Checks length, padding and alphabet by hand, independent of the decoder under test. For "Zg=="
// the last character that is not padding has index 1, so 4 - 1 - 1 = 2 padding characters, the
// most allowed. Empty text passes: the loop stops on its size before reading a character.
bool IsPureBase64(const std::string& text) {
  if (text.size() % 4 != 0) return false;
  const std::size_t end = text.find_last_not_of('=');
  if (end != std::string::npos && text.size() - end - 1 > 2) return false;
  for (std::size_t i = 0; i < text.size() && i <= end; ++i) {
    const char c = text[i];
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '/') return false;
  }
  return true;
}

std::string LongJapaneseJson() {
  std::string json = R"({"lang":"jp","names":[)";
  // Each name takes twelve UTF-8 bytes for its four characters, plus number, quotes and comma, so
  // 400 of them go well past 4096 bytes.
  for (int i = 0; i < 400; ++i) json += std::string(i ? "," : "") + "\"かぶ太郎" + std::to_string(i) + "\"";
  return json + "]}";
}

TEST(SaveEnvelope, FullEnvelopeIsPureBase64AndReadsBack) {
  const SaveEnvelope envelope;
  for (const std::string& json : {std::string(R"({"lang":"en","musicVolume":0.5})"), LongJapaneseJson()}) {
    const std::string file = envelope.EncryptString(json);
    EXPECT_TRUE(IsPureBase64(file));
    EXPECT_EQ(envelope.DecryptString(file), json);
  }
  EXPECT_GT(LongJapaneseJson().size(), 4096u);
}

TEST(SaveEnvelope, TheWeakerReadings) {
  const SaveEnvelope envelope;
  const std::string json = R"({"lang":"de","hats":[1,2,3]})";
  // Plain JSON (both flags off) comes through reading 4 unchanged.
  EXPECT_EQ(envelope.DecryptString(envelope.EncryptString(json, {false, false})), json);
  // Compressed only fails readings 1 and 2 and comes back empty from reading 3.
  EXPECT_EQ(envelope.DecryptString(envelope.EncryptString(json, {false, true})), "");
  // Encrypted only comes through reading 3.
  EXPECT_EQ(envelope.DecryptString(envelope.EncryptString(json, {true, false})), json);
  // Reading with the flags that wrote it.
  EXPECT_EQ(envelope.DecryptString(envelope.EncryptString(json, {false, true}), {false, true}), json);
  // Only the first reading asks for JSON, and null does not count: such texts fall through to
  // the weaker readings, which here give the empty text of a failed decryption.
  for (const char* notARecord : {"null", " null\n", "plain words"}) {
    EXPECT_EQ(envelope.DecryptString(envelope.EncryptString(notARecord, {false, true}), {false, true}), "")
        << notARecord;
  }
  // An array counts as JSON even when its one element is null; only a bare null is turned away.
  EXPECT_EQ(envelope.DecryptString(envelope.EncryptString("[null]", {false, true}), {false, true}), "[null]");
  // Garbage never raises: it comes back unchanged.
  EXPECT_EQ(envelope.DecryptString("not a save {"), "not a save {");
  EXPECT_EQ(envelope.DecryptString(""), "");
}

TEST(SaveEnvelope, OtherCipherValuesCannotReadTheFile) {
  SaveCipherSettings other;
  other.storedText = "another-28-character-secret!";
  ASSERT_EQ(other.Problem(), "");
  const std::string file = SaveEnvelope().EncryptString(R"({"a":1})");
  EXPECT_NE(SaveEnvelope(other).DecryptString(file), R"({"a":1})");
}

TEST(SaveEnvelope, ThePasswordIsFixedAndOf28Characters) {
  const SaveEnvelope envelope;
  const std::string password = envelope.GetLcl();
  EXPECT_EQ(password, envelope.GetLcl());
  std::size_t characters = 0;
  // Counts characters, not bytes: UTF-8 continuation bytes look like 10xxxxxx, so masking with
  // 0xC0 gives 0x80 and they add nothing. A two-byte ñ (0xC3 0xB1) therefore adds 1.
  for (unsigned char c : password) characters += (c & 0xC0) != 0x80;
  EXPECT_EQ(characters, 28u);
  // Pinned: changing the transform or its values makes every existing save unreadable.
  EXPECT_EQ(HMSecurity::EncodeMd5(password), "c156747e753f80b1dbda3c5aa31be8cb");
}

TEST(HMSecurity, MatchesIndependentlyComputedCiphertext) {
  // Key = PBKDF2-HMAC-SHA1("password", "TurnipSoilSalt16", 2, 32); AES-256-CBC, IV "SprigelRootVec01".
  const HMSecurity security{SaveCipherSettings{}};
  EXPECT_EQ(security.Encrypt("turnip", "password"), "vwgKmyhzBj6R/YP+oxaz1m==");
  EXPECT_EQ(security.Decrypt(security.Encrypt("ñabo かぶ", "pw"), "pw"), "ñabo かぶ");
  // The wrong password here ends in empty text, while input that is not base64 throws, so a caller
  // has two kinds of failure to handle.
  EXPECT_EQ(security.Decrypt(security.Encrypt("turnip", "pw"), "wrong"), "");
  EXPECT_THROW(security.Decrypt("%%%%", "pw"), Base64Error);
}

TEST(HMSecurity, Base64AndMd5) {
  // One, two and three input bytes cover the cases of two, one and no padding characters.
  const std::pair<std::string, std::string> table[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : table) {
    EXPECT_EQ(HMSecurity::Base64Encode(plain), encoded);
    EXPECT_EQ(HMSecurity::Base64Decode(encoded), plain);
  }
  // In turn: a length that is no multiple of four, three padding characters, data after padding, a
  // trailing line break, a space inside, and padding at the front.
  for (const char* bad : {"Zg=", "Z===", "Zg=a", "Zm9v\n", "Zm 9", "=Zm9"}) {
    EXPECT_THROW(HMSecurity::Base64DecodeToByteArray(bad), Base64Error) << bad;
  }
  EXPECT_EQ(HMSecurity::EncodeMd5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(HMSecurity::EncodeMd5(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(CompressString, RoundTripsAndRefusesBrokenStreams) {
  const std::string text = LongJapaneseJson();
  const Bytes zipped = CompressString::ZipStringToBytes(text);
  // A zlib stream has a two-byte header and a four-byte checksum, so anything shorter cannot be
  // complete. The assertion also guards the index below.
  ASSERT_GE(zipped.size(), 6u);
  EXPECT_EQ(zipped[0], 0x78);  // a zlib header
  EXPECT_EQ(CompressString::UnZipStringFromBytes(zipped), text);
  EXPECT_EQ(CompressString::UnZipString(CompressString::ZipString("")), "");

  // The first half keeps its valid header, so the error has to come from the missing end. "hi"
  // fails at the header instead: 0x6869 is 26729, which is not a multiple of 31 as zlib requires.
  const Bytes cut(zipped.begin(), zipped.begin() + static_cast<long>(zipped.size() / 2));
  EXPECT_THROW(CompressString::UnZipStringFromBytes(cut), ZlibError);
  EXPECT_THROW(CompressString::UnZipStringFromBytes(Bytes{'h', 'i'}), ZlibError);
  EXPECT_THROW(CompressString::UnZipString("{}"), Base64Error);
}

TEST(SaveCipherSettings, TheShippedFileHoldsTheBuiltInValues) {
  const SaveCipherSettings shipped =
      LoadSaveCipherSettings(std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets/settings/save_cipher.json");
  EXPECT_EQ(SaveEnvelope(shipped).GetLcl(), SaveEnvelope().GetLcl());
  EXPECT_EQ(shipped.salt, SaveCipherSettings{}.salt);
  EXPECT_EQ(shipped.vector, SaveCipherSettings{}.vector);
}

TEST(SaveCipherSettings, BadFilesFallBackToTheBuiltInValues) {
  testing::TempFolder folder;
  const SaveCipherSettings defaults;
  const std::string files[] = {"{", R"({"salt":"short"})", R"({"storedText":"x"})",
                               R"({"transform":{"rotation":9}})", R"({"vector":5})"};
  // One bad field is enough: salt, stored text and rotation are compared for every file, whichever
  // of them it names.
  for (const std::string& text : files) {
    testing::WriteText(folder.path() / "c.json", text);
    const SaveCipherSettings read = LoadSaveCipherSettings(folder.path() / "c.json");
    EXPECT_EQ(read.salt, defaults.salt) << text;
    EXPECT_EQ(read.storedText, defaults.storedText) << text;
    EXPECT_EQ(read.rotation, defaults.rotation) << text;
  }
  EXPECT_EQ(LoadSaveCipherSettings(folder.path() / "missing.json").storedText, defaults.storedText);
  // A file that names only a 16-character salt is accepted, so fields left out do not by
  // themselves cause the fallback.
  testing::WriteText(folder.path() / "c.json", R"({"salt":"0123456789abcdef"})");
  EXPECT_EQ(LoadSaveCipherSettings(folder.path() / "c.json").salt, "0123456789abcdef");
}

}  // namespace
}  // namespace sprigel
