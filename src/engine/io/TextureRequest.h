#pragma once
// A texture fetched from a "file://" URL, the way the app reloads its saved paintings:
//
//   auto request = TextureRequest::Get("file://" + path);
//   co_await request;
//   if (request->succeeded()) use(request->texture());
//
// The text after "file://" is the file's path, taken as it is (no %-decoding). Any other
// scheme is refused: the request finishes with an error and no network is touched. A
// missing file or one that is not a readable PNG also finishes with an error, never a crash.
// The file is read and decoded on the ResourceLoader's worker; see ResourceRequest.h.
#include <memory>
#include <string>

#include "engine/io/Resources.h"

namespace engine {

class TextureRequest final : public ResourceRequest<TextureHandle> {
 public:
  static std::shared_ptr<TextureRequest> Get(const std::string& url);
  // Use Get(); public for make_shared.
  TextureRequest(std::string url, Load load);

  const std::string& url() const { return url_; }
  const TextureHandle& texture() const { return asset(); }

  // The path of a "file://" URL (scheme matched without regard to case); nullopt otherwise.
  static std::optional<std::string> FilePathOf(const std::string& url);

 private:
  std::string url_;
};

}  // namespace engine
