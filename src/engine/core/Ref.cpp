/*
 * Ends the program when an empty Ref is used, after naming the handle's type on stderr.
 */
#include "engine/core/Ref.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {

void EmptyRefDereferenced(std::string_view signature) {
  // The compiler's signature of the member reads "... [with T = engine::Camera]".
  std::string type = "T";
  if (size_t at = signature.find("T = "); at != std::string_view::npos) {
    const size_t end = signature.find_first_of(";]", at);
    // The 4 skips "T = ", so "[with T = engine::Camera]" yields "engine::Camera"; with no
    // terminator, npos takes the rest.
    type = std::string(signature.substr(at + 4, end == std::string_view::npos ? end : end - at - 4));
  }
  std::fprintf(stderr, "Ref<%s> dereferenced while empty: it was never set, or what it pointed to was destroyed\n",
               type.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace engine
