// App scripts come from files a tester writes: parsing any bytes must fail cleanly.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto script = engine::Script::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (script) {
    for (const auto& command : script->commands())
      for (size_t i = 0; i < command.args.size(); ++i) (void)command.Number(i);
  }
  return 0;
}
