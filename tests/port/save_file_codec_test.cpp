/*
 * Runs DecodeSaveFile and EncodeSaveFile on real files in a temporary folder, with SaveEnvelope as
 * the reference for what they read and write. Good input has to give the same JSON back, while bad
 * input has to give an outcome that is not ok.
 */
#include "port/save_file_codec.hpp"

#include "port_test_support.hpp"

#include <gtest/gtest.h>

namespace sprigel {
namespace {

using testing::ReadText;
using testing::TempFolder;
using testing::WriteText;

TEST(SaveFileCodec, DecodesEveryReadingAndEncodesTheFullEnvelope) {
  TempFolder folder;
  const SaveEnvelope envelope;
  const std::string json = R"({"lang":"jp","names":["かぶ"]})";
  // Full envelope, encrypted only, plain.
  for (const EnvelopeFlags flags :
       {EnvelopeFlags{true, true}, EnvelopeFlags{true, false}, EnvelopeFlags{false, false}}) {
    WriteText(folder.path() / "in.dta", envelope.EncryptString(json, flags));
    const SaveFileOutcome decoded = DecodeSaveFile(folder.path() / "in.dta", envelope);
    EXPECT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.json.value_or(""), json);
  }

  // The line breaks around the record must not reach the save: the decoded text is compared with
  // json, which has none.
  WriteText(folder.path() / "record.json", "\n" + json + "\n");
  const SaveFileOutcome encoded =
      EncodeSaveFile(folder.path() / "record.json", folder.path() / "out.dta", envelope);
  EXPECT_TRUE(encoded.ok()) << encoded.error;
  const std::string file = ReadText(folder.path() / "out.dta");
  // A brace is outside the base64 alphabet, so finding none rules out plain JSON in the output.
  EXPECT_EQ(file.find('{'), std::string::npos);
  EXPECT_EQ(envelope.DecryptString(file), json);
}

TEST(SaveFileCodec, UnreadableInputGivesAClearError) {
  TempFolder folder;
  const SaveEnvelope envelope;
  WriteText(folder.path() / "garbage.dta", "not a save");
  WriteText(folder.path() / "list.json", "[1,2]");
  WriteText(folder.path() / "out.dta", "kept");
  const auto decodeError = [&](const char* name) {
    return DecodeSaveFile(folder.path() / name, envelope).error;
  };
  EXPECT_NE(decodeError("missing.dta").find("no such file"), std::string::npos);
  EXPECT_NE(decodeError("garbage.dta").find("readable save"), std::string::npos);
  // "." resolves to the folder itself, which exists but is no file.
  EXPECT_NE(decodeError(".").find("not a regular file"), std::string::npos);
  // Another set of cipher values cannot read the file.
  SaveCipherSettings other;
  other.salt = "AnotherSaltValue";
  WriteText(folder.path() / "mine.dta", envelope.EncryptString(R"({"a":1})"));
  EXPECT_FALSE(DecodeSaveFile(folder.path() / "mine.dta", SaveEnvelope(other)).ok());

  // list.json parses, but an array is not accepted as a record.
  for (const char* input : {"missing.json", "list.json", "garbage.dta"}) {
    EXPECT_FALSE(EncodeSaveFile(folder.path() / input, folder.path() / "out.dta", envelope).ok()) << input;
  }
  // The encoder has to accept its input before touching the target, or these failed calls would
  // have destroyed the earlier content.
  EXPECT_EQ(ReadText(folder.path() / "out.dta"), "kept");
}

}  // namespace
}  // namespace sprigel
