#pragma once

// The cipher helpers of the save envelope: AES-256-CBC with PKCS#7 under a PBKDF2-HMAC-SHA1
// key, standard Base64 with padding, and MD5 in hexadecimal.

#include "port/save_cipher_settings.hpp"
#include "port/task_result.hpp"

#include <stdexcept>
#include <string>
#include <string_view>

namespace sprigel {

// Raised for text that is not standard Base64.
class Base64Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class HMSecurity {
 public:
  explicit HMSecurity(const SaveCipherSettings& settings);

  // Base64 of the AES ciphertext of the UTF-8 bytes of `value`.
  std::string Encrypt(std::string_view value, std::string_view password) const;
  // The plaintext, or the empty text (logged) when decryption fails. Text that is not Base64
  // raises Base64Error.
  std::string Decrypt(std::string_view value, std::string_view password) const;

  static std::string Base64Encode(const Bytes& bytes);
  static std::string Base64Encode(std::string_view text);
  static std::string Base64Decode(std::string_view text);
  static Bytes Base64DecodeToByteArray(std::string_view text);
  static std::string EncodeMd5(std::string_view text);

  static constexpr int _iterations = 2;
  static constexpr int _keySize = 256;

 private:
  Bytes DeriveKey(std::string_view password) const;

  std::string _salt;
  std::string _vector;
};

}  // namespace sprigel
