/*
 * Encrypts and decrypts text under a password, with Base64 as the outer form, and offers the
 * Base64 and MD5 steps as static helpers. Encrypt and Decrypt both derive the key anew from the
 * password and the stored salt, then run OpenSSL with the stored vector, so both sides need the
 * same settings and password. Failures throw, except that Decrypt logs those after the Base64 step
 * and returns an empty text.
 */
#include "port/hm_security.hpp"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <spdlog/spdlog.h>

#include <array>
#include <memory>

namespace sprigel {

namespace {

// These deleters let unique_ptr free the OpenSSL contexts on every way out, including the throws.
struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
struct DigestContextDeleter {
  void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

// ERR_get_error takes the oldest queued error; clearing the rest keeps them from being reported
// for a later, unrelated failure.
std::string LastOpenSslError() {
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return "cipher failure";
  std::array<char, 256> text{};
  ERR_error_string_n(code, text.data(), text.size());
  return text.data();
}

const unsigned char* AsUnsigned(const char* data) {
  return reinterpret_cast<const unsigned char*>(data);
}

// OpenSSL takes lengths as int. Stopping at half the int range leaves room for output that is
// longer than its input, such as Base64 at four thirds of the size.
int ToInt(std::size_t size) {
  if (size > static_cast<std::size_t>(INT32_MAX / 2)) throw std::length_error("text too long for the cipher");
  return static_cast<int>(size);
}

bool IsBase64Char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

HMSecurity::HMSecurity(const SaveCipherSettings& settings) : _salt(settings.salt), _vector(settings.vector) {}

Bytes HMSecurity::DeriveKey(std::string_view password) const {
  // 256 bits make 32 bytes, the key length that EVP_aes_256_cbc reads; _keySize and the cipher
  // must change together.
  Bytes key(_keySize / 8);
  if (PKCS5_PBKDF2_HMAC(password.data(), ToInt(password.size()), AsUnsigned(_salt.data()),
                        ToInt(_salt.size()), _iterations, EVP_sha1(), ToInt(key.size()), key.data()) != 1) {
    throw std::runtime_error("key derivation failed: " + LastOpenSslError());
  }
  return key;
}

std::string HMSecurity::Encrypt(std::string_view value, std::string_view password) const {
  const Bytes key = DeriveKey(password);
  std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> ctx(EVP_CIPHER_CTX_new());
  // CBC reads 16 bytes from _vector, so the settings must supply at least that many.
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(),
                                 AsUnsigned(_vector.data())) != 1) {
    throw std::runtime_error("cipher set-up failed: " + LastOpenSslError());
  }
  // Padding adds 1 to 16 bytes, so 16 spare bytes always suffice. A 20-byte value gives 16 bytes
  // from the update and 16 from the final call: 32 used out of 36.
  Bytes out(value.size() + 16);
  int produced = 0;
  int last = 0;
  if (EVP_EncryptUpdate(ctx.get(), out.data(), &produced, AsUnsigned(value.data()), ToInt(value.size())) !=
          1 ||
      EVP_EncryptFinal_ex(ctx.get(), out.data() + produced, &last) != 1) {
    throw std::runtime_error("encryption failed: " + LastOpenSslError());
  }
  out.resize(static_cast<std::size_t>(produced + last));
  return Base64Encode(out);
}

std::string HMSecurity::Decrypt(std::string_view value, std::string_view password) const {
  // Decoding stays outside the try block so that Base64Error reaches the caller, while later
  // failures end in the empty text. An encrypted empty text also decrypts to an empty result, so
  // callers cannot tell the two apart by the value.
  const Bytes cipherText = Base64DecodeToByteArray(value);
  try {
    const Bytes key = DeriveKey(password);
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(),
                                   AsUnsigned(_vector.data())) != 1) {
      throw std::runtime_error(LastOpenSslError());
    }
    std::string out(cipherText.size() + 16, '\0');
    int produced = 0;
    int last = 0;
    auto* buffer = reinterpret_cast<unsigned char*>(out.data());
    // The final call checks and strips the padding, so a wrong key or damaged data usually shows
    // up only here, after the update has already written bytes to `out`.
    if (EVP_DecryptUpdate(ctx.get(), buffer, &produced, cipherText.data(), ToInt(cipherText.size())) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), buffer + produced, &last) != 1) {
      throw std::runtime_error(LastOpenSslError());
    }
    out.resize(static_cast<std::size_t>(produced + last));
    return out;
  } catch (const std::exception& e) {
    spdlog::warn("Exception -> {}", e.what());
    return {};
  }
}

std::string HMSecurity::Base64Encode(const Bytes& bytes) {
  // Every started group of 3 bytes becomes 4 characters: 5 bytes give 4 * (7 / 3) = 8.
  // EVP_EncodeBlock also writes a closing NUL, which lands on the string's own terminator.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  if (bytes.empty()) return out;
  const int n =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), ToInt(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

std::string HMSecurity::Base64Encode(std::string_view text) {
  return Base64Encode(Bytes(text.begin(), text.end()));
}

std::string HMSecurity::Base64Decode(std::string_view text) {
  const Bytes bytes = Base64DecodeToByteArray(text);
  return std::string(bytes.begin(), bytes.end());
}

Bytes HMSecurity::Base64DecodeToByteArray(std::string_view text) {
  // OpenSSL's block decoder skips blanks and keeps padding bytes; check the form first.
  if (text.size() % 4 != 0) throw Base64Error("Base64 text length is not a multiple of 4");
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') ++padding;
  if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
  // Only the counted padding is exempt from this check. In a text ending in '=' and then a letter,
  // padding is 1, so the loop still meets the '=' and throws.
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    if (!IsBase64Char(text[i])) throw Base64Error("not a Base64 character");
  }
  if (text.empty()) return {};
  Bytes out(text.size() / 4 * 3);
  const int n = EVP_DecodeBlock(out.data(), AsUnsigned(text.data()), ToInt(text.size()));
  if (n < 0) throw Base64Error("invalid Base64 text");
  // The decoder returns 3 bytes for each 4 characters, with zeros in place of padding. Four
  // characters ending in two '=' give n = 3, less 2, so one byte remains.
  out.resize(static_cast<std::size_t>(n) - padding);
  return out;
}

std::string HMSecurity::EncodeMd5(std::string_view text) {
  std::unique_ptr<EVP_MD_CTX, DigestContextDeleter> ctx(EVP_MD_CTX_new());
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), text.data(), text.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), digest.data(), &length) != 1) {
    throw std::runtime_error("MD5 failed: " + LastOpenSslError());
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // The high half of each byte goes first, so 0x3F becomes "3f" and the 16-byte digest becomes
    // 32 lowercase characters.
    out.push_back(kHex[digest[i] >> 4]);
    out.push_back(kHex[digest[i] & 0x0F]);
  }
  return out;
}

}  // namespace sprigel
