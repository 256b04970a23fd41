#pragma once

// The envelope of the save files: the record's JSON text is compressed, encrypted and turned
// into Base64, and read back through four readings of decreasing strength.

#include "port/hm_security.hpp"
#include "port/save_cipher_settings.hpp"

#include <string>
#include <string_view>

namespace sprigel {

struct EnvelopeFlags {
  bool Encrypt = true;
  bool Compress = true;
};

class SaveEnvelope {
 public:
  explicit SaveEnvelope(SaveCipherSettings settings = {});

  std::string EncryptString(std::string_view data, EnvelopeFlags flags = {}) const;
  // The first of the four readings that succeeds; never raises.
  std::string DecryptString(std::string_view data, EnvelopeFlags flags = {}) const;
  // The password, built anew at every call; each character has a code from 0 to 255 and is
  // returned UTF-8 encoded.
  std::string GetLcl() const;

  const HMSecurity& Security() const { return _security; }

 private:
  SaveCipherSettings _settings;
  HMSecurity _security;
};

}  // namespace sprigel
