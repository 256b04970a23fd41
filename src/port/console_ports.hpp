#pragma once

// Console ports: nothing in this build; every operation raises NotImplementedError.

#include "port/port.hpp"

namespace sprigel {

class SwitchPort : public Port {
 public:
  using Port::Port;
};

class PS4Port : public Port {
 public:
  using Port::Port;
};

class PS5Port : public Port {
 public:
  using Port::Port;
};

class XBOXPort : public Port {
 public:
  using Port::Port;
};

}  // namespace sprigel
